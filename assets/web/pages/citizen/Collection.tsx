import { Card, formatEuro, Notice, NumberField } from "@kit";
import { Bill, LegalTool, type LegalReply } from "@views/Law";
import { useTool } from "@views/Workbench";

interface CostCheck extends LegalReply {
  principal_claim_eur: number;
  claimed_inkasso_costs_eur: number;
  statutory_regular_cap_0_9_eur: number;
  illegal_overcharge_eur: number;
  is_inkasso_excessive: boolean;
  rates_in_use_de: string;
}

function Answer({ check }: { check: CostCheck }) {
  return (
    <Card
      title={check.is_inkasso_excessive ? "Die Inkassokosten sind zu hoch" : "Die Inkassokosten liegen im Rahmen"}
      subtitle={`Bei einer Forderung von ${formatEuro(check.principal_claim_eur)}`}
    >
      <Bill
        label="Inkassokosten"
        summed
        items={{
          "Von Ihnen verlangt": check.claimed_inkasso_costs_eur,
          "Im Regelfall höchstens erlaubt": check.statutory_regular_cap_0_9_eur,
          "Zu viel verlangt": check.illegal_overcharge_eur,
        }}
      />
      <p>
        {check.is_inkasso_excessive && "Dem überhöhten Teil können Sie schriftlich widersprechen. "}
        Geprüft ist nur die Höhe der Inkassokosten, nicht, ob die Forderung selbst berechtigt ist.
      </p>
      <p class="muted small">{check.rates_in_use_de}</p>
      <Notice tone="warning" title="Kam ein gelber Umschlag vom Gericht?">
        Dann läuft eine Frist: Einem Mahnbescheid sollten Sie binnen zwei Wochen widersprechen, wenn er nicht stimmt.
      </Notice>
    </Card>
  );
}

export function CollectionGuide() {
  const example = { principal_claim_eur: 45, claimed_inkasso_costs_eur: 79 };
  const tool = useTool<CostCheck, typeof example>("/api/legal/citizen-de/defendant-yellow-envelope", example);
  return (
    <LegalTool
      title="Ich habe Post vom Inkasso"
      subtitle="Sind die verlangten Kosten zu hoch?"
      submit="Kosten prüfen"
      tool={tool}
      result={(check) => <Answer check={check} />}
    >
      <NumberField
        label="Ursprüngliche Forderung"
        hint="Im Brief meist „Hauptforderung“ genannt"
        unit="€"
        min={0}
        {...tool.bind("principal_claim_eur")}
      />
      <NumberField
        label="Verlangte Inkassokosten"
        hint="Gebühr und Auslagen, ohne Zinsen"
        unit="€"
        min={0}
        {...tool.bind("claimed_inkasso_costs_eur")}
      />
    </LegalTool>
  );
}
