import { Empty, Row, Stack } from "@kit";
import type { ComponentChildren } from "preact";

/** A list whose entries have controls, which a table would push out of sight on a phone. */
export function Entries({ empty, children }: { empty?: string; children: ComponentChildren[] }) {
  return children.length === 0 ? <Empty>{empty}</Empty> : <ul class="studio-entries">{children}</ul>;
}

export interface EntryProps {
  title: string;
  badges?: ComponentChildren;
  /** Small print; those that are absent are left out. */
  lines?: ComponentChildren[];
  /** The controls. */
  children?: ComponentChildren;
}

export function Entry({ title, badges, lines = [], children }: EntryProps) {
  return (
    <li aria-label={title}>
      <Stack gap={1}>
        <Row>
          <strong>{title}</strong>
          {badges}
        </Row>
        {lines.map((line) => line && <div class="muted small">{line}</div>)}
      </Stack>
      {children && <Row>{children}</Row>}
    </li>
  );
}
