import { Button, Card, CodeBlock, DownloadButton, Loaded, RequestError, useLoad, useRequest } from "@kit";
import { ScorecardView, type SuiteReport } from "@views/Scorecard";
import { Explanation } from "../Workbench";

const PATH = "/api/benchmark/run";

function Export() {
  const request = useRequest<{ promptfoo_yaml_config: string }>();
  const config = request.data?.promptfoo_yaml_config;
  const action = config ? (
    <DownloadButton text={config} fileName="promptfooconfig.yaml">
      Herunterladen
    </DownloadButton>
  ) : (
    <Button waiting={request.waiting} onClick={() => request.post(PATH, { action: "export_promptfoo" })}>
      Exportieren
    </Button>
  );
  return (
    <Card
      title="Export für Promptfoo"
      subtitle="Eine Konfiguration, mit der sich Oxel von außen prüfen lässt."
      actions={action}
    >
      <RequestError request={request} />
      {config && (
        <>
          <p class="small">
            Ersetze <code>{"<OXEL_LOCAL_API_KEY>"}</code> durch einen <a href="/studio?tab=gateway">API-Schlüssel</a>.
          </p>
          <CodeBlock label="promptfooconfig.yaml" text={config} />
        </>
      )}
    </Card>
  );
}

export function Scorecard() {
  const suite = useLoad<SuiteReport>(PATH);
  const run = (
    <Button
      kind="primary"
      icon="refresh"
      waiting={suite.waiting}
      onClick={() => suite.post(PATH, { action: "run_all" })}
    >
      Neu messen
    </Button>
  );
  return (
    <>
      <Card title="Selbsttest" subtitle="Eingebaute Fälle mit bekannter Antwort, quer durch alle Löser." actions={run}>
        <Loaded request={suite}>
          {(report) => (
            <>
              <RequestError request={suite} />
              <ScorecardView report={report} />
              <Explanation text={report.executive_summary_de} />
            </>
          )}
        </Loaded>
      </Card>
      <Export />
    </>
  );
}
