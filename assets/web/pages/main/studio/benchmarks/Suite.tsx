import { Button, Card, RequestError, Table, useRequest, type Column } from "@kit";
import type { ComponentChildren } from "preact";

export interface SuiteProps<Case> {
  path: string;
  /** Those that follow the case's title. */
  columns: Column<Case>[];
  hasPassed(entry: Case): boolean;
  onRun?(): void;
  /** A note below the results. */
  children?: ComponentChildren;
}

/** Runs an engine's built-in cases, whose answers are known. */
export function Suite<Case extends { title_de: string }>(props: SuiteProps<Case>) {
  const request = useRequest<{ cases: Case[] }>();
  const cases = request.data?.cases;
  const run = (
    <Button
      waiting={request.waiting}
      onClick={() => request.post(props.path, { action: "run_suite" }).then(props.onRun)}
    >
      Testreihe starten
    </Button>
  );
  const score = cases && `${cases.filter(props.hasPassed).length} von ${cases.length} Fällen bestanden.`;
  return (
    <Card
      title="Testreihe"
      subtitle={score ?? "Prüft die eingebauten Fälle, deren Antworten bekannt sind."}
      actions={run}
    >
      <RequestError request={request} />
      {cases && (
        <Table
          label="Fälle der Testreihe"
          rows={cases}
          columns={[{ title: "Fall", cell: (entry) => entry.title_de }, ...props.columns]}
        />
      )}
      {cases && props.children}
    </Card>
  );
}
