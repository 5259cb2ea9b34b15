import {
  Badge,
  Button,
  Card,
  Facts,
  Form,
  formatCount,
  Grid,
  inGermanWords,
  Loaded,
  Notice,
  RequestError,
  Switch,
  TextField,
  useRequest,
} from "@kit";
import { useWatched } from "../../changes";
import { KeyField, SaveOutcome, useSettings } from "../settings";

const CONFIG = "/api/gateway/config";

const SOURCES: Record<string, string> = {
  DefaultLocal: "Die Voreinstellung.",
  Vault: "Aus dem Tresor.",
  ENV: "Aus einer Umgebungsvariablen; sie gilt nach einem Neustart wieder.",
  CLI: "Beim Start angegeben.",
};

interface GatewayConfig {
  gateway_url: string;
  fallback_url: string;
  api_key: string;
  auto_sync_llm_proxy: boolean;
  config_source: string;
}

interface Probe {
  reachable: boolean;
  configured_gateway_url: string;
  active_endpoint_used: string;
  tcp_connected: boolean;
  http_status_code: number;
  latency_ms: number;
  status_message: string;
}

function ProbeOutcome({ probe }: { probe: Probe }) {
  return (
    <>
      <Notice tone={probe.reachable ? "success" : "warning"}>{inGermanWords(probe.status_message)}</Notice>
      <Facts
        of={{
          Adresse: <code>{probe.reachable ? probe.active_endpoint_used : probe.configured_gateway_url}</code>,
          Verbunden: probe.tcp_connected,
          "HTTP-Status": probe.http_status_code || null,
          Dauer: `${probe.latency_ms} ms`,
        }}
      />
    </>
  );
}

function GatewayForm({ config }: { config: GatewayConfig }) {
  const settings = useSettings(CONFIG, config);
  const probe = useRequest<Probe>();

  /** The server probes only what it has saved. */
  async function saveAndProbe() {
    probe.set(undefined);
    if (Object.values(settings.edits).some((edit) => edit !== undefined)) await settings.save();
    probe.post("/api/gateway/probe");
  }
  const check = (
    <Button waiting={probe.waiting} onClick={saveAndProbe}>
      Übernehmen und prüfen
    </Button>
  );

  return (
    <>
      <Form
        submit="Übernehmen"
        request={settings.request}
        onSubmit={() => (probe.set(undefined), settings.save())}
        actions={check}
      >
        <Grid min={280}>
          <TextField
            label="Adresse"
            code
            required
            hint={SOURCES[config.config_source]}
            {...settings.bind("gateway_url")}
          />
          <TextField
            label="Ersatzadresse"
            code
            hint="Folgt einer neuen Adresse, wenn du sie nicht mit änderst."
            {...settings.bind("fallback_url")}
          />
          <KeyField isSaved={config.api_key !== ""} {...settings.bind("api_key")} />
        </Grid>
        <Switch label="Eine neue Adresse auch für Sprachmodelle verwenden" {...settings.bind("auto_sync_llm_proxy")} />
      </Form>
      <SaveOutcome reply={settings.request.data} />
      <RequestError request={probe} />
      {probe.data && <ProbeOutcome probe={probe.data} />}
    </>
  );
}

export function GatewaySettings() {
  const request = useWatched<{ config: GatewayConfig; total_gateway_syncs: number }>(CONFIG);
  return (
    <Card
      title="Halvo-Gateway"
      subtitle="Was der Cache nicht weiß, fragt Oxel dort nach. Deine Frage geht dabei im Wortlaut an das Gateway."
      actions={request.data && <Badge>{formatCount(request.data.total_gateway_syncs, "Abruf", "Abrufe")}</Badge>}
    >
      <Loaded request={request}>{({ config }) => <GatewayForm config={config} />}</Loaded>
    </Card>
  );
}
