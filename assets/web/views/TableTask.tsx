import { Badge, CodeBlock, formatCount, formatPercent, Row, Stack, Table, Verdict } from "@kit";

interface Reformat {
  source_format: string;
  target_format: string;
  row_count: number;
  column_count: number;
  roundtrip_lossless_verified: boolean;
  reformatted_payload: string;
  loss_reasons_de: string[];
}

interface Join {
  matched_pairs: {
    column_a: string;
    column_b: string;
    normalized_fuzzy_overlap: number;
    combined_confidence: number;
  }[];
}

interface ColumnTypes {
  target_column_name: string | null;
  column_annotations: {
    column_name: string;
    dbpedia_or_schema_label: string;
    confidence: number;
    sample_values: string[];
  }[];
}

interface Typos {
  corrected_text: string;
  applied_corrections: { original_token: string; corrected_token: string }[];
}

export interface TableTaskReport {
  active_solver: string;
  task_kind: string;
  table_reformat_report: Reformat | null;
  table_join_report: Join | null;
  cta_report: ColumnTypes | null;
  surgical_typo_report: Typos | null;
  livebench_final_answer: string;
  controlled_verbalization_de: string;
}

function Converted({ report }: { report: Reformat }) {
  return (
    <>
      <CodeBlock
        label={`${report.source_format} → ${report.target_format}`.toUpperCase()}
        text={report.reformatted_payload}
      />
      <Row>
        <Badge>{formatCount(report.row_count, "Zeile", "Zeilen")}</Badge>
        <Badge>{formatCount(report.column_count, "Spalte", "Spalten")}</Badge>
        <Verdict ok={report.roundtrip_lossless_verified} yes="Verlustfrei" no="Nicht verlustfrei" />
      </Row>
      {report.loss_reasons_de.length > 0 && (
        <ul>
          {report.loss_reasons_de.map((reason) => (
            <li key={reason}>{reason}</li>
          ))}
        </ul>
      )}
    </>
  );
}

function Pairs({ report }: { report: Join }) {
  return (
    <Table
      label="Zusammengehörige Spalten"
      rows={report.matched_pairs}
      empty="Keine Spalten gehören zusammen."
      columns={[
        { title: "Tabelle A", cell: (pair) => pair.column_a },
        { title: "Tabelle B", cell: (pair) => pair.column_b },
        { title: "Gleiche Werte", cell: (pair) => formatPercent(pair.normalized_fuzzy_overlap, 0), numeric: true },
        { title: "Sicherheit", cell: (pair) => formatPercent(pair.combined_confidence, 0), numeric: true },
      ]}
    />
  );
}

function Annotations({ report }: { report: ColumnTypes }) {
  return (
    <Table
      label="Spaltentypen"
      rows={report.column_annotations}
      highlight={(column) => column.column_name === report.target_column_name}
      columns={[
        { title: "Spalte", cell: (column) => column.column_name },
        { title: "Typ", cell: (column) => <strong>{column.dbpedia_or_schema_label}</strong> },
        { title: "Beispiele", cell: (column) => column.sample_values },
        { title: "Sicherheit", cell: (column) => formatPercent(column.confidence, 0), numeric: true },
      ]}
    />
  );
}

function Corrections({ report }: { report: Typos }) {
  return (
    <>
      <CodeBlock wrap label="Korrigierter Text" text={report.corrected_text} />
      <Row>
        {report.applied_corrections.map((correction) => (
          <Badge tone="accent">
            <del>{correction.original_token}</del> → {correction.corrected_token}
          </Badge>
        ))}
      </Row>
    </>
  );
}

/** False when the task could not be read; the report's prose then says why. */
export function hasTableResult(report: TableTaskReport): boolean {
  return !!(
    report.table_reformat_report ??
    report.table_join_report ??
    report.cta_report ??
    report.surgical_typo_report
  );
}

export function TableTaskView({ report }: { report: TableTaskReport }) {
  return (
    <Stack>
      {report.table_reformat_report && <Converted report={report.table_reformat_report} />}
      {report.table_join_report && <Pairs report={report.table_join_report} />}
      {report.cta_report && <Annotations report={report.cta_report} />}
      {report.surgical_typo_report && <Corrections report={report.surgical_typo_report} />}
    </Stack>
  );
}
