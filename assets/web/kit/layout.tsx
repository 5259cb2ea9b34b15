import type { ComponentChildren } from "preact";
import { useId, useState } from "preact/hooks";
import { classes } from "./format";
import { Icon } from "./Icon";
import "./layout.css";

interface BoxProps {
  class?: string;
  children?: ComponentChildren;
}

/** Children below each other; `gap` is a step of the spacing scale. */
export function Stack({ gap = 3, ...props }: BoxProps & { gap?: 1 | 2 | 3 | 4 | 5 | 6 }) {
  return (
    <div class={classes("stack", props.class)} style={{ gap: `var(--space-${gap})` }}>
      {props.children}
    </div>
  );
}

/** Children beside each other, wrapping. `spread` pushes them apart, `end` to the right. */
export function Row(props: BoxProps & { spread?: boolean; end?: boolean }) {
  return (
    <div class={classes("row", props.spread && "row-spread", props.end && "row-end", props.class)}>
      {props.children}
    </div>
  );
}

/** As many equal columns of at least `min` pixels as fit. */
export function Grid({ min = 240, ...props }: BoxProps & { min?: number }) {
  return (
    <div class={classes("grid", props.class)} style={{ "--column": `${min}px` }}>
      {props.children}
    </div>
  );
}

/** A drawing with a stack of what it shows beside it, or below it where the width runs out. */
export function Beside(props: BoxProps) {
  return <div class={classes("beside", props.class)}>{props.children}</div>;
}

export interface CardProps extends BoxProps {
  title?: ComponentChildren;
  subtitle?: ComponentChildren;
  /** Badges or buttons at the right of the title. */
  actions?: ComponentChildren;
}

/** With a title it is a region of that name. Its children stand below each other. */
export function Card({ title, subtitle, actions, ...props }: CardProps) {
  const titleId = useId();
  return (
    <section class={classes("card", props.class)} aria-labelledby={title ? titleId : undefined}>
      {title && (
        <header class="card-header">
          <div>
            <h2 id={titleId}>{title}</h2>
            {subtitle && <p class="muted small">{subtitle}</p>}
          </div>
          {actions && <Row>{actions}</Row>}
        </header>
      )}
      {props.children}
    </section>
  );
}

/** Folded away until asked for; the children are only drawn while it is open. */
export function Disclosure(props: BoxProps & { summary: ComponentChildren; open?: boolean }) {
  const [isOpen, setOpen] = useState(props.open ?? false);
  return (
    <details
      class={classes("disclosure", props.class)}
      open={isOpen}
      onToggle={(event) => setOpen(event.currentTarget.open)}
    >
      <summary>
        <Icon name="chevron" />
        {props.summary}
      </summary>
      {isOpen && <Stack>{props.children}</Stack>}
    </details>
  );
}
