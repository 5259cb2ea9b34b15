import { classes } from "@kit";
import { ChessPieceIcon } from "@views/ChessPiece";
import { useRef, useState } from "preact/hooks";
import { useDrag } from "./drag";
import type { Color, Move } from "./game";
import { describePiece, isDarkSquare, squaresSeenBy, type Position } from "./position";
import { PromotionDialog } from "./PromotionDialog";
import "./board.css";

/** The marks that a square can bear, and how each is read out. */
const MARKS = {
  target: "mögliches Ziel",
  last: "letzter Zug",
  hint: "Mentor-Tipp",
  check: "im Schach",
};
type Mark = keyof typeof MARKS;

const ARROW_KEYS: Record<string, [number, number]> = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
};

const columnOf = (index: number) => index % 8;
const rowOf = (index: number) => Math.floor(index / 8);
const onBoard = (line: number) => Math.min(Math.max(line, 0), 7);
const touches = (uci: string | undefined, square: string) => uci?.startsWith(square) || uci?.slice(2, 4) === square;

interface BoardProps {
  position: Position;
  /** The side at the bottom. */
  color: Color;
  /** What may be played; none locks the board. */
  moves: Move[];
  onMove(move: Move): void;
}

/** A move is made by two clicks, by dragging, or with the arrow keys and Enter. */
export function Board({ position, color, moves, onMove }: BoardProps) {
  const squares = squaresSeenBy(color);
  const board = useRef<HTMLDivElement>(null);
  const [cursor, setCursor] = useState(52);
  const [selection, setSelection] = useState<{ square: string; among: Move[] }>();
  const [promotions, setPromotions] = useState<Move[]>();
  const [droppedPly, setDroppedPly] = useState<number>();

  const selected = selection?.among === moves ? selection.square : undefined;
  const select = (square?: string) => setSelection(square ? { square, among: moves } : undefined);
  const canMove = (square: string) => moves.some((move) => move.from_sq === square);
  const movesTo = (square: string) => moves.filter((move) => move.from_sq === selected && move.to_sq === square);

  function moveTo(square: string): boolean {
    const choices = movesTo(square);
    if (choices.length > 1) setPromotions(choices);
    else if (choices.length === 1) onMove(choices[0]);
    return choices.length > 0;
  }

  function choose(square: string) {
    setDroppedPly(undefined);
    if (!moveTo(square)) select(square !== selected && canMove(square) ? square : undefined);
  }

  const { drag, handlers } = useDrag({
    canLift: canMove,
    lift: select,
    drop: (square) => moveTo(square) && setDroppedPly(position.ply + 1),
  });

  function onKeyDown(event: KeyboardEvent) {
    if (event.key === "Escape") select(undefined);
    const step = ARROW_KEYS[event.key];
    if (!step || event.altKey) return;
    event.preventDefault();
    const from = squares.indexOf((event.target as HTMLElement).dataset.square!);
    const to = onBoard(rowOf(from) + step[1]) * 8 + onBoard(columnOf(from) + step[0]);
    (board.current!.children[to] as HTMLElement).focus();
  }

  function marksOf(square: string): Mark[] {
    const applies = {
      target: movesTo(square).length > 0,
      last: touches(position.lastMove, square),
      hint: touches(position.hint, square),
      check: position.checkedKing === square,
    };
    return (Object.keys(MARKS) as Mark[]).filter((mark) => applies[mark]);
  }

  /** A piece follows the pointer, or glides in from where it stood unless it was carried here. */
  function motionOf(square: string, index: number) {
    if (drag?.square === square) return { class: "board-carried", style: { translate: `${drag.x}px ${drag.y}px` } };
    if (position.lastMove?.slice(2, 4) !== square || droppedPly === position.ply) return {};
    const from = squares.indexOf(position.lastMove.slice(0, 2));
    const offset = `${(columnOf(from) - columnOf(index)) * 100}% ${(rowOf(from) - rowOf(index)) * 100}%`;
    return { class: "board-arriving", style: { "--from": offset } };
  }

  function drawSquare(square: string, index: number) {
    const piece = position.pieces[square];
    const marks = marksOf(square);
    return (
      <button
        type="button"
        class={classes(
          "board-square",
          isDarkSquare(square) && "board-dark",
          canMove(square) && "board-movable",
          ...marks.map((mark) => `board-${mark}`),
        )}
        data-square={square}
        aria-label={[square, piece && describePiece(piece), ...marks.map((mark) => MARKS[mark])]
          .filter(Boolean)
          .join(", ")}
        aria-pressed={square === selected}
        tabIndex={index === cursor ? 0 : -1}
        onFocus={() => setCursor(index)}
        onClick={() => choose(square)}
      >
        {/* Drawn by the style sheet: the square's name already says them, and text here would not match it. */}
        {columnOf(index) === 0 && <small class="board-rank" data-coordinate={square[1]} aria-hidden="true" />}
        {rowOf(index) === 7 && <small class="board-file" data-coordinate={square[0]} aria-hidden="true" />}
        {piece && (
          <span key={piece} {...motionOf(square, index)}>
            <ChessPieceIcon letter={piece} />
          </span>
        )}
      </button>
    );
  }

  return (
    <>
      <div ref={board} class="board" role="group" aria-label="Schachbrett" onKeyDown={onKeyDown} {...handlers}>
        {squares.map(drawSquare)}
      </div>
      {promotions && <PromotionDialog moves={promotions} onChoose={onMove} onClose={() => setPromotions(undefined)} />}
    </>
  );
}
