import { useMemo } from "preact/hooks";
import { markdown, renderFormula } from "./markdownRules";
import "katex/dist/katex.min.css";
import "./markdown.css";

/** Safe for any text. `inline` draws no paragraphs or lists, for use within a line. */
export function Markdown({ text, inline }: { text: string; inline?: boolean }) {
  const __html = useMemo(() => (inline ? markdown.renderInline(text) : markdown.render(text)), [text, inline]);
  const Tag = inline ? "span" : "div";
  return <Tag class="markdown" dangerouslySetInnerHTML={{ __html }} />;
}

export function Formula({ tex, display }: { tex: string; display?: boolean }) {
  const __html = useMemo(() => renderFormula(tex, display), [tex, display]);
  return <span class="markdown" dangerouslySetInnerHTML={{ __html }} />;
}
