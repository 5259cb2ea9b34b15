import {
  Button,
  Card,
  DemoMark,
  Disclosure,
  Facts,
  Markdown,
  Notice,
  nowEpochSec,
  post,
  RequestError,
  Row,
  useRequest,
  type ButtonProps,
  type Tone,
} from "@kit";
import { useChoice, type UiWidget, type WidgetProps } from "./protocol";

interface Overlay {
  overlay_id: string;
  mcp_tool_name: string;
  target_system: string;
  proposed_command_preview: string;
  enriched_local_context_summary: string;
  safe_twin_simulation_preview: string;
  reversible_via_1click_rollback: boolean;
  approval_status: string;
  status_feedback_de: string;
  buttons: { decision: string; label_de: string; style_variant: string; voice_trigger_hint: string }[];
}

const BUTTON_KINDS: Record<string, ButtonProps["kind"]> = { emerald: "primary", rose: "danger" };
const OPEN_STATES = ["PENDING_HITL", "SIMULATED_IN_SAFE_TWIN"];
const STATE_TONES: Record<string, Tone> = { APPROVED_EXECUTED: "success", SIMULATED_IN_SAFE_TWIN: "info" };

async function decide({ overlay_id }: Overlay, decision: string) {
  const request = { action: "resolve_mcp_overlay", overlay_id, decision, now_epoch_sec: nowEpochSec() };
  return (await post<{ widgets: UiWidget<Overlay>[] }>("/api/habits/action", request)).widgets[0].items_json;
}

async function rollBack(overlay: Overlay): Promise<Overlay> {
  await post("/api/mcp/rollback", { action_id: overlay.overlay_id });
  return { ...overlay, approval_status: "ROLLED_BACK", status_feedback_de: "Die Aktion wurde rückgängig gemacht." };
}

/** Asks for leave to act. A simulation leaves the question open; an approved action can be taken back. */
export function ApprovalOverlay(props: WidgetProps<Overlay>) {
  const request = useRequest<Overlay>();
  const overlay =
    request.data?.overlay_id === props.widget.items_json.overlay_id ? request.data : props.widget.items_json;
  const buttons = OPEN_STATES.includes(overlay.approval_status) ? overlay.buttons : [];

  async function change(work: () => Promise<Overlay>) {
    const items_json = await request.run(work);
    if (items_json) props.onChange?.({ ...props.widget, items_json });
  }
  const choose = useChoice(
    props,
    buttons,
    (button) => request.waiting || change(() => decide(overlay, button.decision)),
  );

  return (
    <Card
      title={props.widget.title}
      subtitle={overlay.target_system}
      actions={<DemoMark>Vorführung: wird nur protokolliert</DemoMark>}
    >
      <p class="widget-lines">{overlay.proposed_command_preview}</p>
      <Disclosure summary="Was geprüft wurde">
        <Facts
          of={{
            Werkzeug: <code>{overlay.mcp_tool_name}</code>,
            Kontext: <Markdown text={overlay.enriched_local_context_summary} />,
            Probelauf: <Markdown text={overlay.safe_twin_simulation_preview} />,
            Umkehrbar: overlay.reversible_via_1click_rollback,
          }}
        />
      </Disclosure>
      <Notice tone={STATE_TONES[overlay.approval_status] ?? "neutral"}>
        <Markdown text={overlay.status_feedback_de} />
      </Notice>
      <Row class="widget-decisions">
        {buttons.map((button, index) => (
          <Button kind={BUTTON_KINDS[button.style_variant]} disabled={request.waiting} onClick={() => choose(index)}>
            {button.label_de}
            <small>{button.voice_trigger_hint}</small>
          </Button>
        ))}
        {overlay.approval_status === "APPROVED_EXECUTED" && overlay.reversible_via_1click_rollback && (
          <Button waiting={request.waiting} onClick={() => change(() => rollBack(overlay))}>
            Rückgängig machen
          </Button>
        )}
      </Row>
      <RequestError request={request} />
    </Card>
  );
}
