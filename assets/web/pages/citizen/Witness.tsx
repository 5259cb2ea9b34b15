import { Card, NumberField, Select, Switch } from "@kit";
import { Bill, LegalTool, type LegalReply } from "@views/Law";
import { useTool } from "@views/Workbench";

interface Summons extends LegalReply {
  must_appear_in_person: boolean;
  travel_reimbursement_eur: number;
  time_compensation_eur: number;
  total_witness_compensation_eur: number;
  rates_in_use_de: string;
}

const AUTHORITIES: Record<string, string> = {
  police: "Die Polizei",
  prosecutor: "Die Staatsanwaltschaft",
  court: "Ein Gericht",
};

const EXAMPLE = {
  summoning_authority: "police",
  has_prosecutor_mandate: false,
  distance_km_one_way: 28,
  duration_hours: 3.5,
  gross_hourly_wage_eur: 24,
};

function Answer({ summons }: { summons: Summons }) {
  const mustAppear = summons.must_appear_in_person;
  return (
    <Card title={mustAppear ? "Sie müssen erscheinen" : "Sie müssen nicht erscheinen"}>
      <p>
        {mustAppear
          ? "Wer unentschuldigt fehlt, riskiert ein Ordnungsgeld. Wenn Sie verhindert sind, melden Sie sich vorher."
          : "Einer Ladung der Polizei müssen Sie nur folgen, wenn die Staatsanwaltschaft den Auftrag dazu gegeben hat."}
      </p>
      <Bill
        label="Ihre Entschädigung, wenn Sie hingehen"
        summed
        items={{
          "Fahrt mit dem Auto, hin und zurück": summons.travel_reimbursement_eur,
          "Zeit oder Verdienstausfall": summons.time_compensation_eur,
          Zusammen: summons.total_witness_compensation_eur,
        }}
      />
      <p class="muted small">
        Das Justizvergütungs- und -entschädigungsgesetz (JVEG) begrenzt Stundensatz und Stundenzahl.{" "}
        {summons.rates_in_use_de} Das Geld gibt es nur auf Antrag bei der Stelle, die Sie geladen hat.
      </p>
    </Card>
  );
}

export function WitnessGuide() {
  const tool = useTool<Summons, typeof EXAMPLE>("/api/legal/citizen-de/witness-jveg", EXAMPLE);
  return (
    <LegalTool
      title="Ich bin als Zeuge geladen"
      subtitle="Muss ich hingehen, und was bekomme ich dafür?"
      submit="Pflicht und Entschädigung zeigen"
      tool={tool}
      result={(summons) => <Answer summons={summons} />}
    >
      <Select label="Wer hat Sie geladen?" options={AUTHORITIES} {...tool.bind("summoning_authority")} />
      {tool.values.summoning_authority === "police" && (
        <Switch label="Im Auftrag der Staatsanwaltschaft" {...tool.bind("has_prosecutor_mandate")} />
      )}
      <NumberField label="Entfernung, einfache Strecke" unit="km" min={0} {...tool.bind("distance_km_one_way")} />
      <NumberField label="Dauer mit An- und Abreise" unit="Std." min={0} {...tool.bind("duration_hours")} />
      <NumberField
        label="Ihr Stundenlohn, brutto"
        hint="0, wenn Ihnen kein Verdienst entgeht"
        unit="€"
        min={0}
        {...tool.bind("gross_hourly_wage_eur")}
      />
    </LegalTool>
  );
}
