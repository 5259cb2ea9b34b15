import type { Ref } from "preact";
import { useImperativeHandle } from "preact/hooks";

export interface UiWidget<Items = unknown> {
  widget_type: string;
  title: string;
  /** A phrase, and the index of the item that it chooses. */
  voice_shortcuts: Record<string, number>;
  items_json: Items;
}

/** Chooses an item as a click would. False when there is no such item, or nothing left to choose. */
export type Choose = (index: number) => boolean;

export interface WidgetProps<Items = unknown> {
  widget: UiWidget<Items>;
  /** Sends a message in the user's name. */
  onSend(message: string): void;
  /** A button changed something on the server; `widget` is how it looks now. */
  onChange?(widget: UiWidget): void;
  /** Receives the widget's way of choosing an item, for its voice phrases. */
  chooser?: Ref<Choose>;
}

/** Offers `act` on one of `items` to the widget's `chooser`, and returns the same for its own buttons. */
export function useChoice<Item>(props: WidgetProps, items: Item[], act: (item: Item, index: number) => void): Choose {
  function choose(index: number) {
    if (index in items) act(items[index], index);
    return index in items;
  }
  useImperativeHandle(props.chooser ?? null, () => choose);
  return choose;
}

const spoken = (text: string) =>
  text
    .toLowerCase()
    .replace(/[.,!?„“"]/g, "")
    .replace(/\s+/g, " ")
    .trim();

/** The item that `message` asks for, if the whole message is one of the widget's phrases. */
export function itemNamedBy(widget: UiWidget, message: string): number | undefined {
  return Object.entries(widget.voice_shortcuts).find(([phrase]) => spoken(phrase) === spoken(message))?.[1];
}
