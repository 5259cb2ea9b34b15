import { ChessConsultView } from "@views/ChessConsult";
import { hasMathPicture, MathView } from "@views/math/MathView";
import { PuzzleView } from "@views/Puzzle";
import { ReasoningView } from "@views/Reasoning";
import { ScorecardView } from "@views/Scorecard";
import { SudokuView } from "@views/Sudoku";
import { hasTableResult, TableTaskView } from "@views/TableTask";
import type { Turn } from "./turn";

/** The drawing of the engine that answered; null when there is none. */
export function enginePicture(turn: Turn) {
  const { sudoku_report, math_report, puzzle_report, chess_report } = turn.demonstrator_report ?? {};
  const { logic_benchmark_report: reasoning, data_benchmark_report: table, benchmark_suite_report: suite } = turn;
  if (sudoku_report) return <SudokuView brief report={sudoku_report} />;
  if (math_report && hasMathPicture(math_report)) return <MathView brief report={math_report} />;
  if (puzzle_report) return <PuzzleView report={puzzle_report} />;
  if (chess_report) return <ChessConsultView brief report={chess_report} />;
  if (suite) return <ScorecardView brief report={suite} />;
  if (reasoning) return <ReasoningView brief report={reasoning} />;
  if (table && hasTableResult(table)) return <TableTaskView report={table} />;
  return null;
}

/** Whether the answer's text, after its first paragraph, goes through what the picture shows. */
export function isToldByPicture(turn: Turn): boolean {
  const { math_report: math, puzzle_report, chess_report } = turn.demonstrator_report ?? {};
  if (math) return math.is_valid_and_consistent && math.derivation_steps.length > 0;
  return !!(puzzle_report ?? chess_report ?? turn.data_benchmark_report ?? turn.benchmark_suite_report);
}
