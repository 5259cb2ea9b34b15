import presetPrompts from "@assets/data_benchmark_engine/presets.txt";
import { Card, Form, Loaded, Select, TextArea, TextField, useFields, useLoad, Verdict } from "@kit";
import { hasTableResult, TableTaskView, type TableTaskReport } from "@views/TableTask";
import { FileImport } from "../FileImport";
import { Examples, Explanation, Workbench } from "../Workbench";
import { Suite } from "./Suite";

const PATH = "/api/benchmark/data";

const TASKS = {
  convert: "Tabelle umwandeln",
  join: "Spalten zuordnen",
  annotate: "Spaltentypen bestimmen",
  typos: "Tippfehler korrigieren",
  prompt: "Freie Anweisung ausführen",
};
const FORMATS = { csv: "CSV", tsv: "TSV", markdown: "Markdown", json: "JSON", jsonl: "JSON Lines", html: "HTML" };
const PRESETS = {
  livebench_table_reformat_md_to_jsonl: "Markdown zu JSON Lines",
  livebench_table_join_schema_match: "Zwei Personallisten",
  livebench_cta_semantic_type: "Spalte mit ISBN",
  livebench_surgical_typos_preserve_style: "Text mit Tippfehlern",
};

const promptOf = (presetId: string) => presetPrompts.split(`@@ ${presetId}\n`)[1].split("\n@@ ")[0].trim();

const BLANK = {
  task: "convert" as keyof typeof TASKS,
  table: "",
  other: "",
  format: "markdown",
  column: "",
  text: "",
  prompt: "",
};

function requestOf({ task, table, other, format, column, text, prompt }: typeof BLANK): object {
  return {
    convert: { action: "reformat_table", raw_table: table, target_format: format },
    join: { action: "solve", prompt: `Table A:\n${table}\nTable B:\n${other}` },
    annotate: { action: "solve", prompt: `Determine the semantic type of column \`${column.trim()}\`:\n${table}` },
    typos: { action: "fix_typos", text },
    prompt: { action: "solve", prompt },
  }[task];
}

function Outcome({ report }: { report: TableTaskReport }) {
  return (
    <>
      {hasTableResult(report) && <TableTaskView report={report} />}
      <Explanation text={report.controlled_verbalization_de} alone={!hasTableResult(report)} />
    </>
  );
}

export function Tables() {
  const data = useLoad<TableTaskReport>(PATH);
  const form = useFields(BLANK);
  const { task } = form.values;
  const takesTable = task !== "typos" && task !== "prompt";

  function loadPreset(preset_id: string) {
    form.set({ task: "prompt", prompt: promptOf(preset_id) });
    data.post(PATH, { action: "load_preset", preset_id });
  }

  const fromFile = takesTable && (
    <FileImport accept=".csv,.tsv,.md,.json,.jsonl,.html,.txt" onText={(table) => form.set({ table })}>
      Datei
    </FileImport>
  );
  const controls = (
    <Card title="Tabellen und Texte">
      <Form
        submit={TASKS[task]}
        request={data}
        onSubmit={() => data.post(PATH, requestOf(form.values))}
        actions={fromFile}
      >
        <Select label="Aufgabe" options={TASKS} {...form.bind("task")} />
        {takesTable && (
          <TextArea
            label="Tabelle"
            hint="CSV, TSV, Markdown, JSON oder HTML, mit Kopfzeile."
            placeholder={"Ort,PLZ\nKöln,50667"}
            rows={6}
            code
            required
            {...form.bind("table")}
          />
        )}
        {task === "convert" && <Select<string> label="Zielformat" options={FORMATS} {...form.bind("format")} />}
        {task === "join" && <TextArea label="Zweite Tabelle" rows={6} code required {...form.bind("other")} />}
        {task === "annotate" && <TextField label="Gefragte Spalte" code required {...form.bind("column")} />}
        {task === "typos" && (
          <TextArea
            label="Englischer Text"
            placeholder="Teh colour is wierd."
            rows={6}
            required
            {...form.bind("text")}
          />
        )}
        {task === "prompt" && <TextArea label="Anweisung mit Daten" rows={9} code required {...form.bind("prompt")} />}
      </Form>
      <Examples of={PRESETS} onChoose={loadPreset} />
    </Card>
  );
  return (
    <>
      <Workbench controls={controls} result={data.data}>
        <Card title="Ergebnis">
          <Loaded request={data}>{(report) => <Outcome report={report} />}</Loaded>
        </Card>
      </Workbench>
      <Suite<{ title_de: string; expected_indicator: string; passed: boolean }>
        path={PATH}
        hasPassed={(entry) => entry.passed}
        columns={[
          { title: "Die Antwort enthält", cell: (entry) => <code>{entry.expected_indicator}</code> },
          { title: "Ergebnis", cell: (entry) => <Verdict ok={entry.passed} /> },
        ]}
      />
    </>
  );
}
