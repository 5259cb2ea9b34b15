import {
  Badge,
  Button,
  Card,
  Disclosure,
  Facts,
  Form,
  formatNumber,
  Grid,
  Markdown,
  Notice,
  parseNumber,
  RequestError,
  Stack,
  Switch,
  TextField,
  useFields,
  useRequest,
} from "@kit";
import { RouteView, type RouteReport } from "@views/Route";
import { Workbench } from "../Workbench";
import type { GeoProps, GeoState } from "./state";

interface Resolution {
  resolved: boolean;
  prose_summary: string;
  auto_executed_pending_query?: string | null;
  auto_executed_route?: RouteReport | null;
}

const SOURCES: Record<string, string> = {
  UNKNOWN: "Unbekannt",
  DEFAULT_HOME_PINNED: "Voreinstellung",
  IP_GEOLOCATION_COARSE: "Aus der IP-Adresse",
  APP_MANUAL_PIN: "Von dir gesetzt",
  CHAT_INTERACTIVE_ANSWER: "Im Chat genannt",
  SENSOR_DEAD_RECKONING: "Aus Kompass und Schritten",
  VISUAL_LANDMARK_FIX: "Aus Schildern erkannt",
};

function coordinatesOf(latitude: string, longitude: string) {
  if (!latitude.trim() && !longitude.trim()) return {};
  const [lat, lng] = [parseNumber(latitude, false), parseNumber(longitude, false)];
  if (lat === null || lng === null || Math.abs(lat) > 90 || Math.abs(lng) > 180)
    throw new Error("Bitte gib beide Koordinaten an: die Breite von −90 bis 90, die Länge von −180 bis 180.");
  return { lat, lng };
}

function Whereabouts({ state }: { state: GeoState }) {
  if (state.location_source === "UNKNOWN") return <p class="muted">Oxel weiß nicht, wo du bist.</p>;
  const degrees = (value: number, sides: string) => `${formatNumber(Math.abs(value), 4)}° ${sides[value < 0 ? 1 : 0]}`;
  // The lock deletes the exact position; what the server still remembers of it is not shown any more.
  if (state.vault_locked_by_anti_tamper)
    return (
      <Facts
        of={{
          Ort: <strong>{`${state.current_postal_code ?? ""} ${state.current_city_name}`.trim()}</strong>,
          Koordinaten: "Gelöscht durch die Standortsperre",
        }}
      />
    );
  return (
    <Facts
      of={{
        Ort: <strong>{`${state.current_postal_code ?? ""} ${state.current_city_name}`.trim()}</strong>,
        Koordinaten: `${degrees(state.current_lat, "NS")}, ${degrees(state.current_lng, "OW")}`,
        Kreuzung: state.current_intersection_id,
        Rasterzelle: state.current_h3_res12,
        "IP-Adresse": state.detected_ip,
      }}
    />
  );
}

function Outcome({ of }: { of: Resolution }) {
  return (
    <Stack>
      <Notice tone={of.resolved ? "success" : "warning"}>
        <Markdown text={of.prose_summary} />
      </Notice>
      {of.auto_executed_route && (
        <Card title={`Deine offene Frage: ${of.auto_executed_pending_query}`}>
          <RouteView report={of.auto_executed_route} />
        </Card>
      )}
    </Stack>
  );
}

export function LocationCard({ state, send }: GeoProps) {
  const form = useFields({ city_or_plz: "", postal_code: "", lat: "", lng: "", pin_as_home: false, ip_or_hint: "" });
  const [setting, detecting, forgetting] = [useRequest<void>(), useRequest<void>(), useRequest<void>()];
  const outcome = useRequest<Resolution>();
  const { city_or_plz, postal_code, lat, lng, pin_as_home, ip_or_hint } = form.values;

  async function set() {
    const place = { city_or_plz, postal_code: postal_code.trim() || undefined, ...coordinatesOf(lat, lng) };
    const resolution = await send<Resolution>("location/set", { ...place, pin_as_home });
    outcome.set(resolution);
    // These fields may be folded away, and must not move the next city.
    if (resolution.resolved) form.set({ postal_code: "", lat: "", lng: "" });
  }
  const detect = async () => outcome.set(await send("location/detect-ip", { ip_or_hint }));
  async function forget() {
    const { message } = await send<{ message: string }>("location/reset-unknown");
    outcome.set({ resolved: true, prose_summary: message });
  }

  const controls = (
    <Card title="Standort setzen">
      <Form submit="Standort setzen" request={setting} onSubmit={() => setting.run(set)}>
        <TextField label="Stadt oder Postleitzahl" placeholder="München" required {...form.bind("city_or_plz")} />
        <Disclosure summary="Mit Koordinaten, etwa für einen kleineren Ort">
          <Grid min={90}>
            <TextField label="Breite" placeholder="50,7753" {...form.bind("lat")} />
            <TextField label="Länge" placeholder="6,0839" {...form.bind("lng")} />
            <TextField label="PLZ" {...form.bind("postal_code")} />
          </Grid>
        </Disclosure>
        <Switch label="Als Zuhause anheften" {...form.bind("pin_as_home")} />
      </Form>
      <Disclosure summary="Grob über die IP-Adresse bestimmen">
        <Form submit="Standort erkennen" request={detecting} onSubmit={() => detecting.run(detect)}>
          <TextField
            label="IP-Adresse oder Ortshinweis"
            hint="Bleibt das Feld leer, fragt Oxel unverschlüsselt bei ip-api.com nach; der Dienst sieht deine Adresse."
            {...form.bind("ip_or_hint")}
          />
        </Form>
      </Disclosure>
    </Card>
  );
  return (
    <Workbench controls={controls} result={outcome.data}>
      <Card title="Dein Standort" actions={<Badge tone="accent">{SOURCES[state.location_source]}</Badge>}>
        <Whereabouts state={state} />
        {state.pending_geo_query && <Notice title="Wartet auf deinen Standort">{state.pending_geo_query}</Notice>}
        {outcome.data && <Outcome of={outcome.data} />}
        <Button small waiting={forgetting.waiting} onClick={() => forgetting.run(forget)}>
          Standort vergessen
        </Button>
        <RequestError request={forgetting} />
      </Card>
    </Workbench>
  );
}
