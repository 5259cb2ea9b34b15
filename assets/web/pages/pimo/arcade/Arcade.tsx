import { Button, Card, formatNumber, Notice } from "@kit";
import { useState } from "preact/hooks";
import { useArena } from "../arena";
import { Feedback } from "../Feedback";
import { Cabinet } from "./Cabinet";
import { GAMES, type GameEntry } from "./games";
import { formatClock, redeemTicket, TICKET_PRICE, useTicket } from "./ticket";
import "./arcade.css";

function Poster({ entry, offer, onPlay }: { entry: GameEntry; offer: string; onPlay(): void }) {
  const { graph, requestAt } = useArena();
  return (
    <section class="poster" style={{ "--hue": entry.hue }} aria-label={entry.name}>
      <span class="poster-sign" aria-hidden="true">
        {entry.sign}
      </span>
      <h3>{entry.name}</h3>
      <p>{entry.goal}</p>
      <strong>🏆 Rekord: {formatNumber(graph.arcade_highscores[entry.id] ?? 0)}</strong>
      <Button waiting={requestAt("arcade").waiting} onClick={onPlay}>
        {offer}
      </Button>
    </section>
  );
}

export function Arcade() {
  const arena = useArena();
  const { graph, remark } = arena;
  const [stored, setTicket] = useTicket();
  const ticket = stored && (stored.isGift || !graph.arcade_parental_lock) ? stored : null;
  const [isPlaying, setPlaying] = useState(ticket !== null && ticket.secondsLeft > 0);
  const running = ticket?.secondsLeft ? ticket : null;

  async function buy(gameId: string) {
    const bought = await redeemTicket(arena, "arcade", gameId);
    if (!bought) return;
    setTicket(bought);
    setPlaying(true);
  }

  if (ticket && isPlaying) {
    return (
      <Cabinet
        entry={GAMES.find(({ id }) => id === ticket.gameId)!}
        secondsLeft={ticket.secondsLeft}
        onSecond={(secondsLeft) => setTicket({ ...ticket, secondsLeft })}
        onLeave={() => setPlaying(false)}
      />
    );
  }

  const purse = <p class="points">🎟️ {formatNumber(graph.arcade_spendable_xp)} Pausen-XP</p>;
  return (
    <Card
      title="Pausen-Arcade"
      subtitle={`Ein Ticket kostet ${TICKET_PRICE} Pausen-XP und gilt drei Minuten. Neue verdienst du beim Üben.`}
      actions={purse}
    >
      {graph.arcade_parental_lock && <Notice tone="warning">Deine Eltern haben die Arcade gerade gesperrt.</Notice>}
      <div class="posters">
        {GAMES.map((entry) =>
          running?.gameId === entry.id ? (
            <Poster
              entry={entry}
              offer={`Weiter (${formatClock(running.secondsLeft)})`}
              onPlay={() => setPlaying(true)}
            />
          ) : (
            <Poster entry={entry} offer={`Spielen für ${TICKET_PRICE} XP`} onPlay={() => buy(entry.id)} />
          ),
        )}
      </div>
      {!remark?.isCorrect && <Feedback spot="arcade" />}
    </Card>
  );
}
