import { Button, Card, classes, Field, formatNumber, germanDecimals, RequestError } from "@kit";
import { useRef, useState } from "preact/hooks";
import { useArena } from "../arena";
import { Choice, Choices } from "../Choice";
import type { Params } from "../view";
import { controlsOf, type Control } from "./parameters";
import { Picture } from "./Picture";
import "./picture.css";

interface ControlProps {
  control: Control;
  onChange(value: number): void;
}

function Dial({ control: { label, value, min, max, step }, onChange }: ControlProps) {
  const shown = formatNumber(value, 6);
  const nudge = (steps: number) => onChange(Math.min(Math.max(Number((value + steps * step).toFixed(9)), min), max));
  return (
    <div class="dial">
      <Field label={label}>
        {(id) => (
          <div class="dial-track">
            <Button aria-label={`${label}: weniger`} tabIndex={-1} disabled={value <= min} onClick={() => nudge(-1)}>
              −
            </Button>
            <input
              type="range"
              {...{ id, min, max, step, value }}
              disabled={min === max}
              aria-valuetext={shown}
              onInput={(event) => onChange(event.currentTarget.valueAsNumber)}
            />
            <Button aria-label={`${label}: mehr`} tabIndex={-1} disabled={value >= max} onClick={() => nudge(1)}>
              +
            </Button>
          </div>
        )}
      </Field>
      <strong aria-hidden="true">{shown}</strong>
    </div>
  );
}

function RowChoice({ control: { label, value, rows }, onChange }: ControlProps) {
  return (
    <Choices label={label} class="choices-rows">
      <span aria-hidden="true">{label}</span>
      {rows!.map((row) => (
        <Choice chosen={row.value === value} onChoose={() => onChange(row.value)}>
          {row.name}
        </Choice>
      ))}
    </Choices>
  );
}

/** The parameters with the learner's latest moves. Moves made while one is under way are sent together after it. */
function useParams(): { params: Params; isSettled: boolean; move(key: string, value: number): void } {
  const { student, act } = useArena();
  const [ahead, setAhead] = useState<Params>();
  const unsent = useRef<Params>();

  function takeUnsent() {
    const params = unsent.current;
    unsent.current = undefined;
    return { action: "update_params", params };
  }
  async function move(key: string, value: number) {
    const isQueued = unsent.current !== undefined;
    unsent.current = { ...unsent.current, [key]: value };
    setAhead((before) => ({ ...before, [key]: value }));
    if (isQueued) return;
    await act("picture", takeUnsent);
    if (!unsent.current) setAhead(undefined);
  }
  return { params: { ...student.active_params, ...ahead }, isSettled: !ahead, move };
}

/** The open module's picture and its controls. */
export function Lab() {
  const { view, requestAt } = useArena();
  const { params, isSettled, move } = useParams();
  const module = view.active_module;
  const controls = controlsOf(module.visual_widget_kind, params);
  return (
    <Card class="lab" title={module.book_chapter_title} subtitle={module.visual_widget_title_de}>
      <div class={classes("lab-bench", controls.length === 0 && "lab-bench-bare")} aria-busy={!isSettled}>
        <Picture svg={view.active_visual_svg} summary={view.active_visual_summary_de} />
        {controls.length > 0 && (
          <div class="lab-controls" role="group" aria-label="Regler">
            {controls.map((control) => {
              const Input = control.rows ? RowChoice : Dial;
              return <Input key={control.key} control={control} onChange={(value) => move(control.key, value)} />;
            })}
          </div>
        )}
        <p class="lab-summary">{germanDecimals(view.active_visual_summary_de)}</p>
      </div>
      <RequestError request={requestAt("picture")} />
    </Card>
  );
}
