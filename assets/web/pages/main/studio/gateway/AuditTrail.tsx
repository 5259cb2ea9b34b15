import { Button, Card, formatNumber, RequestError, Table, Verdict, type LoadRequest } from "@kit";
import type { AuditEntry, Manager } from "./manager";

export function AuditTrail({ entries, request }: { entries: AuditEntry[]; request: LoadRequest<Manager> }) {
  const reload = (
    <Button small icon="refresh" waiting={request.waiting} onClick={request.reload}>
      Aktualisieren
    </Button>
  );
  const withNote = (text: string, note: string) => [text, <p class="muted small">{note}</p>];
  return (
    <Card
      title="Protokoll"
      subtitle="Die letzten 50 Fragen aus dem Chat und von anderen Programmen, die neueste zuerst."
      actions={reload}
    >
      <RequestError request={request} />
      <Table
        label="Protokoll der Anfragen"
        rows={entries}
        empty="Noch keine Anfrage."
        columns={[
          {
            title: "Ergebnis",
            cell: (entry) => <Verdict ok={entry.governance_status === "ALLOWED"} yes="Erlaubt" no="Abgewehrt" />,
          },
          { title: "Frage", cell: (entry) => withNote(entry.query_preview, entry.answering_container) },
          { title: "Von", cell: (entry) => withNote(entry.caller_app, entry.endpoint) },
          { title: "Dauer", numeric: true, cell: (entry) => `${formatNumber(entry.latency_ms)} ms` },
        ]}
      />
    </Card>
  );
}
