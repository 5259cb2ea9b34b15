import {
  Badge,
  Beside,
  classes,
  Disclosure,
  ExampleNote,
  Facts,
  formatNumber,
  Markdown,
  Notice,
  Row,
  Stack,
  Table,
  type ExampleMark,
} from "@kit";
import type { ComponentChildren } from "preact";
import { Reasons } from "./Reasons";
import "./sudoku.css";

/** Row and column, from 1. */
export type SudokuPlace = [number, number];

export interface SudokuCell {
  row_1based: number;
  col_1based: number;
  value: number;
  is_given: boolean;
  candidates: number[];
}

export interface SudokuInspection {
  target_row_1based: number;
  target_col_1based: number;
  row_blockers: number[];
  col_blockers: number[];
  box_blockers: number[];
  detailed_blockers: { blocker_row_1based: number; blocker_col_1based: number }[];
  remaining_candidates: number[];
}

export interface SudokuStep {
  step_index: number;
  row_1based: number;
  col_1based: number;
  digit: number;
  strategy_label_de: string;
  explanation_de: string;
}

export interface SudokuReport {
  action_performed: string;
  board_81: string;
  validation: {
    is_valid: boolean;
    is_complete: boolean;
    filled_cells_count: number;
    contradictions: { cells_1based: SudokuPlace[]; explanation_de: string }[];
  };
  next_step: SudokuStep | null;
  applied_steps_history: SudokuStep[];
  cell_inspection: SudokuInspection | null;
  cell_candidates: SudokuCell[];
  image_import_report: {
    recognized_digits_count: number;
    average_confidence_pct: number;
    auto_healed_notes_de: string[];
    low_confidence_cells_1based: SudokuPlace[];
    example: ExampleMark;
  } | null;
  controlled_verbalization_de: string;
  presets: { preset_id: string; title_de: string; difficulty_badge: string; description_de: string }[];
  solutions: "None" | "Unique" | "Several" | "Unknown";
}

function targetOf({ cell_inspection: inspection, applied_steps_history, validation }: SudokuReport): SudokuPlace[] {
  if (inspection) return [[inspection.target_row_1based, inspection.target_col_1based]];
  const step = validation.is_complete ? undefined : applied_steps_history.at(-1);
  return step ? [[step.row_1based, step.col_1based]] : [];
}

/** The cells to point out, by the name of their mark. */
function marksOf(report: SudokuReport): Record<string, SudokuPlace[]> {
  const blockers = report.cell_inspection?.detailed_blockers ?? [];
  return {
    blocker: blockers.map((blocker) => [blocker.blocker_row_1based, blocker.blocker_col_1based]),
    doubtful: report.image_import_report?.low_confidence_cells_1based ?? [],
    target: targetOf(report),
    conflict: report.validation.contradictions.flatMap((contradiction) => contradiction.cells_1based),
  };
}

export interface SudokuBoardProps {
  report: SudokuReport;
  showCandidates?: boolean;
  /** Makes the cells editable; 0 empties one. */
  onDigit?(place: SudokuPlace, digit: number): void;
  /** An editable cell has been entered. */
  onSelect?(place: SudokuPlace): void;
}

function moveFocus(event: KeyboardEvent, index: number) {
  const step = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -9, ArrowDown: 9 }[event.key];
  if (!step) return;
  event.preventDefault();
  (event.target as HTMLElement).closest(".sudoku")?.querySelectorAll("input")[index + step]?.focus();
}

export function SudokuBoard({ report, showCandidates, onDigit, onSelect }: SudokuBoardProps) {
  const marks = Object.entries(marksOf(report));

  function drawCell({ row_1based: row, col_1based: column, value, is_given, candidates }: SudokuCell, index: number) {
    const own = marks.filter(([, places]) => places.some(([r, c]) => r === row && c === column));
    function type(input: HTMLInputElement, typed: string | null) {
      input.value = String(value || "");
      if (/^\d?$/.test(typed ?? "")) onDigit?.([row, column], Number(typed));
    }
    return (
      <div class={classes("sudoku-cell", is_given && "sudoku-given", ...own.map(([mark]) => `sudoku-${mark}`))}>
        {showCandidates && value === 0 && (
          <span class="sudoku-candidates" aria-hidden="true">
            {candidates.map((digit) => (
              <span style={{ gridRow: `${Math.ceil(digit / 3)}`, gridColumn: `${((digit - 1) % 3) + 1}` }}>
                {digit}
              </span>
            ))}
          </span>
        )}
        {onDigit ? (
          <input
            aria-label={`Zeile ${row}, Spalte ${column}`}
            inputMode="numeric"
            autocomplete="off"
            tabIndex={index === 0 ? 0 : -1}
            value={value || ""}
            onFocus={(event) => (event.currentTarget.select(), onSelect?.([row, column]))}
            onKeyDown={(event) => moveFocus(event, index)}
            onInput={(event) => type(event.currentTarget, (event as InputEvent).data)}
          />
        ) : (
          value || ""
        )}
      </div>
    );
  }

  return (
    <div class="sudoku" role="group" aria-label="Sudoku-Brett">
      {report.cell_candidates.map(drawCell)}
    </div>
  );
}

function Inspection({ inspection }: { inspection: SudokuInspection }) {
  const digits = (list: number[]) => list.map(String);
  return (
    <Facts
      of={{
        Feld: `Zeile ${inspection.target_row_1based}, Spalte ${inspection.target_col_1based}`,
        "In der Zeile": digits(inspection.row_blockers),
        "In der Spalte": digits(inspection.col_blockers),
        "Im Block": digits(inspection.box_blockers),
        Möglich: <strong>{inspection.remaining_candidates.join(", ") || "keine Ziffer"}</strong>,
      }}
    />
  );
}

interface SudokuViewProps extends SudokuBoardProps {
  brief?: boolean;
  /** Stand beside the board, below the findings. */
  children?: ComponentChildren;
}

function Findings({ report, brief, children }: SudokuViewProps) {
  const step = report.validation.is_complete ? undefined : report.applied_steps_history.at(-1);
  const { validation, cell_inspection, image_import_report: scan } = report;
  return (
    <Stack>
      <Row>
        <Badge>{validation.filled_cells_count} von 81 Feldern</Badge>
        {validation.is_complete && <Badge tone="success">Gelöst</Badge>}
        {!validation.is_valid && <Badge tone="danger">Widerspruch</Badge>}
        {validation.is_valid && report.solutions === "None" && <Badge tone="danger">Keine Lösung</Badge>}
        {report.solutions === "Several" && <Badge tone="warning">Mehrere Lösungen</Badge>}
      </Row>
      {validation.contradictions.slice(0, brief ? 0 : 3).map((contradiction) => (
        <Notice tone="warning">
          <Markdown text={contradiction.explanation_de} />
        </Notice>
      ))}
      {cell_inspection && <Inspection inspection={cell_inspection} />}
      {!cell_inspection && step && (
        <Facts
          of={{
            "Letzter Schritt": `${step.digit} in Zeile ${step.row_1based}, Spalte ${step.col_1based}`,
            Technik: step.strategy_label_de,
          }}
        />
      )}
      {scan && (
        <>
          <Facts
            of={{
              "Ziffern erkannt": scan.recognized_digits_count,
              Sicherheit: `${formatNumber(scan.average_confidence_pct, 1)} %`,
              "Bitte prüfen": scan.low_confidence_cells_1based.map(([row, column]) => `Z${row} S${column}`),
            }}
          />
          <Reasons title="Korrekturen" lines={scan.auto_healed_notes_de} />
          <ExampleNote mark={scan.example} />
        </>
      )}
      {children}
    </Stack>
  );
}

/** The board, what the last action found, and the steps so far. */
export function SudokuView(props: SudokuViewProps) {
  const steps = props.report.applied_steps_history;
  return (
    <Stack>
      <Beside>
        <SudokuBoard {...props} />
        <Findings {...props} />
      </Beside>
      {steps.length > 0 && (
        <Disclosure summary={`Bisherige Schritte (${steps.length})`}>
          <Table
            label="Bisherige Schritte"
            rows={steps}
            columns={[
              { title: "Nr.", cell: (step) => step.step_index, numeric: true },
              { title: "Zeile", cell: (step) => step.row_1based, numeric: true },
              { title: "Spalte", cell: (step) => step.col_1based, numeric: true },
              { title: "Ziffer", cell: (step) => <strong>{step.digit}</strong>, numeric: true },
              { title: "Technik", cell: (step) => step.strategy_label_de },
            ]}
          />
        </Disclosure>
      )}
    </Stack>
  );
}
