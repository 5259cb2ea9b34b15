import { Button, Icon, Notice, useRequest } from "@kit";
import { itemNamedBy } from "@views/widgets/Widget";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import type { EditionProfile } from "../edition";
import type { StudioTabId, Surface } from "../surface";
import type { Choosers } from "./AnswerView";
import { Composer } from "./Composer";
import { useConversation, type Exchange } from "./conversation";
import { ExchangeView } from "./ExchangeView";
import { LegalLink, QuickChips } from "./QuickChips";
import "./chat.css";

export interface ChatProps {
  hidden: boolean;
  surface: Surface;
  edition?: EditionProfile;
  openStudio(tab: StudioTabId): void;
}

function Welcome({ edition }: { edition?: EditionProfile }) {
  return (
    <div class="chat-welcome">
      <img src="/static/icon.svg" alt="" width={48} height={48} />
      <h1>Wobei kann ich dir helfen?</h1>
      <p class="muted">{edition?.display_name}</p>
      <p class="muted small">{edition?.subtitle_de}</p>
    </div>
  );
}

function NoModelNotice({ onSetUp }: { onSetUp(): void }) {
  const setUp = (
    <Button small onClick={onSetUp}>
      Modell einrichten
    </Button>
  );
  return (
    <Notice tone="neutral" title="Kein Sprachmodell erreichbar" action={setUp}>
      Rechnen, Rätsel und Wege gehen auch so; freie Gespräche nicht.
    </Notice>
  );
}

function useVault() {
  const request = useRequest();
  const save = () => void request.post("/api/vault/persist", { op: "save" });
  const retry = (
    <Button small onClick={save}>
      Erneut speichern
    </Button>
  );
  const failure = request.error && (
    <Notice
      tone="danger"
      title="Der Tresor wurde nicht gespeichert. Ein Neustart würde Neues vergessen."
      action={retry}
    >
      {request.error}
    </Notice>
  );
  return { save, failure };
}

/** Lets a file be dropped anywhere on the element that gets the `handlers`. */
function useFileDrop(onFile: (file: File) => void) {
  const [isOver, setOver] = useState(false);
  const forFiles = (handle: (event: DragEvent) => void) => (event: DragEvent) => {
    if (!event.dataTransfer?.types.includes("Files")) return;
    event.preventDefault();
    handle(event);
  };
  const handlers = {
    onDragOver: forFiles(() => setOver(true)),
    onDragLeave: forFiles(() => setOver(false)),
    onDrop: forFiles((event) => {
      setOver(false);
      for (const file of event.dataTransfer!.files) onFile(file);
    }),
  };
  return { isOver, handlers };
}

/** Only the latest answer listens, so that a stray "ja bitte" cannot approve something from long ago. */
function chooseByPhrase(latest: Exchange | undefined, choosers: Choosers, message: string): boolean {
  return (latest?.answer?.widgets ?? []).some((widget, position) => {
    const item = itemNamedBy(widget, message);
    if (item === undefined || !choosers.get(position)?.(item)) return false;
    document.querySelectorAll(".exchange:last-child .answer-widget")[position]?.scrollIntoView({ block: "nearest" });
    return true;
  });
}

export function Chat({ hidden, surface, edition, openStudio }: ChatProps) {
  const vault = useVault();
  const conversation = useConversation(vault.save);
  const drop = useFileDrop(conversation.summarize);
  const choosers = useRef<Choosers>(new Map()).current;
  const log = useRef<HTMLDivElement>(null);

  const { exchanges, ask } = conversation;
  const latest = exchanges.at(-1);
  const firstWithoutModel = exchanges.find((exchange) => exchange.answer?.turn?.llm_report.fallback_triggered);
  const chips = surface.consumer_quick_chips;

  // The new message moves to the top, so that even a long answer is read from its beginning.
  useLayoutEffect(() => log.current?.lastElementChild?.scrollIntoView({ block: "start" }), [latest?.id, hidden]);

  return (
    <main class="chat" hidden={hidden} {...drop.handlers}>
      <div class="chat-scroller">
        {!latest && (
          <div class="chat-column chat-start">
            <Welcome edition={edition} />
            <QuickChips chips={chips} onSend={ask} />
          </div>
        )}
        <div class="chat-column" role="log" aria-label="Gespräch" ref={log}>
          {exchanges.map((exchange) => (
            <ExchangeView
              key={exchange.id}
              exchange={exchange}
              conversation={conversation}
              choosers={exchange === latest ? choosers : undefined}
              showDetails={surface.show_verification_details}
            >
              <LegalLink chip={chips.find((chip) => chip.prompt_de === exchange.message)} />
              {exchange === firstWithoutModel && <NoModelNotice onSetUp={() => openStudio("verbalizer")} />}
            </ExchangeView>
          ))}
        </div>
      </div>
      <div class="chat-column chat-foot">
        {vault.failure}
        <Composer
          isActive={!hidden}
          chips={latest && chips}
          onSend={(message) => chooseByPhrase(latest, choosers, message) || ask(message)}
          onFile={conversation.summarize}
          onClear={latest && conversation.clear}
        />
      </div>
      {drop.isOver && (
        <div class="chat-drop">
          <Icon name="file" /> Textdatei zum Zusammenfassen ablegen
        </div>
      )}
    </main>
  );
}
