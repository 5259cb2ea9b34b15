import { Card, Markdown, type ExampleMark } from "@kit";
import type { FunctionComponent } from "preact";
import { Doors, OrientationCard, RouteSteps, type Door, type Orientation, type RouteReport } from "../Route";
import { ApprovalOverlay } from "./ApprovalOverlay";
import { Carousel } from "./Carousel";
import { Comparison } from "./Comparison";
import { Gallery } from "./Gallery";
import { HandoffOffer } from "./HandoffOffer";
import { Readings } from "./Readings";
import { SummaryCard } from "./SummaryCard";
import type { UiWidget, WidgetProps } from "./protocol";
import "./widgets.css";

export * from "./protocol";

/** The reply of every habit flow. */
export interface HabitReport {
  habit_id: string;
  habit_title_de: string;
  summary_markdown_de: string;
  widgets: UiWidget[];
  example: ExampleMark;
}

const KINDS: Record<string, FunctionComponent<WidgetProps<never>>> = {
  action_button_overlay: ApprovalOverlay,
  choice_grid_carousel: Carousel,
  context_linked_summary_card: SummaryCard,
  entropy_disambiguation_chips: Readings,
  grid_gallery: Gallery,
  orientation_chip: ({ widget }: WidgetProps<Orientation>) => (
    <Card>
      <OrientationCard card={widget.items_json} />
    </Card>
  ),
  pre_browser_raas_offer: HandoffOffer,
  prose_navigation_route: ({ widget }: WidgetProps<RouteReport>) => (
    <Card title={widget.title}>
      <RouteSteps report={widget.items_json} />
    </Card>
  ),
  side_by_side_comparison: Comparison,
  traversal_doors: ({ widget }: WidgetProps<Door[]>) =>
    widget.items_json.length === 0 ? null : (
      <Card title={widget.title}>
        <Doors doors={widget.items_json} />
      </Card>
    ),
};

/** Any widget; one of an unknown kind shows its title. */
export function Widget(props: WidgetProps) {
  const Kind = KINDS[props.widget.widget_type];
  return Kind ? <Kind {...(props as WidgetProps<never>)} /> : <Markdown text={props.widget.title} />;
}
