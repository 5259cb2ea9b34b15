import type { ComponentChildren } from "preact";
import { useId, useLayoutEffect, useRef, useState } from "preact/hooks";
import { Button, type ButtonProps } from "./Button";
import { Row } from "./layout";

/** Modal for as long as it is rendered. Escape and its close button call `onClose`. */
export function Dialog(props: { title: string; onClose(): void; children: ComponentChildren }) {
  const dialog = useRef<HTMLDialogElement>(null);
  const titleId = useId();
  useLayoutEffect(() => {
    const opener = document.activeElement as HTMLElement | null;
    dialog.current?.showModal();
    return () => queueMicrotask(() => opener?.focus());
  }, []);
  return (
    <dialog ref={dialog} class="dialog" aria-labelledby={titleId} onClose={props.onClose}>
      <header>
        <h2 id={titleId}>{props.title}</h2>
        <Button kind="quiet" small icon="close" aria-label="Schließen" onClick={props.onClose} />
      </header>
      {props.children}
    </dialog>
  );
}

/** A button for what cannot be undone: it asks `question` first. */
export function ConfirmButton(props: ButtonProps & { question: string; confirm: string; onConfirm(): void }) {
  const { question, confirm, onConfirm, ...button } = props;
  const [isAsking, setAsking] = useState(false);
  const close = () => setAsking(false);
  return (
    <>
      <Button kind="danger" {...button} onClick={() => setAsking(true)} />
      {isAsking && (
        <Dialog title="Bitte bestätigen" onClose={close}>
          <p>{question}</p>
          <Row end>
            <Button onClick={close}>Abbrechen</Button>
            <Button kind="danger" onClick={() => (close(), onConfirm())}>
              {confirm}
            </Button>
          </Row>
        </Dialog>
      )}
    </>
  );
}
