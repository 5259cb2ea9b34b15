import example from "@assets/entropy/demo_handoff.json";
import { Button, Card, DemoMark, Form, Grid, nowEpochSec, TextArea, TextField, useFields } from "@kit";
import { HandoffView, type HandoffReport } from "@views/Handoff";
import { useChange } from "../../changes";

export function Handoff() {
  const form = useFields({ query: "", provider: "", raw_external_response: "" });
  const request = useChange<HandoffReport>({ saveVault: true });
  const isExample = form.values.raw_external_response === example.raw_external_response;
  const check = () => request.post("/api/entropy/raas-handoff", { ...form.values, now_epoch_sec: nowEpochSec() });
  return (
    <Card
      title="Fremde Antwort prüfen"
      subtitle="Was deinem Wissen nicht widerspricht, merkt sich Oxel sieben Tage als Vermutung."
      actions={isExample && <DemoMark />}
    >
      <Form
        submit="Satz für Satz prüfen"
        request={request}
        onSubmit={check}
        actions={
          <Button kind="quiet" onClick={() => form.set(example)}>
            Beispiel einsetzen
          </Button>
        }
      >
        <Grid min={180}>
          <TextField label="Gestellte Frage" required {...form.bind("query")} />
          <TextField label="Dienst" required {...form.bind("provider")} />
        </Grid>
        <TextArea label="Erhaltene Antwort" rows={5} required {...form.bind("raw_external_response")} />
      </Form>
      {request.data && <HandoffView report={request.data} />}
    </Card>
  );
}
