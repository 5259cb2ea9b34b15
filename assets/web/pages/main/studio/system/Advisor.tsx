import sampleGoals from "@assets/advisor/north_star_goals.json";
import sampleLoops from "@assets/advisor/open_loops.json";
import {
  Badge,
  Button,
  Card,
  DemoMark,
  Form,
  formatPercent,
  Loaded,
  Markdown,
  Notice,
  nowEpochSec,
  RequestError,
  Stats,
  TextField,
  useFields,
  type Tone,
} from "@kit";
import { useState } from "preact/hooks";
import { useChange, useWatched, VAULT } from "../../changes";
import type { Answer } from "../../chat/conversation";
import { Advice } from "../../chat/FollowUps";
import type { Intervention } from "../../chat/turn";
import { Entries, Entry } from "../Entries";

interface OpenLoop {
  loop_id: string;
  title: string;
  context_summary: string;
  state: string;
  resolution_note: string | null;
}

interface AdvisorState {
  open_loops: OpenLoop[];
  north_star_goals: { goal_id: string; title: string; commitment_statement: string; priority_weight: number }[];
  relationship_cadence: {
    maturity_stage: string;
    meaningful_turns_count: number;
    shared_milestones_count: number;
    trust_and_familiarity_score: number;
  };
  interventions_triggered_count: number;
  interventions_accepted_count: number;
}

const LOOP_STATES: Record<string, [Tone, string]> = {
  ACTIVE_WAITING: ["neutral", "Wartet"],
  READY_FOR_FOLLOW_UP: ["accent", "Nachfrage fällig"],
  SNOOZED: ["info", "Verschoben"],
  RESOLVED_POSITIVE: ["success", "Gut ausgegangen"],
  RESOLVED_NEUTRAL: ["neutral", "Abgeschlossen"],
};

const STAGES: Record<string, string> = {
  STAGE1_POLITE_ONBOARDING: "Kennenlernen",
  STAGE2_TRUSTED_COLLABORATOR: "Eingespielt",
  STAGE3_CLOSE_CONFIDANT_AND_ADVISOR: "Vertraut",
};

const SAMPLE_IDS = new Set([...sampleLoops.map((loop) => loop.loop_id), ...sampleGoals.map((goal) => goal.goal_id)]);
const sampleMark = (id: string) => SAMPLE_IDS.has(id) && <DemoMark>Beispiel-Haushalt</DemoMark>;

function OpenLoops({ loops }: { loops: OpenLoop[] }) {
  const [note, setNote] = useState("");
  const request = useChange<{ updated_loop: OpenLoop | null }>({ saveVault: true });
  const updated = request.data?.updated_loop;
  const isOpen = (loop: OpenLoop) => !loop.state.startsWith("RESOLVED");

  async function resolve({ loop_id }: OpenLoop, action: string) {
    const reply = await request.post("/api/open-loop/resolve", {
      loop_id,
      action,
      note: note.trim() || undefined,
      now_epoch_sec: nowEpochSec(),
    });
    if (reply && action !== "snooze") setNote("");
  }

  return (
    <Card title="Offene Themen" subtitle="Wonach Oxel sich später von selbst erkundigt.">
      <Entries empty="Gerade ist nichts offen.">
        {loops.map((loop) => {
          const [tone, label] = LOOP_STATES[loop.state];
          return (
            <Entry
              key={loop.loop_id}
              title={loop.title}
              badges={[<Badge tone={tone}>{label}</Badge>, sampleMark(loop.loop_id)]}
              lines={[loop.context_summary, loop.resolution_note && `Notiz: ${loop.resolution_note}`]}
            >
              {isOpen(loop) && (
                <>
                  <Button small onClick={() => resolve(loop, "resolve_positive")}>
                    Ging gut aus
                  </Button>
                  <Button small onClick={() => resolve(loop, "resolve_neutral")}>
                    Abschließen
                  </Button>
                  <Button small onClick={() => resolve(loop, "snooze")}>
                    Später fragen
                  </Button>
                </>
              )}
            </Entry>
          );
        })}
      </Entries>
      {updated && isOpen(updated) && <Notice tone="success">Die Nachfrage zu „{updated.title}“ ist verschoben.</Notice>}
      {loops.some(isOpen) && (
        <TextField
          label="Notiz"
          hint="Kommt zu dem Thema, das du als Nächstes abschließt."
          value={note}
          onChange={setNote}
        />
      )}
      <RequestError request={request} />
    </Card>
  );
}

function PlanCheck() {
  const form = useFields({ query: "" });
  const turn = useChange<{ advisor_intervention: Intervention & { honest_advisor_prompt: string } }>({
    saveVault: true,
  });
  const vault = useChange();
  const [advice, setAdvice] = useState<Answer["advice"]>();
  const objection = turn.data?.advisor_intervention;

  function check() {
    setAdvice(undefined);
    turn.post("/api/interact", { ...form.values, now_epoch_sec: nowEpochSec() });
  }
  function keep(changes: Partial<Answer>) {
    setAdvice(changes.advice);
    vault.post(VAULT, { op: "save" });
  }

  return (
    <>
      <Form submit="An den Zielen messen" request={turn} onSubmit={check}>
        <TextField
          label="Dein Vorhaben"
          required
          placeholder="Ich will am Samstag einen Kundentermin einplanen"
          hint="Zählt wie eine Nachricht im Chat."
          {...form.bind("query")}
        />
      </Form>
      {objection?.triggered === false && <Notice tone="success">Das steht keinem Ziel im Weg.</Notice>}
      {objection?.triggered && (
        <>
          <Markdown text={objection.honest_advisor_prompt} />
          <Advice intervention={objection} advice={advice} onAmend={keep} />
        </>
      )}
      <RequestError request={vault} />
    </>
  );
}

function Goals({ state }: { state: AdvisorState }) {
  const cadence = state.relationship_cadence;
  return (
    <Card
      title="Ziele"
      subtitle="Oxel widerspricht, wenn ein Vorhaben einem davon im Weg steht."
      actions={<DemoMark>Beginnt mit Beispielwerten</DemoMark>}
    >
      <Stats
        of={{
          Verhältnis: STAGES[cadence.maturity_stage],
          Vertrautheit: formatPercent(cadence.trust_and_familiarity_score, 0),
          Gespräche: cadence.meaningful_turns_count,
          Meilensteine: cadence.shared_milestones_count,
          Einwände: state.interventions_triggered_count,
          "Rat angenommen": state.interventions_accepted_count,
        }}
      />
      <Entries empty="Keine Ziele.">
        {state.north_star_goals.map((goal) => (
          <Entry
            title={goal.title}
            badges={[<Badge>Gewicht {formatPercent(goal.priority_weight, 0)}</Badge>, sampleMark(goal.goal_id)]}
            lines={[goal.commitment_statement]}
          />
        ))}
      </Entries>
      <PlanCheck />
    </Card>
  );
}

export function Advisor() {
  return (
    <Loaded request={useWatched<AdvisorState>("/api/friend-advisor-state")}>
      {(state) => (
        <>
          <OpenLoops loops={state.open_loops} />
          <Goals state={state} />
        </>
      )}
    </Loaded>
  );
}
