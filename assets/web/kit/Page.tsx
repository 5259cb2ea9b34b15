import { render, type ComponentChildren, type VNode } from "preact";
import { useErrorBoundary, useState } from "preact/hooks";
import links from "../pages.json";
import { messageOf } from "./api";
import { Button } from "./Button";
import { Notice } from "./display";
import { classes } from "./format";
import "./page.css";

/** The last line of every `main.tsx`. */
export function mountPage(page: VNode) {
  document.body.replaceChildren();
  render(<Contained>{page}</Contained>, document.body);
}

/** Keeps a fault in drawing its children from taking the rest of the page with it. */
export function Contained({ children }: { children: ComponentChildren }) {
  const [error] = useErrorBoundary((error) => console.error(error));
  if (!error) return <>{children}</>;
  return (
    <Notice tone="danger" title="Das lässt sich nicht anzeigen.">
      {messageOf(error)}
    </Notice>
  );
}

/**
 * The first stop of the keyboard, out of sight until it is reached: it leads past the page's links to the element
 * where the work begins, which `target` finds. That element is also the next stop of the Tab key.
 */
export function SkipLink({ label, target }: { label: string; target(): HTMLElement | null | undefined }) {
  function skip(event: Event) {
    const element = target();
    if (!element) return;
    event.preventDefault();
    element.focus();
  }
  return (
    <a
      class="skip-link no-print"
      href="#"
      onClick={skip}
      onKeyDown={(event) => event.key === "Tab" && !event.shiftKey && skip(event)}
    >
      {label}
    </a>
  );
}

export interface HeaderProps {
  /** The path of this page's link in pages.json. */
  path: string;
  /** Controls at the right of the header. */
  tools?: ComponentChildren;
  /** Returns true when the page has dealt with a link itself. */
  onNavigate?(path: string): boolean;
}

export function Header({ path, tools, onNavigate }: HeaderProps) {
  const [isMenuOpen, setMenuOpen] = useState(false);

  function follow(event: MouseEvent, target: string) {
    setMenuOpen(false);
    if (!event.ctrlKey && !event.metaKey && !event.shiftKey && onNavigate?.(target)) event.preventDefault();
  }

  return (
    <header class="site-header">
      <a class="site-brand" href="/">
        <img src="/static/icon.svg" alt="" width={26} height={26} />
        Oxel
      </a>
      <Button
        class="site-menu"
        kind="quiet"
        icon="menu"
        aria-expanded={isMenuOpen}
        onClick={() => setMenuOpen(!isMenuOpen)}
      >
        Menü
      </Button>
      <nav class={classes("site-links", isMenuOpen && "site-links-open")} aria-label="Seiten">
        {links.map((link) => (
          <a href={link.path} aria-current={link.path === path && "page"} onClick={(event) => follow(event, link.path)}>
            {link.label}
          </a>
        ))}
      </nav>
      {tools && <div class="site-tools">{tools}</div>}
    </header>
  );
}

export interface PageProps extends HeaderProps {
  title?: ComponentChildren;
  subtitle?: ComponentChildren;
  /** A column for reading rather than for working. */
  narrow?: boolean;
  children: ComponentChildren;
}

/** The header, and below it a centred column with the children below each other. */
export function Page({ title, subtitle, narrow, children, ...header }: PageProps) {
  return (
    <>
      <Header {...header} />
      <main class={classes("page", narrow && "page-narrow")}>
        {title && (
          <div class="page-title">
            <h1>{title}</h1>
            {subtitle && <p class="muted">{subtitle}</p>}
          </div>
        )}
        {children}
      </main>
    </>
  );
}
