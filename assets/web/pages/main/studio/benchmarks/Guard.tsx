import {
  Card,
  DemoMark,
  Disclosure,
  Form,
  Loaded,
  Stats,
  TextArea,
  TextField,
  useFields,
  useLoad,
  useRequest,
  Verdict,
} from "@kit";
import { RowsField } from "../RowsField";
import { Examples, Workbench } from "../Workbench";
import { constraintOfRow, ConstraintRows, type Constraint } from "./constraints";
import { GuardResult, type GuardReport } from "./GuardResult";
import { Suite } from "./Suite";

const PATH = "/api/benchmark/ifeval";

const PRESETS = {
  livebench_ifeval_combo: "Sieben Vorgaben auf einmal",
  halvo_claim_anchor_json: "Belege und JSON",
  halvo_trap_question_lock: "Fangfrage",
  livebench_two_responses_quotes: "Zwei Antworten",
};

interface GuardStatus {
  last_report: GuardReport;
  total_inspections: number;
  total_ifeval_repairs: number;
  total_trap_questions_blocked: number;
  total_claim_anchors_restored: number;
}

interface Case {
  title_de: string;
  raw_llm_draft_passed: boolean;
  oxel_guarded_passed: boolean;
}

const BLANK_FACT = { entity: "", attribute: "", value: "", claim_id: "" };
const BLANK = { prompt: "", draft: "", constraints: [] as Constraint[], facts: [] as (typeof BLANK_FACT)[] };

function Counters({ status }: { status: GuardStatus }) {
  return (
    <Stats
      of={{
        Prüfungen: status.total_inspections,
        Reparaturen: status.total_ifeval_repairs,
        "Fangfragen gestoppt": status.total_trap_questions_blocked,
        "Belege ergänzt": status.total_claim_anchors_restored,
      }}
    />
  );
}

export function Guard() {
  const status = useLoad<GuardStatus>(PATH);
  const check = useRequest<GuardReport>();
  const form = useFields(BLANK);

  async function run(body: object) {
    const report = await check.post(PATH, body);
    status.reload();
    return report;
  }

  function inspect() {
    const { constraints, ...texts } = form.values;
    run({ action: "inspect", ...texts, constraints: constraints.length > 0 ? constraints.map(constraintOfRow) : null });
  }

  async function loadPreset(preset_id: string) {
    const report = await run({ action: "load_preset", preset_id });
    if (report) form.set({ ...BLANK, prompt: report.original_prompt, draft: report.raw_draft_input });
  }

  const controls = (
    <Card
      title="Entwurf prüfen"
      subtitle="Hält die Antwort eines Sprachmodells an Vorgaben und Fakten, ohne selbst eines zu brauchen."
    >
      <Form submit="Prüfen und reparieren" request={check} onSubmit={inspect}>
        <TextArea
          label="Anweisung"
          placeholder="Beschreibe den Einkauf. Ohne Komma."
          required
          {...form.bind("prompt")}
        />
        <TextArea label="Entwurf des Modells" placeholder="Brot, Milch und Öl." required {...form.bind("draft")} />
        <Disclosure
          summary={`Eigene Vorgaben (${form.values.constraints.length}) und Fakten (${form.values.facts.length})`}
        >
          <p class="muted small">Was du hier nicht angibst, liest der Wächter aus der Anweisung.</p>
          <ConstraintRows {...form.bind("constraints")} />
          <RowsField noun="Fakt" blank={BLANK_FACT} {...form.bind("facts")}>
            {(bind) => (
              <>
                <TextField label="Wer oder was" required {...bind("entity")} />
                <TextField label="Merkmal" required {...bind("attribute")} />
                <TextField label="Wert" required {...bind("value")} />
                <TextField label="Beleg" placeholder="claim_1001" code required {...bind("claim_id")} />
              </>
            )}
          </RowsField>
        </Disclosure>
      </Form>
      <Examples of={PRESETS} onChoose={loadPreset} />
    </Card>
  );

  return (
    <>
      <Workbench controls={controls} result={check.data}>
        <Card title="Ergebnis">
          <Loaded request={status}>{({ last_report }) => <GuardResult report={check.data ?? last_report} />}</Loaded>
        </Card>
      </Workbench>
      {status.data && (
        <Card title="Seit dem Start">
          <Counters status={status.data} />
        </Card>
      )}
      <Suite<Case>
        path={PATH}
        hasPassed={(entry) => entry.oxel_guarded_passed}
        onRun={status.reload}
        columns={[
          { title: "Ohne Wächter", cell: (entry) => <Verdict ok={entry.raw_llm_draft_passed} /> },
          { title: "Mit Wächter", cell: (entry) => <Verdict ok={entry.oxel_guarded_passed} /> },
        ]}
      >
        <DemoMark>Die Entwürfe sind eingebaute Beispiele</DemoMark>
      </Suite>
    </>
  );
}
