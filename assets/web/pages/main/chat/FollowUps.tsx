// What an answer asks of the user, and the buttons to reply with.

import {
  Badge,
  Button,
  Card,
  DemoMark,
  formatEuro,
  Grid,
  Markdown,
  Notice,
  RequestError,
  Row,
  Stack,
  useRequest,
  nowEpochSec,
} from "@kit";
import type { Answer } from "./conversation";
import type { CheckIn, Intervention, MerchantOffer, Turn } from "./turn";

export interface AnswerProps {
  answer: Answer;
  onSend(message: string): void;
  onAmend(changes: Partial<Answer>): void;
}

/** A check-in that was due is not always asked; it counts only when the answer holds its question. */
export function checkInOf({ episodic_status, ui_envelope }: Turn): CheckIn | undefined {
  const checkIn = episodic_status.proactive_check_in;
  return checkIn && ui_envelope.executive_summary.includes(checkIn.warm_question) ? checkIn : undefined;
}

function Replies({ messages, onSend }: { messages: string[]; onSend(message: string): void }) {
  return messages.map((message) => (
    <Button kind="chip" onClick={() => onSend(message)}>
      {message}
    </Button>
  ));
}

function CheckInReplies({ checkIn, answer, onSend, onAmend }: AnswerProps & { checkIn: CheckIn }) {
  const request = useRequest();
  async function snooze() {
    if (
      await request.post("/api/open-loop/resolve", {
        loop_id: checkIn.loop_id,
        action: "snooze",
        now_epoch_sec: nowEpochSec(),
      })
    )
      onAmend({ isSnoozed: true });
  }
  if (answer.isSnoozed)
    return <Notice tone="neutral">Gut, ich frage später noch einmal nach „{checkIn.title}“.</Notice>;
  return (
    <Stack gap={2}>
      <Row>
        <Replies messages={checkIn.quick_replies} onSend={onSend} />
        <Button kind="chip" waiting={request.waiting} onClick={snooze}>
          Später fragen
        </Button>
        {checkIn.example.is_example && <DemoMark>Beispiel-Haushalt</DemoMark>}
      </Row>
      <RequestError request={request} />
    </Stack>
  );
}

export function Advice(props: {
  intervention: Intervention;
  advice: Answer["advice"];
  onAmend: AnswerProps["onAmend"];
}) {
  const { intervention, advice, onAmend } = props;
  const request = useRequest<Answer["advice"]>();
  async function decide(option_id: string) {
    const advice = await request.post("/api/advisor/decision", { option_id });
    if (advice) onAmend({ advice });
  }
  return (
    <Card
      title={intervention.violated_goal_title}
      actions={intervention.example.is_example && <DemoMark>Ziel des Beispiel-Haushalts</DemoMark>}
    >
      <Grid min={190}>
        {intervention.trade_off_options.map((option) => (
          <button
            type="button"
            class="widget-tile"
            aria-pressed={option.option_id === advice?.option_id}
            disabled={request.waiting || advice !== undefined}
            onClick={() => decide(option.option_id)}
          >
            <strong>{option.label}</strong>
            <span class="muted">{option.action_directive}</span>
            {option.recommended && <Badge tone="accent">Empfohlen</Badge>}
          </button>
        ))}
      </Grid>
      {advice && (
        <Notice tone="accent">
          <Markdown text={advice.advisor_feedback} />
        </Notice>
      )}
      <RequestError request={request} />
    </Card>
  );
}

function Reservation({ offer, answer: { reservation }, onAmend }: AnswerProps & { offer: MerchantOffer }) {
  const request = useRequest<Answer["reservation"]>();
  const isReserved = reservation?.status === "EXECUTED";
  async function toggle() {
    const changed = await request.post(isReserved ? "/api/mcp/rollback" : "/api/mcp/execute", {
      action_id: reservation?.action_id,
    });
    if (changed) onAmend({ reservation: changed });
  }
  return (
    <Card
      title={`${offer.item_name} · ${formatEuro(offer.price_eur)}`}
      subtitle={`${offer.merchant_name} · ${offer.distance_m} m entfernt`}
      actions={<DemoMark>Vorführung: wird nur protokolliert</DemoMark>}
    >
      <Row>
        <Button kind={isReserved ? "plain" : "primary"} waiting={request.waiting} onClick={toggle}>
          {isReserved ? "Stornieren" : "Reservieren"}
        </Button>
        {reservation && (
          <Badge tone={isReserved ? "success" : "neutral"}>{isReserved ? "Reserviert" : "Storniert"}</Badge>
        )}
      </Row>
      <RequestError request={request} />
    </Card>
  );
}

export function FollowUps({ turn, ...props }: AnswerProps & { turn: Turn }) {
  const { advisor_intervention: intervention, geo_location_prompt: location } = turn;
  const checkIn = checkInOf(turn);
  const offer = turn.merchant_poll?.recommended_offer;
  const hasOverlay = props.answer.widgets.some((widget) => widget.widget_type === "action_button_overlay");
  return (
    <>
      {intervention.triggered && (
        <Advice intervention={intervention} advice={props.answer.advice} onAmend={props.onAmend} />
      )}
      {offer && !hasOverlay && <Reservation offer={offer} {...props} />}
      {location && (
        <Row>
          <Replies messages={[...location.quick_cities, ...location.suggested_actions]} onSend={props.onSend} />
        </Row>
      )}
      {checkIn && <CheckInReplies checkIn={checkIn} {...props} />}
    </>
  );
}
