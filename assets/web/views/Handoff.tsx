import { Badge, Markdown, Stack, Table, type Tone } from "@kit";

export interface HandoffReport {
  evaluated_claims: { statement: string; status: string; conflict_reason: string | null }[];
  summary_de: string;
}

const OUTCOMES: Record<string, [Tone, string]> = {
  ACCEPTED_AS_EXTERNAL_HYPOTHESIS: ["success", "Als Vermutung gemerkt"],
  REJECTED_SUBJECTIVE_OR_FILLER: ["neutral", "Keine Sachaussage"],
  QUARANTINED_CONTRADICTION_WITH_LOCAL_FACT: ["danger", "Widerspricht deinem Wissen"],
};

function Outcome({ status, conflict_reason }: HandoffReport["evaluated_claims"][0]) {
  const [tone, label] = OUTCOMES[status];
  return (
    <>
      <Badge tone={tone}>{label}</Badge>
      {conflict_reason && <p class="muted small">{conflict_reason}</p>}
    </>
  );
}

/** What became of each sentence of an external service's answer, with the report's summary. */
export function HandoffView({ report }: { report: HandoffReport }) {
  return (
    <Stack>
      <Markdown text={report.summary_de} />
      <Table
        label="Geprüfte Aussagen"
        rows={report.evaluated_claims}
        empty="Die Antwort enthält keine Aussage."
        columns={[
          { title: "Aussage", cell: (claim) => claim.statement },
          { title: "Ergebnis", cell: (claim) => <Outcome {...claim} /> },
        ]}
      />
    </Stack>
  );
}
