import { Card, Facts, TextArea, Verdict } from "@kit";
import { LegalTool, type LegalReply } from "@views/Law";
import { useTool } from "@views/Workbench";

interface Relation extends LegalReply {
  has_contract: boolean;
  has_breach: boolean;
  has_deadline: boolean;
  has_quantum: boolean;
  has_sapuz_evidence: boolean;
  inadmissible_nichtwissen_138_iv_zpo: boolean;
  is_schluessig: boolean;
}

const EXAMPLE = {
  pleading_text:
    "Die Parteien schlossen am 18.11.2021 einen Kaufvertrag über zwölf Ladesäulen. Die Klägerin zeigte den Mangel an " +
    "und setzte eine Frist zur Nacherfüllung. Der Schaden beträgt 48.200 €.\n\nBeweis: Anlage K 1, Zeuge M.",
};

function Relation({ relation }: { relation: Relation }) {
  const found = (flag: boolean) => <Verdict ok={flag} yes="Gefunden" no="Nicht gefunden" />;
  return (
    <Card
      title="Schlüssigkeit"
      subtitle="Schlüssig heißt hier: Vertrag, Pflichtverletzung, Frist und Betrag kommen im Text vor."
      actions={<Verdict ok={relation.is_schluessig} yes="Schlüssig" no="Nicht schlüssig" />}
    >
      <Facts
        of={{
          "Vertrag oder Schuldverhältnis": found(relation.has_contract),
          "Mangel oder Pflichtverletzung": found(relation.has_breach),
          "Frist oder ihre Entbehrlichkeit": found(relation.has_deadline),
          "Bezifferter Betrag": found(relation.has_quantum),
          Beweisangebot: found(relation.has_sapuz_evidence),
          "Nichtwissen (§ 138 Abs. 4 ZPO)": (
            <Verdict ok={!relation.inadmissible_nichtwissen_138_iv_zpo} yes="Unauffällig" no="Unzulässig erklärt" />
          ),
        }}
      />
    </Card>
  );
}

export function PleadingTool() {
  const tool = useTool<Relation, typeof EXAMPLE>("/api/legal/de/zpo-relation", EXAMPLE);
  return (
    <LegalTool
      title="Schriftsatz prüfen"
      subtitle="Eine erste Durchsicht nach der Relationstechnik. Gesucht wird nur nach Stichwörtern."
      submit="Prüfen"
      tool={tool}
      wide
      result={(relation) => <Relation relation={relation} />}
    >
      <TextArea label="Vortrag" rows={6} required {...tool.bind("pleading_text")} />
    </LegalTool>
  );
}
