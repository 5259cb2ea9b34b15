import {
  Disclosure,
  Facts,
  formatDate,
  formatNumber,
  formatSignificant,
  Formula,
  Grid,
  Markdown,
  Notice,
  Table,
  Verdict,
} from "@kit";
import { Histogram, Plot } from "../Plot";
import { ComputationGraph } from "./ComputationGraph";
import { Equation } from "./Equation";
import type { FormulaEngineReport, Simulation, UncertainResult, Visualization } from "./report";
import { RoomSketch } from "./RoomSketch";
import { WhatIf } from "./WhatIf";

type Member<Name extends keyof FormulaEngineReport> = { of: NonNullable<FormulaEngineReport[Name]> };

const quantity = (value: number, unit: string) =>
  `${formatSignificant(value)} ${unit.replace("^2", "²").replace("^3", "³")}`;
const range = (result: UncertainResult) =>
  `${formatSignificant(result.min_worst_case, 4)} bis ${formatSignificant(result.max_worst_case, 4)}`;

function Dimensions({ of: guard }: Member<"dimensional_guard">) {
  return (
    <Facts
      of={{
        Gleichung: <Equation text={guard.equation_checked} />,
        "Linke Seite": `${guard.lhs_quantity_de} ${guard.lhs_dimension_vector}`,
        "Rechte Seite": `${guard.rhs_quantity_de} ${guard.rhs_dimension_vector}`,
        "Es fehlt": guard.missing_quantity_de,
        Dimensionen: <Verdict ok={guard.passed} yes="stimmen überein" no="passen nicht" />,
      }}
    />
  );
}

function Chain({ of: hops }: Member<"multi_hop_chain">) {
  return (
    <Table
      label="Formelkette"
      rows={hops}
      columns={[
        { title: "Formel", cell: (hop) => <Equation text={hop.rearranged_equation} /> },
        {
          title: "Ergebnis",
          cell: ({ solved_value: value }) => quantity(value.nominal, value.unit_symbol),
          numeric: true,
        },
        {
          title: "Streuung",
          cell: (hop) => `± ${formatNumber(hop.solved_value.relative_sigma_pct, 1)} %`,
          numeric: true,
        },
        { title: "Spanne", cell: (hop) => range(hop.solved_value), numeric: true },
      ]}
    />
  );
}

function Course({ simulation, suite }: { simulation: Simulation; suite: Visualization | null }) {
  const { trajectory, state_variable, state_unit, time_unit } = simulation;
  const state = `${state_variable} in ${state_unit}`;
  return (
    <Grid min={280}>
      <Plot
        title="Verlauf mit 90-%-Korridor"
        xLabel={`Zeit in ${time_unit}`}
        yLabel={state}
        line={trajectory.map(({ t, y }) => [t, y])}
        bands={[trajectory.map(({ t, y_p5, y_p95 }) => [t, y_p5, y_p95])]}
        threshold={simulation.critical_threshold}
      />
      {suite && suite.phase_space_points.length > 0 && (
        <Plot
          title="Phasenraum"
          xLabel={state}
          yLabel={`Änderung in ${state_unit}/${time_unit}`}
          line={suite.phase_space_points.map(([, y, rate]) => [y, rate])}
        />
      )}
    </Grid>
  );
}

function TwoDates({ of: rule }: Member<"bitemporal_comparison">) {
  const rows = [
    { date: rule.requested_date_a, parameter: rule.parameter_value_a, result: rule.result_at_date_a },
    { date: rule.requested_date_b, parameter: rule.parameter_value_b, result: rule.result_at_date_b },
  ];
  return (
    <Table
      label={rule.rule_or_law_title_de}
      rows={rows}
      columns={[
        { title: "Stichtag", cell: (row) => formatDate(row.date) },
        { title: "Es gilt", cell: (row) => row.parameter },
        { title: "Ergebnis", cell: (row) => quantity(row.result, rule.unit_symbol), numeric: true },
      ]}
    />
  );
}

function ProofAudit({ of: audit }: Member<"llm_proof_audit">) {
  const counterexample = Object.entries(audit.counterexample_assignment).map(
    ([name, value]) => `${name} = ${formatSignificant(value)}`,
  );
  return (
    <Facts
      of={{
        Beweis: <Verdict ok={audit.proof_is_valid} yes="gültig" no="fehlerhaft" />,
        Fehlschluss: audit.fallacious_transition && <Equation text={audit.fallacious_transition} />,
        Gegenbeispiel: counterexample.join("; "),
      }}
    />
  );
}

function Figures({ report, brief }: { report: FormulaEngineReport; brief?: boolean }) {
  const {
    uncertain_result: result,
    monte_carlo_risk: risk,
    visualization_suite: suite,
    ode_simulation: simulation,
  } = report;
  return (
    <>
      {report.spatial_anchor && <RoomSketch room={report.spatial_anchor} />}
      {suite && suite.dag_nodes.length > 0 && <ComputationGraph suite={suite} />}
      {report.multi_hop_chain.length > 0 && <Chain of={report.multi_hop_chain} />}
      {result && report.multi_hop_chain.length === 0 && (
        <Facts of={{ [result.variable]: quantity(result.nominal, result.unit_symbol), Spanne: range(result) }} />
      )}
      {result?.tolerance_warning_de && !brief && (
        <Notice tone="warning">
          <Markdown german text={result.tolerance_warning_de} />
        </Notice>
      )}
      {risk && (
        <Histogram
          title={`${risk.target_variable} in ${risk.unit_symbol}: ${formatNumber(risk.iterations_run)} Stichproben`}
          bins={risk.histogram_bins}
        />
      )}
      {simulation && <Course simulation={simulation} suite={suite} />}
      {report.bitemporal_comparison && <TwoDates of={report.bitemporal_comparison} />}
      {suite && (
        <Disclosure summary="Was wäre, wenn …" open={!brief}>
          <WhatIf suite={suite} withParabola={!simulation} />
        </Disclosure>
      )}
    </>
  );
}

/** While the tutor withholds the solution, no figure is shown that would give it away. */
export function FormulaEngine({ report, brief }: { report: FormulaEngineReport; brief?: boolean }) {
  const { vision_ocr: scan, socratic_tutor: tutor, continuous_stream: stream } = report;
  return (
    <>
      {scan && (
        <Facts
          of={{ Gelesen: <Formula tex={scan.raw_ocr_latex} />, Verwendet: <Equation text={scan.healed_expression} /> }}
        />
      )}
      {report.dimensional_guard && <Dimensions of={report.dimensional_guard} />}
      {!tutor?.solution_withheld && <Figures report={report} brief={brief} />}
      {stream && !brief && (
        <Notice tone={stream.alert_triggered ? "warning" : "info"}>
          <Markdown german text={stream.proactive_recommendation_de} />
        </Notice>
      )}
      {tutor && !brief && (
        <Notice tone="accent" title={`Schritt ${tutor.current_hop_index} von ${tutor.total_hops}`}>
          <Markdown german text={tutor.guiding_question_de} />
        </Notice>
      )}
      {report.llm_proof_audit && <ProofAudit of={report.llm_proof_audit} />}
    </>
  );
}
