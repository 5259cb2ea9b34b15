import { Badge, Card, CopyButton, Disclosure, Markdown, Notice, Row } from "@kit";
import type { Orientation } from "@views/Route";
import { RelatedItems } from "@views/widgets/Readings";
import { Widget, type Choose } from "@views/widgets/Widget";
import type { ComponentChildren } from "preact";
import type { Answer } from "./conversation";
import { enginePicture, isToldByPicture } from "./enginePicture";
import { EvidenceBadge } from "./EvidenceBadge";
import { checkInOf, FollowUps, type AnswerProps } from "./FollowUps";
import { VerificationDetails } from "./VerificationDetails";

/** How to choose an item of each of an answer's widgets, by the widget's position. */
export type Choosers = Map<number, Choose | null>;

/** A route comes as one long paragraph, and again as widgets that set the same words out step by step. */
function withoutRouteProse({ text, widgets }: Answer): string {
  const card = widgets.find((widget) => widget.widget_type === "orientation_chip")?.items_json as
    Orientation | undefined;
  return card ? text.replace(card.prose_instruction, "") : text;
}

/** The first paragraph and the rest; a block of code is never torn apart. */
function splitOpening(text: string): [string, string] {
  const [opening, ...rest] = text.split("\n\n");
  return opening.includes("```") ? [text, ""] : [opening, rest.join("\n\n")];
}

/** An engine's picture stands right behind the answer's first paragraph. Worked maths shows German decimals. */
function Explanation({ answer }: { answer: Answer }) {
  const { turn } = answer;
  const text = withoutRouteProse(answer);
  const german = !!turn?.demonstrator_report?.math_report;
  const picture = turn && enginePicture(turn);
  if (!picture) return <Markdown german={german} text={text} />;
  const [opening, rest] = splitOpening(text);
  const remainder = <Markdown german={german} text={rest} />;
  const isFolded = isToldByPicture(turn) && !checkInOf(turn);
  return (
    <>
      <Markdown german={german} text={opening} />
      <Card>{picture}</Card>
      {rest && (isFolded ? <Disclosure summary="Ausführliche Erklärung">{remainder}</Disclosure> : remainder)}
    </>
  );
}

function Widgets({ answer: { widgets }, onSend, onAmend, choosers }: AnswerProps & { choosers?: Choosers }) {
  return widgets.map((widget, position) => (
    <div class="answer-widget">
      <Widget
        widget={widget}
        onSend={onSend}
        onChange={(changed) => onAmend({ widgets: widgets.with(position, changed) })}
        chooser={choosers && ((choose) => void choosers.set(position, choose))}
      />
    </div>
  ));
}

export function AnswerView(
  props: AnswerProps & { choosers?: Choosers; showDetails: boolean; children: ComponentChildren },
) {
  const { text, turn } = props.answer;
  const staleness = turn?.local_cache_resolution.soft_expiry_notice;
  const newLoop = turn?.episodic_status.newly_created_loop;
  return (
    <article class="answer" aria-label="Oxel">
      <Explanation answer={props.answer} />
      {staleness && <Notice tone="warning">{staleness}</Notice>}
      {turn && <FollowUps {...props} turn={turn} />}
      <Widgets {...props} />
      {/* Without a topic the router has only stock items, which have nothing to do with the answer. */}
      {turn?.kaac_discovery && <RelatedItems panels={turn.entropy_routing} />}
      {props.showDetails && turn && <VerificationDetails turn={turn} />}
      <Row class="answer-foot">
        <CopyButton iconOnly label="Antwort kopieren" text={text} />
        {turn?.ui_envelope.evidence_anchors.map((reference) => (
          <EvidenceBadge reference={reference} />
        ))}
        {turn?.reverse_validation.auto_repaired && (
          <Badge tone="info" title={turn.reverse_validation.audit_note}>
            An deine Regeln angepasst
          </Badge>
        )}
        {newLoop && <Badge title={newLoop.title}>Oxel fragt später nach</Badge>}
      </Row>
      {props.children}
    </article>
  );
}
