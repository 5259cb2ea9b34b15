import type { ButtonHTMLAttributes, ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { classes } from "./format";
import { Icon, type IconName } from "./Icon";
import "./button.css";

export interface ButtonProps extends Omit<ButtonHTMLAttributes<HTMLButtonElement>, "class" | "icon"> {
  kind?: "plain" | "primary" | "quiet" | "danger" | "chip";
  small?: boolean;
  icon?: IconName;
  /** Shows a spinner and ignores presses, but keeps the focus. */
  waiting?: boolean;
  class?: string;
}

/** One without text needs an `aria-label`. */
export function Button({
  kind = "plain",
  small,
  icon,
  waiting,
  children,
  onClick,
  class: extra,
  ...rest
}: ButtonProps) {
  return (
    <button
      type="button"
      {...rest}
      class={classes("button", `button-${kind}`, small && "button-small", !children && "button-icon", extra)}
      aria-busy={waiting}
      onClick={waiting ? (event) => event.preventDefault() : onClick}
    >
      {waiting ? <span class="spinner" /> : icon && <Icon name={icon} />}
      {children}
    </button>
  );
}

/** With `iconOnly` the label is only read out and shown as a tooltip. */
export function CopyButton(props: { text: string; label?: string; iconOnly?: boolean }) {
  const [outcome, setOutcome] = useState<"Kopiert" | "Kopieren nicht möglich">();
  useEffect(() => {
    const timer = setTimeout(() => setOutcome(undefined), 2000);
    return () => clearTimeout(timer);
  }, [outcome]);

  async function copy() {
    try {
      await navigator.clipboard.writeText(props.text);
      setOutcome("Kopiert");
    } catch {
      setOutcome("Kopieren nicht möglich");
    }
  }

  const label = outcome ?? props.label ?? "Kopieren";
  const icon = outcome === undefined ? "copy" : outcome === "Kopiert" ? "check" : "alert";
  return (
    <Button small kind={props.iconOnly ? "quiet" : "plain"} icon={icon} aria-label={label} title={label} onClick={copy}>
      {!props.iconOnly && label}
    </Button>
  );
}

/** Hands `text` to the user as a file. */
export function DownloadButton(props: { text: string; fileName: string; children: ComponentChildren }) {
  function download() {
    const href = URL.createObjectURL(new Blob([props.text]));
    Object.assign(document.createElement("a"), { href, download: props.fileName }).click();
    URL.revokeObjectURL(href);
  }
  return (
    <Button small icon="download" onClick={download}>
      {props.children}
    </Button>
  );
}

/** Lets the user choose one file. */
export function FileButton({ accept, onFile, ...rest }: ButtonProps & { accept?: string; onFile(file: File): void }) {
  const input = useRef<HTMLInputElement>(null);
  function take(chooser: HTMLInputElement) {
    const file = chooser.files?.[0];
    if (file) onFile(file);
    chooser.value = "";
  }
  return (
    <>
      <Button icon="upload" {...rest} onClick={() => input.current?.click()} />
      <input ref={input} type="file" accept={accept} hidden onChange={(event) => take(event.currentTarget)} />
    </>
  );
}

/** Opens in a new tab. An address that is not http(s) shows as plain text. */
export function ExternalLink({ href, children }: { href: string; children: ComponentChildren }) {
  if (!/^https?:\/\//i.test(href)) return <span>{children}</span>;
  return (
    <a href={href} target="_blank" rel="noopener noreferrer">
      {children}&nbsp;
      <Icon name="external" />
    </a>
  );
}
