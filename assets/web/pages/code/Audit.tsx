import { Badge, Card, formatNumber, Meter, Notice, Stats, TextArea, type Tone } from "@kit";
import { Tool, useTool } from "@views/Workbench";
import { Comparison, type Finding } from "./Comparison";
import { snippets } from "./examples.json";
import { ECOSYSTEMS, Source } from "./Source";

interface AuditReport {
  ecosystem: string;
  findings_count: number;
  critical_count: number;
  warning_count: number;
  /** None when the language is not supported. */
  health_score: number | null;
  status_badge: string;
  notice_de: string | null;
  findings: Finding[];
  original_code: string;
  modernized_code: string;
}

const BADGES: Record<string, { label: string; tone: Tone }> = {
  READY_FOR_PRODUCTION: { label: "Keine der geprüften Regeln verletzt", tone: "success" },
  MODERNIZATION_RECOMMENDED: { label: "Modernisierung empfohlen", tone: "warning" },
  ACTION_REQUIRED: { label: "Handlungsbedarf", tone: "danger" },
  LANGUAGE_NOT_SUPPORTED: { label: "Nicht geprüft", tone: "neutral" },
};

function Report({ report }: { report: AuditReport }) {
  const { label, tone } = BADGES[report.status_badge];
  if (report.health_score === null)
    return (
      <Card title="Befund" actions={<Badge tone={tone}>{label}</Badge>}>
        <Notice tone="warning">{report.notice_de}</Notice>
      </Card>
    );
  return (
    <Card title="Befund" actions={<Badge tone={tone}>{label}</Badge>}>
      <Stats
        of={{
          Bewertung: `${report.health_score} von 100`,
          Kritisch: report.critical_count,
          Warnungen: report.warning_count,
          "Geprüft als": ECOSYSTEMS[report.ecosystem],
        }}
      />
      <Meter label="Bewertung" tone={tone} value={report.health_score / 100} />
      {report.notice_de && <Notice>{report.notice_de}</Notice>}
      {report.findings.length < report.findings_count && (
        <Notice>Erläutert sind die ersten {formatNumber(report.findings.length)} Befunde.</Notice>
      )}
      <Comparison original={report.original_code} modernized={report.modernized_code} findings={report.findings} />
    </Card>
  );
}

export function AuditTool() {
  const example = { code_snippet: snippets.Python.join("\n"), ecosystem: "auto", target_version: "2026-LTS" };
  const tool = useTool<AuditReport, typeof example>("/api/code/audit", example);
  return (
    <Tool
      title="Veraltetes und Riskantes finden"
      subtitle="Acht feste Regeln, Zeile für Zeile. Ersetzt wird nur Text: Importe und Abhängigkeiten ergänzt du selbst."
      submit="Prüfen"
      tool={tool}
      wide
      result={(report) => <Report report={report} />}
    >
      <Source
        ecosystem={tool.bind("ecosystem")}
        examples={snippets}
        onExample={(code_snippet) => tool.send({ code_snippet, ecosystem: "auto" })}
      />
      <TextArea label="Quelltext" code required rows={7} {...tool.bind("code_snippet")} />
    </Tool>
  );
}
