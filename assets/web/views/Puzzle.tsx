import { Badge, classes, Facts, formatPercent, Row, Stack, Table, Verdict } from "@kit";
import { Reasons } from "./Reasons";
import "./puzzle.css";

interface Candidate {
  normalized_word: string;
  raw_word: string;
  semantic_score: number;
  primary_clue_de: string;
  domain_de: string;
}

interface Slot {
  direction: string;
  start_row: number;
  start_col: number;
  length: number;
  clue_de: string;
  solved_word: string;
}

export interface CrosswordSolution {
  fully_solved: boolean;
  solved_slots: Slot[];
  intersections: { row: number; col: number }[];
}

interface SyllableSolution {
  solved_all_clues: boolean;
  assignments: { clue_index: number; clue_de: string; used_syllables: string[]; solved_word: string }[];
  unused_syllables: string[];
}

export interface PuzzleReport {
  action_executed: string;
  mode_label_de: string;
  normalized_input_mask_or_sig: string;
  candidates: Candidate[];
  grid_solution: CrosswordSolution | null;
  syllable_solution: SyllableSolution | null;
  proof_steps_de: string[];
  explanation_markdown_de: string;
  lexicon_size: number;
}

const isVertical = (slot: Slot) => ["v", "senkrecht", "vertical"].includes(slot.direction.toLowerCase());
const startOf = (slot: Slot) => `${slot.start_row}/${slot.start_col}`;

/** Numbers the words as a printed crossword does: by their first cell, in reading order. */
function numberStarts(slots: Slot[]): Map<string, number> {
  const inOrder = slots.toSorted((a, b) => a.start_row - b.start_row || a.start_col - b.start_col);
  return new Map([...new Set(inOrder.map(startOf))].map((start, index) => [start, index + 1]));
}

function lettersOf(slots: Slot[]) {
  const letters = new Map<string, { row: number; column: number; letter: string }>();
  for (const slot of slots) {
    [...slot.solved_word].forEach((letter, offset) => {
      const row = slot.start_row + (isVertical(slot) ? offset : 0);
      const column = slot.start_col + (isVertical(slot) ? 0 : offset);
      const place = `${row}/${column}`;
      if (letter !== "_" || !letters.has(place)) letters.set(place, { row, column, letter: letter.replace("_", "") });
    });
  }
  return letters;
}

export function CrosswordGrid({ solution }: { solution: CrosswordSolution }) {
  const slots = solution.solved_slots;
  const numbers = numberStarts(slots);
  const crossings = new Set(solution.intersections.map(({ row, col }) => `${row}/${col}`));
  const top = Math.min(...slots.map((slot) => slot.start_row));
  const left = Math.min(...slots.map((slot) => slot.start_col));
  return (
    <Stack>
      <div class="letters" role="img" aria-label="Kreuzwortgitter">
        {[...lettersOf(slots)].map(([place, { row, column, letter }]) => (
          <span
            class={classes(crossings.has(place) && "letters-marked")}
            style={{ gridArea: `${row - top + 1} / ${column - left + 1}` }}
            data-number={numbers.get(place)}
          >
            {letter}
          </span>
        ))}
      </div>
      <Verdict ok={solution.fully_solved} yes="Vollständig gelöst" no="Nicht vollständig lösbar" />
      <Table
        label="Wörter des Gitters"
        rows={slots.toSorted((a, b) => numbers.get(startOf(a))! - numbers.get(startOf(b))!)}
        columns={[
          { title: "Nr.", cell: (slot) => `${numbers.get(startOf(slot))}\u00a0${isVertical(slot) ? "↓" : "→"}` },
          { title: "Frage", cell: (slot) => slot.clue_de },
          { title: "Lösung", cell: (slot) => <strong>{slot.solved_word}</strong> },
        ]}
      />
    </Stack>
  );
}

function Syllables({ solution }: { solution: SyllableSolution }) {
  const badges = (syllables: string[]) => (
    <Row>
      {syllables.map((syllable) => (
        <Badge tone="accent">{syllable}</Badge>
      ))}
    </Row>
  );
  return (
    <>
      <Table
        label="Silbenrätsel"
        rows={solution.assignments}
        empty="Aus diesen Silben ließ sich kein Wort bilden."
        columns={[
          { title: "Nr.", cell: (word) => word.clue_index, numeric: true },
          { title: "Frage", cell: (word) => word.clue_de },
          { title: "Silben", cell: (word) => badges(word.used_syllables) },
          { title: "Lösung", cell: (word) => <strong>{word.solved_word}</strong> },
        ]}
      />
      {solution.unused_syllables.length > 0 && <Facts of={{ Übrig: badges(solution.unused_syllables) }} />}
    </>
  );
}

function Candidates({ report }: { report: PuzzleReport }) {
  const [best] = report.candidates;
  const mask = report.action_executed === "solve_anagram" ? "" : report.normalized_input_mask_or_sig;
  return (
    <>
      {best && (
        <div class="letters" role="img" aria-label={best.raw_word}>
          {[...best.normalized_word].map((letter, index) => (
            <span class={classes(mask[index] !== letter && "letters-marked")} style={{ gridRow: "1" }}>
              {letter}
            </span>
          ))}
        </div>
      )}
      <Table
        label="Passende Wörter"
        rows={report.candidates}
        empty="Kein Wort des Lexikons passt."
        columns={[
          { title: "Wort", cell: (word) => <strong>{word.raw_word}</strong> },
          { title: "Bedeutung", cell: (word) => word.primary_clue_de || word.domain_de },
          { title: "Passung", cell: (word) => formatPercent(word.semantic_score, 0), numeric: true },
        ]}
      />
    </>
  );
}

export function PuzzleView({ report }: { report: PuzzleReport }) {
  const { grid_solution: grid, syllable_solution: syllables } = report;
  return (
    <Stack>
      {grid && <CrosswordGrid solution={grid} />}
      {syllables && <Syllables solution={syllables} />}
      {!grid && !syllables && <Candidates report={report} />}
      <Reasons title="Beweisschritte" lines={report.proof_steps_de} />
    </Stack>
  );
}
