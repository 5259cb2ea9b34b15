// Markdown as Oxel's texts need it. They quote what people typed: products such as 2*x, masks such as A_H_N_, markup.

import katex from "katex";
import MarkdownIt from "markdown-it";
import type StateCore from "markdown-it/lib/rules_core/state_core.mjs";
import type StateInline from "markdown-it/lib/rules_inline/state_inline.mjs";

/** A comma between digits is a German decimal comma, set without the space that follows a list's comma. */
export function renderFormula(tex: string, displayMode = false): string {
  return katex.renderToString(tex.replace(/(\d),(?=\d)/g, "$1{,}"), {
    displayMode,
    throwOnError: false,
    strict: false,
    maxSize: 20,
  });
}

/** A single dollar sign must hug its formula, so "5 $ oder 6 $" and "$5 bis $6" stay text. */
const FORMULAS = [
  { pattern: /\$\$([^$]+)\$\$/y, display: true },
  { pattern: /\\\[([^]{1,2000}?)\\\]/y, display: true },
  { pattern: /\\\((.{1,2000}?)\\\)/y, display: false },
  { pattern: /\$(?!\s)([^$`\n]+)(?<!\s)\$(?!\w)/y, display: false },
];

function formula(state: StateInline, silent: boolean): boolean {
  for (const { pattern, display } of FORMULAS) {
    pattern.lastIndex = state.pos;
    const match = pattern.exec(state.src);
    if (!match || pattern.lastIndex > state.posMax) continue;
    if (!silent) Object.assign(state.push("formula", "", 0), { content: match[1], meta: display });
    state.pos = pattern.lastIndex;
    return true;
  }
  return false;
}

/** Underscores, an asterisk between two operands, and a long run of asterisks are no emphasis. */
const LITERAL_MARKS = /_+|(?<=[\p{L}\p{N})²³])\*(?=[\p{L}\p{N}(])|\*{5,}/uy;

/** The exception: either end of several words that stand between two single underscores. */
const ITALIC_PHRASE_END =
  /(?<!\S)_(?=[^\s_]{2,} [^_\n]*[^\s_]_(?!\S))|(?=_(?!\S))(?<=(?<!\S)_[^\s_]{2,} [^_\n]*[^\s_])_/y;

function literalMarks(state: StateInline, silent: boolean): boolean {
  ITALIC_PHRASE_END.lastIndex = state.pos;
  if (ITALIC_PHRASE_END.test(state.src)) return false;
  LITERAL_MARKS.lastIndex = state.pos;
  const match = LITERAL_MARKS.exec(state.src);
  if (!match || LITERAL_MARKS.lastIndex > state.posMax) return false;
  if (!silent) state.pending += match[0];
  state.pos = LITERAL_MARKS.lastIndex;
  return true;
}

/** A line of asterisks is a separator that the user asked for letter by letter; only dashes draw a rule. */
function keepSeparators(state: StateCore) {
  const lines = state.src.split("\n");
  for (const token of state.tokens) {
    if (token.type === "hr" && token.map && !token.markup.startsWith("-"))
      Object.assign(token, { type: "separator", content: lines[token.map[0]] });
  }
}

/** Raw HTML stays text, and no image is ever fetched. */
export const markdown = new MarkdownIt({ html: false, breaks: true }).disable([
  "image",
  "code",
  "lheading",
  "reference",
]);
markdown.inline.ruler.before("escape", "formula", formula);
markdown.inline.ruler.before("emphasis", "literal_marks", literalMarks);
markdown.core.ruler.push("keep_separators", keepSeparators);
markdown.validateLink = (url) => /^(https?:\/\/|mailto:)/i.test(url);

const { rules } = markdown.renderer;
rules.formula = (tokens, index) => renderFormula(tokens[index].content, tokens[index].meta);
rules.separator = (tokens, index) => `<p>${markdown.utils.escapeHtml(tokens[index].content)}</p>`;
rules.table_open = () => '<div class="table-frame" tabindex="0" role="region" aria-label="Tabelle"><table>';
rules.table_close = () => "</table></div>";
rules.link_open = (tokens, index, options, _environment, renderer) => {
  tokens[index].attrSet("target", "_blank");
  tokens[index].attrSet("rel", "noopener noreferrer");
  return renderer.renderToken(tokens, index, options);
};
