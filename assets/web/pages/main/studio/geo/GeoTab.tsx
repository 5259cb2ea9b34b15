export function GeoTab() {
  return null;
}
