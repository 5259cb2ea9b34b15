import { FIELD, type Game, type Key } from "./game";

const KEYS_BY_CODE: Partial<Record<string, Key>> = {
  ArrowLeft: "left",
  ArrowRight: "right",
  ArrowUp: "up",
  ArrowDown: "down",
  KeyA: "left",
  KeyD: "right",
  KeyW: "up",
  KeyS: "down",
  Space: "action",
};

/** In pixels. */
const SWIPE_LENGTH = 26;

/** Hands keys, the pad on the screen and gestures on the field to a game. */
export class GameInput {
  readonly held = new Set<Key>();
  private touch?: { x: number; y: number; hasSwiped: boolean };

  constructor(private game: Game) {}

  hold(key: Key) {
    if (!this.held.has(key)) this.game.press(key);
    this.held.add(key);
  }

  release(key: Key) {
    this.held.delete(key);
  }

  /** Until `signal` is aborted. */
  listen(field: HTMLElement, signal: AbortSignal) {
    addEventListener("keydown", (event) => this.onKey(event), { signal });
    addEventListener("keyup", (event) => this.onKey(event), { signal });
    field.addEventListener("pointerdown", (event) => this.onTouch(event, field), { signal });
    field.addEventListener("pointermove", (event) => this.onMove(event, field), { signal });
    addEventListener("pointerup", () => this.onLift(), { signal });
    signal.addEventListener("abort", () => this.held.clear());
  }

  private onKey(event: KeyboardEvent) {
    const key = KEYS_BY_CODE[event.code];
    if (!key) return;
    if (event.type === "keyup") this.release(key);
    else if (event.ctrlKey || event.altKey || event.metaKey) return;
    else this.hold(key);
    event.preventDefault();
  }

  private onTouch(event: PointerEvent, field: HTMLElement) {
    field.setPointerCapture(event.pointerId);
    this.touch = { x: event.clientX, y: event.clientY, hasSwiped: false };
    this.onMove(event, field);
  }

  private onMove({ clientX: x, clientY: y }: PointerEvent, field: HTMLElement) {
    const { left, width } = field.getBoundingClientRect();
    if (this.game.pointAt) return this.game.pointAt(((x - left) / width) * FIELD);
    if (!this.touch) return;
    const [dx, dy] = [x - this.touch.x, y - this.touch.y];
    if (Math.hypot(dx, dy) < SWIPE_LENGTH) return;
    const [horizontal, vertical]: Key[] = [dx < 0 ? "left" : "right", dy < 0 ? "up" : "down"];
    this.game.press(Math.abs(dx) > Math.abs(dy) ? horizontal : vertical);
    this.touch = { x, y, hasSwiped: true };
  }

  private onLift() {
    if (this.touch?.hasSwiped === false) this.game.press("action");
    this.touch = undefined;
  }
}
