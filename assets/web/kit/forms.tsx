import type { ComponentChildren } from "preact";
import { useId, useState } from "preact/hooks";
import { Button } from "./Button";
import { classes, formatNumber, parseNumber } from "./format";
import { Row } from "./layout";
import { RequestError, type RequestState } from "./request";
import "./forms.css";

export interface Bound<T> {
  value: T;
  onChange(value: T): void;
}

/** The values of a form: `const form = useFields({ city: "" })`, then `<TextField {...form.bind("city")} />`. */
export function useFields<Values extends object>(initial: Values) {
  const [values, setValues] = useState(initial);
  const set = (changes: Partial<Values>) => setValues((before) => ({ ...before, ...changes }));
  const bind = <Name extends keyof Values>(name: Name): Bound<Values[Name]> => ({
    value: values[name],
    onChange: (value) => setValues((before) => ({ ...before, [name]: value })),
  });
  return { values, set, bind };
}

export interface FormProps {
  /** The text of the main button. */
  submit: string;
  onSubmit(): void;
  /** Its waiting shows on the button and its error below it. */
  request?: RequestState;
  /** Further buttons. */
  actions?: ComponentChildren;
  children?: ComponentChildren;
}

export function Form({ submit, onSubmit, request, actions, children }: FormProps) {
  function handle(event: Event) {
    event.preventDefault();
    if (!request?.waiting) onSubmit();
  }
  return (
    <form class="form" onSubmit={handle}>
      {children}
      <Row>
        <Button type="submit" kind="primary" waiting={request?.waiting}>
          {submit}
        </Button>
        {actions}
      </Row>
      {request && <RequestError request={request} />}
    </form>
  );
}

interface FieldProps {
  label: string;
  hint?: ComponentChildren;
  disabled?: boolean;
}

interface TypedProps extends FieldProps {
  placeholder?: string;
  required?: boolean;
  /** A fixed-width font and no spell checking. */
  code?: boolean;
}

/** A label above a control of one's own, which must carry the id it is given. */
export function Field({ label, hint, children }: FieldProps & { children: (id: string) => ComponentChildren }) {
  const id = useId();
  return (
    <div class="field">
      <label for={id}>{label}</label>
      {children(id)}
      {hint && <p class="field-hint">{hint}</p>}
    </div>
  );
}

function typedAttributes({ value, onChange, placeholder, required, disabled, code }: TypedProps & Bound<string>) {
  const onInput = (event: { currentTarget: { value: string } }) => onChange(event.currentTarget.value);
  return {
    value,
    onInput,
    placeholder,
    required,
    disabled,
    spellcheck: !code,
    class: classes("input", code && "mono"),
  };
}

export function TextField(props: TypedProps & Bound<string> & { type?: "text" | "password" | "date" | "url" }) {
  const type = (props.type ?? "text") as "text";
  return (
    <Field {...props}>{(id) => <input id={id} type={type} autocomplete="off" {...typedAttributes(props)} />}</Field>
  );
}

export function TextArea(props: TypedProps & Bound<string> & { rows?: number }) {
  return <Field {...props}>{(id) => <textarea id={id} rows={props.rows ?? 4} {...typedAttributes(props)} />}</Field>;
}

export interface NumberFieldProps extends FieldProps, Bound<number> {
  unit?: string;
  min?: number;
  max?: number;
  integer?: boolean;
  /** See `parseNumber`. On for amounts in "€". */
  grouped?: boolean;
}

function numberProblem(number: number | null, { min = -Infinity, max = Infinity, integer }: NumberFieldProps): string {
  if (number === null) return "Bitte eine Zahl eingeben.";
  if (integer && !Number.isInteger(number)) return "Bitte eine ganze Zahl eingeben.";
  if (number < min) return `Mindestens ${formatNumber(min, 6)}.`;
  return number > max ? `Höchstens ${formatNumber(max, 6)}.` : "";
}

/** `text` without `unit` before or after the number; "€" also goes as "EUR" or "Euro". */
function withoutUnit(text: string, unit: string) {
  const names = unit === "€" ? ["€", "eur", "euro"] : [unit.toLowerCase()];
  let rest = text.trim();
  for (const name of names) {
    if (rest.toLowerCase().endsWith(name)) rest = rest.slice(0, -name.length).trim();
    if (rest.toLowerCase().startsWith(name)) rest = rest.slice(name.length).trim();
  }
  return rest;
}

/** Takes a comma or a point. Only valid numbers reach `onChange`; anything else keeps the form from being sent. */
export function NumberField(props: NumberFieldProps) {
  const { value, unit, grouped = unit === "€" } = props;
  const [typed, setTyped] = useState<{ text: string; standsFor: number }>();
  const text = typed?.standsFor === value ? typed.text : String(value).replace(".", ",");
  // An amount may be typed with its unit: "50.000 €".
  const read = (text: string) => parseNumber(unit ? withoutUnit(text, unit) : text, grouped);
  const problem = numberProblem(read(text), props);

  function take(text: string) {
    const number = read(text);
    const standsFor = number === null || numberProblem(number, props) ? value : number;
    setTyped({ text, standsFor });
    if (standsFor !== value) props.onChange(standsFor);
  }

  return (
    <Field {...props}>
      {(id) => (
        <div class="input-with-unit">
          <input
            id={id}
            ref={(input) => input?.setCustomValidity(problem)}
            class="input"
            inputMode="decimal"
            autocomplete="off"
            value={text}
            disabled={props.disabled}
            aria-invalid={problem !== ""}
            onInput={(event) => take(event.currentTarget.value)}
          />
          {unit && <span>{unit}</span>}
        </div>
      )}
    </Field>
  );
}

/** Value to label, in the order shown. */
export type Choices<T extends string> = Readonly<Record<T, string>>;

/** With `inline` the label stands in front of a borderless picker, as in a toolbar. */
export function Select<T extends string>(props: FieldProps & Bound<T> & { options: Choices<T>; inline?: boolean }) {
  const picker = (id: string) => (
    <select
      id={id}
      class="input"
      value={props.value}
      disabled={props.disabled}
      onChange={(event) => props.onChange(event.currentTarget.value as T)}
    >
      {Object.entries<string>(props.options).map(([value, label]) => (
        <option key={value} value={value}>
          {label}
        </option>
      ))}
    </select>
  );
  const field = <Field {...props}>{picker}</Field>;
  return props.inline ? <div class="field-inline">{field}</div> : field;
}

/** A few choices side by side, of which one is pressed. */
export function Segmented<T extends string>(props: FieldProps & Bound<T> & { options: Choices<T> }) {
  return (
    <div class="segmented" role="group" aria-label={props.label}>
      {Object.entries<string>(props.options).map(([value, label]) => (
        <button
          key={value}
          type="button"
          disabled={props.disabled}
          aria-pressed={value === props.value}
          onClick={() => props.onChange(value as T)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

/** With `hideLabel` the label is only read out, as in a table row. */
export function Switch(props: FieldProps & Bound<boolean> & { hideLabel?: boolean }) {
  return (
    <label class="switch">
      <input
        type="checkbox"
        role="switch"
        checked={props.value}
        disabled={props.disabled}
        onChange={(event) => props.onChange(event.currentTarget.checked)}
      />
      <span class={classes(props.hideLabel && "visually-hidden")}>
        {props.label}
        {props.hint && <span class="field-hint">{props.hint}</span>}
      </span>
    </label>
  );
}

export interface SliderProps extends FieldProps, Bound<number> {
  min: number;
  max: number;
  step?: number;
  /** How the value is shown beside the slider. */
  format?(value: number): string;
}

export function Slider(props: SliderProps) {
  const { value, min, max, step = 1, disabled } = props;
  const shown = props.format?.(value) ?? formatNumber(value, 4);
  return (
    <Field {...props}>
      {(id) => (
        <div class="slider">
          <input
            type="range"
            {...{ id, min, max, step, value, disabled }}
            aria-valuetext={shown}
            onInput={(event) => props.onChange(event.currentTarget.valueAsNumber)}
          />
          <span>{shown}</span>
        </div>
      )}
    </Field>
  );
}
