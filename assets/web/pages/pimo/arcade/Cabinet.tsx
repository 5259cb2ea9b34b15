import { Button, formatNumber, RequestError } from "@kit";
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { useArena } from "../arena";
import { Confetti } from "../Feedback";
import { FIELD, type Game, type Key } from "./game";
import type { GameEntry } from "./games";
import { GameInput } from "./input";
import { formatClock } from "./ticket";

/** Canvas pixels to a unit of the field. */
const SHARPNESS = 2;
/** A game advances in steps no longer than this, so that nothing jumps through a wall; it skips longer stalls. */
const LONGEST_STEP = 1 / 60;
const LONGEST_FRAME = 0.1;

const KEY_SIGNS: Record<Key, string> = { left: "←", up: "↑", down: "↓", right: "→", action: "␣" };

type Phase = "ready" | "playing" | "paused" | "over";

function paint(canvas: HTMLCanvasElement, game: Game) {
  const pen = canvas.getContext("2d")!;
  pen.reset();
  pen.scale(SHARPNESS, SHARPNESS);
  game.draw(pen);
}

/** Calls `onFrame` with the seconds since the frame before, until `signal` is aborted. */
function everyFrame(signal: AbortSignal, onFrame: (seconds: number) => void, before = performance.now()) {
  requestAnimationFrame(() => {
    if (signal.aborted) return;
    const now = performance.now();
    onFrame((now - before) / 1000);
    everyFrame(signal, onFrame, now);
  });
}

function Pad({ entry, input }: { entry: GameEntry; input?: GameInput }) {
  return (
    <div class="cabinet-pad" role="group" aria-label="Steuerung">
      {(Object.entries(entry.keys) as [Key, string][]).map(([key, name]) => (
        <button
          type="button"
          tabIndex={-1}
          aria-label={name}
          onPointerDown={() => input?.hold(key)}
          onPointerUp={() => input?.release(key)}
          onPointerLeave={() => input?.release(key)}
          onContextMenu={(event) => event.preventDefault()}
        >
          <span>{KEY_SIGNS[key]}</span>
          {name}
        </button>
      ))}
    </div>
  );
}

function Curtain(props: { title: string; text: string; button: string; isRecord?: boolean; onPress(): void }) {
  const curtain = useRef<HTMLDivElement>(null);
  // The curtain takes the focus, not its button: a key still held from the game must not press that.
  useEffect(() => curtain.current?.focus({ preventScroll: true }), []);
  const onKeyDown = (event: KeyboardEvent) => event.key === "Enter" && (event.preventDefault(), props.onPress());
  return (
    <div ref={curtain} class="cabinet-curtain" role="status" tabIndex={-1} onKeyDown={onKeyDown}>
      {props.isRecord && <Confetti />}
      <h3>{props.title}</h3>
      <p>{props.text}</p>
      <Button kind="primary" onClick={props.onPress}>
        {props.button}
      </Button>
    </div>
  );
}

export interface CabinetProps {
  entry: GameEntry;
  secondsLeft: number;
  onSecond(secondsLeft: number): void;
  onLeave(): void;
}

/** Plays rounds of one game for as long as the ticket lasts. */
export function Cabinet({ entry, secondsLeft, onSecond, onLeave }: CabinetProps) {
  const { graph, act, requestAt } = useArena();
  const best = graph.arcade_highscores[entry.id] ?? 0;
  const [{ game, toBeat }, setRound] = useState(() => ({ game: entry.start(), toBeat: best }));
  const [phase, setPhase] = useState<Phase>("ready");
  const [, setTally] = useState("");
  const input = useMemo(() => new GameInput(game), [game]);
  const canvas = useRef<HTMLCanvasElement>(null);
  const clock = useRef(secondsLeft);

  function playFrame(seconds: number) {
    for (let rest = Math.min(seconds, LONGEST_FRAME); rest > 0 && game.lives > 0; rest -= LONGEST_STEP)
      game.advance(Math.min(rest, LONGEST_STEP), input.held);
    paint(canvas.current!, game);
    setTally(`${game.score} ${game.lives}`);
    const shown = Math.ceil(clock.current);
    clock.current = Math.max(clock.current - seconds, 0);
    if (Math.ceil(clock.current) !== shown) onSecond(Math.ceil(clock.current));
    if (game.lives === 0 || clock.current === 0) setPhase("over");
  }

  useEffect(() => canvas.current!.closest("section")!.scrollIntoView({ block: "nearest" }), []);
  useLayoutEffect(() => {
    paint(canvas.current!, game);
    if (phase !== "playing") return;
    const stop = new AbortController();
    const { signal } = stop;
    input.listen(canvas.current!, signal);
    addEventListener("blur", () => setPhase("paused"), { signal });
    addEventListener("keydown", ({ code }) => ["Escape", "KeyP"].includes(code) && setPhase("paused"), { signal });
    everyFrame(signal, playFrame);
    // However the playing stops, the score counts.
    return () => {
      stop.abort();
      if (game.score > toBeat) act("arcade", { action: "record_arcade_score", game_id: entry.id, score: game.score });
    };
  }, [game, phase]);

  function playAgain() {
    setRound({ game: entry.start(), toBeat: Math.max(best, game.score) });
    setPhase("playing");
  }

  const play = () => setPhase("playing");
  const isRecord = game.score > toBeat;
  const result = { isRecord, text: `${formatNumber(game.score)} Punkte${isRecord ? " – neuer Rekord! 🏆" : ""}` };
  return (
    <section class="cabinet" style={{ "--hue": entry.hue }} aria-label={entry.name}>
      <header>
        <h2>
          {entry.sign} {entry.name}
        </h2>
        <Button small disabled={phase !== "playing"} onClick={() => setPhase("paused")}>
          Pause
        </Button>
        <Button small icon="close" aria-label="Spiel verlassen" onClick={onLeave} />
      </header>
      <div class="cabinet-display">
        <output aria-label="Punkte" aria-live="off">
          {formatNumber(game.score)}
        </output>
        <span>🏆 {formatNumber(Math.max(best, game.score))}</span>
        <span role="img" aria-label={`${game.lives} Leben`}>
          {"❤️".repeat(game.lives)}
        </span>
        <span role="timer">⏱️ {formatClock(secondsLeft)}</span>
      </div>
      <div class="cabinet-screen">
        <canvas ref={canvas} width={FIELD * SHARPNESS} height={FIELD * SHARPNESS} role="img" aria-label="Spielfeld" />
        {phase === "ready" && <Curtain title="Bereit?" text={entry.goal} button="Los geht's" onPress={play} />}
        {phase === "paused" && (
          <Curtain title="Pause" text="Die Uhr steht still." button="Weiterspielen" onPress={play} />
        )}
        {phase === "over" &&
          (secondsLeft > 0 ? (
            <Curtain title="Runde vorbei" {...result} button="Noch einmal" onPress={playAgain} />
          ) : (
            <Curtain title="Die Zeit ist um" {...result} button="Fertig" onPress={onLeave} />
          ))}
      </div>
      <Pad entry={entry} input={phase === "playing" ? input : undefined} />
      <RequestError request={requestAt("arcade")} />
    </section>
  );
}
