import { classes, DemoMark, formatSignificant, germanDecimals, Markdown, Notice, Row, Stack, Verdict } from "@kit";
import type { ComponentChildren } from "preact";
import { Equation } from "./Equation";
import { FormulaEngine } from "./FormulaEngine";
import type { MathReport } from "./report";

export type * from "./report";

interface MathProps {
  report: MathReport;
  brief?: boolean;
}

function Line(props: { equation: string; look?: string | false; children?: ComponentChildren }) {
  return (
    <li class={classes(props.look)}>
      <Equation text={props.equation} />
      <div class="muted small">{props.children}</div>
    </li>
  );
}

function Derivation({ report, brief }: MathProps) {
  const steps = report.derivation_steps;
  return (
    <ol class="worked" aria-label="Rechenweg">
      <Line equation={steps[0].equation_before} />
      {steps.map((step) => (
        <Line
          equation={step.equation_after}
          look={step === steps.at(-1) && report.is_valid_and_consistent && "worked-result"}
        >
          {germanDecimals(step.operation_label_de)}
          {!brief && <Markdown german text={step.explanation_de} />}
        </Line>
      ))}
    </ol>
  );
}

/** The user's own steps, each with its verdict. */
function CheckedChain({ report, brief }: MathProps) {
  const checks = report.transformation_checks;
  return (
    <ol class="worked" aria-label="Geprüfter Rechenweg">
      <Line equation={checks[0].equation_from} />
      {checks.map((check) => (
        <Line equation={check.equation_to} look={!check.is_equivalent && "worked-mistake"}>
          <Verdict ok={check.is_equivalent} yes="richtig umgeformt" no="Fehler in diesem Schritt" />
          {!brief && !check.is_equivalent && <Markdown german text={check.diagnostic_de} />}
        </Line>
      ))}
    </ol>
  );
}

function Proofs({ report }: MathProps) {
  return (
    <Row>
      {report.reverse_proofs.map((proof) => {
        const sides = [proof.lhs_evaluated, proof.rhs_evaluated].map((side) => formatSignificant(side));
        const probe = `Probe mit ${proof.variable} = ${formatSignificant(proof.root_value)}`;
        return (
          <Verdict ok={proof.verified} yes={`${probe}: beide Seiten gleich`} no={`${probe}: ${sides.join(" ≠ ")}`} />
        );
      })}
    </Row>
  );
}

/** Whether `MathView` has anything to draw that the report's prose does not say. */
export function hasMathPicture(report: MathReport): boolean {
  return report.derivation_steps.length + report.transformation_checks.length > 0 || report.engine_v2_report !== null;
}

export function MathView(props: MathProps) {
  const { report, brief } = props;
  const isChain = report.transformation_checks.length > 0;
  return (
    <Stack gap={4}>
      {report.action_performed.startsWith("showcase") && <DemoMark>Eingebautes Rechenbeispiel</DemoMark>}
      {isChain && <CheckedChain {...props} />}
      {!isChain && report.derivation_steps.length > 0 && <Derivation {...props} />}
      {report.reverse_proofs.length > 0 && <Proofs {...props} />}
      {report.error_diagnosis_de && !isChain && !brief && (
        <Notice tone="warning">
          <Markdown german text={report.error_diagnosis_de} />
        </Notice>
      )}
      {report.engine_v2_report && <FormulaEngine report={report.engine_v2_report} brief={brief} />}
    </Stack>
  );
}
