import { Asteroids } from "./asteroids";
import { BlockDrop } from "./blockDrop";
import { Breakout } from "./breakout";
import type { Game, Key } from "./game";
import { Snake } from "./snake";

export interface GameEntry {
  /** As the server's high scores name it. */
  id: string;
  name: string;
  sign: string;
  hue: number;
  goal: string;
  /** What the keys that it uses do. */
  keys: Partial<Record<Key, string>>;
  start(): Game;
}

export const GAMES: GameEntry[] = [
  {
    id: "snake",
    name: "Apfel-Schlange",
    sign: "🐍",
    hue: 150,
    goal: "Sammle Äpfel und beiß dir nicht in den Schwanz.",
    keys: { left: "Links", up: "Hoch", down: "Runter", right: "Rechts" },
    start: () => new Snake(),
  },
  {
    id: "breakout",
    name: "Mauerbrecher",
    sign: "🧱",
    hue: 30,
    goal: "Halte den Ball im Spiel und räume die Mauer ab.",
    keys: { left: "Links", right: "Rechts", action: "Ball los" },
    start: () => new Breakout(),
  },
  {
    id: "block_drop",
    name: "Block-Stapler",
    sign: "🧩",
    hue: 310,
    goal: "Drehe die Steine so, dass volle Reihen entstehen.",
    keys: { left: "Links", up: "Drehen", down: "Schneller", right: "Rechts", action: "Fallen" },
    start: () => new BlockDrop(),
  },
  {
    id: "asteroids",
    name: "Sternenflug",
    sign: "🚀",
    hue: 240,
    goal: "Zerlege die Brocken, bevor sie dein Raumschiff treffen.",
    keys: { left: "Links", up: "Schub", right: "Rechts", action: "Laser" },
    start: () => new Asteroids(),
  },
];
