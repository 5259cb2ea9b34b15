import { Card, Grid } from "@kit";
import type { LegalReply } from "@views/Law";
import { Passage } from "./Passage";
import { QueryTool } from "./QueryTool";

const CANONS = {
  grammatikalisch_wortlaut_de: "Wortlaut",
  systematisch_kontext_de: "Systematik",
  historisch_gesetzgeber_de: "Entstehungsgeschichte",
  teleologisch_sinn_zweck_de: "Sinn und Zweck",
};

interface Interpretation extends LegalReply {
  norm_key: string;
  canons: Record<string, string>;
}

export function CanonsTool() {
  return (
    <QueryTool<Interpretation>
      path="/api/legal/de/savigny"
      title="Norm auslegen"
      subtitle="Nach den vier klassischen Auslegungsmethoden."
      submit="Auslegen"
      result={({ norm_key, canons }) => (
        <Card title={`Auslegung von ${norm_key}`}>
          <Grid min={280}>
            {Object.entries(CANONS).map(([name, title]) => (
              <Passage title={title} text={canons[name]} />
            ))}
          </Grid>
        </Card>
      )}
    />
  );
}
