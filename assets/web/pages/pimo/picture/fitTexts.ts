// The server writes every text as one line, however long. This wraps those that leave their card or run into a
// neighbour, and makes them smaller only as far as the room above and below demands.

import {
  anchorOf,
  boxOf,
  fontSizeOf,
  heightOf,
  holds,
  isCard,
  shareColumns,
  shareRows,
  transformOf,
  widthOf,
  type Box,
  type Point,
} from "./geometry";
import { breakLines, cutLine, wordsOf, type Run, type Word } from "./lineBreaks";

const LINE_HEIGHT = 1.2;
/** A text that fits when shrunk by this much stays on one line. */
const SLIGHT_SHRINKING = 0.9;
const SCALES = Array.from({ length: 21 }, (_, step) => 1 - 0.025 * step);
const GAP = 2;

interface Label {
  element: SVGTextElement;
  anchor: Point;
  /** The share of its width that lies left of the anchor. */
  alignment: number;
  size: number;
  width: number;
  /** Its card, or else the canvas. */
  card: Box;
  /** Where it is now. */
  box: Box;
}

/** A label, and the free space around it. */
interface Placement {
  label: Label;
  room: Box;
  overflows: boolean;
}

/** A label as it is to be set. One that stays as it is has no `lines`. */
interface Block extends Placement {
  lines?: Run[];
  scale: number;
  top: number;
  height: number;
}

function labelOf(element: SVGTextElement, cards: Box[]): Label {
  const anchor = anchorOf(element);
  const size = fontSizeOf(element);
  const width = element.getComputedTextLength();
  const alignment = { middle: 0.5, end: 1 }[element.getAttribute("text-anchor") ?? ""] ?? 0;
  const left = anchor.x - alignment * width;
  const box = { left, right: left + width, top: anchor.y - size / 2, bottom: anchor.y + size / 2 };
  return {
    element,
    anchor,
    alignment,
    size,
    width,
    box,
    card: cards.find((card) => holds(card, anchor)) ?? cards.at(-1)!,
  };
}

/** Where two labels of one row part. */
function borderBetween(left: Label, right: Label): number {
  if (left.box.right <= right.box.left) return (left.box.right + right.box.left) / 2;
  if (right.alignment === 0) return right.anchor.x - GAP;
  return left.alignment === 1 ? left.anchor.x + GAP : (left.anchor.x + right.anchor.x) / 2;
}

/** The label's row, as far as its card, the cards within that and its neighbours leave it free. */
function freeRow(label: Label, labels: Label[], cards: Box[]): Box {
  const { card, anchor, box } = label;
  const margin = Math.min(widthOf(card) / 40, 10);
  let [left, right] = [card.left + margin, card.right - margin];
  for (const other of cards.filter((other) => shareRows(other, box) && !holds(other, anchor))) {
    if (other.left > anchor.x) right = Math.min(right, other.left - GAP);
    if (other.right < anchor.x) left = Math.max(left, other.right + GAP);
  }
  for (const other of labels.filter((other) => other.card === card && shareRows(other.box, box))) {
    if (other.anchor.x > anchor.x) right = Math.min(right, borderBetween(label, other) - GAP / 2);
    if (other.anchor.x < anchor.x) left = Math.max(left, borderBetween(other, label) + GAP / 2);
  }
  // A text keeps its indent, unless that takes most of the row.
  if (label.alignment === 0 && anchor.x < (left + right) / 2) left = anchor.x;
  return { ...box, left, right };
}

/** Extends a row up and down to the first obstacles. */
function roomAround(row: Box, { card, anchor }: Label, obstacles: Box[]): Box {
  const inTheWay = obstacles.filter((obstacle) => shareColumns(obstacle, row));
  const above = inTheWay.map(({ bottom }) => bottom).filter((bottom) => bottom < anchor.y);
  const below = inTheWay.map(({ top }) => top).filter((top) => top > anchor.y);
  const top = Math.max(card.top + GAP, ...above) + GAP / 2;
  const bottom = Math.min(card.bottom - GAP, ...below) - GAP / 2;
  return { ...row, top: Math.min(top, row.top), bottom: Math.max(bottom, row.bottom) };
}

function blockOf(placement: Placement, words: Word[], scale: number): Block | undefined {
  const { label, room, overflows } = placement;
  if (!overflows) return { ...placement, scale: 1, top: label.box.top, height: label.size };
  const scaleOfOneLine = widthOf(room) / (label.width + 0.01);
  if (scaleOfOneLine >= SLIGHT_SHRINKING * scale) scale = Math.min(scaleOfOneLine, 1);
  const lines = breakLines(words, widthOf(room) / scale);
  if (!lines) return undefined;
  const height = label.size * scale * (1 + LINE_HEIGHT * (lines.length - 1));
  return { ...placement, lines, scale, top: label.anchor.y - height / 2, height };
}

/** Pushes the blocks apart, first down and then up. Whether each then lies in its room. */
function pack(blocks: Block[]): boolean {
  const gap = 0.4 * Math.min(...blocks.map(({ label, scale }) => label.size * scale));
  let floor = -Infinity;
  for (const block of blocks) {
    block.top = Math.max(block.top, block.room.top, floor);
    floor = block.top + block.height + gap;
  }
  let ceiling = Infinity;
  for (const block of blocks.toReversed()) {
    block.top = Math.min(block.top, Math.min(block.room.bottom, ceiling) - block.height);
    ceiling = block.top - gap;
  }
  return blocks.every((block) => block.top >= block.room.top - 0.01);
}

function draw({ label, room, lines, scale, top, height }: Block) {
  const { element, anchor, alignment, size } = label;
  const origin = transformOf(element);
  const baseline = top + 0.85 * size * scale - origin.f;
  label.box = { ...label.box, top, bottom: top + height };
  if (!lines) return element.setAttribute("y", String(baseline));

  const width = scale * Math.max(...lines.map(({ left, right }) => right - left));
  const left = Math.min(Math.max(anchor.x - alignment * width, room.left), room.right - width);
  label.box = { ...label.box, left, right: left + width };
  const spans = lines.map((line, index) => {
    const span = cutLine(element, line);
    span.setAttribute("x", String(left + alignment * width - origin.e));
    span.setAttribute("y", String(baseline + index * LINE_HEIGHT * size * scale));
    return span;
  });
  element.replaceChildren(...spans);
  for (const sized of [element, ...element.querySelectorAll("[font-size]")])
    sized.setAttribute("font-size", String(fontSizeOf(sized) * scale));
}

/** Sets labels that share the room between two obstacles, at the largest scale at which they fit. */
function setParagraphs(placements: Placement[]) {
  if (!placements.some(({ overflows }) => overflows)) return;
  const words = placements.map(({ label, overflows }) => (overflows ? wordsOf(label.element) : []));
  for (const scale of SCALES) {
    const blocks = placements.map((placement, index) => blockOf(placement, words[index], scale));
    if (blocks.every((block) => block !== undefined) && pack(blocks)) return blocks.forEach(draw);
  }
}

/** The labels that stand below each other in one card, from the top. */
function columnsOf(labels: Label[]): Label[][] {
  const columns: Label[][] = [];
  for (const label of labels.toSorted((a, b) => a.anchor.y - b.anchor.y)) {
    const column = columns.find(([first]) => first.card === label.card && first.anchor.x === label.anchor.x);
    if (column) column.push(label);
    else columns.push([label]);
  }
  return columns;
}

export function fitTexts(svg: SVGSVGElement) {
  const { width, height } = svg.viewBox.baseVal;
  const shapes = [...svg.querySelectorAll<SVGGraphicsElement>("rect, circle, line, path, polygon, polyline")];
  const shapeBoxes = shapes.map(boxOf);
  const cards = shapeBoxes.filter((_, index) => isCard(shapes[index]));
  cards.sort((a, b) => widthOf(a) * heightOf(a) - widthOf(b) * heightOf(b));
  cards.push({ left: 0, top: 0, right: width, bottom: height });

  const upright = [...svg.querySelectorAll("text")].filter(
    (text) => transformOf(text).b === 0 && text.textContent!.trim(),
  );
  const labels = upright.map((text) => labelOf(text, cards));
  const rows = new Map(labels.map((label) => [label, freeRow(label, labels, cards)]));

  for (const column of columnsOf(labels)) {
    const others = labels.filter((label) => !column.includes(label) && holds(column[0].card, label.anchor));
    const obstacles = [...shapeBoxes, ...others.map(({ box }) => box)];
    let paragraphs: Placement[] = [];
    for (const label of column) {
      const row = rows.get(label)!;
      const overflows = label.box.left < row.left - 0.5 || label.box.right > row.right + 0.5;
      const room = roomAround(overflows ? row : label.box, label, obstacles);
      const previous = paragraphs.at(-1);
      if (previous && previous.room.bottom < room.top) {
        setParagraphs(paragraphs);
        paragraphs = [];
      }
      paragraphs.push({ label, room, overflows });
    }
    setParagraphs(paragraphs);
  }
}
