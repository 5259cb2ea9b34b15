import { COLOURS, drawBlock, drawCaption, FIELD, Sparks, steering, type Game, type Key, type Pen } from "./game";

const COLUMNS = 10;
const ROWS = 16;
const CELL = FIELD / ROWS;
const WELL_LEFT = 20;
const SIDE_CENTRE = (WELL_LEFT + COLUMNS * CELL + FIELD) / 2;

/** Each in the square within which it turns. */
const SHAPES = [
  "##. .## ...",
  "..# ### ...",
  "## ##",
  ".## ##. ...",
  ".... #### .... ....",
  "#.. ### ...",
  ".#. ### ...",
];
const POINTS_BY_ROWS = [0, 100, 300, 500, 800];
/** A held key repeats after the first, and then after every second, of these times. */
const REPEAT_SECONDS = [0.2, 0.07];

interface Piece {
  cells: (readonly [number, number])[];
  size: number;
  colour: string;
  x: number;
  y: number;
}

function pieceOf(shape: string, index: number): Piece {
  const rows = shape.split(" ");
  const cells = rows.flatMap((row, y) => [...row].flatMap((mark, x) => (mark === "#" ? [[x, y] as const] : [])));
  return { cells, size: rows.length, colour: COLOURS[index], x: Math.floor((COLUMNS - rows.length) / 2), y: 0 };
}

const cellsOf = ({ cells, x, y }: Piece) => cells.map(([dx, dy]) => [x + dx, y + dy]);
const emptyRow = () => Array<string | null>(COLUMNS).fill(null);

export class BlockDrop implements Game {
  score = 0;
  lives = 1;
  private well = Array.from({ length: ROWS }, emptyRow);
  /** Every shape comes once before any comes again. */
  private bag: Piece[] = [];
  private piece = this.takePiece();
  private next = this.takePiece();
  private rowsCleared = 0;
  private sinceFall = 0;
  private untilRepeat = 0;
  private sparks = new Sparks();

  press(key: Key) {
    if (key === "up") this.turn();
    else if (key === "down") this.fall();
    else if (key === "action") this.drop();
    else {
      this.moveTo({ ...this.piece, x: this.piece.x + (key === "left" ? -1 : 1) });
      this.untilRepeat = REPEAT_SECONDS[0];
    }
  }

  advance(seconds: number, held: ReadonlySet<Key>) {
    this.sparks.advance(seconds);
    if (steering(held) !== 0 && (this.untilRepeat -= seconds) <= 0) {
      this.moveTo({ ...this.piece, x: this.piece.x + steering(held) });
      this.untilRepeat = REPEAT_SECONDS[1];
    }
    const pace = held.has("down") ? REPEAT_SECONDS[1] : Math.max(0.15, 0.75 - 0.025 * this.rowsCleared);
    if ((this.sinceFall += seconds) >= pace) this.fall();
  }

  private takePiece(): Piece {
    if (this.bag.length === 0) this.bag = SHAPES.map(pieceOf);
    return this.bag.splice(Math.floor(Math.random() * this.bag.length), 1)[0];
  }

  private fits(piece: Piece): boolean {
    return cellsOf(piece).every(([x, y]) => this.well[y]?.[x] === null);
  }

  private moveTo(piece: Piece): boolean {
    const fits = this.fits(piece);
    if (fits) this.piece = piece;
    return fits;
  }

  /** Steps aside where a wall or a block is in the way. */
  private turn() {
    const { cells, size, x } = this.piece;
    const turned = { ...this.piece, cells: cells.map(([x, y]) => [size - 1 - y, x] as const) };
    [0, -1, 1, -2, 2].some((aside) => this.moveTo({ ...turned, x: x + aside }));
  }

  private landing(): Piece {
    let { y } = this.piece;
    while (this.fits({ ...this.piece, y: y + 1 })) ++y;
    return { ...this.piece, y };
  }

  private fall() {
    this.sinceFall = 0;
    if (!this.moveTo({ ...this.piece, y: this.piece.y + 1 })) this.settle();
  }

  private drop() {
    const landed = this.landing();
    this.score += landed.y - this.piece.y;
    this.piece = landed;
    this.fall();
  }

  private settle() {
    for (const [x, y] of cellsOf(this.piece)) this.well[y][x] = this.piece.colour;
    this.clearFullRows();
    [this.piece, this.next] = [this.next, this.takePiece()];
    if (!this.fits(this.piece)) this.lives = 0;
  }

  private clearFullRows() {
    const full = this.well.filter((row) => row.every(Boolean));
    for (const row of full) {
      const y = (this.well.indexOf(row) + 0.5) * CELL;
      row.forEach((colour, x) => this.sparks.burst(colour!, WELL_LEFT + (x + 0.5) * CELL, y, 4));
    }
    this.well = [...full.map(emptyRow), ...this.well.filter((row) => !full.includes(row))];
    this.rowsCleared += full.length;
    this.score += POINTS_BY_ROWS[full.length];
  }

  draw(pen: Pen) {
    const drawCell = (colour: string, x: number, y: number) =>
      drawBlock(pen, colour, WELL_LEFT + x * CELL, y * CELL, CELL);
    pen.fillStyle = "#ffffff10";
    pen.fillRect(WELL_LEFT, 0, COLUMNS * CELL, FIELD);
    this.well.forEach((row, y) => row.forEach((colour, x) => colour && drawCell(colour, x, y)));
    pen.globalAlpha = 0.22;
    for (const [x, y] of cellsOf(this.landing())) drawCell(this.piece.colour, x, y);
    pen.globalAlpha = 1;
    for (const [x, y] of cellsOf(this.piece)) drawCell(this.piece.colour, x, y);

    const { cells, size, colour } = this.next;
    drawCaption(pen, "Danach", SIDE_CENTRE, 44);
    for (const [x, y] of cells) drawBlock(pen, colour, SIDE_CENTRE + (x - size / 2) * CELL, 64 + y * CELL, CELL);
    drawCaption(pen, `Reihen: ${this.rowsCleared}`, SIDE_CENTRE, 190);
    this.sparks.draw(pen);
  }
}
