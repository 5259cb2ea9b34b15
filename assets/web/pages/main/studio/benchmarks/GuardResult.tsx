import { CodeBlock, Disclosure, Facts, formatPercent, Markdown, Notice, Table, Verdict } from "@kit";
import { Explanation } from "../Workbench";
import { describeConstraint, type Constraint } from "./constraints";
import { Task } from "./Task";

interface Anchors {
  required_claim_anchors: string[];
  missing_anchors_reinjected: string[];
  hallucinated_anchors_stripped: string[];
  json_schema_requested: boolean;
  json_valid_after_repair: boolean;
  stability_score_pct: number;
}

export interface GuardReport {
  original_prompt: string;
  raw_draft_input: string;
  final_verified_output: string;
  constraint_audits: {
    constraint_spec: Constraint;
    passed_before_repair: boolean;
    passed_after_repair: boolean;
    repair_action_taken: string | null;
  }[];
  claim_anchor_report: Anchors;
  closed_world_report: {
    trap_question_triggered: boolean;
    queried_missing_attributes: string[];
    ungrounded_draft_tokens_detected: string[];
  };
  summary_markdown_de: string;
}

function AnchorFacts({ of }: { of: Anchors }) {
  return (
    <Facts
      of={{
        "Geforderte Belege": of.required_claim_anchors.join(", "),
        "Wieder eingefügt": of.missing_anchors_reinjected.join(", "),
        "Erfunden und entfernt": of.hallucinated_anchors_stripped.join(", "),
        "Belege erhalten": formatPercent(of.stability_score_pct / 100, 0),
        JSON: of.json_schema_requested ? <Verdict ok={of.json_valid_after_repair} yes="gültig" no="ungültig" /> : null,
      }}
    />
  );
}

export function GuardResult({ report }: { report: GuardReport }) {
  const { closed_world_report: world, claim_anchor_report: anchors } = report;
  const isUnchanged = report.final_verified_output === report.raw_draft_input;
  return (
    <>
      {world.trap_question_triggered && (
        <Notice tone="warning" title="Die Fakten beantworten die Frage nicht">
          <Facts
            of={{
              "Es fehlt": world.queried_missing_attributes.join(", "),
              "Im Entwurf ohne Beleg": world.ungrounded_draft_tokens_detected.join(", "),
            }}
          />
        </Notice>
      )}
      <CodeBlock
        wrap
        label={isUnchanged ? "Unveränderte Antwort" : "Reparierte Antwort"}
        text={report.final_verified_output}
      />
      <Table
        label="Formvorgaben"
        rows={report.constraint_audits}
        empty="Es gab keine Formvorgaben zu prüfen."
        columns={[
          {
            title: "Vorgabe",
            cell: (audit) => (
              <>
                {describeConstraint(audit.constraint_spec)}
                <p class="muted small">
                  <Markdown inline text={audit.repair_action_taken ?? ""} />
                </p>
              </>
            ),
          },
          {
            title: "Ergebnis",
            cell: (audit) => (
              <Verdict
                ok={audit.passed_after_repair}
                yes={audit.passed_before_repair ? "erfüllt" : "repariert"}
                no="verletzt"
              />
            ),
          },
        ]}
      />
      {anchors.required_claim_anchors.length > 0 && <AnchorFacts of={anchors} />}
      <Explanation text={report.summary_markdown_de} />
      <Task prompt={report.original_prompt} />
      <Disclosure summary="Geprüfter Entwurf">
        <CodeBlock wrap text={report.raw_draft_input} />
      </Disclosure>
    </>
  );
}
