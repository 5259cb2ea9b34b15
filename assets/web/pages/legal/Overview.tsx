import { Card, Facts, formatCount, formatDate, Grid, Stack } from "@kit";
import type { ComponentChildren } from "preact";
import { normsOf, type NormChain } from "./Chain";
import { Intensity, type Dispute } from "./Precedents";
import { Timeline, type VersionReport } from "./Versions";

export interface LegalStatus {
  title: string;
  total_queries: number;
  sample_norm_chain: NormChain;
  sample_precedents: Dispute;
  sample_bitemporal: VersionReport;
}

function Sample(props: { title: string; subtitle: string; href: string; link: string; children: ComponentChildren }) {
  return (
    <Card class="legal-sample" title={props.title} subtitle={props.subtitle}>
      {props.children}
      <a href={props.href}>{props.link} →</a>
    </Card>
  );
}

export function Overview({ status }: { status: LegalStatus }) {
  const { sample_norm_chain: chain, sample_precedents: dispute, sample_bitemporal: versions } = status;
  return (
    <Stack>
      <Grid min={300}>
        <Sample title="Normenkette" subtitle={chain.title_de} href="#normenkette" link="Anspruch prüfen">
          <ol class="legal-rail">
            {normsOf(chain).map((norm) => (
              <li>
                <p class="muted small">{norm.role_label_de}</p>
                <strong>{norm.citation_display}</strong>
              </li>
            ))}
          </ol>
        </Sample>
        <Sample title="Streitstand" subtitle={dispute.issue_title_de} href="#streitstand" link="Streitstand lesen">
          <Intensity dispute={dispute} />
          <Facts of={Object.fromEntries(dispute.rulings.map((ruling) => [ruling.file_number, ruling.headline_de]))} />
        </Sample>
        <Sample
          title="Fassung zum Stichtag"
          subtitle={`${versions.norm_key} am ${formatDate(versions.requested_as_of_date)}`}
          href="#stichtag"
          link="Stichtag wählen"
        >
          <Timeline report={versions} brief />
        </Sample>
      </Grid>
      <p class="muted small">{formatCount(status.total_queries, "Anfrage", "Anfragen")} seit dem Start beantwortet.</p>
    </Stack>
  );
}
