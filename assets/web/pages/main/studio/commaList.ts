/** The entries of "a, b,, c": trimmed, without the empty ones. */
export const commaList = (text: string) =>
  text
    .split(",")
    .map((entry) => entry.trim())
    .filter(Boolean);
