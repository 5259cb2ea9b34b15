import { drawDisc, FIELD, Sparks, type Game, type Key, type Pen } from "./game";

const CELLS = 16;
const CELL = FIELD / CELLS;
const HEADINGS: Partial<Record<Key, Cell>> = { left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1] };

type Cell = readonly [number, number];

const same = (a: Cell, b: Cell) => a[0] === b[0] && a[1] === b[1];
const middle = ([x, y]: Cell): Cell => [(x + 0.5) * CELL, (y + 0.5) * CELL];
const ALL_CELLS = Array.from({ length: CELLS ** 2 }, (_, index): Cell => [index % CELLS, Math.floor(index / CELLS)]);

/** The snake leaves at one edge and comes back at the other; only biting itself ends the round. */
export class Snake implements Game {
  score = 0;
  lives = 1;
  /** From the head. */
  private body = [4, 3, 2].map((x): Cell => [x, 8]);
  private heading: Cell = [1, 0];
  /** Two quick presses make two turns, one a step. */
  private turns: Cell[] = [];
  private apple: Cell = [10, 8];
  private sinceStep = 0;
  private sparks = new Sparks();

  press(key: Key) {
    const turn = HEADINGS[key];
    const [x, y] = this.turns.at(-1) ?? this.heading;
    if (turn && turn[0] * x + turn[1] * y === 0 && this.turns.length < 2) this.turns.push(turn);
  }

  advance(seconds: number) {
    this.sparks.advance(seconds);
    this.sinceStep += seconds;
    if (this.sinceStep < Math.max(0.09, 0.22 - 0.004 * this.body.length)) return;
    this.sinceStep = 0;
    this.step();
  }

  private step() {
    this.heading = this.turns.shift() ?? this.heading;
    const [[x, y]] = this.body;
    const head: Cell = [(x + this.heading[0] + CELLS) % CELLS, (y + this.heading[1] + CELLS) % CELLS];
    const eats = same(head, this.apple);
    const rest = eats ? this.body : this.body.slice(0, -1);
    if (rest.some((cell) => same(cell, head))) this.lives = 0;
    this.body = [head, ...rest];
    if (eats) this.eat();
  }

  private eat() {
    this.score += 10;
    this.sparks.burst("#fb7185", ...middle(this.apple));
    const free = ALL_CELLS.filter((cell) => !this.body.some((part) => same(part, cell)));
    if (free.length === 0) this.lives = 0;
    else this.apple = free[Math.floor(Math.random() * free.length)];
  }

  draw(pen: Pen) {
    pen.fillStyle = "#ffffff08";
    for (const [x, y] of ALL_CELLS) if ((x + y) % 2) pen.fillRect(x * CELL, y * CELL, CELL, CELL);
    const [appleX, appleY] = middle(this.apple);
    drawDisc(pen, "#f43f5e", appleX, appleY + 1, 11);
    drawDisc(pen, "#4ade80", appleX + 4, appleY - 10, 4);
    this.drawBody(pen);
    this.drawEyes(pen);
    this.sparks.draw(pen);
  }

  private drawBody(pen: Pen) {
    Object.assign(pen, { lineWidth: CELL - 6, lineCap: "round" });
    for (const [index, cell] of [...this.body.entries()].reverse()) {
      const next = this.body[index + 1] ?? cell;
      const isAcrossEdge = Math.hypot(next[0] - cell[0], next[1] - cell[1]) > 1;
      pen.strokeStyle = `hsl(${140 + 5 * index} 70% 55%)`;
      pen.beginPath();
      pen.moveTo(...middle(cell));
      pen.lineTo(...middle(isAcrossEdge ? cell : next));
      pen.stroke();
    }
  }

  private drawEyes(pen: Pen) {
    const [x, y] = middle(this.body[0]);
    const [dx, dy] = this.heading;
    for (const side of [-6, 6]) {
      drawDisc(pen, "#fff", x + 2 * dx + side * dy, y + 2 * dy + side * dx, 5);
      drawDisc(pen, "#0f172a", x + 4 * dx + side * dy, y + 4 * dy + side * dx, 2.5);
    }
  }
}
