import { Button, type Bound } from "@kit";
import type { ComponentChildren } from "preact";
import "./workbench.css";

export type BindMember<Row> = <Name extends keyof Row>(name: Name) => Bound<Row[Name]>;

export interface RowsFieldProps<Row> extends Bound<Row[]> {
  /** What one row is called. */
  noun: string;
  blank: Row;
  /** The fields of one row. */
  children(bind: BindMember<Row>, row: Row): ComponentChildren;
}

/** A list of records that the user can edit, lengthen and shorten. */
export function RowsField<Row extends object>({ noun, blank, value: rows, onChange, children }: RowsFieldProps<Row>) {
  function drawRow(row: Row, index: number) {
    const bind: BindMember<Row> = (name) => ({
      value: row[name],
      onChange: (value) => onChange(rows.with(index, { ...row, [name]: value })),
    });
    const label = `${noun} ${index + 1}`;
    const remove = () => onChange(rows.toSpliced(index, 1));
    return (
      <div class="rows-field-row" role="group" aria-label={label}>
        <div>{children(bind, row)}</div>
        <Button kind="quiet" small icon="close" aria-label={`${label} entfernen`} onClick={remove} />
      </div>
    );
  }
  return (
    <div class="rows-field">
      {rows.map(drawRow)}
      <Button small icon="plus" onClick={() => onChange([...rows, blank])}>
        {noun} hinzufügen
      </Button>
    </div>
  );
}

/** The entries of a list typed into one field, without the empty ones. */
export function entriesOf(text: string, separator: RegExp = /\n/): string[] {
  return text
    .split(separator)
    .map((entry) => entry.trim())
    .filter(Boolean);
}
