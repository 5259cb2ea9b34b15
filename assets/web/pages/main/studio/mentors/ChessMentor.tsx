import { Card, Form, formatCount, Loaded, NumberField, Select, TextArea, TextField, useFields, useLoad } from "@kit";
import { ChessConsultView, type ChessReport } from "@views/ChessConsult";
import { FileImport } from "../FileImport";
import { Examples, Explanation, presetTitles, Workbench } from "../Workbench";

const PATH = "/api/demo/chess";

const TASKS = {
  consult_position: "Stellung beurteilen",
  verify_transposition: "Zugumstellung prüfen",
  ingest_pgn: "Partien einlesen",
  reload_kaac: "Eröffnungsgraph laden",
};

const BLANK = {
  action: "consult_position" as keyof typeof TASKS,
  user_elo: 1600,
  position: "",
  sequence_a: "",
  sequence_b: "",
  pgn_text: "",
  path: "",
};

function membersOf({ action, position, sequence_a, sequence_b, pgn_text, path }: typeof BLANK): object {
  return {
    consult_position: position.split("/").length === 8 ? { fen: position.trim() } : { move_sequence: position },
    verify_transposition: { sequence_a, sequence_b },
    ingest_pgn: { pgn_text },
    reload_kaac: { kaac_json_path: path.trim() || undefined },
  }[action];
}

function Consult({ report }: { report: ChessReport }) {
  const positions = formatCount(report.total_graph_nodes, "Stellung", "Stellungen");
  return (
    <>
      <ChessConsultView report={report} />
      <Explanation text={report.controlled_verbalization_de} />
      <p class="muted small">
        Der Eröffnungsgraph kennt {positions} und {formatCount(report.total_graph_edges, "Zug", "Züge")}.
      </p>
    </>
  );
}

export function ChessMentor() {
  const chess = useLoad<ChessReport>(PATH);
  const form = useFields(BLANK);
  const { action, user_elo } = form.values;

  function submit() {
    chess.post(action === "ingest_pgn" ? `${PATH}/ingest-pgn` : PATH, { action, user_elo, ...membersOf(form.values) });
  }

  function loadPreset(preset_id: string) {
    const preset = chess.data!.presets.find((preset) => preset.preset_id === preset_id)!;
    form.set({ action: "consult_position", position: preset.move_sequence });
    chess.post(PATH, { action: "load_preset", preset_id, user_elo });
  }

  const fromFile = action === "ingest_pgn" && (
    <FileImport accept=".pgn,.txt" onText={(pgn_text) => form.set({ pgn_text })}>
      PGN-Datei
    </FileImport>
  );
  const controls = (
    <Card title="Schach-Mentor" actions={<a href="/chess">Eine Partie spielen</a>}>
      <Form submit={TASKS[action]} request={chess} onSubmit={submit} actions={fromFile}>
        <Select label="Aufgabe" options={TASKS} {...form.bind("action")} />
        {action === "consult_position" && (
          <TextArea
            label="Züge oder FEN"
            hint="Figuren deutsch (K, D, T, L, S) oder englisch (K, Q, R, B, N)."
            placeholder="1. e4 e5 2. Nf3 Nc6 3. Bc4"
            rows={3}
            code
            required
            {...form.bind("position")}
          />
        )}
        {action === "verify_transposition" && (
          <>
            <TextField label="Zugfolge A" placeholder="1. d4 d5 2. Nf3" code required {...form.bind("sequence_a")} />
            <TextField label="Zugfolge B" placeholder="1. Nf3 d5 2. d4" code required {...form.bind("sequence_b")} />
          </>
        )}
        {action === "ingest_pgn" && (
          <TextArea
            label="Partien als PGN"
            hint="Sie zählen bis zum Neustart in der Statistik mit."
            rows={7}
            code
            required
            {...form.bind("pgn_text")}
          />
        )}
        {action === "reload_kaac" ? (
          <TextField
            label="Pfad der Graphdatei"
            hint="Eine .json-Datei im Ordner data/kaac_containers. Leer: die Datei, die beim Start gelesen wurde."
            code
            {...form.bind("path")}
          />
        ) : (
          <NumberField label="Deine Spielstärke" unit="Elo" integer min={0} max={3500} {...form.bind("user_elo")} />
        )}
      </Form>
      <Examples of={presetTitles(chess.data?.presets)} onChoose={loadPreset} />
    </Card>
  );

  return (
    <Workbench controls={controls} result={chess.data}>
      <Card title="Stellung">
        <Loaded request={chess}>{(report) => <Consult report={report} />}</Loaded>
      </Card>
    </Workbench>
  );
}
