import { Button, FileButton } from "@kit";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import type { QuickChip } from "../surface";
import { QuickChips } from "./QuickChips";

export interface ComposerProps {
  /** Takes the focus when this becomes true. */
  isActive: boolean;
  /** Offered behind a button. */
  chips?: QuickChip[];
  onSend(message: string): void;
  onFile(file: File): void;
  onClear?(): void;
}

export function Composer({ isActive, chips, onSend, onFile, onClear }: ComposerProps) {
  const [draft, setDraft] = useState("");
  const [showsChips, setShowsChips] = useState(false);
  const input = useRef<HTMLTextAreaElement>(null);

  useEffect(() => input.current?.focus(), [isActive]);
  useLayoutEffect(() => {
    const { style } = input.current!;
    style.height = "";
    if (draft) style.height = `${input.current!.scrollHeight}px`;
  }, [draft, isActive]);

  function send(message: string) {
    setShowsChips(false);
    onSend(message);
    input.current?.focus();
  }

  function submit(event: Event) {
    event.preventDefault();
    const message = input.current!.value.trim();
    if (message === "") return;
    setDraft("");
    send(message);
  }

  return (
    <>
      {chips && showsChips && <QuickChips chips={chips} onSend={send} />}
      <form class="composer" onSubmit={submit}>
        <textarea
          ref={input}
          rows={1}
          aria-label="Nachricht"
          placeholder="Schreib Oxel eine Nachricht …"
          value={draft}
          onInput={(event) => setDraft(event.currentTarget.value)}
          onKeyDown={(event) => event.key === "Enter" && !event.shiftKey && !event.isComposing && submit(event)}
        />
        <div class="composer-tools">
          <FileButton small kind="quiet" icon="file" title="Textdatei zusammenfassen" onFile={onFile}>
            Datei
          </FileButton>
          {chips && (
            <Button
              small
              kind="quiet"
              icon="sparkles"
              aria-expanded={showsChips}
              onClick={() => setShowsChips(!showsChips)}
            >
              Vorschläge
            </Button>
          )}
          {onClear && (
            <Button
              small
              kind="quiet"
              icon="close"
              title="Leert die Ansicht. Was Oxel sich gemerkt hat, bleibt."
              onClick={onClear}
            >
              Leeren
            </Button>
          )}
          <Button
            type="submit"
            class="composer-send"
            kind="primary"
            icon="send"
            aria-label="Senden"
            disabled={draft.trim() === ""}
          />
        </div>
      </form>
    </>
  );
}
