import { CodeBlock, Disclosure } from "@kit";

/** What a report answers. The last one may come from the chat, or be an example. */
export function Task({ prompt }: { prompt: string }) {
  return (
    <Disclosure summary="Gestellte Aufgabe">
      <CodeBlock wrap text={prompt} />
    </Disclosure>
  );
}
