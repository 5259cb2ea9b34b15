// For narrow screens: puts the cards of a picture below each other, so that it need not be drawn at half its size.

import { anchorOf, boxOf, centreOf, encloses, heightOf, holds, isCard, widthOf, type Box } from "./geometry";

const MARGIN = 10;
const TITLE_HEIGHT = 58;
const NARROWEST = 326;
/** A wider column would be drawn too small. */
const WIDEST = 440;

interface Panel {
  card: SVGRectElement;
  box: Box;
  contents: SVGGraphicsElement[];
}

const isText = (element: Element) => element instanceof SVGTextElement;

/** The outermost cards with what lies on them. Undefined when something lies on none. */
function panelsOf(elements: SVGGraphicsElement[]): Panel[] | undefined {
  const panels: Panel[] = [];
  for (const element of elements) {
    const box = boxOf(element);
    const panel = panels.find((panel) =>
      isText(element) ? holds(panel.box, anchorOf(element)) : encloses(panel.box, box),
    );
    if (panel) panel.contents.push(element);
    else if (isCard(element) && !panels.some((panel) => holds(panel.box, centreOf(box))))
      panels.push({ card: element, box, contents: [] });
    else return undefined;
  }
  return panels;
}

/** Makes a card that holds nothing but texts narrower, and higher by as much. */
function reshape(panel: Panel, width: number) {
  const { left, top } = panel.box;
  const ratio = width / widthOf(panel.box);
  const height = heightOf(panel.box) / ratio;
  for (const text of panel.contents) {
    text.setAttribute("x", String(left + (Number(text.getAttribute("x")) - left) * ratio));
    text.setAttribute("y", String(top + (Number(text.getAttribute("y")) - top) / ratio));
  }
  panel.card.setAttribute("width", String(width));
  panel.card.setAttribute("height", String(height));
  panel.box = { left, top, right: left + width, bottom: top + height };
}

/** Whether the picture could be taken apart; if not, it is left as it was. */
export function stackCards(svg: SVGSVGElement): boolean {
  const [title, ...elements] = [...svg.children] as SVGGraphicsElement[];
  const panels = panelsOf(elements);
  if (!panels) return false;
  const drawings = panels.filter(({ contents }) => !contents.every(isText));
  const width = Math.max(NARROWEST, ...drawings.map(({ box }) => widthOf(box)));
  if (width > WIDEST) return false;

  let top = TITLE_HEIGHT;
  for (const panel of panels) {
    if (widthOf(panel.box) > width) reshape(panel, width);
    const left = MARGIN + (width - widthOf(panel.box)) / 2;
    const group = svg.appendChild(document.createElementNS(svg.namespaceURI, "g"));
    group.setAttribute("transform", `translate(${left - panel.box.left} ${top - panel.box.top})`);
    group.append(panel.card, ...panel.contents);
    top += heightOf(panel.box) + MARGIN;
  }
  title.setAttribute("x", String(MARGIN + width / 2));
  title.setAttribute("y", String(TITLE_HEIGHT / 2 + 5));
  title.setAttribute("text-anchor", "middle");
  svg.setAttribute("viewBox", `0 0 ${width + 2 * MARGIN} ${top}`);
  return true;
}
