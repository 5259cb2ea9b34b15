import { Button, Card, DemoMark, Facts, Grid } from "@kit";
import { useState } from "preact/hooks";
import { useChoice, type WidgetProps } from "./protocol";

interface Tile {
  title: string;
  subtitle: string;
  visual_icon: string;
  attributes: Record<string, string>;
  primary_action_label: string;
  primary_action_command: string;
}

/** The width that a card has for its tiles in the conversation. */
const ROW_WIDTH = 570;

export function Gallery(props: WidgetProps<{ gallery_subtitle: string; columns_hint: number; items: Tile[] }>) {
  const { gallery_subtitle, columns_hint, items } = props.widget.items_json;
  const [chosen, setChosen] = useState<number>();
  const choose = useChoice(props, items, (_, index) => setChosen(index));
  const tile = chosen === undefined ? undefined : items[chosen];
  return (
    <Card title={props.widget.title} subtitle={gallery_subtitle} actions={<DemoMark />}>
      <Grid min={ROW_WIDTH / columns_hint}>
        {items.map((item, index) => (
          <button type="button" class="widget-tile" aria-pressed={item === tile} onClick={() => choose(index)}>
            <span class="widget-picture" aria-hidden="true">
              {item.visual_icon}
            </span>
            <strong>
              {index + 1}. {item.title}
            </strong>
            <span class="muted">{item.subtitle}</span>
          </button>
        ))}
      </Grid>
      {tile && (
        <>
          <Facts of={tile.attributes} />
          <Button kind="primary" onClick={() => props.onSend(tile.primary_action_command)}>
            {tile.primary_action_label}
          </Button>
        </>
      )}
    </Card>
  );
}
