import { Tabs } from "@kit";
import type { StudioTabCard, StudioTabId } from "../surface";

export interface StudioProps {
  cards: StudioTabCard[];
  tab: StudioTabId;
  onTab(tab: StudioTabId): void;
}

export function Studio({ cards, tab, onTab }: StudioProps) {
  const tabs = cards.map((card) => ({ id: card.tab_id, label: `${card.icon} ${card.title_de}` }));
  return <Tabs label="Bereiche des Studios" tabs={tabs} value={tab} onChange={onTab} />;
}
