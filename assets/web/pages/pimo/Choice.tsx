import { classes } from "@kit";
import type { ComponentChildren } from "preact";
import { useRovingFocus } from "./roving";
import { SUBJECTS, type Subject } from "./subjects";

export interface ChoiceProps {
  /** A picture or an emoji beside the name; it is not read out. */
  sign?: ComponentChildren;
  chosen: boolean;
  onChoose(): void;
  hue?: number;
  children: ComponentChildren;
}

/** A large button of which one, or a few, in a group are pressed. */
export function Choice({ sign, chosen, onChoose, hue, children }: ChoiceProps) {
  return (
    <button type="button" class="choice" style={{ "--hue": hue }} aria-pressed={chosen} onClick={onChoose}>
      {sign && (
        <span class="choice-sign" aria-hidden="true">
          {sign}
        </span>
      )}
      <span>{children}</span>
    </button>
  );
}

/** The Tab key passes the group in one step; the arrow keys move within it. */
export function Choices(props: { label: string; class?: string; children: ComponentChildren }) {
  const roving = useRovingFocus<HTMLDivElement>();
  return (
    <div {...roving} class={classes("choices", props.class)} role="group" aria-label={props.label}>
      {props.children}
    </div>
  );
}

export function SubjectChoices({ value, onChange }: { value: Subject; onChange(subject: Subject): void }) {
  return (
    <Choices label="Fach" class="choices-subjects">
      {SUBJECTS.map((subject) => (
        <Choice sign={subject.sign} hue={subject.hue} chosen={subject === value} onChoose={() => onChange(subject)}>
          {subject.name}
        </Choice>
      ))}
    </Choices>
  );
}
