import { Card, Form, Loaded, Markdown, Notice, TextArea, useFields, useLoad, Verdict } from "@kit";
import { ReasoningView, type ReasoningReport } from "@views/Reasoning";
import { Examples, Explanation, Workbench } from "../Workbench";
import { Suite } from "./Suite";
import { Task } from "./Task";

const PATH = "/api/benchmark/reasoning";

const PRESETS = {
  livebench_web_of_lies_v2_red_herrings: "Lügennetz mit Störsätzen",
  einstein_zebra_5x5_classic: "Zebrarätsel, fünf Häuser",
  livebench_zebra_4x4_en: "Zebrarätsel, vier Häuser",
  livebench_spatial_truncated_polyhedron: "Würfel ohne drei Ecken",
};

interface Case {
  title_de: string;
  expected_answer: string;
  actual_answer: string;
  passed: boolean;
}

function Solution({ report }: { report: ReasoningReport }) {
  const prose = report.controlled_verbalization_de;
  const isSolved = report.livebench_final_answer !== "**Unbekannt**";
  const caveat = prose.match(/^⚠️(.*)/)?.[1];
  return (
    <>
      {isSolved && caveat && <Notice tone="warning">{caveat}</Notice>}
      {isSolved && <ReasoningView report={report} />}
      <Explanation text={prose} alone={!isSolved} />
      <Task prompt={report.original_prompt} />
    </>
  );
}

export function Reasoning() {
  const reasoning = useLoad<ReasoningReport>(PATH);
  const form = useFields({ prompt: "" });

  async function loadPreset(preset_id: string) {
    const report = await reasoning.post(PATH, { action: "load_preset", preset_id });
    if (report) form.set({ prompt: report.original_prompt });
  }

  const controls = (
    <Card title="Logikrätsel">
      <Form
        submit="Lösen"
        request={reasoning}
        onSubmit={() => reasoning.post(PATH, { action: "solve", ...form.values })}
      >
        <TextArea
          label="Rätsel"
          placeholder="Ada lügt. Ben sagt, dass Ada lügt. Sagt Ben die Wahrheit?"
          hint="Wer lügt, wer sagt die Wahrheit? Oder ein regelmäßiger Körper mit abgeschnittenen Ecken. Zebrarätsel gibt es nur als Beispiel."
          rows={7}
          required
          {...form.bind("prompt")}
        />
      </Form>
      <Examples of={PRESETS} onChoose={loadPreset} />
    </Card>
  );
  return (
    <>
      <Workbench controls={controls} result={reasoning.data}>
        <Card title="Lösung">
          <Loaded request={reasoning}>{(report) => <Solution report={report} />}</Loaded>
        </Card>
      </Workbench>
      <Suite<Case>
        path={PATH}
        hasPassed={(entry) => entry.passed}
        columns={[
          { title: "Erwartet", cell: (entry) => <Markdown inline text={entry.expected_answer} /> },
          { title: "Antwort", cell: (entry) => <Markdown inline text={entry.actual_answer} /> },
          { title: "Ergebnis", cell: (entry) => <Verdict ok={entry.passed} /> },
        ]}
      />
    </>
  );
}
