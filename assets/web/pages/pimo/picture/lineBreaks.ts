// Breaks the one line of an SVG text into several.

/** Characters `from` to `to` of a text, which lie between `left` and `right` while it is one line. */
export interface Run {
  from: number;
  to: number;
  left: number;
  right: number;
}

export interface Word extends Run {
  /** Whether a line reads well when it ends behind this word. */
  endsPhrase: boolean;
}

/** A word ends at a blank, or behind a hyphen or slash between two longer parts. "2." stays with its word. */
const WORD = /(?:\d\d?\. )?\S+?(?:(?<=\p{L}{3}[-/])(?=\p{L}{3})|(?=\s|$))/gu;
const PHRASE_END = /^(?:[:;,.!?|]\s|.\s{2}|.\s[(•|→⟶⇒⟹➔—–&])/su;

export function wordsOf(text: SVGTextElement): Word[] {
  const content = text.textContent!;
  const widthUpTo = (end: number) => (end === 0 ? 0 : text.getSubStringLength(0, end));
  return [...content.matchAll(WORD)].map(({ index: from, 0: word }) => {
    const to = from + word.length;
    return {
      from,
      to,
      left: widthUpTo(from),
      right: widthUpTo(to),
      endsPhrase: PHRASE_END.test(content.slice(to - 1)),
    };
  });
}

const LINE_COST = 10;
const BROKEN_PHRASE_COST = 0.25;

/** As few lines as fit `width`, even in length and ending with their phrases. Undefined when a word is too long. */
export function breakLines(words: Word[], width: number): Run[] | undefined {
  const best: { cost: number; lines: Run[] }[] = [{ cost: 0, lines: [] }];
  for (const [last, { to, right, endsPhrase }] of words.entries()) {
    for (let first = last; first >= 0 && right - words[first].left <= width; --first) {
      const { from, left } = words[first];
      const slack = 1 - (right - left) / width;
      const cost = best[first].cost + LINE_COST + slack ** 2 + (endsPhrase ? 0 : BROKEN_PHRASE_COST);
      if (cost < (best[last + 1]?.cost ?? Infinity))
        best[last + 1] = { cost, lines: [...best[first].lines, { from, to, left, right }] };
    }
    if (!best[last + 1]) return undefined;
  }
  return best.at(-1)!.lines;
}

/** A `tspan` with the characters of `run`, each still inside a copy of the span that styles it. */
export function cutLine(text: SVGTextElement, run: Run): SVGTSpanElement {
  const line = document.createElementNS("http://www.w3.org/2000/svg", "tspan");
  let start = 0;
  for (const node of text.childNodes) {
    const content = node.textContent!;
    const piece = node.cloneNode();
    piece.textContent = content.slice(Math.max(run.from - start, 0), Math.max(run.to - start, 0));
    if (piece.textContent) line.append(piece);
    start += content.length;
  }
  return line;
}
