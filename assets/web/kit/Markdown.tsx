import { useMemo } from "preact/hooks";
import { germanDecimals, spelledOutValues } from "./format";
import { markdown, renderFormula } from "./markdownRules";
import { inGermanWords } from "./systemWords";
import "katex/dist/katex.min.css";
import "./markdown.css";

/**
 * Safe for any text. `inline` draws no paragraphs or lists, for use within a line. `german` writes an engine's
 * decimals and lists of values as German readers expect them.
 */
export function Markdown({ text, inline, german }: { text: string; inline?: boolean; german?: boolean }) {
  const said = inGermanWords(text);
  const shown = german ? germanDecimals(spelledOutValues(said)) : said;
  const __html = useMemo(() => (inline ? markdown.renderInline(shown) : markdown.render(shown)), [shown, inline]);
  const Tag = inline ? "span" : "div";
  return <Tag class="markdown" dangerouslySetInnerHTML={{ __html }} />;
}

export function Formula({ tex, display }: { tex: string; display?: boolean }) {
  const __html = useMemo(() => renderFormula(tex, display), [tex, display]);
  return <span class="markdown" dangerouslySetInnerHTML={{ __html }} />;
}
