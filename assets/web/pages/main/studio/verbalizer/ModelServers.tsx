import { Badge, Button, Card, Facts, RequestError, Row, useRequest } from "@kit";
import { Entries, Entry } from "../Entries";
import { PROVIDERS, type ModelConfig, type Provider } from "./model";

interface Probe {
  ollama_reachable: boolean;
  ollama_endpoint: string;
  ollama_models: string[];
  openai_compat_reachable: boolean;
  openai_compat_endpoint: string;
  openai_compat_models: string[];
  halvo_proxy_reachable: boolean;
  halvo_proxy_endpoint: string;
  halvo_proxy_cloud_configured: boolean;
  recommended_active_route: string;
}

type Choose = (choice: Partial<ModelConfig>) => void;

function Server(props: {
  provider: Provider;
  endpoint: string;
  reachable: boolean;
  models?: string[];
  note?: string;
  onChoose: Choose;
}) {
  const { provider, reachable, models = [], onChoose } = props;
  const choices = models.length > 0 && (
    <Row>
      {models.map((model_id) => (
        <Button
          small
          kind="chip"
          title="In die Einstellungen einsetzen"
          onClick={() => onChoose({ provider, model_id })}
        >
          {model_id}
        </Button>
      ))}
    </Row>
  );
  return (
    <Entry
      title={PROVIDERS[provider]}
      badges={<Badge tone={reachable ? "success" : "neutral"}>{reachable ? "Erreichbar" : "Nicht erreichbar"}</Badge>}
      lines={[props.endpoint, reachable && props.note, choices]}
    />
  );
}

/** Which model servers answer at the saved addresses. A press on one of their models hands it to `onChoose`. */
export function ModelServers({ onChoose }: { onChoose: Choose }) {
  const request = useRequest<Probe>();
  const probe = request.data;
  return (
    <Card
      title="Server finden"
      subtitle="Klopft an den gespeicherten Adressen an. Ein Klick auf ein gefundenes Modell setzt es in die Einstellungen ein."
    >
      <Button icon="refresh" waiting={request.waiting} onClick={() => request.post("/api/llm/probe")}>
        Server suchen
      </Button>
      <RequestError request={request} />
      {probe && (
        <>
          <Entries>
            <Server
              provider="LocalOllama"
              endpoint={probe.ollama_endpoint}
              reachable={probe.ollama_reachable}
              models={probe.ollama_models}
              onChoose={onChoose}
            />
            <Server
              provider="OpenAiCompatible"
              endpoint={probe.openai_compat_endpoint}
              reachable={probe.openai_compat_reachable}
              models={probe.openai_compat_models}
              onChoose={onChoose}
            />
            <Server
              provider="HalvoGatewayProxy"
              endpoint={probe.halvo_proxy_endpoint}
              reachable={probe.halvo_proxy_reachable}
              note={
                probe.halvo_proxy_cloud_configured
                  ? "Ein Cloud-Modell ist eingerichtet."
                  : "Kein Cloud-Modell eingerichtet."
              }
              onChoose={onChoose}
            />
          </Entries>
          <Facts of={{ Empfehlung: probe.recommended_active_route }} />
        </>
      )}
    </Card>
  );
}
