export function BenchmarksTab() {
  return null;
}
