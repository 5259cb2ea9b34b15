import { useRef, useState } from "preact/hooks";

/** A press that strays less than this many pixels is a click. */
const CLICK_SLACK = 6;

export interface Drag {
  square: string;
  /** How far the pointer is from the middle of that square, in pixels. */
  x: number;
  y: number;
}

const squareElementAt = ({ clientX, clientY }: PointerEvent) =>
  document.elementFromPoint(clientX, clientY)?.closest<HTMLElement>("[data-square]");

/** Dragging by mouse or finger among the elements with `data-square`; `handlers` go on their container. */
export function useDrag(on: {
  canLift(square: string): boolean;
  lift(square: string): void;
  drop(square: string): void;
}) {
  const press = useRef<{ square: string; box: DOMRect; x: number; y: number; isLifted?: boolean }>();
  const [drag, setDrag] = useState<Drag>();

  function onPointerDown(event: PointerEvent) {
    if (!event.isPrimary) return;
    const element = squareElementAt(event);
    const square = element?.dataset.square;
    if (event.button === 0 && square && on.canLift(square))
      press.current = { square, box: element.getBoundingClientRect(), x: event.clientX, y: event.clientY };
  }

  function onPointerMove(event: PointerEvent) {
    const start = press.current;
    if (!start || !event.isPrimary) return;
    if (event.buttons === 0) return end();
    if (!start.isLifted) {
      if (Math.hypot(event.clientX - start.x, event.clientY - start.y) < CLICK_SLACK) return;
      start.isLifted = true;
      (event.currentTarget as Element).setPointerCapture(event.pointerId);
      on.lift(start.square);
    }
    const { square, box } = start;
    setDrag({ square, x: event.clientX - box.x - box.width / 2, y: event.clientY - box.y - box.height / 2 });
  }

  function onPointerUp(event: PointerEvent) {
    if (!event.isPrimary) return;
    const target = press.current?.isLifted && squareElementAt(event)?.dataset.square;
    end();
    if (target) on.drop(target);
  }

  function end() {
    press.current = undefined;
    setDrag(undefined);
  }

  return { drag, handlers: { onPointerDown, onPointerMove, onPointerUp, onPointerCancel: end } };
}
