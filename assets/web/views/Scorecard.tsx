import {
  Disclosure,
  ExampleNote,
  formatMicroseconds,
  formatPercent,
  Markdown,
  Stack,
  Stats,
  Table,
  Verdict,
  type ExampleMark,
} from "@kit";

export interface SuiteReport {
  suite_name: string;
  total_cases: number;
  passed_cases: number;
  overall_pass_rate_pct: number;
  total_execution_time_ms: number;
  p95_case_latency_ms: number;
  halvo_pillars: { title_de: string; target_threshold_de: string; measured_metric_de: string; passed: boolean }[];
  category_scorecards: { title_de: string; total_cases: number; passed_cases: number; avg_latency_us: number }[];
  baseline_comparison: {
    system_name: string;
    ifeval_and_anchor_pct: number;
    closed_world_trap_lock_pct: number;
    deductive_reasoning_pct: number;
    data_and_typos_pct: number;
    math_and_combinatorics_pct: number;
    overall_score_pct: number;
  }[];
  cases: { title_de: string; passed: boolean; execution_latency_us: number; verification_proof_de: string }[];
  promptfoo_yaml_config: string;
  executive_summary_de: string;
  example: ExampleMark;
}

const percent = (value: number) => formatPercent(value / 100);

function Baselines({ rows, example }: { rows: SuiteReport["baseline_comparison"]; example: ExampleMark }) {
  return (
    <>
      <ExampleNote mark={example} />
      <Table
        label="Vergleich"
        rows={rows}
        columns={[
          { title: "System", cell: (row) => row.system_name },
          { title: "Vorgaben", cell: (row) => percent(row.ifeval_and_anchor_pct), numeric: true },
          { title: "Fangfragen", cell: (row) => percent(row.closed_world_trap_lock_pct), numeric: true },
          { title: "Logik", cell: (row) => percent(row.deductive_reasoning_pct), numeric: true },
          { title: "Daten", cell: (row) => percent(row.data_and_typos_pct), numeric: true },
          { title: "Mathe", cell: (row) => percent(row.math_and_combinatorics_pct), numeric: true },
          { title: "Gesamt", cell: (row) => <strong>{percent(row.overall_score_pct)}</strong>, numeric: true },
        ]}
      />
    </>
  );
}

export function ScorecardView({ report, brief }: { report: SuiteReport; brief?: boolean }) {
  return (
    <Stack>
      <Stats
        of={{
          Bestanden: `${report.passed_cases} von ${report.total_cases}`,
          Quote: percent(report.overall_pass_rate_pct),
          Laufzeit: formatMicroseconds(report.total_execution_time_ms * 1000),
          "95 % der Fälle bis": formatMicroseconds(report.p95_case_latency_ms * 1000),
        }}
      />
      <Table
        label="Kategorien"
        rows={report.category_scorecards}
        columns={[
          { title: "Kategorie", cell: (row) => row.title_de },
          { title: "Bestanden", cell: (row) => `${row.passed_cases} von ${row.total_cases}`, numeric: true },
          { title: "Ø\u00a0Dauer", cell: (row) => formatMicroseconds(row.avg_latency_us), numeric: true },
        ]}
      />
      <Disclosure summary="Säulen" open={!brief}>
        <Table
          label="Säulen"
          rows={report.halvo_pillars}
          columns={[
            { title: "Säule", cell: (pillar) => <Markdown inline text={pillar.title_de} /> },
            { title: "Ziel", cell: (pillar) => <Markdown inline text={pillar.target_threshold_de} /> },
            { title: "Messung", cell: (pillar) => <Markdown inline text={pillar.measured_metric_de} /> },
            { title: "Ergebnis", cell: (pillar) => <Verdict ok={pillar.passed} /> },
          ]}
        />
      </Disclosure>
      <Disclosure summary="Vergleich mit eingebauten, nicht gemessenen Referenzwerten" open={!brief}>
        <Baselines rows={report.baseline_comparison} example={report.example} />
      </Disclosure>
      <Disclosure summary={`Alle Fälle (${report.cases.length})`}>
        <Table
          label="Fälle"
          rows={report.cases}
          columns={[
            { title: "Fall", cell: (row) => row.title_de },
            { title: "Nachweis", cell: (row) => <Markdown inline text={row.verification_proof_de} /> },
            { title: "Dauer", cell: (row) => formatMicroseconds(row.execution_latency_us), numeric: true },
            { title: "Ergebnis", cell: (row) => <Verdict ok={row.passed} /> },
          ]}
        />
      </Disclosure>
    </Stack>
  );
}
