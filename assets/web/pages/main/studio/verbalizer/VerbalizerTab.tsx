export function VerbalizerTab() {
  return null;
}
