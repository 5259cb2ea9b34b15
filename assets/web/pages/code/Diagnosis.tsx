import { Badge, Card, CodeBlock, Facts, Markdown, Notice, Stack, TextArea } from "@kit";
import { NumberedSteps, Tool, useTool } from "@views/Workbench";
import { errors } from "./examples.json";
import { ECOSYSTEMS, Source } from "./Source";

interface Diagnosis {
  ecosystem: string;
  error_code: string;
  title_de: string;
  root_cause_de: string;
  matched_issue_queue: { issue_id: string; status: string; title: string };
  verified_fix_steps_de: string[];
  fix_patch_snippet: string;
}

const withCode = (text: string) => <Markdown inline text={text} />;

function Diagnosis({ diagnosis }: { diagnosis: Diagnosis }) {
  const issue = diagnosis.matched_issue_queue;
  const isKnown = !diagnosis.error_code.endsWith("_DIAGNOSTIC");
  // The error of a language that no ecosystem covers carries no ecosystem's name.
  const isForeign = diagnosis.error_code.startsWith("STACKTRACE_");
  return (
    <Card
      title={withCode(diagnosis.title_de)}
      actions={isForeign ? undefined : <Badge>{ECOSYSTEMS[diagnosis.ecosystem]}</Badge>}
    >
      <Notice tone={isKnown ? "info" : "warning"} title={isKnown ? "Ursache" : "Nicht erkannt"}>
        {withCode(diagnosis.root_cause_de)}
      </Notice>
      <Stack gap={2}>
        <h3>{isKnown ? "So behebst du es" : "Allgemeine Hinweise"}</h3>
        <NumberedSteps steps={diagnosis.verified_fix_steps_de} draw={withCode} />
      </Stack>
      <CodeBlock label="Muster" text={diagnosis.fix_patch_snippet} />
      <Facts
        of={{
          Fehlercode: <code>{diagnosis.error_code}</code>,
          Eintrag: withCode(`${issue.issue_id}: ${issue.title}`),
          Stand: issue.status,
        }}
      />
    </Card>
  );
}

export function DiagnosisTool() {
  const example = { error_text: errors.Rust.join("\n"), ecosystem: "auto" };
  const tool = useTool<Diagnosis, typeof example>("/api/code/stacktrace", example);
  return (
    <Tool
      title="Eine Fehlermeldung einordnen"
      subtitle="Erkannt werden ein fehlender Drupal-Service und ein verschobener Wert in Rust (E0382)."
      submit="Diagnose stellen"
      tool={tool}
      wide
      result={(diagnosis) => <Diagnosis diagnosis={diagnosis} />}
    >
      <Source
        ecosystem={tool.bind("ecosystem")}
        examples={errors}
        onExample={(error_text) => tool.send({ error_text, ecosystem: "auto" })}
      />
      <TextArea label="Meldung oder Stacktrace" code required rows={6} {...tool.bind("error_text")} />
    </Tool>
  );
}
