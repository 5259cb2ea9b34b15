import { Badge, classes, CopyButton, ExternalLink, Markdown, Row } from "@kit";

export interface Finding {
  rule_id: string;
  severity: "critical" | "warning";
  line_number: number;
  valid_until_version: string;
  replaced_in_version: string;
  change_record_id: string;
  title_de: string;
  explanation_de: string;
  replacement_code: string;
}

/** The replacement is spelled out unless it already stands in one of the `shownLines`. */
function FindingNote({ finding, shownLines }: { finding: Finding; shownLines: string[] }) {
  const isCritical = finding.severity === "critical";
  const tone = isCritical ? "danger" : "warning";
  return (
    <div class={`comparison-finding tone-${tone}`} role="note" aria-label={`Befund in Zeile ${finding.line_number}`}>
      <Row>
        <Badge tone={tone}>{isCritical ? "Kritisch" : "Warnung"}</Badge>
        <strong>
          <Markdown inline text={finding.title_de} />
        </strong>
      </Row>
      <Markdown inline text={finding.explanation_de} />
      {!shownLines.some((line) => line.trim() === finding.replacement_code) && <pre>{finding.replacement_code}</pre>}
      <p class="muted small">
        <Markdown inline text={`${finding.valid_until_version} → ${finding.replaced_in_version}`} /> ·{" "}
        <ExternalLink href={finding.change_record_id}>{finding.rule_id}</ExternalLink>
      </p>
    </div>
  );
}

/** The original beside the modernised code, which has the same lines; each finding stands below its line. */
export function Comparison(props: { original: string; modernized: string; findings: Finding[] }) {
  const originalLines = props.original.split(/\r?\n/);
  const findingsAt: Finding[][] = [];
  for (const finding of props.findings) (findingsAt[finding.line_number] ??= []).push(finding);

  return (
    <div class="comparison">
      <div class="comparison-head">
        <span>Original</span>
        <Row spread>
          Modernisiert
          <CopyButton iconOnly label="Modernisierten Code kopieren" text={props.modernized} />
        </Row>
      </div>
      {props.modernized.split("\n").map((after, index) => {
        const before = originalLines[index];
        return (
          <>
            <div class={classes("comparison-line", before !== after && "comparison-changed")}>
              <pre data-line={index + 1}>{before}</pre>
              <pre data-line={index + 1}>{after}</pre>
            </div>
            {findingsAt[index + 1]?.map((finding) => (
              <FindingNote finding={finding} shownLines={[before, after]} />
            ))}
          </>
        );
      })}
    </div>
  );
}
