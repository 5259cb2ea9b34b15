import {
  Badge,
  Button,
  Card,
  DemoMark,
  Form,
  formatNumber,
  formatPercent,
  Grid,
  Loaded,
  Markdown,
  Meter,
  Row,
  Stats,
  Table,
  TextField,
} from "@kit";
import type { Offer } from "@views/widgets/HandoffOffer";
import type { Reading } from "@views/widgets/Readings";
import type { UiWidget } from "@views/widgets/Widget";
import { useState } from "preact/hooks";
import { useChange, useWatched } from "../../changes";
import { word } from "../../chat/VerificationDetails";
import { ClusterForm } from "./ClusterForm";
import { Handoff } from "./Handoff";
import { LiveWidgets } from "./LiveWidgets";

interface Routing {
  query: string;
  decision: string;
  shannon_entropy_bits: number;
  entropy_threshold_bits: number;
  zero_llm_fast_path: boolean;
  scored_candidates: { label_de: string; probability: number }[];
  disambiguation_chips: Reading[];
  raas_offer: Offer | null;
  prose_routing_note: string;
}

interface RouterState {
  clusters_count: number;
  total_routed_queries: number;
  total_disambiguations_triggered: number;
  total_zero_llm_fast_paths: number;
  total_raas_handoffs_offered: number;
  total_raas_claims_ingested: number;
  total_raas_contradictions_blocked: number;
}

const EXAMPLES = ["Paris", "Bank", "Bank Zinsen", "Quantengravitation"];

function widgetsOf({ query, disambiguation_chips: readings, raas_offer: offer }: Routing): UiWidget[] {
  const widget = (widget_type: string, items_json: unknown) => [
    { widget_type, title: `„${query}“`, voice_shortcuts: {}, items_json },
  ];
  if (offer) return widget("pre_browser_raas_offer", offer);
  return readings.length > 0 ? widget("entropy_disambiguation_chips", readings) : [];
}

function RoutingOutcome({ routing }: { routing: Routing }) {
  const candidates = routing.scored_candidates;
  return (
    <>
      <Row>
        <Badge tone="accent">{word(routing.decision)}</Badge>
        <Badge>
          {formatNumber(routing.shannon_entropy_bits)} bit, Schwelle {formatNumber(routing.entropy_threshold_bits)}
        </Badge>
        {routing.zero_llm_fast_path && <Badge>Braucht kein Modell</Badge>}
      </Row>
      <Markdown text={routing.prose_routing_note} />
      {candidates.length > 0 && (
        <Table
          label="Lesarten"
          rows={candidates}
          columns={[
            { title: "Lesart", cell: (each) => each.label_de },
            {
              title: "Anteil",
              numeric: true,
              cell: (each) => [
                formatPercent(each.probability),
                <Meter label={each.label_de} value={each.probability} />,
              ],
            },
          ]}
        />
      )}
      <LiveWidgets key={routing.query} widgets={widgetsOf(routing)} />
    </>
  );
}

function Evaluation() {
  const [query, setQuery] = useState("");
  const request = useChange<Routing>();
  function evaluate(query: string) {
    setQuery(query);
    request.post("/api/entropy/evaluate", { query });
  }
  const examples = EXAMPLES.map((example) => (
    <Button kind="chip" onClick={() => evaluate(example)}>
      {example}
    </Button>
  ));
  return (
    <Card
      title="Frage einordnen"
      subtitle="Ist sie eindeutig, mehrdeutig oder liegt sie außerhalb des lokalen Wissens?"
      actions={<DemoMark>Eingebaute Themen und Quellen sind Beispiele</DemoMark>}
    >
      <Form submit="Einordnen" request={request} onSubmit={() => evaluate(query)} actions={examples}>
        <TextField label="Frage" required value={query} onChange={setQuery} />
      </Form>
      {request.data && <RoutingOutcome routing={request.data} />}
    </Card>
  );
}

function Counters({ state }: { state: RouterState }) {
  return (
    <Stats
      of={{
        Themen: state.clusters_count,
        Fragen: state.total_routed_queries,
        Mehrdeutig: state.total_disambiguations_triggered,
        "Ohne Modell": state.total_zero_llm_fast_paths,
        "Extern angeboten": state.total_raas_handoffs_offered,
        "Aussagen gemerkt": state.total_raas_claims_ingested,
        Widersprüche: state.total_raas_contradictions_blocked,
      }}
    />
  );
}

export function EntropyRouter() {
  return (
    <>
      <Evaluation />
      <Grid min={400}>
        <ClusterForm />
        <Handoff />
      </Grid>
      <Loaded request={useWatched<RouterState>("/api/entropy/state")}>{(state) => <Counters state={state} />}</Loaded>
    </>
  );
}
