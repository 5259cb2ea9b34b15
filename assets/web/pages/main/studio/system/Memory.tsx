import {
  Button,
  Card,
  ConfirmButton,
  DemoMark,
  Facts,
  Form,
  formatBytes,
  formatCount,
  Notice,
  RequestError,
  Row,
  Stats,
  TextField,
  useFields,
} from "@kit";
import { useChange, VAULT } from "../../changes";
import type { SystemState } from "./state";

interface VaultReport {
  operation: string;
  vault_file_path: string;
  bytes_on_disk: number;
  snapshot_integrity_hash: string;
  cached_nodes_count: number;
  hard_rules_count: number;
  episodic_loops_count: number;
  north_star_goals_count: number;
}

function VaultOutcome({ report }: { report: VaultReport }) {
  const contents = [
    formatCount(report.cached_nodes_count, "Fakt", "Fakten"),
    formatCount(report.hard_rules_count, "Regel", "Regeln"),
    formatCount(report.episodic_loops_count, "Thema", "Themen"),
    formatCount(report.north_star_goals_count, "Ziel", "Ziele"),
  ];
  return (
    <>
      <Notice tone="success" title={report.operation === "ATOMIC_DISK_SAVE" ? "Gespeichert" : "Geladen"}>
        {contents.join(", ")}
      </Notice>
      <Facts
        of={{
          Datei: <code>{report.vault_file_path}</code>,
          Größe: formatBytes(report.bytes_on_disk),
          Fingerabdruck: <code>{report.snapshot_integrity_hash}</code>,
        }}
      />
    </>
  );
}

export function Vault({ path }: { path: string }) {
  const form = useFields({ path: "" });
  const request = useChange<VaultReport>();
  const send = (op: string) => request.post(VAULT, { op, path: form.values.path.trim() || undefined });
  const load = (
    <ConfirmButton
      kind="plain"
      question="Die Datei ersetzt Fakten, Regeln, Ziele und Einstellungen. Was nicht gespeichert ist, geht verloren."
      confirm="Ersetzen"
      onConfirm={() => send("load")}
    >
      Laden
    </ConfirmButton>
  );
  return (
    <Card
      title="Tresor"
      subtitle="Was Oxel über dich weiß, in einer Datei auf diesem Rechner. Sie ist nicht verschlüsselt."
    >
      <Form submit="Speichern" request={request} onSubmit={() => send("save")} actions={load}>
        <TextField
          label="Datei"
          code
          placeholder={path}
          hint="Leer: der Tresor selbst. Ein anderer Pfad ergibt eine Sicherung."
          {...form.bind("path")}
        />
      </Form>
      {request.data && !request.error && <VaultOutcome report={request.data} />}
    </Card>
  );
}

type Maintenance = { op: "flush"; flushed_nodes: number } | { op: "vacuum"; evicted_volatile_nodes: number };

function describe(done: Maintenance): string {
  return done.op === "flush"
    ? `${formatCount(done.flushed_nodes, "Fakt", "Fakten")} aus dem Puffer übernommen.`
    : `${formatCount(done.evicted_volatile_nodes, "abgelaufener Fakt", "abgelaufene Fakten")} entfernt.`;
}

export function GraphCache({ state }: { state: SystemState }) {
  const request = useChange<Maintenance>({ saveVault: true });
  const maintain = (op: Maintenance["op"]) => request.post("/api/cache/maintenance", { op });
  return (
    <Card
      title="Wissens-Cache"
      subtitle="Fakten, die Oxel auch ohne das Gateway kennt."
      actions={<DemoMark>Beginnt mit Beispielfakten</DemoMark>}
    >
      <Stats
        of={{
          Fakten: state.node_count,
          Belegt: formatBytes(state.effective_used_bytes),
        }}
      />
      <Facts
        of={{
          "Puffer übernommen": `${state.batch_commits_count}-mal`,
          Aufgeräumt: `${state.incremental_vacuum_runs}-mal`,
        }}
      />
      <Row>
        <Button onClick={() => maintain("flush")}>Puffer übernehmen</Button>
        <Button onClick={() => maintain("vacuum")}>Abgelaufenes entfernen</Button>
      </Row>
      <RequestError request={request} />
      {request.data && <Notice tone="success">{describe(request.data)}</Notice>}
    </Card>
  );
}
