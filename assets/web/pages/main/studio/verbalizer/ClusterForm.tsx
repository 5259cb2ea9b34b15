import { Card, Disclosure, Form, Grid, Notice, NumberField, TextField, useFields } from "@kit";
import { useChange } from "../../changes";
import { commaList } from "../commaList";

const EMPTY = {
  label_de: "",
  keywords: "",
  preview_fact: "",
  followup_query: "",
  cluster_id: "",
  target_node_id: "",
  domain_kaac_id: "kaac_eigene_themen",
  category: "USER_TOPIC",
  base_prior_weight: 1,
};

/** The identifiers follow from the name unless the user gives them. */
function clusterOf({ keywords, ...fields }: typeof EMPTY) {
  const slug = fields.label_de.trim().toLowerCase().replace(/\s+/g, "_");
  return {
    ...fields,
    cluster_id: fields.cluster_id.trim() || `cluster_${slug}`,
    target_node_id: fields.target_node_id.trim() || `fact_${slug}`,
    trigger_keywords: commaList(keywords.toLowerCase()),
  };
}

export function ClusterForm() {
  const form = useFields(EMPTY);
  const request = useChange<{ cluster: { label_de: string }; clusters_count: number }>();
  const added = !request.error && request.data;
  return (
    <Card title="Eigenes Thema" subtitle="Die Weiche kennt es, bis Oxel beendet wird.">
      <Form
        submit="Thema aufnehmen"
        request={request}
        onSubmit={() => request.post("/api/entropy/register-cluster", clusterOf(form.values))}
      >
        <Grid min={180}>
          <TextField label="Name" required placeholder="Klatschmohn" {...form.bind("label_de")} />
          <TextField label="Stichwörter" required placeholder="mohn, klatschmohn" {...form.bind("keywords")} />
        </Grid>
        <TextField
          label="Kurzer Fakt"
          required
          placeholder="Er blüht von Mai bis Juli."
          {...form.bind("preview_fact")}
        />
        <TextField
          label="Anschlussfrage"
          required
          placeholder="Wann blüht Klatschmohn?"
          {...form.bind("followup_query")}
        />
        <Disclosure summary="Kennungen und Gewicht">
          <Grid min={180}>
            <TextField label="Kennung" code hint="Ersetzt ein Thema mit derselben." {...form.bind("cluster_id")} />
            <TextField label="Zielknoten" code {...form.bind("target_node_id")} />
            <TextField label="Container" code {...form.bind("domain_kaac_id")} />
            <TextField label="Kategorie" code {...form.bind("category")} />
            <NumberField label="Gewicht" min={0} {...form.bind("base_prior_weight")} />
          </Grid>
        </Disclosure>
      </Form>
      {added && (
        <Notice tone="success">
          „{added.cluster.label_de}“ ist eines von jetzt {added.clusters_count} Themen.
        </Notice>
      )}
    </Card>
  );
}
