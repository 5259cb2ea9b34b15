import {
  Card,
  DemoMark,
  Facts,
  Form,
  formatPercent,
  Grid,
  List,
  Notice,
  NumberField,
  TextField,
  useFields,
  useRequest,
} from "@kit";
import { commaList } from "../commaList";
import type { GeoProps } from "./state";

interface Checkpoint {
  recalibrated: boolean;
  matched_intersection_label: string;
  matched_street_signs: string[];
  matched_corner_pois: string[];
  confidence: number;
  prose_confirmation: string;
}

interface Reckoning {
  snapped_street_name: string;
  snapped_intersection_id: string;
  matched_edge_bearing_deg: number;
  angular_error_corrected_deg: number;
  distance_walked_m: number;
  imu_drift_eliminated: boolean;
}

interface Bypass {
  bypass_waypoints_h3_res12: string[];
  corridor_reentry_h3_res12: string;
  altitude_band_m: [number, number];
  additional_distance_m: number;
}

function VisualCheckpoint({ send }: GeoProps) {
  const form = useFields({ signs: "", shops: "" });
  const request = useRequest<Checkpoint>();
  const fix = request.data;
  const match = () =>
    send<Checkpoint>("visual-checkpoint", {
      observed_street_signs: commaList(form.values.signs),
      observed_poi_names: commaList(form.values.shops),
    });
  return (
    <Card title="Was siehst du?" subtitle="Findet deine Kreuzung. Trenne mehrere Namen mit Kommas.">
      <Form submit="Abgleichen" request={request} onSubmit={() => request.run(match)}>
        <TextField label="Straßenschilder" placeholder="Alter Markt" {...form.bind("signs")} />
        <TextField label="Geschäfte" placeholder="Adler-Apotheke" {...form.bind("shops")} />
      </Form>
      {fix && !fix.recalibrated && (
        <Notice tone="warning" title="Keine Kreuzung passt">
          {fix.prose_confirmation}
        </Notice>
      )}
      {fix?.recalibrated && (
        <Facts
          of={{
            Kreuzung: <strong>{fix.matched_intersection_label}</strong>,
            Erkannt: [...new Set([...fix.matched_street_signs, ...fix.matched_corner_pois])],
            Sicherheit: formatPercent(fix.confidence, 0),
          }}
        />
      )}
    </Card>
  );
}

function DeadReckoning({ send }: GeoProps) {
  const form = useFields({ compass_heading_deg: 205, steps: 25, stride_length_m: 0.78 });
  const request = useRequest<Reckoning>();
  const fix = request.data;
  return (
    <Card title="Kompass und Schritte" subtitle="Führt dich ans Ende der Straße, die zu deiner Richtung passt.">
      <Form
        submit="Weitergehen"
        request={request}
        onSubmit={() => request.run(() => send("dead-reckoning", form.values))}
      >
        <NumberField label="Richtung" unit="°" min={0} max={359} integer {...form.bind("compass_heading_deg")} />
        <Grid min={110}>
          <NumberField label="Schritte" min={0} max={100000} integer {...form.bind("steps")} />
          <NumberField label="Schrittlänge" unit="m" min={0} max={3} {...form.bind("stride_length_m")} />
        </Grid>
      </Form>
      {fix && !fix.imu_drift_eliminated && <Notice tone="warning">Von hier führt keine bekannte Straße weiter.</Notice>}
      {fix?.imu_drift_eliminated && (
        <Facts
          of={{
            Straße: <strong>{fix.snapped_street_name}</strong>,
            Verlauf: `${fix.matched_edge_bearing_deg}° (um ${fix.angular_error_corrected_deg}° korrigiert)`,
            Gegangen: `${fix.distance_walked_m} m`,
            Kreuzung: fix.snapped_intersection_id,
          }}
        />
      )}
    </Card>
  );
}

function DroneBypass({ send }: GeoProps) {
  const form = useFields({ blocked_h3_res12: "8c1fa3832c86b4c", corridor_reentry_h3_res12: "8c1fa3832c86b40" });
  const request = useRequest<Bypass>();
  const plan = request.data;
  return (
    <Card title="Drohne umleiten" subtitle="Plant zwei Wegpunkte neben einer blockierten Rasterzelle.">
      <Form
        submit="Umweg planen"
        request={request}
        onSubmit={() => request.run(() => send("drone-bypass", form.values))}
      >
        <TextField label="Blockierte Zelle" code required {...form.bind("blocked_h3_res12")} />
        <TextField label="Zelle für den Wiedereintritt" code required {...form.bind("corridor_reentry_h3_res12")} />
      </Form>
      {plan && (
        <>
          <Facts
            of={{
              Wegpunkte: <List numbered items={[...plan.bypass_waypoints_h3_res12, plan.corridor_reentry_h3_res12]} />,
              Höhe: `${plan.altitude_band_m.join(" bis ")} m`,
              Umweg: `${plan.additional_distance_m} m`,
            }}
          />
          <DemoMark>Höhe und Umweg sind feste Werte</DemoMark>
        </>
      )}
    </Card>
  );
}

export function Sensors(props: GeoProps) {
  return (
    <Grid min={300}>
      <VisualCheckpoint {...props} />
      <DeadReckoning {...props} />
      <DroneBypass {...props} />
    </Grid>
  );
}
