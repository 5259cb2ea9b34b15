import { Card, DemoMark, formatCount, formatName, germanDecimals, RequestError, Segmented, Switch } from "@kit";
import { Entries, Entry } from "../Entries";
import { useManagerRoute, type Connector, type Satellite } from "./manager";

export function Connectors({ connectors }: { connectors: Connector[] }) {
  const toggle = useManagerRoute("mcp/toggle-connector");
  return (
    <Card
      title="Konnektoren"
      subtitle="Quellen und Werkzeuge über MCP. Der Schalter wird nur vermerkt."
      actions={<DemoMark />}
    >
      <Entries empty="Keine Konnektoren.">
        {connectors.map(({ connector_id, label, enabled, ...connector }) => (
          <Entry
            key={connector_id}
            title={label}
            lines={[
              connector.target_uri,
              `${formatName(connector.permission_scope)} · ${formatCount(connector.total_invocations, "Aufruf", "Aufrufe")}`,
            ]}
          >
            <Switch label="Aktiv" value={enabled} onChange={(enabled) => toggle.send({ connector_id, enabled })} />
          </Entry>
        ))}
      </Entries>
      <RequestError request={toggle} />
    </Card>
  );
}

export function Satellites({ satellites }: { satellites: Satellite[] }) {
  const toggle = useManagerRoute("mcp/toggle-satellite");
  return (
    <Card title="Satelliten" subtitle="Geräte im Haus. Der Schalter wird nur vermerkt." actions={<DemoMark />}>
      <Entries empty="Keine Satelliten.">
        {satellites.map(({ satellite_id, label, authorized, ...device }) => (
          <Entry
            key={satellite_id}
            title={label}
            lines={[
              germanDecimals(device.last_telemetry_summary),
              `${device.hardware_profile} · ${device.ip_or_mesh_addr} · ${device.transport_security}`,
              device.capabilities.join(", "),
            ]}
          >
            <Switch
              label="Zugelassen"
              value={authorized}
              onChange={(authorized) => toggle.send({ satellite_id, authorized })}
            />
          </Entry>
        ))}
      </Entries>
      <RequestError request={toggle} />
    </Card>
  );
}

const MODES = { desktop: "Desktop", mobile: "Telefon", voice: "Sprache" };

/** `current` is a name such as "MOBILE_BOTTOM_SHEET", whose first word is the mode that asks for it. */
export function FormFactor({ current }: { current: string }) {
  const request = useManagerRoute("device-mode");
  return (
    <Card
      title="Geräteart"
      subtitle="Wird angeschlossenen Programmen mit jeder Antwort genannt: geteilte Ansicht, Blatt von unten oder Vollbild."
    >
      <Segmented<string>
        label="Geräteart"
        options={MODES}
        value={current.split("_")[0].toLowerCase()}
        onChange={(mode) => request.send({ mode })}
      />
      <RequestError request={request} />
    </Card>
  );
}
