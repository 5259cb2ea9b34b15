import { between, COLOURS, drawDisc, FIELD, Sparks, steering, type Game, type Key, type Pen } from "./game";

const FULL_TURN = 2 * Math.PI;
const SHIP = { radius: 11, turning: 3.8, thrust: 260, drag: 0.9, shieldSeconds: 3 };
const SHOT = { speed: 400, seconds: 0.8, reload: 0.22 };
const ROCK = { largest: 40, smallest: 10 };

interface Body {
  x: number;
  y: number;
  dx: number;
  dy: number;
}

interface Rock extends Body {
  radius: number;
  colour: string;
  /** Each corner's distance from the middle, in radii. */
  outline: number[];
}

const heading = (angle: number, speed: number) => ({ dx: Math.cos(angle) * speed, dy: Math.sin(angle) * speed });
const distance = (a: Body, b: Body) => Math.hypot(a.x - b.x, a.y - b.y);
const freshShip = () => ({
  x: FIELD / 2,
  y: FIELD / 2,
  dx: 0,
  dy: 0,
  angle: -FULL_TURN / 4,
  shield: SHIP.shieldSeconds,
});

function drift(body: Body, seconds: number) {
  body.x = (body.x + body.dx * seconds + FIELD) % FIELD;
  body.y = (body.y + body.dy * seconds + FIELD) % FIELD;
}

function rockAt(x: number, y: number, radius: number, colour: string): Rock {
  const outline = Array.from({ length: 10 }, () => between(0.8, 1.15));
  return { x, y, radius, colour, outline, ...heading(between(0, FULL_TURN), between(20, 40) + ROCK.largest - radius) };
}

function drawPolygon(pen: Pen, colour: string, corners: number[][]) {
  Object.assign(pen, { fillStyle: `${colour}55`, strokeStyle: colour, lineWidth: 2.5, lineJoin: "round" });
  pen.beginPath();
  for (const [x, y] of corners) pen.lineTo(x, y);
  pen.closePath();
  pen.fill();
  pen.stroke();
}

export class Asteroids implements Game {
  score = 0;
  lives = 3;
  private ship = freshShip();
  private isThrusting = false;
  private wave = 0;
  private rocks: Rock[] = [];
  private shots: (Body & { age: number })[] = [];
  private sinceShot = SHOT.reload;
  private stars = Array.from({ length: 50 }, () => [between(0, FIELD), between(0, FIELD), between(0.5, 1.5)] as const);
  private sparks = new Sparks();

  constructor() {
    this.sendWave();
  }

  press(key: Key) {
    if (key === "action") this.shoot();
    else if (key === "left" || key === "right") this.ship.angle += key === "left" ? -0.08 : 0.08;
  }

  advance(seconds: number, held: ReadonlySet<Key>) {
    this.sparks.advance(seconds);
    this.steer(seconds, held);
    this.sinceShot += seconds;
    if (held.has("action")) this.shoot();
    for (const body of [this.ship, ...this.rocks, ...this.shots]) drift(body, seconds);
    this.shots = this.shots.filter((shot) => (shot.age += seconds) < SHOT.seconds && !this.splitRockAt(shot, 3));
    if ((this.ship.shield -= seconds) <= 0 && this.splitRockAt(this.ship, SHIP.radius)) {
      this.sparks.burst("#fff", this.ship.x, this.ship.y, 30);
      --this.lives;
      this.ship = freshShip();
    }
    if (this.rocks.length === 0) this.sendWave();
  }

  private sendWave() {
    this.ship.shield = SHIP.shieldSeconds;
    this.rocks = Array.from({ length: 3 + this.wave++ }, (_, index) => {
      const { dx, dy } = heading(between(0, FULL_TURN), 0.4 * FIELD);
      return rockAt(FIELD / 2 + dx, FIELD / 2 + dy, ROCK.largest, COLOURS[index % COLOURS.length]);
    });
  }

  private steer(seconds: number, held: ReadonlySet<Key>) {
    const { ship } = this;
    this.isThrusting = held.has("up");
    ship.angle += steering(held) * SHIP.turning * seconds;
    const push = heading(ship.angle, this.isThrusting ? SHIP.thrust : 0);
    ship.dx += (push.dx - SHIP.drag * ship.dx) * seconds;
    ship.dy += (push.dy - SHIP.drag * ship.dy) * seconds;
  }

  private shoot() {
    if (this.sinceShot < SHOT.reload) return;
    this.sinceShot = 0;
    this.shots.push({ x: this.ship.x, y: this.ship.y, age: 0, ...heading(this.ship.angle, SHOT.speed) });
  }

  /** Whether `body` has hit one. */
  private splitRockAt(body: Body, reach: number): boolean {
    const hit = this.rocks.find((rock) => distance(rock, body) < rock.radius + reach);
    if (!hit) return false;
    const { x, y, radius, colour } = hit;
    const halves = radius > ROCK.smallest ? [0, 1].map(() => rockAt(x, y, radius / 2, colour)) : [];
    this.rocks = [...this.rocks.filter((rock) => rock !== hit), ...halves];
    this.score += (10 * ROCK.largest) / radius;
    this.sparks.burst(colour, x, y);
    return true;
  }

  draw(pen: Pen) {
    for (const star of this.stars) drawDisc(pen, "#ffffff70", ...star);
    for (const { x, y, radius, colour, outline } of this.rocks) {
      const corners = outline.map((reach, index) => heading((index * FULL_TURN) / outline.length, reach * radius));
      drawPolygon(
        pen,
        colour,
        corners.map(({ dx, dy }) => [x + dx, y + dy]),
      );
    }
    for (const { x, y } of this.shots) drawDisc(pen, "#fde047", x, y, 3);
    this.drawShip(pen);
    this.sparks.draw(pen);
  }

  private drawShip(pen: Pen) {
    pen.save();
    pen.translate(this.ship.x, this.ship.y);
    pen.rotate(this.ship.angle);
    if (this.ship.shield > 0) drawDisc(pen, "#22d3ee30", 0, 0, 25);
    if (this.isThrusting) drawDisc(pen, "#fb923c", -13, 0, between(4, 7));
    drawPolygon(pen, "#22d3ee", [
      [17, 0],
      [-12, 11],
      [-6, 0],
      [-12, -11],
    ]);
    pen.restore();
  }
}
