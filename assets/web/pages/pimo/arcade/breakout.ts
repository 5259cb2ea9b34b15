import {
  between,
  clamp,
  COLOURS,
  drawBlock,
  drawCaption,
  drawDisc,
  FIELD,
  Sparks,
  steering,
  type Game,
  type Key,
  type Pen,
} from "./game";

const BRICK = { width: 56, height: 24, columns: 8, rows: 5, left: 16, top: 56 };
const PADDLE = { width: 104, height: 16, top: FIELD - 40, speed: 460 };
const RADIUS = 8;
/** How far from the vertical the paddle's ends send the ball, in radians. */
const WIDEST_BOUNCE = 1.05;

function buildWall() {
  return Array.from({ length: BRICK.columns * BRICK.rows }, (_, index) => {
    const row = Math.floor(index / BRICK.columns);
    return { x: BRICK.left + (index % BRICK.columns) * BRICK.width, y: BRICK.top + row * BRICK.height, row };
  });
}

export class Breakout implements Game {
  score = 0;
  lives = 3;
  private bricks = buildWall();
  private paddle = FIELD / 2;
  private ball = { x: FIELD / 2, y: PADDLE.top - RADIUS, dx: 0, dy: 0 };
  private isServed = false;
  private speed = 250;
  private sparks = new Sparks();

  press(key: Key) {
    if (this.isServed || (key !== "action" && key !== "up")) return;
    this.isServed = true;
    this.sendUp(between(-0.4, 0.4));
  }

  pointAt(x: number) {
    this.paddle = clamp(x, PADDLE.width / 2, FIELD - PADDLE.width / 2);
  }

  advance(seconds: number, held: ReadonlySet<Key>) {
    this.sparks.advance(seconds);
    this.pointAt(this.paddle + steering(held) * PADDLE.speed * seconds);
    const { ball } = this;
    if (!this.isServed) return void Object.assign(ball, { x: this.paddle, y: PADDLE.top - RADIUS });

    // One axis after the other, so that a brick turns the ball back along the one on which it was hit.
    ball.x += ball.dx * seconds;
    if (this.breakBrick()) ball.dx *= -1;
    ball.y += ball.dy * seconds;
    if (this.breakBrick()) ball.dy *= -1;
    this.bounce();

    if (ball.y > FIELD + RADIUS) {
      --this.lives;
      this.isServed = false;
    } else if (this.bricks.length === 0) {
      this.bricks = buildWall();
      this.score += 100;
      this.isServed = false;
    }
  }

  private sendUp(angle: number) {
    Object.assign(this.ball, { dx: this.speed * Math.sin(angle), dy: -this.speed * Math.cos(angle) });
  }

  private bounce() {
    const { ball } = this;
    if (ball.x < RADIUS) ball.dx = Math.abs(ball.dx);
    if (ball.x > FIELD - RADIUS) ball.dx = -Math.abs(ball.dx);
    if (ball.y < RADIUS) ball.dy = Math.abs(ball.dy);
    const offset = (ball.x - this.paddle) / (PADDLE.width / 2 + RADIUS);
    const isLevel = ball.y + RADIUS >= PADDLE.top && ball.y <= PADDLE.top + PADDLE.height;
    if (ball.dy > 0 && isLevel && Math.abs(offset) <= 1) this.sendUp(offset * WIDEST_BOUNCE);
  }

  private breakBrick(): boolean {
    const { x, y } = this.ball;
    const hit = this.bricks.find(
      (brick) =>
        Math.hypot(x - clamp(x, brick.x, brick.x + BRICK.width), y - clamp(y, brick.y, brick.y + BRICK.height)) <
        RADIUS,
    );
    if (!hit) return false;
    this.bricks = this.bricks.filter((brick) => brick !== hit);
    this.score += 5 * (BRICK.rows - hit.row);
    this.speed = Math.min(this.speed + 3, 480);
    this.sparks.burst(COLOURS[hit.row], hit.x + BRICK.width / 2, hit.y + BRICK.height / 2);
    return true;
  }

  draw(pen: Pen) {
    for (const { x, y, row } of this.bricks) drawBlock(pen, COLOURS[row], x, y, BRICK.width, BRICK.height);
    drawBlock(pen, "#818cf8", this.paddle - PADDLE.width / 2, PADDLE.top, PADDLE.width, PADDLE.height);
    drawDisc(pen, "#fff", this.ball.x, this.ball.y, RADIUS);
    if (!this.isServed) drawCaption(pen, "Leertaste oder tippen: Ball los!", FIELD / 2, 340);
    this.sparks.draw(pen);
  }
}
