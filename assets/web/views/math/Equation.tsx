import { germanDecimals } from "@kit";
import "./math.css";

const NAME_INDEX_OR_POWER = /((?<![\p{L}_])[A-Za-z](?![\p{L}])|_[\p{L}\p{N}]+|\^-?[\p{L}\p{N}.]+)/u;

function typeset(part: string, index: number) {
  if (index % 2 === 0)
    return germanDecimals(part)
      .replace(/\s*[*·]\s*/g, "\u2009·\u2009")
      .replaceAll("-", "−")
      .replace(/=+>/g, "⇒");
  if (part.startsWith("_")) return <sub>{part.slice(1)}</sub>;
  if (part.startsWith("^")) return <sup>{part.slice(1).replace("-", "−")}</sup>;
  return <var>{part}</var>;
}

/** An equation as the engines write it ("K_strom = 2*x^2"), set like one in a book. */
export function Equation({ text }: { text: string }) {
  return <span class="equation">{text.split(NAME_INDEX_OR_POWER).map(typeset)}</span>;
}
