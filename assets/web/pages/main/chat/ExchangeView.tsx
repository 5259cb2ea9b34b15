import { Button, Contained, Icon, Notice } from "@kit";
import type { ComponentChildren } from "preact";
import { AnswerView, type Choosers } from "./AnswerView";
import type { Conversation, Exchange } from "./conversation";

export interface ExchangeProps {
  exchange: Exchange;
  conversation: Conversation;
  /** Only for the latest exchange. */
  choosers?: Choosers;
  showDetails: boolean;
  /** Shown below the answer. */
  children: ComponentChildren;
}

function Thinking() {
  return (
    <p class="thinking" role="status" aria-label="Oxel denkt nach">
      <span />
      <span />
      <span />
    </p>
  );
}

/** A message and what came of it. */
export function ExchangeView({ exchange, conversation, ...shown }: ExchangeProps) {
  const { id, message, isFile, answer, error } = exchange;
  const retry = !isFile && (
    <Button small icon="refresh" onClick={() => conversation.retry(exchange)}>
      Erneut senden
    </Button>
  );
  return (
    <div class="exchange">
      <p class="exchange-message">
        <span class="visually-hidden">Du: </span>
        {isFile && <Icon name="file" />}
        {message}
      </p>
      {!answer && !error && <Thinking />}
      {error && (
        <Notice tone="danger" action={retry}>
          {error}
        </Notice>
      )}
      {answer && (
        <Contained>
          <AnswerView
            answer={answer}
            onSend={conversation.ask}
            onAmend={(changes) => conversation.amend(id, changes)}
            {...shown}
          />
        </Contained>
      )}
    </div>
  );
}
