import {
  Badge,
  Card,
  CodeBlock,
  Disclosure,
  Facts,
  formatMicroseconds,
  formatPercent,
  Grid,
  Markdown,
  Notice,
  Row,
  Table,
  Verdict,
} from "@kit";
import { word } from "../../chat/VerificationDetails";

interface Chunk {
  raw_chunk_text: string;
  emitted_chunk_text: string;
  chunk_healed_in_flight: boolean;
}

export interface VerbalizerReport {
  payload: {
    user_query: string;
    verified_claims: { claim_id: string; subject: string; predicate: string; object: string; confidence: number }[];
    untouchable_spans: string[];
  };
  model_id_audited: string;
  tone_register_used: string;
  compiled_closed_world_system_prompt: string;
  raw_draft_before_guard: string;
  final_verbalized_markdown: string;
  verbalization_latency_us: number;
  audit_report: {
    anchor_integrity_100_pct: boolean;
    untouchable_spans_intact: boolean;
    ifeval_constraints_satisfied: boolean;
    missing_anchors_restored: string[];
    hallucinated_anchors_stripped: string[];
    restored_untouchable_spans: string[];
    self_healing_reason: string | null;
    open_loop_governance: {
      candidate_loops_offered: number;
      loops_injected_count: number;
      suppression_reason: string | null;
    };
    streaming_guard_report: { chunks: Chunk[] };
  };
}

function Workings({ report }: { report: VerbalizerReport }) {
  const { payload, audit_report: audit } = report;
  const loops = audit.open_loop_governance;
  return (
    <Disclosure summary="Fakten, Abschnitte und Anweisung">
      <Table
        label="Gesicherte Fakten"
        rows={payload.verified_claims}
        columns={[
          { title: "Beleg", cell: (claim) => <code>{claim.claim_id}</code> },
          { title: "Fakt", cell: (claim) => `${claim.subject} ${claim.predicate} ${claim.object}` },
          { title: "Sicherheit", numeric: true, cell: (claim) => formatPercent(claim.confidence, 0) },
        ]}
      />
      <Facts
        of={{
          Unantastbar: payload.untouchable_spans.join(" · "),
          Wiederhergestellt: audit.restored_untouchable_spans.join(" · "),
          "Belege ergänzt": audit.missing_anchors_restored.join(", "),
          "Erfundene Belege entfernt": audit.hallucinated_anchors_stripped.join(", "),
          "Offene Themen": `${loops.loops_injected_count} von ${loops.candidate_loops_offered} angesprochen. ${loops.suppression_reason ?? ""}`,
          Dauer: formatMicroseconds(report.verbalization_latency_us),
        }}
      />
      <Table
        label="Abschnitte des nachgestellten Datenstroms"
        rows={audit.streaming_guard_report.chunks}
        highlight={(chunk) => chunk.chunk_healed_in_flight}
        columns={[
          { title: "Abschnitt des Entwurfs", cell: (chunk) => chunk.raw_chunk_text },
          {
            title: "Ausgegeben",
            cell: (chunk) => (chunk.chunk_healed_in_flight ? chunk.emitted_chunk_text : "unverändert"),
          },
        ]}
      />
      <CodeBlock wrap label="Anweisung an das Modell" text={report.compiled_closed_world_system_prompt} />
    </Disclosure>
  );
}

/** An answer with its checks, and beside it the draft where the checks changed that. */
export function Verbalization({ report }: { report: VerbalizerReport }) {
  const { audit_report: audit, raw_draft_before_guard: draft, final_verbalized_markdown: answer } = report;
  return (
    <>
      <p>
        <span class="muted">Frage:</span> {report.payload.user_query}
      </p>
      <Grid min={320}>
        {draft !== answer && (
          <Card title="Entwurf" actions={<Badge>{report.model_id_audited}</Badge>}>
            <Markdown text={draft} />
          </Card>
        )}
        <Card title="Geprüfte Antwort" actions={<Badge tone="accent">Ton: {word(report.tone_register_used)}</Badge>}>
          <Markdown text={answer} />
        </Card>
      </Grid>
      {audit.self_healing_reason && (
        <Notice title="Der Entwurf wurde berichtigt">
          <Markdown text={audit.self_healing_reason} />
        </Notice>
      )}
      <Row>
        <Verdict ok={audit.anchor_integrity_100_pct} yes="Belege vollständig" no="Belege fehlten" />
        <Verdict ok={audit.untouchable_spans_intact} yes="Zahlen unverändert" no="Zahlen waren verändert" />
        <Verdict ok={audit.ifeval_constraints_satisfied} yes="Form eingehalten" no="Form nicht eingehalten" />
      </Row>
      <Workings report={report} />
    </>
  );
}
