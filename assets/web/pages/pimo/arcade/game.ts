// What the four games have in common. They know nothing of the page: they take input and time, and draw.

/** The side of the square field. */
export const FIELD = 480;

export type Key = "left" | "right" | "up" | "down" | "action";
export type Pen = CanvasRenderingContext2D;

export interface Game {
  score: number;
  lives: number;
  /** A key went down. */
  press(key: Key): void;
  /** A finger or the mouse is at `x`. A game without this gets swipes as presses, and a tap as "action". */
  pointAt?(x: number): void;
  advance(seconds: number, held: ReadonlySet<Key>): void;
  draw(pen: Pen): void;
}

export const COLOURS = ["#fb7185", "#fb923c", "#facc15", "#4ade80", "#22d3ee", "#818cf8", "#e879f9"];

export const between = (least: number, most: number) => least + Math.random() * (most - least);
export const clamp = (value: number, least: number, most: number) => Math.min(Math.max(value, least), most);

/** -1, 0 or 1. */
export const steering = (held: ReadonlySet<Key>) => Number(held.has("right")) - Number(held.has("left"));

export function drawBlock(pen: Pen, colour: string, x: number, y: number, width: number, height = width) {
  pen.fillStyle = colour;
  pen.beginPath();
  pen.roundRect(x + 1, y + 1, width - 2, height - 2, 5);
  pen.fill();
  pen.fillStyle = "#ffffff40";
  pen.fillRect(x + 5, y + 4, width - 10, 3);
}

export function drawDisc(pen: Pen, colour: string, x: number, y: number, radius: number) {
  pen.fillStyle = colour;
  pen.beginPath();
  pen.arc(x, y, radius, 0, 2 * Math.PI);
  pen.fill();
}

export function drawCaption(pen: Pen, text: string, x: number, y: number) {
  Object.assign(pen, { fillStyle: "#cbd5e1", font: "600 17px Inter, sans-serif", textAlign: "center" });
  pen.fillText(text, x, y);
}

const SPARK_SECONDS = 0.6;

export class Sparks {
  private sparks: { x: number; y: number; angle: number; speed: number; age: number; colour: string }[] = [];

  burst(colour: string, x: number, y: number, count = 12) {
    for (let index = 0; index < count; ++index)
      this.sparks.push({ x, y, colour, angle: between(0, 2 * Math.PI), speed: between(40, 150), age: 0 });
  }

  advance(seconds: number) {
    this.sparks = this.sparks.filter((spark) => (spark.age += seconds) < SPARK_SECONDS);
  }

  draw(pen: Pen) {
    for (const { x, y, angle, speed, age, colour } of this.sparks) {
      const radius = 3.5 * (1 - age / SPARK_SECONDS);
      drawDisc(pen, colour, x + Math.cos(angle) * speed * age, y + Math.sin(angle) * speed * age, radius);
    }
  }
}
