import { formatBytes } from "@kit";

const MAX_BYTES = 2 << 20;

function decode(bytes: ArrayBuffer): string {
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder("windows-1252").decode(bytes);
  }
}

/** Rejects, with a reason for the user, a file that is too large, empty or no text. */
export async function readTextFile(file: File): Promise<string> {
  if (file.size > MAX_BYTES) throw new Error(`Die Datei ist größer als ${formatBytes(MAX_BYTES)}.`);
  const text = decode(await file.arrayBuffer());
  if (text.startsWith("%PDF-") || text.includes("\0"))
    throw new Error("Das ist keine Textdatei. Oxel liest reinen Text, etwa aus .txt-, .md- oder .csv-Dateien.");
  if (text.trim() === "") throw new Error("Die Datei ist leer.");
  return text;
}
