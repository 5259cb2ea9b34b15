import { Card, CodeBlock, Grid, Loaded, Notice, Stats } from "@kit";
import { useWatched } from "../../changes";
import { AuditTrail } from "./AuditTrail";
import { Connectors, FormFactor, Satellites } from "./Devices";
import { Keys } from "./Keys";
import type { Manager } from "./manager";
import { TrialCall } from "./TrialCall";

function Overview({ manager }: { manager: Manager }) {
  return (
    <Card
      title="Oxel für andere Programme"
      subtitle="Jedes Programm, das die OpenAI-Schnittstelle spricht, braucht nur diese Adresse und einen Schlüssel."
    >
      <Grid min={400}>
        <CodeBlock label="Basisadresse" text={`${location.origin}/v1`} />
        <Stats
          of={{
            Anfragen: manager.total_openai_requests,
            Abgewehrt: manager.total_governance_blocks,
            Erreichbar: manager.strict_loopback_isolation ? "nur lokal" : "im Netz",
          }}
        />
      </Grid>
      {!manager.strict_loopback_isolation && (
        <Notice tone="warning">
          Oxel lauscht auf {manager.bind_address} und ist damit auch für andere Rechner erreichbar.
        </Notice>
      )}
    </Card>
  );
}

export function GatewayTab() {
  const request = useWatched<Manager>("/api/manager/state");
  return (
    <Loaded request={request}>
      {(manager) => (
        <>
          <Overview manager={manager} />
          <Keys keys={manager.scoped_api_keys} />
          <TrialCall />
          <AuditTrail entries={manager.audit_trail} request={request} />
          <Grid min={400}>
            <Connectors connectors={manager.mcp_connectors} />
            <Satellites satellites={manager.mcp_satellites} />
          </Grid>
          <FormFactor current={manager.device_form_factor} />
        </>
      )}
    </Loaded>
  );
}
