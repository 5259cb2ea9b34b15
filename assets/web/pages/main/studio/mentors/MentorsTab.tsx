import { Sections } from "../Sections";
import { ChessMentor } from "./ChessMentor";
import { MathMentor } from "./MathMentor";
import { PuzzleMentor } from "./PuzzleMentor";
import { SudokuMentor } from "./SudokuMentor";

export function MentorsTab() {
  return (
    <Sections
      label="Mentoren"
      of={{
        Sudoku: <SudokuMentor />,
        Mathematik: <MathMentor />,
        Worträtsel: <PuzzleMentor />,
        Schach: <ChessMentor />,
      }}
    />
  );
}
