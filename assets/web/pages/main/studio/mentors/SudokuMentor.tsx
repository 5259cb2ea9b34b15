import {
  Button,
  Card,
  CopyButton,
  Form,
  Grid,
  Loaded,
  Markdown,
  post,
  RequestError,
  Row,
  Switch,
  TextArea,
  useFields,
  useLoad,
  useRequest,
} from "@kit";
import { SudokuView, type SudokuReport } from "@views/Sudoku";
import { useRef, useState } from "preact/hooks";
import { Examples, presetTitles } from "../Workbench";
import { SudokuScan } from "./SudokuScan";

const PATH = "/api/demo/sudoku";

export interface SudokuProps {
  report: SudokuReport;
  /** Runs an action that replaces the board, and shows the new one. Rejects when it is refused. */
  replaceBoard(body: object): Promise<void>;
}

function NewBoard({ report, replaceBoard }: SudokuProps) {
  const form = useFields({ board: "" });
  const request = useRequest<void>();
  const run = (body: object) => request.run(() => replaceBoard(body));
  const setBoard = (board_81: string) => run({ action: "set_board", board_81 });
  const clear = <Button onClick={() => setBoard("0".repeat(81))}>Leeres Brett</Button>;
  return (
    <Card title="Neues Rätsel" subtitle="Füge es als Text ein oder tippe es in ein leeres Brett.">
      <Form submit="Übernehmen" request={request} onSubmit={() => setBoard(form.values.board)} actions={clear}>
        <TextArea
          label="81 Felder"
          hint="Zeile für Zeile; 0 oder ein Punkt steht für ein leeres Feld."
          rows={3}
          code
          required
          {...form.bind("board")}
        />
      </Form>
      <Examples of={presetTitles(report.presets)} onChoose={(preset_id) => run({ action: "load_preset", preset_id })} />
    </Card>
  );
}

export function SudokuMentor() {
  const session = useLoad<SudokuReport>(PATH);
  const [showCandidates, setShowCandidates] = useState(false);
  const queue = useRef<Promise<unknown>>(Promise.resolve());
  const top = useRef<HTMLDivElement>(null);

  /** Keys can come faster than replies, and the server has to get them in their order. */
  function send(body: object) {
    const reply = queue.current.then(() => post<SudokuReport>(PATH, body));
    queue.current = reply.catch(() => {});
    return reply;
  }
  const act = (body: object) => session.run(() => send(body));
  async function replaceBoard(body: object) {
    session.set(await send(body));
    top.current?.scrollIntoView();
  }

  return (
    <Loaded request={session}>
      {(report) => (
        <div ref={top} class="workbench-stack">
          <Card
            title="Sudoku"
            subtitle="Wähle ein Feld, um zu sehen, was dort möglich ist, und tippe eine Ziffer ein."
            actions={<CopyButton label="Brett kopieren" text={report.board_81} />}
          >
            <Row>
              <Button kind="primary" onClick={() => act({ action: "next_step" })}>
                Nächster Schritt
              </Button>
              <Button onClick={() => act({ action: "solve_all" })}>Ganz lösen</Button>
              <Switch label="Kandidaten zeigen" value={showCandidates} onChange={setShowCandidates} />
              {session.waiting && <span class="spinner" />}
            </Row>
            <RequestError request={session} />
            <SudokuView
              brief
              report={report}
              showCandidates={showCandidates}
              onSelect={([row, col]) => act({ action: "explain_cell", row, col })}
              onDigit={([row, col], digit) => act({ action: "set_cell", row, col, digit })}
            >
              <Markdown text={report.controlled_verbalization_de} />
            </SudokuView>
          </Card>
          <Grid min={340}>
            <NewBoard report={report} replaceBoard={replaceBoard} />
            <SudokuScan report={report} replaceBoard={replaceBoard} />
          </Grid>
        </div>
      )}
    </Loaded>
  );
}
