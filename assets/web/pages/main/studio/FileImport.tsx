import { FileButton, RequestError, useRequest } from "@kit";
import type { ComponentChildren } from "preact";
import { readTextFile } from "../chat/textFile";

export interface FileImportProps {
  accept: string;
  /** May throw; the message is shown beside the button. */
  onText(text: string, fileName: string): void;
  children: ComponentChildren;
}

/** A button that reads a text file of the user's. */
export function FileImport({ accept, onText, children }: FileImportProps) {
  const reading = useRequest<void>();
  const read = (file: File) => reading.run(async () => onText(await readTextFile(file), file.name));
  return (
    <>
      <FileButton accept={accept} waiting={reading.waiting} onFile={read}>
        {children}
      </FileButton>
      <RequestError request={reading} />
    </>
  );
}

function parseOrNull(text: string) {
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

/** The list in a JSON file, which stands alone or as `member` of an object. Throws when there is none, or it is empty. */
export function listInJson(text: string, member: string): unknown[] {
  const content = parseOrNull(text);
  const list = Array.isArray(content) ? content : content?.[member];
  if (!Array.isArray(list) || list.length === 0) throw new Error(`Die Datei enthält keine JSON-Liste „${member}“.`);
  return list;
}
