import {
  Card,
  Disclosure,
  Form,
  formatSignificant,
  Loaded,
  Stats,
  TextArea,
  TextField,
  useFields,
  useLoad,
} from "@kit";
import { hasMathPicture, MathView, type Formula, type MathReport } from "@views/math/MathView";
import { useRef } from "preact/hooks";
import { entriesOf, RowsField } from "../RowsField";
import { Examples, Explanation, presetTitles, Workbench } from "../Workbench";
import { FormulaCatalogue, NewFormula, textsByName } from "./Formulas";

const PATH = "/api/demo/math";

const SHOWCASES = {
  multi_hop_tolerances: "Formelkette mit Toleranzen",
  bidirectional_cable_aq: "Kabelquerschnitt rückwärts",
  dimensional_guard_block: "Falsche Dimension",
  llm_proof_auditor: "Beweis eines Sprachmodells",
  ode_thermal_stream: "Temperaturverlauf",
  spatial_bitemporal_vault: "Raummaße und Stichtage",
  vision_socratic_tutor: "Handschrift und Tutor",
};

const BLANK_BINDING = { name: "", value: "" };

export function MathMentor() {
  const math = useLoad<MathReport>(PATH);
  const form = useFields({ expression: "", target: "x", bindings: [] as (typeof BLANK_BINDING)[] });
  const chosen = useRef<Formula>();
  const root = useRef<HTMLDivElement>(null);

  function solve() {
    const { expression, target, bindings } = form.values;
    math.post(PATH, {
      action: "verify_or_solve",
      input_expression: entriesOf(expression).join(" => "),
      target_variable: target.trim(),
      bindings: textsByName(bindings, "value"),
      formula_id: chosen.current?.symbolic_equation === expression ? chosen.current.formula_id : undefined,
    });
  }

  function loadPreset(preset_id: string) {
    const preset = math.data!.presets.find((preset) => preset.preset_id === preset_id)!;
    const bindings = Object.entries(preset.bindings_raw).map(([name, value]) => ({ name, value }));
    form.set({ expression: preset.input_expression, target: preset.target_variable, bindings });
    math.post(PATH, { action: "load_preset", preset_id });
  }

  function takeFormula(formula: Formula) {
    const target = formula.symbolic_equation.match(/\p{L}[\p{L}\d_]*/u)?.[0] ?? "x";
    const given = Object.keys(formula.variable_si_units).filter((name) => name !== target);
    chosen.current = formula;
    form.set({ expression: formula.symbolic_equation, target, bindings: given.map((name) => ({ name, value: "" })) });
    root.current?.querySelector("textarea")?.focus();
  }

  const controls = (
    <Card title="Lösen oder prüfen">
      <Form submit="Berechnen" request={math} onSubmit={solve}>
        <TextArea
          label="Gleichung oder Rechenweg"
          hint="Ein Rechenweg wird Schritt für Schritt geprüft: eine Gleichung je Zeile."
          placeholder="x^2 - 7x + 12 = 0"
          rows={3}
          code
          required
          {...form.bind("expression")}
        />
        <TextField label="Gesucht" code required {...form.bind("target")} />
        <RowsField noun="Bekannte Größe" blank={BLANK_BINDING} {...form.bind("bindings")}>
          {(bind) => (
            <>
              <TextField label="Zeichen" placeholder="U" code {...bind("name")} />
              <TextField label="Wert" placeholder="230 V ± 5 %" code {...bind("value")} />
            </>
          )}
        </RowsField>
      </Form>
      <Disclosure summary="Beispiele" open>
        <Examples label="Aufgaben" of={presetTitles(math.data?.presets)} onChoose={loadPreset} />
        <Examples
          label="Vorführungen"
          of={SHOWCASES}
          onChoose={(showcase_id) => math.post(PATH, { action: "run_v2_showcase", showcase_id })}
        />
      </Disclosure>
    </Card>
  );

  return (
    <div ref={root} class="workbench-stack">
      <Workbench controls={controls} result={math.data}>
        <Card title="Ergebnis">
          <Loaded request={math}>{(report) => <MathResult report={report} />}</Loaded>
        </Card>
      </Workbench>
      {math.data && <FormulaCatalogue formulas={math.data.formulas_catalog} onUse={takeFormula} />}
      <NewFormula onIngested={math.set} />
    </div>
  );
}

function MathResult({ report }: { report: MathReport }) {
  const hasPicture = hasMathPicture(report);
  const values = report.solutions.map((value) => `${formatSignificant(value, 10)} ${report.result_unit_symbol}`.trim());
  const isPlainlySolved = report.is_valid_and_consistent && values.length > 0 && !report.engine_v2_report;
  return (
    <>
      {isPlainlySolved && <Stats of={{ [`Lösung für ${report.target_variable}`]: values.join(" oder ") }} />}
      {hasPicture && <MathView report={report} />}
      <Explanation text={report.controlled_verbalization_de} alone={!hasPicture} />
    </>
  );
}
