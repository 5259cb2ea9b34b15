// The guard's formal instructions: their names, and the fields that each kind has.

import { NumberField, Select, Switch, TextField, type Bound } from "@kit";
import { commaList } from "../commaList";
import { RowsField } from "../RowsField";

export interface Constraint {
  constraint_type: string;
  [field: string]: string | string[] | number | boolean;
}

const RELATIONS: Record<string, string> = {
  AtLeast: "mindestens",
  AtMost: "höchstens",
  Exactly: "genau",
  Around: "etwa",
};

const FIELDS = {
  keywords: { label: "Wörter, mit Kommas", input: "words" },
  forbidden_words: { label: "Wörter, mit Kommas", input: "words" },
  default_title: { label: "Titel", input: "text" },
  end_phrase: { label: "Schlusssatz", input: "text" },
  prompt_to_repeat: { label: "Wortlaut", input: "text" },
  marker: { label: "Beginnt mit", input: "text" },
  first_word: { label: "Erstes Wort", input: "text" },
  section_splitter: { label: "Überschrift", input: "text" },
  count: { label: "Anzahl", input: "count" },
  total_paragraphs: { label: "Absätze", input: "count" },
  paragraph_index_1based: { label: "Absatz Nr.", input: "count" },
  target_words: { label: "Wörter", input: "count" },
  target_sentences: { label: "Sätze", input: "count" },
  relation: { label: "Vergleich", input: "relation" },
  use_asterisk_divider: { label: "Mit * * * trennen", input: "flag" },
} as const;
type FieldName = keyof typeof FIELDS;

const INITIAL = { words: "", text: "", count: 3, relation: "AtMost", flag: false };

const KINDS: Record<string, [label: string, ...fields: FieldName[]]> = {
  no_comma: ["Ohne Komma"],
  include_keywords: ["Pflichtwörter", "keywords"],
  forbidden_words: ["Verbotene Wörter", "forbidden_words"],
  number_words: ["Zahl der Wörter", "relation", "target_words"],
  number_sentences: ["Zahl der Sätze", "relation", "target_sentences"],
  number_paragraphs: ["Zahl der Absätze", "count", "use_asterisk_divider"],
  number_bullet_lists: ["Aufzählungspunkte", "count"],
  multiple_sections: ["Abschnitte", "count", "section_splitter"],
  nth_paragraph_first_word: ["Anfang eines Absatzes", "total_paragraphs", "paragraph_index_1based", "first_word"],
  title_angular_brackets: ["Titel in << >>", "default_title"],
  exact_end_phrase: ["Fester Schluss", "end_phrase"],
  postscript: ["Nachsatz", "marker"],
  repeat_prompt_first: ["Frage wiederholen", "prompt_to_repeat"],
  double_quotation_wrap: ["In Anführungszeichen"],
  two_responses_separated_by_asterisks: ["Zwei Antworten"],
  json_format: ["Gültiges JSON"],
};
const KIND_LABELS = Object.fromEntries(Object.entries(KINDS).map(([kind, [label]]) => [kind, label]));

function fieldsOf({ constraint_type }: Constraint): FieldName[] {
  const [, ...fields] = KINDS[constraint_type];
  return fields;
}

/** "Zahl der Wörter: höchstens 20". */
export function describeConstraint(constraint: Constraint): string {
  const details = fieldsOf(constraint).map((name) => {
    const value = constraint[name];
    if (name === "relation") return RELATIONS[value as string];
    if (typeof value === "boolean") return value ? "mit * * *" : "";
    if (name === "paragraph_index_1based") return `Absätze, Nr. ${value} beginnt mit`;
    return typeof value === "number"
      ? String(value)
      : [value]
          .flat()
          .map((text) => `„${text}“`)
          .join(", ");
  });
  return [KIND_LABELS[constraint.constraint_type], details.join(" ").trim()].filter(Boolean).join(": ");
}

/** A row of the form holds the fields of every kind, so that changing its kind loses nothing. */
const BLANK_ROW: Constraint = {
  constraint_type: "no_comma",
  ...Object.fromEntries(Object.entries(FIELDS).map(([name, { input }]) => [name, INITIAL[input]])),
};

export function constraintOfRow(row: Constraint): Constraint {
  const valueOf = (name: FieldName) => (FIELDS[name].input === "words" ? commaList(row[name] as string) : row[name]);
  return {
    constraint_type: row.constraint_type,
    ...Object.fromEntries(fieldsOf(row).map((name) => [name, valueOf(name)])),
  };
}

function ConstraintField({ name, bound }: { name: FieldName; bound: Bound<Constraint[string]> }) {
  const { label, input } = FIELDS[name];
  if (input === "count") return <NumberField label={label} integer min={1} max={10000} {...(bound as Bound<number>)} />;
  if (input === "flag") return <Switch label={label} {...(bound as Bound<boolean>)} />;
  if (input === "relation") return <Select label={label} options={RELATIONS} {...(bound as Bound<string>)} />;
  return <TextField label={label} required {...(bound as Bound<string>)} />;
}

export function ConstraintRows(rows: Bound<Constraint[]>) {
  return (
    <RowsField noun="Vorgabe" blank={BLANK_ROW} {...rows}>
      {(bind, row) => (
        <>
          <Select label="Art" options={KIND_LABELS} {...bind("constraint_type")} />
          {fieldsOf(row).map((name) => (
            <ConstraintField key={name} name={name} bound={bind(name)} />
          ))}
        </>
      )}
    </RowsField>
  );
}
