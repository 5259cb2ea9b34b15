import { Badge, Card, ExternalLink, Facts, formatDate, Row, TextField } from "@kit";
import { LegalTool, type LegalReply } from "@views/Law";
import { useTool } from "@views/Workbench";
import { printedGazetteUrl } from "./officialSources";

interface NormVersion {
  version_id: string;
  version_label_de: string;
  amending_act_title_de: string;
  bgbl_citation: string;
  recht_bund_vo_url: string;
  transitional_provision_de: string;
  material_changes_summary_de: string;
}

export interface VersionReport extends LegalReply {
  norm_key: string;
  requested_as_of_date: string;
  is_historical_version: boolean;
  version_in_force_on_date: NormVersion | null;
  current_version_today: NormVersion;
  all_timeline_versions: NormVersion[];
}

function Sources({ version }: { version: NormVersion }) {
  return (
    <Facts
      of={{
        Inhalt: version.material_changes_summary_de,
        Änderungsgesetz: version.amending_act_title_de,
        Übergangsrecht: version.transitional_provision_de,
        Fundstelle: (
          <ExternalLink href={printedGazetteUrl(version.bgbl_citation) ?? version.recht_bund_vo_url}>
            {version.bgbl_citation}
          </ExternalLink>
        ),
      }}
    />
  );
}

export function Timeline({ report, brief }: { report: VersionReport; brief?: boolean }) {
  return (
    <ol class="legal-rail">
      {report.all_timeline_versions.map((version) => {
        const wasInForce = version.version_id === report.version_in_force_on_date?.version_id;
        return (
          <li aria-current={wasInForce ? "date" : "false"}>
            <h3>{version.version_label_de}</h3>
            <Row>
              {wasInForce && <Badge tone="accent">Am Stichtag in Kraft</Badge>}
              {version.version_id === report.current_version_today.version_id && <Badge>Heute in Kraft</Badge>}
            </Row>
            {!brief && <Sources version={version} />}
          </li>
        );
      })}
    </ol>
  );
}

function verdictOf(report: VersionReport): string {
  if (!report.version_in_force_on_date) return "Für diesen Stichtag ist keine Fassung eingebaut.";
  return `Am Stichtag galt ${report.is_historical_version ? "eine frühere als die heutige" : "die heutige"} Fassung.`;
}

export function VersionsTool() {
  const example = { norm: "§ 439 BGB", as_of_date: "2021-05-14" };
  const tool = useTool<VersionReport, typeof example>("/api/legal/de/bitemporal", example);
  return (
    <LegalTool
      title="Fassung zum Stichtag"
      subtitle="Welche Fassung galt, als der Vertrag geschlossen wurde?"
      submit="Fassung bestimmen"
      tool={tool}
      result={(report) => (
        <Card title={`${report.norm_key} am ${formatDate(report.requested_as_of_date)}`} subtitle={verdictOf(report)}>
          <Timeline report={report} />
        </Card>
      )}
    >
      <TextField label="Norm" hint="Eingebaut ist § 439 BGB ab 2018." required {...tool.bind("norm")} />
      <TextField label="Stichtag" type="date" required {...tool.bind("as_of_date")} />
    </LegalTool>
  );
}
