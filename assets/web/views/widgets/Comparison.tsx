import { Badge, Button, Card, classes, DemoMark, Grid, Icon, Markdown, Meter, Row, Table } from "@kit";
import { useState } from "preact/hooks";
import { useChoice, type WidgetProps } from "./protocol";

interface Option {
  option_title: string;
  subtitle_badge: string;
  overall_score_pct: number;
  is_recommended: boolean;
  pros: string[];
  cons: string[];
}

interface Criterion {
  criterion_label: string;
  weight_label: string;
  values_per_option: string[];
  winner_option_index: number;
}

interface Matrix {
  options: Option[];
  criteria_rows: Criterion[];
  recommendation_rationale_de: string;
}

function OptionTile({ option, isChosen, onChoose }: { option: Option; isChosen: boolean; onChoose(): void }) {
  const points = (lines: string[], icon: "check" | "close") =>
    lines.map((line) => (
      <p class={`widget-point tone-${icon === "check" ? "success" : "danger"}`}>
        <Icon name={icon} />
        {line}
      </p>
    ));
  return (
    <div class={classes("widget-tile", isChosen && "widget-chosen")} role="group" aria-label={option.option_title}>
      <h3>{option.option_title}</h3>
      <Row>
        <Badge tone={option.is_recommended ? "accent" : "neutral"}>{option.subtitle_badge}</Badge>
      </Row>
      <div class="widget-score">
        <Meter label="Gesamtwertung" value={option.overall_score_pct / 100} />
        <strong>{option.overall_score_pct} %</strong>
      </div>
      {points(option.pros, "check")}
      {points(option.cons, "close")}
      <Button small aria-pressed={isChosen} icon={isChosen ? "check" : undefined} onClick={onChoose}>
        {isChosen ? "Ausgewählt" : "Auswählen"}
      </Button>
    </div>
  );
}

export function Comparison(props: WidgetProps<Matrix>) {
  const { options, criteria_rows, recommendation_rationale_de } = props.widget.items_json;
  const [chosen, setChosen] = useState<number>();
  const choose = useChoice(props, options, (_, index) => setChosen(index));
  const optionColumns = options.map((option, index) => ({
    title: option.option_title.split(":")[0],
    cell: ({ values_per_option: values, winner_option_index: winner }: Criterion) =>
      index === winner ? <strong>{values[index]}</strong> : values[index],
  }));
  const criterion = (row: Criterion) => (
    <>
      {row.criterion_label}
      <div class="muted small">Gewicht: {row.weight_label}</div>
    </>
  );
  return (
    <Card title={props.widget.title} actions={<DemoMark />}>
      <Grid min={190}>
        {options.map((option, index) => (
          <OptionTile option={option} isChosen={index === chosen} onChoose={() => choose(index)} />
        ))}
      </Grid>
      <Table
        label="Kriterien"
        rows={criteria_rows}
        columns={[{ title: "Kriterium", cell: criterion }, ...optionColumns]}
      />
      <Markdown text={recommendation_rationale_de} />
    </Card>
  );
}
