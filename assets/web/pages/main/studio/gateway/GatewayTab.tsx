export function GatewayTab() {
  return null;
}
