import {
  Card,
  Facts,
  Form,
  formatNumber,
  Grid,
  Markdown,
  post,
  Select,
  TextField,
  useFields,
  useLoad,
  useRequest,
} from "@kit";
import { reloadWatched } from "../../changes";

interface Completion {
  choices: { message: { content: string } }[];
  usage: { total_tokens: number };
  oxel_sovereign: { answering_container: string; provenance_source: string; latency_ms: number };
}

function Reply({ completion: { choices, usage, oxel_sovereign: origin } }: { completion: Completion }) {
  return (
    <>
      <Markdown text={choices[0].message.content} />
      <Facts
        of={{
          Quelle: `${origin.answering_container} · ${origin.provenance_source}`,
          Aufwand: `${formatNumber(usage.total_tokens)} Token, ${formatNumber(origin.latency_ms)} ms`,
        }}
      />
    </>
  );
}

export function TrialCall() {
  const models = useLoad<{ data: { id: string }[] }>("/v1/models").data?.data.map((model) => model.id) ?? [];
  const form = useFields({ token: "", model: "", content: "" });
  const request = useRequest<Completion>();
  const { token, content } = form.values;
  const model = form.values.model || models[0];

  /** The key goes in the body, which unlike a header can carry whatever was pasted. */
  function ask() {
    const body = { model, api_key: token.trim(), messages: [{ role: "user", content }] };
    request.run(() => post<Completion>("/v1/chat/completions", body).finally(reloadWatched));
  }

  return (
    <Card title="Probeanfrage" subtitle="Fragt Oxel so, wie ein anderes Programm es täte.">
      <Form submit="Anfrage senden" request={request} onSubmit={ask}>
        <Grid>
          <TextField label="Schlüssel" type="password" required placeholder="sk-oxel-…" {...form.bind("token")} />
          <Select
            label="Modellname"
            options={Object.fromEntries(models.map((id) => [id, id]))}
            {...form.bind("model")}
            value={model}
          />
        </Grid>
        <TextField label="Nachricht" required placeholder="Löse 2*(x + 3) + 4*x = 30" {...form.bind("content")} />
      </Form>
      {request.data && !request.error && <Reply completion={request.data} />}
    </Card>
  );
}
