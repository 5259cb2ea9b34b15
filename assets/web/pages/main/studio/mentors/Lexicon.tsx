import {
  Badge,
  Card,
  Form,
  formatCount,
  Grid,
  Markdown,
  Notice,
  TextArea,
  TextField,
  useFields,
  useRequest,
} from "@kit";
import type { PuzzleReport } from "@views/Puzzle";
import { FileImport, listInJson } from "../FileImport";
import { entriesOf } from "../RowsField";

export function Lexicon({ size = 0 }: { size?: number }) {
  const form = useFields({ word: "", syllables: "", domain: "", clues: "" });
  const request = useRequest<PuzzleReport>();
  const ingest = (body: object) => request.post("/api/demo/puzzle/ingest", { action: "ingest_entries", ...body });

  function addWord() {
    const { word, syllables, domain, clues } = form.values;
    ingest({
      display_word: word,
      syllables: entriesOf(syllables.trim() || word, /[\s,·-]/),
      synonyms_and_clues_de: entriesOf(clues),
      domain_de: domain.trim() || "Eigene Wörter",
    });
  }

  const fromFile = (
    <FileImport accept=".json" onText={(text) => ingest({ entries: listInJson(text, "entries") })}>
      Wortliste (JSON)
    </FileImport>
  );
  return (
    <Card
      title="Lexikon"
      subtitle="Gefunden wird nur, was hier steht. Eigene Wörter bleiben bis zum Neustart."
      actions={<Badge>{formatCount(Math.max(size, request.data?.lexicon_size ?? 0), "Wort", "Wörter")}</Badge>}
    >
      <Form submit="Wort aufnehmen" request={request} onSubmit={addWord} actions={fromFile}>
        <Grid min={150}>
          <TextField label="Neues Wort" placeholder="Perowskit" required {...form.bind("word")} />
          <TextField label="Silbentrennung" placeholder="Pe-row-skit" {...form.bind("syllables")} />
          <TextField label="Sachgebiet" placeholder="Photovoltaik" {...form.bind("domain")} />
        </Grid>
        <TextArea label="Umschreibungen" hint="Eine je Zeile." rows={2} required {...form.bind("clues")} />
      </Form>
      {request.data && !request.error && (
        <Notice tone="success">
          <Markdown text={request.data.proof_steps_de[0].replace(/^0\. /, "")} />
        </Notice>
      )}
    </Card>
  );
}
