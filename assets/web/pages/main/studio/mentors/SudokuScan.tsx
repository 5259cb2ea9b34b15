import { Card, Form, NumberField, useFields, useRequest } from "@kit";
import type { SudokuCell } from "@views/Sudoku";
import { FileImport, listInJson } from "../FileImport";
import { RowsField } from "../RowsField";
import { Examples } from "../Workbench";
import type { SudokuProps } from "./SudokuMentor";

const BLANK_DOUBT = { row: 1, column: 1, percent: 60, runnerUp: 0 };
type Doubt = typeof BLANK_DOUBT;

function readingOf({ row_1based, col_1based, value }: SudokuCell, doubts: Doubt[]) {
  const doubt = doubts.find(({ row, column }) => row === row_1based && column === col_1based);
  const certainty = doubt && { confidence: doubt.percent / 100, runner_up_digit: doubt.runnerUp || null };
  return { row_1based, col_1based, primary_digit: value, ...certainty };
}

/** The recognition itself happens elsewhere; the mentor repairs its doubtful digits by the rules of the game. */
export function SudokuScan({ report, replaceBoard }: SudokuProps) {
  const form = useFields({ doubts: [] as Doubt[] });
  const request = useRequest<void>();
  const run = (body: object) => request.run(() => replaceBoard(body));
  const importCells = (cells: unknown[], source_label: string) => run({ action: "import_image", cells, source_label });
  const importBoard = () =>
    importCells(
      report.cell_candidates.map((cell) => readingOf(cell, form.values.doubts)),
      "Eingabe im Studio",
    );
  const fromFile = (
    <FileImport accept=".json" onText={(text, name) => importCells(listInJson(text, "cells"), name)}>
      Erkannte Felder (JSON)
    </FileImport>
  );
  return (
    <Card
      title="Scan prüfen"
      subtitle="Berichtigt unsicher gelesene Ziffern, die gegen die Regeln verstoßen. Nimm das Brett oben und nenne die unsicheren Felder, oder lade das Ergebnis einer Texterkennung."
    >
      <Form submit="Brett prüfen" request={request} onSubmit={importBoard} actions={fromFile}>
        <RowsField noun="Unsicheres Feld" blank={BLANK_DOUBT} {...form.bind("doubts")}>
          {(bind) => (
            <>
              <NumberField label="Zeile" integer min={1} max={9} {...bind("row")} />
              <NumberField label="Spalte" integer min={1} max={9} {...bind("column")} />
              <NumberField label="Sicherheit" unit="%" min={1} max={100} {...bind("percent")} />
              <NumberField label="Sonst Ziffer" integer min={0} max={9} {...bind("runnerUp")} />
            </>
          )}
        </RowsField>
      </Form>
      <Examples
        label="Beispiel"
        of={{ simulate_scan: "Simulierter Kamera-Scan" }}
        onChoose={(action) => run({ action })}
      />
    </Card>
  );
}
