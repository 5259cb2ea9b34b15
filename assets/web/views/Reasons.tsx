import { Disclosure, List, Markdown } from "@kit";

/** An engine's proof or log, line by line and folded away. */
export function Reasons({ title, lines, open }: { title: string; lines: string[]; open?: boolean }) {
  if (lines.length === 0) return null;
  const items = lines.map((line) => <Markdown inline text={line.replace(/^\d+\.\s+/, "")} />);
  return (
    <Disclosure summary={`${title} (${lines.length})`} open={open}>
      <div class="small">
        <List numbered items={items} />
      </div>
    </Disclosure>
  );
}
