import { Disclosure, Facts, formatName, List, readable } from "@kit";
import type { ComponentChildren } from "preact";
import { useArena } from "../arena";

/** A container's inventory may have any shape. */
function inventoryOf(value: unknown): ComponentChildren {
  if (value === null || typeof value !== "object") return readable(value as ComponentChildren);
  const entries = Object.entries(value);
  if (entries.length === 0) return null;
  if (Array.isArray(value)) return <List items={value.map(inventoryOf)} />;
  return <Facts of={Object.fromEntries(entries.map(([name, member]) => [formatName(name), inventoryOf(member)]))} />;
}

export function Source() {
  const { view } = useArena();
  return (
    <Disclosure summary={`Woher der Stoff stammt: ${view.primary_textbook}`}>
      <Facts
        of={{
          Fundstelle: `${view.active_module.source_file}, ${view.active_module.book_pages}`,
          Arbeitshefte: view.workbooks.join(", "),
          Lernpaket: view.container_id,
          "Kennung laut Paket (nicht geprüft)": view.sha256_signature,
          Bibliothek: inventoryOf(view.library_inventory),
        }}
      />
    </Disclosure>
  );
}
