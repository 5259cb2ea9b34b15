import { Card, formatEuro, NumberField, Stats, Switch } from "@kit";
import { Bill, LegalTool, type LegalReply } from "@views/Law";
import { useTool } from "@views/Workbench";

interface FeeRisk extends LegalReply {
  streitwert_eur: number;
  rvg_single_fee_1_0_eur: number;
  gkg_single_fee_1_0_eur: number;
  own_attorney_gross_eur: number;
  opposing_attorney_gross_eur: number;
  court_fees_gkg_eur: number;
  total_first_instance_risk_gross_eur: number;
  statutory_basis_de: string;
  rates_in_use_de: string;
}

function FeeRisk({ risk }: { risk: FeeRisk }) {
  return (
    <Card title="Kostenrisiko der ersten Instanz" subtitle={risk.statutory_basis_de}>
      <Stats
        of={{
          "Angesetzter Streitwert": formatEuro(risk.streitwert_eur),
          "1,0-Gebühr nach RVG": formatEuro(risk.rvg_single_fee_1_0_eur),
          "1,0-Gebühr nach GKG": formatEuro(risk.gkg_single_fee_1_0_eur),
        }}
      />
      <Bill
        label="Kosten"
        summed
        items={{
          "Eigener Anwalt (brutto)": risk.own_attorney_gross_eur,
          "Gegnerischer Anwalt (brutto)": risk.opposing_attorney_gross_eur,
          Gerichtskosten: risk.court_fees_gkg_eur,
          Gesamtrisiko: risk.total_first_instance_risk_gross_eur,
        }}
      />
      <p class="muted small">{risk.rates_in_use_de}</p>
    </Card>
  );
}

export function FeesTool() {
  const example = { streitwert_eur: 15000, include_pre_trial_gg: true, include_settlement: false };
  const tool = useTool<FeeRisk, typeof example>("/api/legal/de/calculators/rvg-gkg", example);
  return (
    <LegalTool
      title="Kosten berechnen"
      subtitle="Nach den Tabellen zu § 13 RVG und § 34 GKG von 2021."
      submit="Berechnen"
      tool={tool}
      result={(risk) => <FeeRisk risk={risk} />}
    >
      <NumberField label="Streitwert" unit="€" min={0} {...tool.bind("streitwert_eur")} />
      <Switch label="Vorgerichtliche Geschäftsgebühr" {...tool.bind("include_pre_trial_gg")} />
      <Switch label="Beendigung durch Vergleich" {...tool.bind("include_settlement")} />
    </LegalTool>
  );
}
