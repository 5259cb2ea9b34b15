import {
  Badge,
  Button,
  Card,
  DemoMark,
  Form,
  formatBytes,
  formatCount,
  Notice,
  RequestError,
  Stats,
  Table,
  TextField,
  useFields,
  useRequest,
} from "@kit";
import type { GeoProps } from "./state";

interface Reload {
  directory_scanned: string;
  mounted_packs_count: number;
  total_pois: number;
  total_intersections: number;
  total_road_edges: number;
}

interface Eviction {
  initial_bytes: number;
  final_bytes: number;
  swept_tier1_volatile_count: number;
  evicted_tier2_packs: string[];
}

function describeReload(report: Reload): string {
  const totals = [
    formatCount(report.mounted_packs_count, "Paket", "Pakete"),
    formatCount(report.total_pois, "Ort", "Orte"),
    formatCount(report.total_intersections, "Kreuzung", "Kreuzungen"),
    formatCount(report.total_road_edges, "Straßenabschnitt", "Straßenabschnitte"),
  ];
  return `„${report.directory_scanned}“ durchsucht. Insgesamt geladen: ${totals.join(", ")}.`;
}

function describeEviction(report: Eviction): string {
  const packs = formatCount(report.evicted_tier2_packs.length, "Paket", "Pakete");
  const notices = formatCount(report.swept_tier1_volatile_count, "abgelaufene Meldung", "abgelaufene Meldungen");
  return `${packs} und ${notices} entfernt, ${formatBytes(report.initial_bytes - report.final_bytes)} frei geworden.`;
}

export function PacksCard({ state, send }: GeoProps) {
  const form = useFields({ directory: "" });
  const [reload, eviction] = [useRequest<Reload>(), useRequest<Eviction>()];
  const load = () => reload.run(() => send("kaac/reload", { dir_path: form.values.directory.trim() || undefined }));
  const evict = (
    <Button waiting={eviction.waiting} onClick={() => eviction.run(() => send("evict"))}>
      Aufräumen
    </Button>
  );
  return (
    <Card
      title="Kartenpakete"
      subtitle="Dortmund und München sind eingebaut. Für einen Ort ohne Paket legt Oxel einen Platzhalter an."
      actions={<DemoMark>Eingebaute Pakete und Platzhalter sind Beispieldaten</DemoMark>}
    >
      <Stats
        of={{
          Pakete: state.mounted_packs.length,
          "Angegebene Größe": formatBytes(state.total_mounted_bytes),
          "Sperrungen und Notdienste": state.volatile_overlays_count,
          "Nachbarregionen ohne Paket": state.prefetch_queue_h3_res5.length,
        }}
      />
      <Table
        label="Geladene Pakete"
        rows={state.mounted_packs}
        columns={[
          { title: "Region", cell: (pack) => pack.region_title },
          { title: "Rasterzelle", cell: (pack) => <code>{pack.h3_res5_id}</code> },
          { title: "Größe", cell: (pack) => formatBytes(pack.size_bytes), numeric: true },
          { title: "Schutz", cell: (pack) => (pack.is_pinned ? <Badge tone="accent">Angeheftet</Badge> : "–") },
        ]}
      />
      <Form submit="Pakete laden" request={reload} onSubmit={load} actions={evict}>
        <TextField label="Ordner mit Paketen" code placeholder="data/kaac_containers/geo" {...form.bind("directory")} />
      </Form>
      <RequestError request={eviction} />
      {reload.data && <Notice>{describeReload(reload.data)}</Notice>}
      {eviction.data && <Notice>{describeEviction(eviction.data)}</Notice>}
    </Card>
  );
}
