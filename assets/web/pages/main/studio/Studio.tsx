import { Contained, formatCount, Tabs } from "@kit";
import type { FunctionComponent } from "preact";
import type { StudioTabCard, StudioTabId, SurfaceProps } from "../surface";
import { BenchmarksTab } from "./benchmarks/BenchmarksTab";
import { GatewayTab } from "./gateway/GatewayTab";
import { GeoTab } from "./geo/GeoTab";
import { MentorsTab } from "./mentors/MentorsTab";
import { SystemTab } from "./system/SystemTab";
import { VerbalizerTab } from "./verbalizer/VerbalizerTab";
import "./studio.css";

const PANELS: Partial<Record<StudioTabId, FunctionComponent<SurfaceProps>>> = {
  system: SystemTab,
  geo: GeoTab,
  mentors: MentorsTab,
  verbalizer: VerbalizerTab,
  benchmarks: BenchmarksTab,
  gateway: GatewayTab,
};

function TabFace({ card }: { card: StudioTabCard }) {
  return (
    <>
      <span class="studio-tab-icon" aria-hidden="true">
        {card.icon}
      </span>
      <strong>{card.title_de}</strong>
      <span class="studio-tab-count">{formatCount(card.module_count, "Modul", "Module")}</span>
      <span class="studio-tab-subtitle">{card.subtitle_de}</span>
    </>
  );
}

function Panel({ card, ...props }: SurfaceProps & { card: StudioTabCard }) {
  const Content = PANELS[card.tab_id];
  return (
    <section class="studio-panel" aria-label={card.title_de}>
      <h1 class={props.surface.active_studio_tab === "all" ? undefined : "visually-hidden"}>{card.title_de}</h1>
      <Contained>{Content && <Content {...props} />}</Contained>
    </section>
  );
}

export function Studio(props: SurfaceProps) {
  const { studio_tabs: cards, active_studio_tab: tab } = props.surface;
  const onTab = (active_studio_tab: StudioTabId) => props.change({ active_studio_tab });
  const tabs = [
    ...cards.map((card) => ({ id: card.tab_id, label: <TabFace card={card} /> })),
    { id: "all" as const, label: "Alle" },
  ];
  const shown = cards.filter((card) => tab === "all" || card.tab_id === tab);
  return (
    <Tabs class="studio-tabs" label="Bereiche des Studios" tabs={tabs} value={tab} onChange={onTab}>
      {shown.map((card) => (
        <Panel key={card.tab_id} card={card} {...props} />
      ))}
    </Tabs>
  );
}
