import {
  Button,
  Card,
  Disclosure,
  Facts,
  Form,
  formatCount,
  formatNumber,
  Grid,
  Loaded,
  Notice,
  NumberField,
  RequestError,
  Select,
  Slider,
  Stack,
  Switch,
  TextField,
  useRequest,
} from "@kit";
import { useLayoutEffect } from "preact/hooks";
import { useWatched } from "../../changes";
import { KeyField, SaveOutcome, useSettings } from "../settings";
import { PROVIDERS, type ModelConfig, type Provider } from "./model";
import { ModelServers } from "./ModelServers";

const CONFIG = "/api/llm/config";

interface ModelState {
  config: ModelConfig;
  total_llm_calls: number;
  last_report: {
    model_id_used: string;
    endpoint_used: string;
    latency_ms: number;
    fallback_reason: string | null;
  } | null;
}

interface Verification {
  verified: boolean;
  provider_tested: string;
  endpoint_tested: string;
  model_used: string;
  latency_ms: number;
  sample_reply: string | null;
  error: string | null;
}

type Settings = ReturnType<typeof useSettings<ModelConfig>>;

const PROVIDER_HINTS: Record<Provider, string> = {
  Auto: "Fragt nacheinander das Gateway, Ollama und den OpenAI-kompatiblen Server.",
  LocalOllama: "Ollama muss laufen und mindestens ein Modell geladen haben.",
  OpenAiCompatible: "Ein eigener Server oder ein Dienst im Netz.",
  HalvoGatewayProxy: "Das Gateway reicht die Frage an sein Modell weiter.",
  DeterministicNative: "Oxel antwortet nur mit dem, was es berechnen oder nachschlagen kann.",
};

const ENDPOINTS = [
  ["LocalOllama", "ollama_endpoint", "Adresse von Ollama"],
  ["OpenAiCompatible", "openai_compat_endpoint", "Adresse des Servers"],
  ["HalvoGatewayProxy", "halvo_proxy_endpoint", "Adresse des Gateways"],
] as const;

/** Without a model the built-in synthesizer answers: no server failed, but the user must learn that no model spoke. */
function VerificationOutcome({ test }: { test: Verification }) {
  if (test.provider_tested.includes("DeterministicNative")) {
    return (
      <Notice tone="warning" title="So antwortet kein Sprachmodell">
        Oxel bleibt bei dem, was es berechnen oder nachschlagen kann.
      </Notice>
    );
  }
  if (!test.verified) {
    return (
      <Notice tone="danger" title={`Keine Antwort von ${test.endpoint_tested}`}>
        {test.error}
      </Notice>
    );
  }
  return (
    <Notice tone="success" title={`${test.model_used} antwortet in ${formatNumber(test.latency_ms)} ms`}>
      {test.sample_reply}
    </Notice>
  );
}

function Connection({ settings, hasKey }: { settings: Settings; hasKey: boolean }) {
  const { provider } = settings.values;
  // The gateway falls back on the server that it was to ask.
  const isAsked = (server: Provider) => provider === server || provider === "Auto" || provider === "HalvoGatewayProxy";
  return (
    <>
      <TextField label="Modell" code required {...settings.bind("model_id")} />
      {ENDPOINTS.filter(([server]) => isAsked(server)).map(([, name, label]) => (
        <TextField key={name} label={label} code required {...settings.bind(name)} />
      ))}
      {isAsked("OpenAiCompatible") && <KeyField isSaved={hasKey} {...settings.bind("api_key")} />}
    </>
  );
}

function FineTuning({ settings, hasKey }: { settings: Settings; hasKey: boolean }) {
  return (
    <Disclosure summary="Feinheiten und Datenschutz">
      <Grid min={200}>
        <Slider label="Temperatur" min={0} max={1.5} step={0.05} {...settings.bind("temperature")} />
        <NumberField
          label="Zeitlimit"
          unit="ms"
          integer
          grouped
          min={200}
          max={60000}
          {...settings.bind("timeout_ms")}
        />
      </Grid>
      <Switch
        label="Persönliches schwärzen"
        hint="E-Mail-Adressen, IBANs und Tokens, bevor eine Frage an einen fremden Rechner geht."
        {...settings.bind("scrub_pii_before_remote")}
      />
      <Switch
        label="Firmensachen lokal halten"
        hint="Bei streng getrennten Sphären nie an einen fremden OpenAI-kompatiblen Server."
        {...settings.bind("enforce_local_in_strict_company_mode")}
      />
      {hasKey && (
        <Button small kind="danger" onClick={() => settings.request.post(CONFIG, { api_key: "" })}>
          API-Schlüssel entfernen
        </Button>
      )}
    </Disclosure>
  );
}

function LastCall({ state: { last_report: call, total_llm_calls } }: { state: ModelState }) {
  if (!call) return null;
  return (
    <Card
      title="Letzte Antwort im Chat"
      subtitle={`${formatCount(total_llm_calls, "Anfrage", "Anfragen")} seit dem Start`}
    >
      <Facts
        of={{
          Modell: call.model_id_used,
          Adresse: <code>{call.endpoint_used}</code>,
          Dauer: `${formatNumber(call.latency_ms)} ms`,
          "Ohne Modell, weil": call.fallback_reason,
        }}
      />
    </Card>
  );
}

function ModelForm({ state }: { state: ModelState }) {
  const settings = useSettings(CONFIG, state.config);
  const test = useRequest<Verification>();
  const { provider } = settings.values;
  const parts = { settings, hasKey: state.config.api_key !== "" };
  // A result says nothing about other settings than those it was run with.
  useLayoutEffect(() => test.set(undefined), [JSON.stringify(settings.values)]);

  const verify = (
    <Button waiting={test.waiting} onClick={() => test.post("/api/llm/verify", settings.edits)}>
      Testen, ohne zu speichern
    </Button>
  );
  return (
    <Grid min={400}>
      <Card title="Sprachmodell" subtitle="Es formuliert freie Antworten. Gerechnet wird immer ohne Modell.">
        <Form submit="Speichern" request={settings.request} onSubmit={settings.save} actions={verify}>
          <Select label="Anbieter" options={PROVIDERS} hint={PROVIDER_HINTS[provider]} {...settings.bind("provider")} />
          {provider !== "DeterministicNative" && <Connection {...parts} />}
          <FineTuning {...parts} />
        </Form>
        <SaveOutcome reply={settings.request.data} />
        <RequestError request={test} />
        {test.data && <VerificationOutcome test={test.data} />}
      </Card>
      <Stack>
        <ModelServers onChoose={settings.set} />
        <LastCall state={state} />
      </Stack>
    </Grid>
  );
}

export function ModelSettings() {
  return <Loaded request={useWatched<ModelState>(CONFIG)}>{(state) => <ModelForm state={state} />}</Loaded>;
}
