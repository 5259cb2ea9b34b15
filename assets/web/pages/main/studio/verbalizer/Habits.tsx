import {
  Badge,
  Button,
  Card,
  DemoMark,
  ExampleNote,
  Form,
  formatCount,
  Grid,
  Loaded,
  Markdown,
  nowEpochSec,
  Segmented,
  TextArea,
  TextField,
  useFields,
  type ExampleMark,
} from "@kit";
import type { HabitReport, UiWidget } from "@views/widgets/Widget";
import { useState } from "preact/hooks";
import { useChange, useWatched } from "../../changes";
import { Entries, Entry } from "../Entries";
import { LiveWidgets } from "./LiveWidgets";

interface Flow {
  label: string;
  submit: string;
  /** Request member to label; the first is required. */
  fields: Record<string, string>;
  /** The server would fill a gap from its example, which then looks like part of the request. */
  needsAll?: boolean;
  /** The member that takes a long text. */
  text?: [member: string, label: string];
}

const FLOWS: Record<string, Flow> = {
  summarize_drop: {
    label: "Zusammenfassung",
    submit: "Zusammenfassen",
    fields: { source_title: "Titel des Dokuments", source_type: "Art", user_focus_hint: "Worauf es ankommt" },
    text: ["raw_content", "Text"],
  },
  reasoning_matrix: {
    label: "Vergleich",
    submit: "Vergleichen",
    fields: { query: "Frage zu Heizung oder KI-Architektur" },
  },
  vision_gallery: {
    label: "Galerie",
    submit: "In die Galerie aufnehmen",
    fields: { title: "Titel des Bildes", media_source_label: "Herkunft", extracted_text_hint: "Was darauf steht" },
  },
  propose_mcp_overlay: {
    label: "Freigabe",
    submit: "Zur Freigabe vorlegen",
    fields: { proposed_command: "Auftrag", tool_name: "Werkzeug", target_system: "Zielsystem" },
    needsAll: true,
  },
};

const APPROVALS: Record<string, string> = {
  PENDING_HITL: "Wartet auf dich",
  APPROVED_EXECUTED: "Freigegeben",
  SIMULATED_IN_SAFE_TWIN: "Probeweise durchgespielt",
  REJECTED_BY_USER: "Abgelehnt",
};

interface HabitState {
  total_habit_invocations: number;
  ingested_summaries: { source_title: string }[];
  active_overlays: { proposed_command_preview: string; approval_status: string }[];
  visual_entity_nodes: unknown[];
}

/** What is on show. A new `id` starts its widgets afresh. */
interface Shown {
  id: number;
  text?: string;
  example?: ExampleMark;
  widgets: UiWidget[];
}

type Show = (widgets: UiWidget[], text?: string, example?: ExampleMark) => void;

function FlowForm({ action, onShow }: { action: string; onShow: Show }) {
  const { submit, fields, needsAll, text } = FLOWS[action];
  const form = useFields<Record<string, string>>({});
  const request = useChange<HabitReport>({ saveVault: action === "summarize_drop" });
  const bind = (member: string) => ({ ...form.bind(member), value: form.values[member] ?? "" });

  async function run(members: object) {
    const report = await request.post("/api/habits/action", { action, now_epoch_sec: nowEpochSec(), ...members });
    if (report) onShow(report.widgets, report.summary_markdown_de, report.example);
  }

  return (
    <Form
      submit={submit}
      request={request}
      onSubmit={() => run(form.values)}
      actions={
        <Button kind="quiet" onClick={() => run({})}>
          Beispiel zeigen
        </Button>
      }
    >
      <Grid>
        {Object.entries(fields).map(([member, label], index) => (
          <TextField label={label} required={needsAll || index === 0} {...bind(member)} />
        ))}
      </Grid>
      {text && <TextArea label={text[1]} required {...bind(text[0])} />}
    </Form>
  );
}

function History({ state, onShow }: { state: HabitState; onShow: Show }) {
  const entry = (title: string, badge: string, widget_type: string, items_json: unknown) => (
    <Entry title={title} badges={<Badge>{badge}</Badge>}>
      <Button small onClick={() => onShow([{ widget_type, title, items_json, voice_shortcuts: {} }])}>
        Öffnen
      </Button>
    </Entry>
  );
  const counts = [
    formatCount(state.total_habit_invocations, "Aufruf", "Aufrufe"),
    formatCount(state.visual_entity_nodes.length, "Bild", "Bilder"),
  ];
  return (
    <Card title="Seit dem Start" subtitle={`${counts.join(", ")} in der Galerie`}>
      <Entries empty="Noch keine Zusammenfassung und keine Freigabe.">
        {[
          ...state.ingested_summaries.map((card) =>
            entry(card.source_title, "Zusammenfassung", "context_linked_summary_card", card),
          ),
          ...state.active_overlays.map((overlay) =>
            entry(
              overlay.proposed_command_preview,
              APPROVALS[overlay.approval_status],
              "action_button_overlay",
              overlay,
            ),
          ),
        ]}
      </Entries>
    </Card>
  );
}

export function Habits() {
  const [action, setAction] = useState("summarize_drop");
  const [shown, setShown] = useState<Shown>();
  const show: Show = (widgets, text, example) =>
    setShown((before) => ({ id: (before?.id ?? 0) + 1, widgets, text, example }));
  const labels = Object.fromEntries(Object.entries(FLOWS).map(([name, flow]) => [name, flow.label]));
  return (
    <>
      <Card
        title="Gewohnheiten"
        subtitle="Vier Abläufe, die mit einer bedienbaren Karte antworten."
        actions={<DemoMark>Inhalte großteils Beispiele</DemoMark>}
      >
        <Segmented
          label="Ablauf"
          options={labels}
          value={action}
          onChange={(name) => (setAction(name), setShown(undefined))}
        />
        {Object.keys(FLOWS).map((name) => (
          <div hidden={name !== action}>
            <FlowForm action={name} onShow={show} />
          </div>
        ))}
        {shown?.text && <Markdown text={shown.text} />}
        <ExampleNote mark={shown?.example} />
        {shown && <LiveWidgets key={shown.id} widgets={shown.widgets} />}
      </Card>
      <Loaded request={useWatched<HabitState>("/api/habits/state")}>
        {(state) => <History state={state} onShow={show} />}
      </Loaded>
    </>
  );
}
