import { Badge, Card, ExternalLink, Facts, formatDate, formatFixed, Grid, Meter, Row, Stack } from "@kit";
import type { LegalReply } from "@views/Law";
import { FEDERAL_RULINGS } from "./officialSources";
import { Passage } from "./Passage";
import { QueryTool } from "./QueryTool";

interface Ruling {
  court: string;
  date_iso: string;
  file_number: string;
  headline_de: string;
  key_holding_de: string;
  favorable_for: "claimant" | "respondent";
}

export interface Dispute extends LegalReply {
  norm_key: string;
  issue_title_de: string;
  dispute_intensity: number;
  settled_majority_view_de: string;
  dissenting_minority_view_de: string;
  tactical_advice_claimant_de: string;
  tactical_advice_respondent_de: string;
  zpo_543_appeal_admission_hint_de: string;
  rulings: Ruling[];
}

const FAVOURS = { claimant: "Günstig für Kläger", respondent: "Günstig für Beklagte" };

export function Intensity({ dispute }: { dispute: Dispute }) {
  return (
    <Stack gap={1}>
      <p class="small">
        Streitintensität <strong>{formatFixed(dispute.dispute_intensity)}</strong> von 1
      </p>
      <Meter label="Streitintensität" tone="warning" value={dispute.dispute_intensity} />
    </Stack>
  );
}

function Ruling({ ruling }: { ruling: Ruling }) {
  return (
    <Stack gap={1}>
      <Row spread>
        <p class="muted">
          {ruling.court}, {formatDate(ruling.date_iso)} – {ruling.file_number}
        </p>
        <Badge>{FAVOURS[ruling.favorable_for]}</Badge>
      </Row>
      <h3>{ruling.headline_de}</h3>
      <p>{ruling.key_holding_de}</p>
    </Stack>
  );
}

function Dispute({ dispute }: { dispute: Dispute }) {
  return (
    <>
      <Card title={dispute.issue_title_de} subtitle={dispute.norm_key}>
        <Intensity dispute={dispute} />
        <Grid>
          <Passage title="Herrschende Ansicht" text={dispute.settled_majority_view_de} />
          <Passage title="Gegenansicht" text={dispute.dissenting_minority_view_de} />
        </Grid>
        <Facts
          of={{
            "Für Kläger": dispute.tactical_advice_claimant_de,
            "Für Beklagte": dispute.tactical_advice_respondent_de,
            Revision: dispute.zpo_543_appeal_admission_hint_de,
          }}
        />
      </Card>
      <Card title="Leitentscheidungen">
        {dispute.rulings.map((ruling) => (
          <Ruling ruling={ruling} />
        ))}
        <p class="small">
          Die Volltexte stehen unter dem Aktenzeichen bei{" "}
          <ExternalLink href={FEDERAL_RULINGS}>Rechtsprechung im Internet</ExternalLink>
        </p>
      </Card>
    </>
  );
}

export function PrecedentsTool() {
  return (
    <QueryTool<Dispute>
      path="/api/legal/de/precedents"
      title="Streitstand nachschlagen"
      subtitle="Beide Ansichten, Rat für jede Seite und die Leitentscheidungen."
      submit="Nachschlagen"
      result={(dispute) => <Dispute dispute={dispute} />}
    />
  );
}
