// Where the elements of a picture lie, in the units of its view box.

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface Point {
  x: number;
  y: number;
}

export const widthOf = (box: Box) => box.right - box.left;
export const heightOf = (box: Box) => box.bottom - box.top;
export const centreOf = (box: Box): Point => ({ x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 });

export const holds = (box: Box, { x, y }: Point) => x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;

export const encloses = (outer: Box, inner: Box) =>
  holds(outer, { x: inner.left, y: inner.top }) && holds(outer, { x: inner.right, y: inner.bottom });

export const shareColumns = (a: Box, b: Box) => a.left < b.right && b.left < a.right;
export const shareRows = (a: Box, b: Box) => a.top < b.bottom && b.top < a.bottom;

/** What the groups around `element` do to it. */
export function transformOf(element: SVGGraphicsElement): DOMMatrix {
  const parent = element.parentElement as unknown as SVGGraphicsElement;
  const outer = parent instanceof SVGSVGElement ? new DOMMatrix() : transformOf(parent);
  return [...element.transform.baseVal].reduce((product, { matrix }) => product.multiply(matrix), outer);
}

export function boxOf(element: SVGGraphicsElement): Box {
  const { x, y, width, height } = element.getBBox();
  const transform = transformOf(element);
  const corners = [x, x + width].flatMap((x) => [y, y + height].map((y) => transform.transformPoint({ x, y })));
  const [xs, ys] = [corners.map(({ x }) => x), corners.map(({ y }) => y)];
  return { left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs), bottom: Math.max(...ys) };
}

export const fontSizeOf = (text: Element) => Number(text.getAttribute("font-size") ?? 16);

/** A point in the middle of a text's height, at its anchor. */
export function anchorOf(text: SVGTextElement): Point {
  const [x, y] = [Number(text.getAttribute("x")), Number(text.getAttribute("y"))];
  return transformOf(text).transformPoint({ x, y: y - 0.35 * fontSizeOf(text) });
}

/** A card is a filled and framed rectangle that can hold a line. A label may run across a bar or a wire. */
export function isCard(element: Element): element is SVGRectElement {
  return element.matches("rect[stroke]:not([fill=none])") && Number(element.getAttribute("height")) >= 16;
}
