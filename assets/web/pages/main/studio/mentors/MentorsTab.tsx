export function MentorsTab() {
  return null;
}
