import { Card, formatEuro, Notice, NumberField, Select } from "@kit";
import { Bill, LegalTool, type LegalReply } from "@views/Law";
import { useTool } from "@views/Workbench";

interface Claim extends LegalReply {
  amount_eur: number;
  competent_court: string;
  mandatory_lawyer_required: boolean;
  mahnbescheid_0_5_gkg_eur: number;
  klageschrift_3_0_gkg_eur: number;
  rates_in_use_de: string;
}

/** The server takes an id that contains "miet" for a residential tenancy. */
const CATEGORIES: Record<string, string> = {
  mietkaution_mietminderung: "Wohnung: Kaution oder Miete",
  kaufvertrag: "Kauf oder Bestellung",
  handwerk: "Handwerk oder Dienstleistung",
  darlehen: "Verliehenes Geld",
  sonstiges: "Eine andere Geldforderung",
};

function Answer({ claim }: { claim: Claim }) {
  const [, court, basis] = claim.competent_court.match(/^(\S+)\s*\(?(.*?)\)?$/)!;
  return (
    <Card title={`Zuständig ist das ${court}`} subtitle={basis}>
      {claim.mandatory_lawyer_required ? (
        <Notice tone="warning" title="Für die Klage brauchen Sie einen Anwalt.">
          Seine Kosten kommen zu den Gerichtsgebühren hinzu.
        </Notice>
      ) : (
        <Notice tone="success" title="Sie brauchen keinen Anwalt.">
          Sie dürfen die Klage selbst einreichen.
        </Notice>
      )}
      <Bill
        label={`Gerichtsgebühr bei ${formatEuro(claim.amount_eur)}`}
        items={{ Mahnbescheid: claim.mahnbescheid_0_5_gkg_eur, Klage: claim.klageschrift_3_0_gkg_eur }}
      />
      <p>
        Ein Mahnbescheid ist der günstigere Weg, wenn die andere Seite die Forderung nicht bestreitet. Die Gebühr zahlen
        Sie zunächst selbst. Wer am Ende verliert, muss sie in der Regel tragen.
      </p>
      <p class="muted small">{claim.rates_in_use_de}</p>
    </Card>
  );
}

export function ClaimGuide() {
  const example = { claim_category: "mietkaution_mietminderung", amount_eur: 1850 };
  const tool = useTool<Claim, typeof example>("/api/legal/citizen-de/claimant-amtsgericht", example);
  return (
    <LegalTool
      title="Jemand schuldet mir Geld"
      subtitle="Welches Gericht ist zuständig, und was kostet es?"
      submit="Gericht und Kosten zeigen"
      tool={tool}
      result={(claim) => <Answer claim={claim} />}
    >
      <Select label="Worum geht es?" options={CATEGORIES} {...tool.bind("claim_category")} />
      <NumberField label="Wie viel fordern Sie?" unit="€" min={0} {...tool.bind("amount_eur")} />
    </LegalTool>
  );
}
