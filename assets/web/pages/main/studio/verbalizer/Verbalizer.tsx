import {
  Button,
  Card,
  DemoMark,
  Disclosure,
  Form,
  formatNumber,
  Grid,
  Loaded,
  Markdown,
  RequestError,
  Segmented,
  Select,
  Stats,
  Table,
  useFields,
  Verdict,
} from "@kit";
import { useChange, useWatched } from "../../changes";
import { word } from "../../chat/VerificationDetails";
import { selection, TONES } from "../../HeaderTools";
import type { SurfaceProps } from "../../surface";
import { Verbalization, type VerbalizerReport } from "./Verbalization";

const INSPECT = "/api/verbalizer/inspect";

const PRESETS = {
  halvo_claims_tone_comparison: "Zwei Fakten aus dem Haushalt",
  corrupted_slm_self_healing: "Ein Modell verfälscht das Ergebnis",
  math_socratic_mentor: "Eine quadratische Gleichung",
};

interface Tally {
  bucket_key: string;
  total_turns: number;
  self_healing_interventions: number;
  intervention_rate_pct: number;
}

interface VerbalizerState {
  total_verbalizations: number;
  total_self_healing_interventions: number;
  self_healing_telemetry: {
    by_model_id: Record<string, Tally>;
    by_tone_register: Record<string, Tally>;
    total_open_loops_throttled: number;
    total_streaming_first_third_intercepts: number;
  };
}

interface Suite {
  total_cases: number;
  passed_cases: number;
  cases: { title_de: string; passed: boolean; verification_note_de: string; final_output_preview: string }[];
}

function Presets() {
  const form = useFields({ preset_id: "halvo_claims_tone_comparison", tone: "Auto" });
  const request = useChange<VerbalizerReport>();
  return (
    <Card
      title="Wortlaut prüfen"
      subtitle="Der Verbalizer hält jeden Entwurf gegen die Fakten und berichtigt, was abweicht."
      actions={<DemoMark />}
    >
      <Form
        submit="Formulieren"
        request={request}
        onSubmit={() => request.post(INSPECT, { action: "inspect_preset", ...form.values })}
      >
        <Grid>
          <Select<string> label="Beispiel" options={PRESETS} {...form.bind("preset_id")} />
          <Select<string> label="Tonlage" options={TONES} {...form.bind("tone")} />
        </Grid>
      </Form>
      {request.data && <Verbalization report={request.data} />}
    </Card>
  );
}

/** The same choice as the header's picker, with a sample of how it sounds. */
function ToneOverride({ surface, change }: SurfaceProps) {
  const request = useChange<VerbalizerReport>();
  const tone = selection(surface.active_tone_selection);
  const sample = [request.data?.tone_register_used, "Auto"].includes(tone) && request.data;
  async function force(tone: string) {
    if (await request.post(INSPECT, { action: "set_tone_override", tone })) change({ active_tone_selection: tone });
  }
  return (
    <Card
      title="Ton aller Antworten"
      subtitle="Bei „Auto“ wählt Oxel ihn je nach Frage."
      actions={sample && <DemoMark>Kostprobe aus dem Beispiel-Haushalt</DemoMark>}
    >
      <Segmented<string> label="Fester Ton" options={TONES} value={tone} onChange={force} />
      <RequestError request={request} />
      {sample && <Markdown text={sample.final_verbalized_markdown} />}
    </Card>
  );
}

function CaseSummary({ title_de, verification_note_de, final_output_preview }: Suite["cases"][0]) {
  return (
    <>
      <Markdown inline text={title_de} />
      <Disclosure summary="Was geprüft wird">
        <Markdown text={verification_note_de} />
        <Markdown text={final_output_preview} />
      </Disclosure>
    </>
  );
}

function SelfCheck() {
  const request = useChange<Suite>();
  const suite = request.data;
  const score = suite && `${suite.passed_cases} von ${suite.total_cases} bestanden`;
  return (
    <Card
      title="Selbsttest"
      subtitle="Eingebaute Fälle für Tonlagen, Berichtigung und offene Themen."
      actions={suite && <Verdict ok={suite.passed_cases === suite.total_cases} yes={score} no={score} />}
    >
      <Button waiting={request.waiting} onClick={() => request.post(INSPECT, { action: "run_suite" })}>
        Selbsttest starten
      </Button>
      <RequestError request={request} />
      {suite && (
        <Table
          label="Fälle des Selbsttests"
          rows={suite.cases}
          columns={[
            { title: "Fall", cell: (each) => <CaseSummary {...each} /> },
            { title: "Ergebnis", numeric: true, cell: (each) => <Verdict ok={each.passed} /> },
          ]}
        />
      )}
    </Card>
  );
}

function Tallies({ by, tallies }: { by: string; tallies: Record<string, Tally> }) {
  return (
    <div>
      <Table
        label={`Berichtigungen je ${by}`}
        rows={Object.values(tallies)}
        columns={[
          { title: by, cell: (tally) => word(tally.bucket_key) },
          { title: "Antworten", numeric: true, cell: (tally) => tally.total_turns },
          {
            title: "Berichtigt",
            numeric: true,
            cell: (tally) => `${tally.self_healing_interventions} (${formatNumber(tally.intervention_rate_pct, 0)} %)`,
          },
        ]}
      />
    </div>
  );
}

function Telemetry({ state }: { state: VerbalizerState }) {
  const telemetry = state.self_healing_telemetry;
  return (
    <Card title="Berichtigungen" subtitle="Seit dem Start; Beispiele und Selbsttests zählen mit.">
      <Stats
        of={{
          Antworten: state.total_verbalizations,
          Berichtigt: state.total_self_healing_interventions,
          "Früh abgefangen": telemetry.total_streaming_first_third_intercepts,
          "Nachfragen gespart": telemetry.total_open_loops_throttled,
        }}
      />
      <Grid min={340}>
        <Tallies by="Modell" tallies={telemetry.by_model_id} />
        <Tallies by="Ton" tallies={telemetry.by_tone_register} />
      </Grid>
    </Card>
  );
}

export function Verbalizer(props: SurfaceProps) {
  return (
    <>
      <Presets />
      <ToneOverride {...props} />
      <SelfCheck />
      <Loaded request={useWatched<VerbalizerState>(INSPECT)}>{(state) => <Telemetry state={state} />}</Loaded>
    </>
  );
}
