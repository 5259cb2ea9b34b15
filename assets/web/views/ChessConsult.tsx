import {
  Badge,
  Beside,
  DemoMark,
  Disclosure,
  Facts,
  formatNumber,
  Markdown,
  Notice,
  Row,
  Stack,
  Table,
  type ExampleMark,
  type Tone,
} from "@kit";
import { germanMoves, germanSan } from "./germanMoves";
import { ChessDiagram } from "./ChessDiagram";

export interface EvaluatedMove {
  move_san: string;
  move_uci: string;
  engine_eval_formatted: string;
  peer_games: number;
  peer_score_pct: number;
  master_games: number;
  master_score_pct: number;
  pedagogical_comment_de: string;
}

export interface ChessReport {
  action_executed: string;
  canonical_fen: string;
  eco_code: string;
  opening_name_de: string;
  side_to_move: string;
  strategic_theme_de: string;
  user_elo: number;
  peer_bracket_label_de: string;
  evaluated_moves: EvaluatedMove[];
  peer_recommended_move: EvaluatedMove | null;
  master_recommended_move: EvaluatedMove | null;
  elo_trap_warning_move: EvaluatedMove | null;
  transposition_proof: { sequence_a: string; sequence_b: string; identical_graph_node: boolean } | null;
  pgn_ingest_report: { games_parsed: number; total_plies_ingested: number; new_nodes_created: number } | null;
  total_graph_nodes: number;
  total_graph_edges: number;
  controlled_verbalization_de: string;
  presets: { preset_id: string; title_de: string; default_user_elo: number; move_sequence: string }[];
  example: ExampleMark;
}

function adviceOf(report: ChessReport) {
  const advice: [string, Tone, EvaluatedMove | null][] = [
    ["Für deine Stärke", "info", report.peer_recommended_move],
    ["Meisterzug", "success", report.master_recommended_move],
    ["Falle", "danger", report.elo_trap_warning_move],
  ];
  return advice.flatMap(([label, tone, move]) =>
    move ? [{ label, tone, san: germanSan(move.move_san), uci: move.move_uci }] : [],
  );
}

function Moves({ report }: { report: ChessReport }) {
  const score = (percent: number, games: number) =>
    games ? `${formatNumber(percent, 1)} % aus ${formatNumber(games)}` : "–";
  return (
    <Table
      label="Züge in dieser Stellung"
      rows={report.evaluated_moves}
      empty="Zu dieser Stellung kennt der Eröffnungsgraph keine Züge."
      columns={[
        { title: "Zug", cell: (move) => <strong>{germanSan(move.move_san)}</strong> },
        { title: "Bewertung", cell: (move) => move.engine_eval_formatted.replace(".", ","), numeric: true },
        { title: "Deine Stärke", cell: (move) => score(move.peer_score_pct, move.peer_games), numeric: true },
        { title: "Meister", cell: (move) => score(move.master_score_pct, move.master_games), numeric: true },
        {
          title: "Kommentar",
          cell: (move) => (
            <div style={{ minWidth: "200px" }}>
              <Markdown inline text={germanMoves(move.pedagogical_comment_de)} />
            </div>
          ),
        },
      ]}
    />
  );
}

export function ChessConsultView({ report, brief }: { report: ChessReport; brief?: boolean }) {
  const { transposition_proof: proof, pgn_ingest_report: ingest } = report;
  const advice = adviceOf(report);
  return (
    <Stack>
      <Beside>
        <ChessDiagram fen={report.canonical_fen} arrows={advice} />
        <Stack>
          <h3>{report.opening_name_de}</h3>
          <Row>
            <Badge>{report.eco_code}</Badge>
            <Badge>{report.side_to_move}</Badge>
            <Badge title={report.peer_bracket_label_de}>Elo {report.user_elo}</Badge>
            {report.example.is_example && <DemoMark>Eingebaute Partiezahlen sind Beispiele</DemoMark>}
          </Row>
          <Facts
            of={Object.fromEntries(advice.map(({ label, tone, san }) => [label, <Badge tone={tone}>{san}</Badge>]))}
          />
          {proof && (
            <Notice
              tone={proof.identical_graph_node ? "success" : "warning"}
              title={proof.identical_graph_node ? "Dieselbe Stellung" : "Verschiedene Stellungen"}
            >
              <p>A: {germanMoves(proof.sequence_a)}</p>
              <p>B: {germanMoves(proof.sequence_b)}</p>
            </Notice>
          )}
          {ingest && (
            <Facts
              of={{
                Partien: ingest.games_parsed,
                Halbzüge: ingest.total_plies_ingested,
                "Neue Stellungen": ingest.new_nodes_created,
              }}
            />
          )}
        </Stack>
      </Beside>
      <Markdown text={germanMoves(report.strategic_theme_de)} />
      <Disclosure summary={`Bekannte Züge (${report.evaluated_moves.length})`} open={!brief}>
        <Moves report={report} />
      </Disclosure>
    </Stack>
  );
}
