import examples from "@assets/puzzle_solver/examples.json";
import {
  Card,
  Form,
  Loaded,
  NumberField,
  Segmented,
  Select,
  TextArea,
  TextField,
  useFields,
  useLoad,
  type Bound,
} from "@kit";
import { PuzzleView, type PuzzleReport } from "@views/Puzzle";
import { entriesOf, RowsField } from "../RowsField";
import { Examples, Explanation, Workbench } from "../Workbench";
import { Lexicon } from "./Lexicon";

const PATH = "/api/demo/puzzle";

const MODES = { solve_mask: "Lücken", solve_anagram: "Anagramm", solve_syllables: "Silben", solve_grid_ac3: "Gitter" };
const DIRECTIONS = { HORIZONTAL: "waagerecht", VERTICAL: "senkrecht" };

/** Rows and columns count from 1 here, and from 0 on the server. */
const BLANK_SLOT = { direction: "HORIZONTAL", row: 1, column: 1, length: 5, mask: "", clue: "" };
type Slot = typeof BLANK_SLOT;

const BLANK_PUZZLE = {
  action: "solve_mask" as keyof typeof MODES,
  mask: "",
  letters: "",
  clue: "",
  syllables: "",
  clues: "",
  slots: [BLANK_SLOT],
};
type Puzzle = typeof BLANK_PUZZLE;

const EXAMPLE_SLOTS = examples.grid.map(
  ({ direction, start_row, start_col, length, initial_mask: mask, clue_de: clue }): Slot => ({
    direction,
    row: start_row + 1,
    column: start_col + 1,
    length,
    mask,
    clue,
  }),
);

/** Each preset's title, and how it reads in the form. */
const PRESETS: Record<string, [string, Partial<Puzzle>]> = {
  crossword_mask_athene: [
    "Göttin mit Lücken",
    { action: "solve_mask", mask: examples.goddess.letters, clue: examples.goddess.clue },
  ],
  crossword_umlaut_muenchen: [
    "Stadt mit Umlaut",
    { action: "solve_mask", mask: examples.umlaut.letters, clue: examples.umlaut.clue },
  ],
  anagram_amphibian: ["Geschüttelter Frosch", { action: "solve_anagram", ...examples.anagram }],
  syllable_puzzle: [
    "Silbenrätsel",
    {
      action: "solve_syllables",
      syllables: examples.syllable_pool.join(" "),
      clues: examples.syllable_clues.join("\n"),
    },
  ],
  crossword_2d_grid_ac3: ["Kreuzworträtsel", { action: "solve_grid_ac3", slots: EXAMPLE_SLOTS }],
};
const PRESET_TITLES = Object.fromEntries(Object.entries(PRESETS).map(([id, [title]]) => [id, title]));

function requestOf({ action, mask, letters, clue, syllables, clues, slots }: Puzzle): object {
  switch (action) {
    case "solve_mask":
      return { action, mask, clue };
    case "solve_anagram":
      return { action, letters, clue };
    case "solve_syllables":
      return { action, syllables: entriesOf(syllables, /[\s,;–-]/), clues_de: entriesOf(clues) };
    case "solve_grid_ac3":
      return {
        action,
        slots: slots.map((slot, index) => ({
          slot_id: `Wort ${index + 1}`,
          direction: slot.direction,
          start_row: slot.row - 1,
          start_col: slot.column - 1,
          length: slot.length,
          initial_mask: slot.mask,
          clue_de: slot.clue,
        })),
      };
  }
}

function Slots(slots: Bound<Slot[]>) {
  return (
    <RowsField noun="Wort" blank={BLANK_SLOT} {...slots}>
      {(bind) => (
        <>
          <NumberField label="Zeile" integer min={1} max={128} {...bind("row")} />
          <NumberField label="Spalte" integer min={1} max={128} {...bind("column")} />
          <NumberField label="Länge" integer min={1} max={32} {...bind("length")} />
          <Select<string> label="Richtung" options={DIRECTIONS} {...bind("direction")} />
          <TextField label="Bekannte Buchstaben" placeholder="P____" code {...bind("mask")} />
          <TextField label="Frage" {...bind("clue")} />
        </>
      )}
    </RowsField>
  );
}

export function PuzzleMentor() {
  const puzzle = useLoad<PuzzleReport>(PATH);
  const form = useFields({ ...BLANK_PUZZLE, ...PRESETS.crossword_mask_athene[1] });
  const { action } = form.values;

  function loadPreset(preset_id: string) {
    form.set(PRESETS[preset_id][1]);
    puzzle.post(PATH, { action: "load_preset", preset_id });
  }

  const controls = (
    <Card title="Rätsel lösen">
      <Segmented
        label="Art des Rätsels"
        options={MODES}
        value={action}
        onChange={(action) => form.set({ action, clue: "" })}
      />
      <Form submit="Lösen" request={puzzle} onSubmit={() => puzzle.post(PATH, requestOf(form.values))}>
        {action === "solve_mask" && (
          <TextField
            label="Muster"
            hint="Buchstaben und _ für jede Lücke, oder nur die Länge."
            code
            required
            {...form.bind("mask")}
          />
        )}
        {action === "solve_anagram" && (
          <TextField label="Buchstaben" hint="? steht für einen beliebigen." code required {...form.bind("letters")} />
        )}
        {(action === "solve_mask" || action === "solve_anagram") && <TextField label="Frage" {...form.bind("clue")} />}
        {action === "solve_syllables" && (
          <>
            <TextArea label="Silben" placeholder="PA RIS LAUB FROSCH" rows={2} required {...form.bind("syllables")} />
            <TextArea label="Fragen" hint="Eine je Zeile." required {...form.bind("clues")} />
          </>
        )}
        {action === "solve_grid_ac3" && <Slots {...form.bind("slots")} />}
      </Form>
      <Examples of={PRESET_TITLES} onChoose={loadPreset} />
    </Card>
  );

  return (
    <Workbench controls={controls} result={puzzle.data}>
      <Card title="Lösung" subtitle={puzzle.data?.mode_label_de}>
        <Loaded request={puzzle}>
          {(report) => (
            <>
              <PuzzleView report={report} />
              <Explanation text={report.explanation_markdown_de} />
            </>
          )}
        </Loaded>
      </Card>
      <Lexicon size={puzzle.data?.lexicon_size} />
    </Workbench>
  );
}
