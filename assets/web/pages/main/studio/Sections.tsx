import { Contained, Stack, Tabs } from "@kit";
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";

/** One of several titled contents at a time. The others stay mounted, so that they keep what was typed. */
export function Sections({ label, of }: { label: string; of: Record<string, ComponentChildren> }) {
  const titles = Object.keys(of);
  const [shown, setShown] = useState(titles[0]);
  return (
    <Tabs label={label} tabs={titles.map((id) => ({ id, label: id }))} value={shown} onChange={setShown}>
      {titles.map((title) => (
        <div key={title} hidden={title !== shown}>
          <Stack gap={4}>
            <Contained>{of[title]}</Contained>
          </Stack>
        </div>
      ))}
    </Tabs>
  );
}
