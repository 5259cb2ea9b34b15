import {
  Badge,
  Button,
  Card,
  DemoMark,
  Disclosure,
  Facts,
  formatDate,
  formatPercent,
  Grid,
  Markdown,
  Meter,
  Row,
} from "@kit";
import { useState } from "preact/hooks";
import { useChoice, type WidgetProps } from "./protocol";

/** One way to understand an ambiguous question. */
export interface Reading {
  label_de: string;
  domain_badge: string;
  probability_pct: number;
  relevance_score_pct: number;
  relevance_reason_de: string;
  followup_query: string;
  voice_shortcut: string;
  voice_expand_command: string;
  preview_teaser: string;
  phase2_disclosure: {
    depth_summary_badge: string;
    subtopic_labels: string[];
    sources_summary_badge: string;
    top_trusted_source: { title: string; publisher_or_author: string; publication_date: string; trust_score: number };
  };
}

/** Any further ones are shown on request. */
const FIRST_SHOWN = 3;

function Depth({ reading }: { reading: Reading }) {
  const { top_trusted_source: source, ...depth } = reading.phase2_disclosure;
  return (
    <>
      <Row>
        <h3>{reading.label_de}</h3>
        <DemoMark />
      </Row>
      <Facts
        of={{
          Relevanz: <Markdown inline text={reading.relevance_reason_de} />,
          Tiefe: depth.depth_summary_badge,
          Unterthemen: depth.subtopic_labels,
          Quellen: depth.sources_summary_badge,
          "Beste Quelle": `${source.title} (${source.publisher_or_author}, ${formatDate(source.publication_date)})`,
          Vertrauen: formatPercent(source.trust_score, 0),
        }}
      />
    </>
  );
}

export function Readings(props: WidgetProps<Reading[]>) {
  const readings = props.widget.items_json;
  const [showsAll, setShowsAll] = useState(false);
  const [opened, setOpened] = useState<Reading>();
  const choose = useChoice(props, readings, (reading) => props.onSend(reading.followup_query));
  return (
    <Card title="Was meinst du?" subtitle={props.widget.title}>
      <Grid min={190}>
        {readings.slice(0, showsAll ? undefined : FIRST_SHOWN).map((reading, index) => (
          <div class="widget-tile" role="group" aria-label={reading.label_de}>
            <h3>{reading.label_de}</h3>
            <Row>
              <Badge>{reading.domain_badge}</Badge>
            </Row>
            <div class="widget-score">
              <Meter label="Wahrscheinlichkeit" value={reading.probability_pct / 100} />
              <strong>{reading.probability_pct} %</strong>
            </div>
            <p class="muted">
              <Markdown inline text={reading.preview_teaser} />
            </p>
            <Row>
              <Button small title={`Oder schreibe „${reading.voice_shortcut}“`} onClick={() => choose(index)}>
                Das meine ich
              </Button>
              <Button
                small
                kind="quiet"
                title={`Oder schreibe „${reading.voice_expand_command}“`}
                aria-expanded={reading === opened}
                onClick={() => setOpened(reading === opened ? undefined : reading)}
              >
                Quellen
              </Button>
            </Row>
          </div>
        ))}
      </Grid>
      {opened && <Depth reading={opened} />}
      {!showsAll && readings.length > FIRST_SHOWN && (
        <Button small kind="quiet" icon="plus" onClick={() => setShowsAll(true)}>
          Weitere Bedeutung
        </Button>
      )}
    </Card>
  );
}

/** What the router shows beside an answer. */
export interface SidePanels {
  vault_gallery_assets: { title: string; preview_badge: string; captured_date: string }[];
  standardized_news_cards: { headline: string; publisher_source: string; snippet: string; timestamp_iso: string }[];
}

export function RelatedItems({ panels }: { panels: SidePanels }) {
  const items = [
    ...panels.vault_gallery_assets.map((asset) => [
      asset.title,
      asset.preview_badge,
      `Dein Tresor · ${formatDate(asset.captured_date)}`,
    ]),
    ...panels.standardized_news_cards.map((card) => [
      card.headline,
      card.snippet,
      `${card.publisher_source} · ${formatDate(card.timestamp_iso.slice(0, 10))}`,
    ]),
  ];
  if (items.length === 0) return null;
  return (
    <Disclosure summary={`Aus Tresor und Nachrichten (${items.length})`}>
      <DemoMark />
      <Grid min={200}>
        {items.map(([title, text, origin]) => (
          <div class="widget-tile">
            <h3>{title}</h3>
            <p>{text}</p>
            <p class="muted">{origin}</p>
          </div>
        ))}
      </Grid>
    </Disclosure>
  );
}
