// What the tabs of the engines are made of: a form beside its result, examples and explanations.

import { Button, Disclosure, Markdown, Row, type Choices } from "@kit";
import type { ComponentChildren } from "preact";
import { useEffect, useRef } from "preact/hooks";
import "./workbench.css";

export interface WorkbenchProps {
  controls: ComponentChildren;
  /** A new one that the controls have asked for is scrolled to when it is out of sight. */
  result: unknown;
  children: ComponentChildren;
}

export function Workbench({ controls, result, children }: WorkbenchProps) {
  const input = useRef<HTMLDivElement>(null);
  const output = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!output.current || !input.current?.contains(document.activeElement)) return;
    const { top } = output.current.getBoundingClientRect();
    if (top < 0 || top > innerHeight * 0.75) output.current.scrollIntoView();
  }, [result]);
  return (
    <div class="workbench">
      <div ref={input}>{controls}</div>
      <div ref={output}>{children}</div>
    </div>
  );
}

/** Built-in tasks, by their ids. */
export function Examples(props: { label?: string; of: Choices<string>; onChoose(id: string): void }) {
  const { label = "Beispiele" } = props;
  return (
    <div class="workbench-examples" role="group" aria-label={label}>
      <span class="muted small">{label}</span>
      <Row>
        {Object.entries(props.of).map(([id, title]) => (
          <Button key={id} kind="chip" onClick={() => props.onChoose(id)}>
            {title}
          </Button>
        ))}
      </Row>
    </div>
  );
}

export function presetTitles(presets: { preset_id: string; title_de: string }[] = []): Choices<string> {
  return Object.fromEntries(presets.map((preset) => [preset.preset_id, preset.title_de]));
}

/** An engine's own account of its result. It is folded away unless there is nothing else to show. */
export function Explanation({ text, alone }: { text: string; alone?: boolean }) {
  if (alone) return <Markdown text={text} />;
  return (
    <Disclosure summary="Erklärung">
      <Markdown text={text} />
    </Disclosure>
  );
}
