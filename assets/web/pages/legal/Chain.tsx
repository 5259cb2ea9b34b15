import { Card, ExternalLink, Facts } from "@kit";
import type { LegalReply } from "@views/Law";
import { NumberedSteps } from "@views/Workbench";
import { statuteUrl } from "./officialSources";
import { QueryTool } from "./QueryTool";

interface ChainNorm {
  norm_id: string;
  citation_display: string;
  title_de: string;
  role_label_de: string;
  burden_of_proof_de: string;
  examination_hint_de: string;
  dejure_url: string;
}

export interface NormChain extends LegalReply {
  title_de: string;
  legal_area_de: string;
  claim_goal_de: string;
  stage_1_claim_basis: ChainNorm[];
  stage_2_auxiliary_norms: ChainNorm[];
  stage_3_extinguishing_defenses: ChainNorm[];
  stage_4_peremptory_pleas: ChainNorm[];
  subsumption_checklist_de: string[];
}

export const normsOf = (chain: NormChain) => [
  ...chain.stage_1_claim_basis,
  ...chain.stage_2_auxiliary_norms,
  ...chain.stage_3_extinguishing_defenses,
  ...chain.stage_4_peremptory_pleas,
];

function Chain({ chain }: { chain: NormChain }) {
  return (
    <>
      <Card title={chain.title_de} subtitle={`${chain.legal_area_de} · Ziel: ${chain.claim_goal_de}`}>
        <ol class="legal-rail">
          {normsOf(chain).map((norm) => (
            <li>
              <p class="muted small">{norm.role_label_de}</p>
              <h3>
                <ExternalLink href={statuteUrl(norm.norm_id) ?? norm.dejure_url}>{norm.citation_display}</ExternalLink>
              </h3>
              <p>{norm.title_de}</p>
              <Facts of={{ Beweislast: norm.burden_of_proof_de, Hinweis: norm.examination_hint_de }} />
            </li>
          ))}
        </ol>
      </Card>
      <Card title="Checkliste zur Subsumtion">
        <NumberedSteps steps={chain.subsumption_checklist_de} />
      </Card>
    </>
  );
}

export function ChainTool() {
  return (
    <QueryTool<NormChain>
      path="/api/legal/de/norm-chain"
      title="Anspruch prüfen"
      subtitle="Von der Anspruchsgrundlage bis zur Einrede, mit der Beweislast jeder Stufe."
      submit="Kette aufbauen"
      result={(chain) => <Chain chain={chain} />}
    />
  );
}
