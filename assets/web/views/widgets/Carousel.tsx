import { Card } from "@kit";
import { useState } from "preact/hooks";
import { useChoice, type WidgetProps } from "./protocol";

/** A carousel's items have no fixed shape: a text, or a record that may name a message to send. */
type Item = string | { title?: string; label?: string; subtitle?: string; primary_action_command?: string };

export function Carousel(props: WidgetProps<Item[] | { items?: Item[] }>) {
  const content = props.widget.items_json;
  const items = (Array.isArray(content) ? content : (content.items ?? [])).map((item) =>
    typeof item === "string" ? { title: item } : item,
  );
  const [chosen, setChosen] = useState<number>();
  const choose = useChoice(props, items, (item, index) => {
    setChosen(index);
    if (item.primary_action_command) props.onSend(item.primary_action_command);
  });
  return (
    <Card title={props.widget.title}>
      <div class="widget-carousel">
        {items.map((item, index) => (
          <button type="button" class="widget-tile" aria-pressed={index === chosen} onClick={() => choose(index)}>
            <strong>{item.title ?? item.label}</strong>
            {item.subtitle && <span class="muted">{item.subtitle}</span>}
          </button>
        ))}
      </div>
    </Card>
  );
}
