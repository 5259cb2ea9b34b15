import type { ComponentChildren } from "preact";
import { CopyButton } from "./Button";
import { classes, formatNumber } from "./format";
import { Icon, type IconName } from "./Icon";
import { Row } from "./layout";
import "./display.css";

export type Tone = "neutral" | "accent" | "info" | "success" | "warning" | "danger";

export function Badge({ tone = "neutral", ...props }: { tone?: Tone; title?: string; children: ComponentChildren }) {
  return (
    <span class={`badge tone-${tone}`} title={props.title}>
      {props.children}
    </span>
  );
}

/** Green with a tick or red with a cross. */
export function Verdict({ ok, yes = "Bestanden", no = "Nicht bestanden" }: { ok: boolean; yes?: string; no?: string }) {
  return (
    <Badge tone={ok ? "success" : "danger"}>
      <Icon name={ok ? "check" : "close"} />
      {ok ? yes : no}
    </Badge>
  );
}

/** Marks what is built in for demonstration and must not be taken for a fact. */
export function DemoMark({ children = "Beispieldaten" }: { children?: ComponentChildren }) {
  return (
    <Badge tone="warning" title="Eingebaute Beispieldaten zur Vorführung, keine echte Auskunft">
      {children}
    </Badge>
  );
}

/** The server's mark on a report whose result rests on built-in examples. */
export interface ExampleMark {
  is_example: boolean;
  note_de: string;
}

/** Says what of a report is an example, when the server marks it so. */
export function ExampleNote({ mark }: { mark?: ExampleMark | null }) {
  if (!mark?.is_example) return null;
  return (
    <Row>
      <DemoMark />
      <span class="muted small">{mark.note_de}</span>
    </Row>
  );
}

const NOTICE_ICONS: Partial<Record<Tone, IconName>> = { success: "check", warning: "alert", danger: "alert" };

/** A message that stands out; a `danger` one is announced as an alert. */
export function Notice(props: {
  tone?: Tone;
  title?: string;
  action?: ComponentChildren;
  children?: ComponentChildren;
}) {
  const { tone = "info" } = props;
  return (
    <div class={`notice tone-${tone}`} role={tone === "danger" ? "alert" : "status"}>
      <Icon name={NOTICE_ICONS[tone] ?? "info"} />
      <div class="notice-text">
        {props.title && <strong class="notice-title">{props.title}</strong>}
        {props.children}
      </div>
      {props.action}
    </div>
  );
}

export function Spinner({ label }: { label: string }) {
  return (
    <p class="waiting" role="status">
      <span class="spinner" />
      {label}
    </p>
  );
}

/** Stands where a list has no entries yet. */
export function Empty({ children }: { children: ComponentChildren }) {
  return <p class="empty">{children}</p>;
}

/** Numbers are written the German way, booleans as "ja" and "nein", lists of texts with commas. */
export function readable(value: ComponentChildren): ComponentChildren {
  if (typeof value === "number") return formatNumber(value, 4);
  if (typeof value === "boolean") return value ? "ja" : "nein";
  if (Array.isArray(value) && value.every((item) => typeof item === "string")) return value.join(", ") || "–";
  return value;
}

/** Labels beside their values (see `readable`). A value that is null, undefined or "" leaves its line out. */
export function Facts({ of }: { of: Record<string, ComponentChildren> }) {
  const lines = Object.entries(of).filter(([, value]) => (value ?? "") !== "");
  return (
    <dl class="facts">
      {lines.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{readable(value)}</dd>
        </div>
      ))}
    </dl>
  );
}

/** A row of key figures. */
export function Stats({ of }: { of: Record<string, ComponentChildren> }) {
  return (
    <dl class="stats">
      {Object.entries(of).map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{readable(value) ?? "–"}</dd>
        </div>
      ))}
    </dl>
  );
}

/** A bar filled to `value`, from 0 to 1. */
export function Meter({ value, label, tone = "accent" }: { value: number; label: string; tone?: Tone }) {
  const percent = Math.round(Math.min(Math.max(value, 0), 1) * 100);
  return (
    <div class={`meter tone-${tone}`} role="meter" aria-label={label} aria-valuenow={percent}>
      <div style={{ width: `${percent}%` }} />
    </div>
  );
}

/** Lines with bullets or, `numbered`, with numbers; nothing when there are none. */
export function List({ items, numbered }: { items: ComponentChildren[]; numbered?: boolean }) {
  const Tag = numbered ? "ol" : "ul";
  if (items.length === 0) return null;
  return (
    <Tag class="list">
      {items.map((item) => (
        <li>{item}</li>
      ))}
    </Tag>
  );
}

/** Text as it stands, in a fixed-width font and with a copy button. */
export function CodeBlock({ text, label, wrap }: { text: string; label?: string; wrap?: boolean }) {
  return (
    <figure class="code-block">
      <figcaption>
        <span>{label}</span>
        <CopyButton iconOnly text={text} />
      </figcaption>
      <pre class={classes(wrap && "code-wrapped")} tabIndex={0}>
        {text}
      </pre>
    </figure>
  );
}
