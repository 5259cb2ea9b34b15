import { Button, Loaded, mountPage, Notice, Page, RequestError, Row, Stack, useLoad, type LoadRequest } from "@kit";
import { useState } from "preact/hooks";
import { ChessTable } from "./ChessTable";
import { GAME_PATH, useGame, type GameView } from "./game";
import { Mentor } from "./Mentor";
import { NewGameDialog } from "./NewGameDialog";
import { outcomeOf } from "./outcome";
import { ScoreSheet } from "./ScoreSheet";
import "./arena.css";

function Arena({ loaded, view }: { loaded: LoadRequest<GameView>; view: GameView }) {
  const game = useGame(loaded, view);
  const [isSettingUp, setSettingUp] = useState(false);
  const outcome = outcomeOf(view);
  return (
    <div class="chess-arena">
      <Row spread class="chess-arena-title">
        <h1>Schach-Arena</h1>
        <Button kind="primary" icon="plus" onClick={() => setSettingUp(true)}>
          Neue Partie
        </Button>
      </Row>
      <ChessTable game={game} />
      <Stack>
        {!isSettingUp && <RequestError request={game.request} />}
        {outcome && (
          <Notice tone={outcome.tone} title={outcome.title}>
            {outcome.reason}.
          </Notice>
        )}
        <Mentor game={game} />
        <ScoreSheet view={view} />
        <p class="muted small">
          Ziehe eine Figur oder wähle erst sie, dann ihr Ziel. Mit der Tastatur: Pfeiltasten und Eingabe. Die Elo-Zahlen
          der Stufen und die Partiezahlen der eingebauten Eröffnungen sind Beispiele, keine Messwerte.
        </p>
      </Stack>
      {isSettingUp && <NewGameDialog game={game} onClose={() => setSettingUp(false)} />}
    </div>
  );
}

function ChessPage() {
  const loaded = useLoad<GameView>(GAME_PATH);
  return (
    <Page path="/chess">
      <Loaded request={loaded}>{(view) => <Arena loaded={loaded} view={view} />}</Loaded>
    </Page>
  );
}

mountPage(<ChessPage />);
