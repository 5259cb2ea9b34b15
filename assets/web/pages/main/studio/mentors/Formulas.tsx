import { Button, Card, Disclosure, Form, Grid, Markdown, Notice, Table, TextField, useFields, useRequest } from "@kit";
import { Equation } from "@views/math/Equation";
import type { Formula, MathReport } from "@views/math/MathView";
import example from "@assets/math_verifier/drag_example.json";
import { RowsField } from "../RowsField";

/** One member of each row under the row's name; rows in which either is blank are left out. */
export function textsByName<Member extends string>(rows: Record<"name" | Member, string>[], member: Member) {
  const pairs = rows.map((row) => [row.name.trim(), row[member].trim()]);
  return Object.fromEntries(pairs.filter(([name, text]) => name && text));
}

function legendOf({ variables_description_de: meanings, variable_si_units: units }: Formula): string[] {
  return Object.entries(units).map(([name, unit]) => `${name}: ${meanings[name] ?? ""} [${unit}]`);
}

export function FormulaCatalogue({ formulas, onUse }: { formulas: Formula[]; onUse(formula: Formula): void }) {
  const takeButton = (formula: Formula) => (
    <Button small aria-label={`Verwenden: ${formula.title_de}`} onClick={() => onUse(formula)}>
      Verwenden
    </Button>
  );
  return (
    <Card title="Formelsammlung">
      <Disclosure summary={`Alle Formeln (${formulas.length})`}>
        <Table
          label="Formeln"
          rows={formulas}
          columns={[
            { title: "Name", cell: (formula) => formula.title_de },
            { title: "Formel", cell: (formula) => <Equation text={formula.symbolic_equation} /> },
            { title: "Größen", cell: (formula) => <span class="muted small">{legendOf(formula).join(", ")}</span> },
            { title: "Rechnen", cell: takeButton },
          ]}
        />
      </Disclosure>
    </Card>
  );
}

const BLANK_VARIABLE = { name: "", unit: "", meaning: "", value: "" };
const BLANK_FORMULA = {
  formula_id: "",
  title_de: "",
  domain_de: "",
  symbolic_equation: "",
  target_variable: "",
  variables: [BLANK_VARIABLE],
};

function exampleFormula(): typeof BLANK_FORMULA {
  const { formula_id, title_de, domain_de, symbolic_equation, ...formula }: Formula = example.formula;
  const values: Record<string, string> = example.bindings;
  const variables = Object.entries(formula.variable_si_units).map(([name, unit]) => ({
    name,
    unit,
    meaning: formula.variables_description_de[name],
    value: values[name] ?? "",
  }));
  return { formula_id, title_de, domain_de, symbolic_equation, target_variable: "", variables };
}

export function NewFormula({ onIngested }: { onIngested(report: MathReport): void }) {
  const form = useFields(BLANK_FORMULA);
  const request = useRequest<MathReport>();

  async function ingest() {
    const { variables, target_variable, ...formula } = form.values;
    const report = await request.post("/api/demo/math/ingest", {
      ...formula,
      target_variable: target_variable.trim() || undefined,
      variable_si_units: textsByName(variables, "unit"),
      variables_description_de: textsByName(variables, "meaning"),
      bindings: textsByName(variables, "value"),
    });
    if (report) onIngested(report);
  }

  const fillExample = <Button onClick={() => form.set(exampleFormula())}>Beispiel eintragen</Button>;
  return (
    <Card
      title="Eigene Formel"
      subtitle="Wird aufgenommen, wenn beide Seiten dieselbe Dimension haben, und bleibt bis zum Neustart."
    >
      <Form submit="Formel aufnehmen" request={request} onSubmit={ingest} actions={fillExample}>
        <Grid min={180}>
          <TextField label="Formel" placeholder="F = m * a" code required {...form.bind("symbolic_equation")} />
          <TextField label="Name" placeholder="Newtons Grundgesetz" required {...form.bind("title_de")} />
          <TextField label="Kennung" placeholder="newton" code required {...form.bind("formula_id")} />
          <TextField label="Fachgebiet" placeholder="Mechanik" {...form.bind("domain_de")} />
          <TextField label="Auflösen nach" placeholder="linke Seite" code {...form.bind("target_variable")} />
        </Grid>
        <RowsField noun="Größe" blank={BLANK_VARIABLE} {...form.bind("variables")}>
          {(bind) => (
            <>
              <TextField label="Zeichen" code required {...bind("name")} />
              <TextField label="SI-Einheit" code required {...bind("unit")} />
              <TextField label="Bedeutung" {...bind("meaning")} />
              <TextField label="Wert zur Probe" code {...bind("value")} />
            </>
          )}
        </RowsField>
      </Form>
      {request.data && (
        <Notice tone={request.data.is_valid_and_consistent ? "success" : "warning"}>
          <Markdown text={request.data.controlled_verbalization_de} />
        </Notice>
      )}
    </Card>
  );
}
