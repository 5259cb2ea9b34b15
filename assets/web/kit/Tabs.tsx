import type { ComponentChildren } from "preact";
import { classes } from "./format";

export interface TabsProps<Id extends string> {
  label: string;
  tabs: readonly { id: Id; label: ComponentChildren }[];
  value: Id;
  onChange(id: Id): void;
  /** Takes the place of the usual look. */
  class?: string;
  /** The panel of the chosen tab. */
  children?: ComponentChildren;
}

/** The arrow keys move between the tabs. */
export function Tabs<Id extends string>({ label, tabs, value, onChange, children, ...props }: TabsProps<Id>) {
  const chosen = Math.max(
    0,
    tabs.findIndex((tab) => tab.id === value),
  );

  function step(event: KeyboardEvent) {
    const target = { ArrowLeft: chosen - 1, ArrowRight: chosen + 1, Home: 0, End: -1 }[event.key];
    if (target === undefined) return;
    event.preventDefault();
    const index = (target + tabs.length) % tabs.length;
    onChange(tabs[index].id);
    ((event.currentTarget as HTMLElement).children[index] as HTMLElement).focus();
  }

  return (
    <>
      <div class={classes(props.class ?? "tabs")} role="tablist" aria-label={label} onKeyDown={step}>
        {tabs.map((tab, index) => (
          <button
            key={tab.id}
            type="button"
            role="tab"
            aria-selected={tab.id === value}
            tabIndex={index === chosen ? 0 : -1}
            onClick={() => onChange(tab.id)}
          >
            {tab.label}
          </button>
        ))}
      </div>
      {children && (
        <div class="tab-panel" role="tabpanel">
          {children}
        </div>
      )}
    </>
  );
}
