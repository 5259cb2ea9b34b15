import { Card, DemoMark, Facts, List, Markdown, Tabs } from "@kit";
import { useState } from "preact/hooks";
import { useChoice, type WidgetProps } from "./protocol";

interface Summary {
  source_title: string;
  bitemporal_ingest_node_id: string;
  executive_tldr_de: string;
  key_takeaways: string[];
  personal_context_links: { target_node_title: string; personal_relevance_explanation_de: string }[];
  extracted_action_items: string[];
}

/** The first three in the order of the card's voice phrases. */
const SECTIONS = [
  { id: "source", label: "Quelle" },
  { id: "links", label: "Verknüpfungen" },
  { id: "tasks", label: "Aufgaben" },
  { id: "points", label: "Kernpunkte" },
];

function linesOf(summary: Summary, section: string): string[] {
  if (section === "tasks") return summary.extracted_action_items;
  if (section === "points") return summary.key_takeaways;
  return summary.personal_context_links.map(
    (link) => `**${link.target_node_title}**\n${link.personal_relevance_explanation_de}`,
  );
}

export function SummaryCard(props: WidgetProps<Summary>) {
  const summary = props.widget.items_json;
  const [section, setSection] = useState("source");
  useChoice(props, SECTIONS, ({ id }) => setSection(id));
  return (
    <Card title={props.widget.title}>
      <Tabs label="Teile der Zusammenfassung" tabs={SECTIONS} value={section} onChange={setSection}>
        {section === "source" ? (
          <>
            <Markdown text={summary.executive_tldr_de} />
            <Facts of={{ Dokument: summary.source_title, Knoten: <code>{summary.bitemporal_ingest_node_id}</code> }} />
          </>
        ) : (
          <>
            <DemoMark>Beispiele, nicht aus deinem Dokument</DemoMark>
            <List
              items={linesOf(summary, section).map((line) => (
                <Markdown inline text={line} />
              ))}
            />
          </>
        )}
      </Tabs>
    </Card>
  );
}
