import { Card, CodeBlock, Disclosure, Form, Markdown, nowEpochSec, TextArea, useFields, useRequest } from "@kit";
import { HandoffView, type HandoffReport } from "../Handoff";
import type { WidgetProps } from "./protocol";

export interface Offer {
  query: string;
  target_expert_provider: string;
  estimated_cost_cents: number;
  privacy_scrubbed_preview: string;
  explanation_de: string;
}

/** Oxel never contacts the service: the user takes the scrubbed question there and brings the answer back. */
export function HandoffOffer({ widget, onChange }: WidgetProps<Offer>) {
  const offer = widget.items_json;
  const form = useFields({ raw_external_response: "" });
  const request = useRequest<HandoffReport>();

  async function check() {
    const origin = { query: offer.query, provider: offer.target_expert_provider, now_epoch_sec: nowEpochSec() };
    if (await request.post("/api/entropy/raas-handoff", { ...origin, ...form.values })) onChange?.(widget);
  }

  return (
    <Disclosure summary="Extern nachfragen">
      <Card title={widget.title} subtitle={`${offer.target_expert_provider} · etwa ${offer.estimated_cost_cents} Cent`}>
        <Markdown text={offer.explanation_de} />
        <CodeBlock wrap label="Deine Frage, bereinigt" text={offer.privacy_scrubbed_preview} />
        <Form submit="Antwort prüfen" request={request} onSubmit={check}>
          <TextArea
            label="Antwort des Dienstes"
            hint="Oxel sendet selbst nichts. Stelle die Frage dort und füge die Antwort hier ein."
            required
            {...form.bind("raw_external_response")}
          />
        </Form>
        {request.data && <HandoffView report={request.data} />}
      </Card>
    </Disclosure>
  );
}
