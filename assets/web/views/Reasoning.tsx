import { Badge, Facts, Markdown, Notice, Stack, Table, Verdict } from "@kit";
import { Reasons } from "./Reasons";

interface WebOfLies {
  entity_locations: Record<string, string>;
  pruned_red_herrings: string[];
  deduction_steps: string[];
  solved_truth_table: Record<string, boolean>;
  target_entities: string[];
  consistent_solution_found: boolean;
}

interface Zebra {
  categories: string[];
  deduction_steps: string[];
  solved_houses: { position_1based: number; attributes: Record<string, string> }[];
  target_question: string;
  target_answer: string;
}

interface Solid {
  solid_name_de: string;
  base_vertices: number;
  base_edges: number;
  base_faces: number;
  truncated_vertices_count: number;
  final_vertices: number;
  final_edges: number;
  final_faces: number;
  face_polygons_by_sides: Record<string, number>;
  euler_characteristic: number;
  euler_invariant_verified: boolean;
  deduction_steps: string[];
}

export interface ReasoningReport {
  active_solver: string;
  preset_id: string;
  original_prompt: string;
  web_of_lies_report: WebOfLies | null;
  zebra_csp_report: Zebra | null;
  spatial_solid_report: Solid | null;
  livebench_final_answer: string;
  controlled_verbalization_de: string;
}

function TruthTable({ report }: { report: WebOfLies }) {
  return (
    <>
      {!report.consistent_solution_found && (
        <Notice tone="warning">
          Keine bewiesene Lösung: Die Aussagen widersprechen einander, oder nicht jeder Satz wurde gelesen.
        </Notice>
      )}
      <Table
        label="Wer sagt die Wahrheit?"
        rows={Object.entries(report.solved_truth_table)}
        highlight={([name]) => report.target_entities.includes(name)}
        columns={[
          { title: "Person", cell: ([name]) => name },
          { title: "Ort", cell: ([name]) => report.entity_locations[name] ?? "–" },
          {
            title: "Ergebnis",
            cell: ([, isTruthful]) => <Verdict ok={isTruthful} yes="sagt die Wahrheit" no="lügt" />,
          },
        ]}
      />
      <Reasons title="Sätze ohne Bedeutung für die Frage" lines={report.pruned_red_herrings} />
    </>
  );
}

function Houses({ report }: { report: Zebra }) {
  return (
    <Table
      label={report.target_question}
      rows={report.solved_houses}
      highlight={(house) => Object.values(house.attributes).includes(report.target_answer)}
      columns={[
        { title: "Haus", cell: (house) => house.position_1based, numeric: true },
        ...report.categories.map((title) => ({
          title,
          cell: (house: Zebra["solved_houses"][0]) => house.attributes[title],
        })),
      ]}
    />
  );
}

function CutSolid({ report }: { report: Solid }) {
  const rows = [
    [report.solid_name_de, report.base_faces, report.base_edges, report.base_vertices],
    [
      `Abgeschnittene Ecken: ${report.truncated_vertices_count}`,
      report.final_faces,
      report.final_edges,
      report.final_vertices,
    ],
  ];
  const columns = ["Körper", "Flächen", "Kanten", "Ecken"].map((title, index) => ({
    title,
    cell: (row: (string | number)[]) => row[index],
    numeric: index > 0,
  }));
  const euler = `Ecken − Kanten + Flächen = ${report.euler_characteristic}`;
  return (
    <>
      <Table
        label="Körper vor und nach dem Schnitt"
        rows={rows}
        columns={columns}
        highlight={(row) => row === rows[1]}
      />
      <Facts
        of={{
          Flächen: Object.entries(report.face_polygons_by_sides).map(([sides, count]) => `${count} × ${sides}-Eck`),
          "Eulersche Probe": <Badge tone={report.euler_invariant_verified ? "success" : "danger"}>{euler}</Badge>,
        }}
      />
    </>
  );
}

export function ReasoningView({ report, brief }: { report: ReasoningReport; brief?: boolean }) {
  const { web_of_lies_report: lies, zebra_csp_report: zebra, spatial_solid_report: solid } = report;
  return (
    <Stack>
      {!brief && (
        <Facts
          of={{ Frage: zebra?.target_question, Antwort: <Markdown inline text={report.livebench_final_answer} /> }}
        />
      )}
      {lies && <TruthTable report={lies} />}
      {zebra && <Houses report={zebra} />}
      {solid && <CutSolid report={solid} />}
      <Reasons title="Herleitung" lines={(lies ?? zebra ?? solid)?.deduction_steps ?? []} />
    </Stack>
  );
}
