import { ApiError, Card, Empty, Field, Form, Grid, Notice, Select, TextField, useFields, useRequest } from "@kit";
import { RouteView, type RouteReport } from "@views/Route";
import { Examples, Workbench } from "../Workbench";
import type { GeoProps } from "./state";

const WEEKDAYS = {
  0: "Montag",
  1: "Dienstag",
  2: "Mittwoch",
  3: "Donnerstag",
  4: "Freitag",
  5: "Samstag",
  6: "Sonntag",
};
const KINDS = Object.fromEntries(["Apotheke", "Bäckerei", "Café", "Handwerker"].map((kind) => [kind, kind]));

function present() {
  const now = new Date();
  return { weekday: String((now.getDay() + 6) % 7), time: now.toTimeString().slice(0, 5) };
}

function explainMissingRoute(error: unknown): never {
  throw error instanceof ApiError && error.status === 404 ? new Error("Dorthin kennt Oxel keinen Weg.") : error;
}

export function RouteFinder({ state, send }: GeoProps) {
  const form = useFields({ query: "Apotheke", region: "", ...present() });
  const route = useRequest<RouteReport>();

  function find(query = form.values.query) {
    const { region, weekday, time } = form.values;
    const [hours, minutes] = time.split(":").map(Number);
    const body = { query, region: region.trim(), weekday: Number(weekday), minute_of_day: hours * 60 + minutes };
    form.set({ query });
    route.run(() => send<RouteReport>("route", body).catch(explainMissingRoute));
  }

  if (state.vault_locked_by_anti_tamper)
    return <Notice tone="warning">Der Standort ist gesperrt. Wege gibt es erst wieder nach einem Neustart.</Notice>;

  const controls = (
    <Card title="Weg finden" subtitle="Zu Fuß zum nächsten Ort, der geöffnet hat.">
      <Form submit="Weg suchen" request={route} onSubmit={() => find()}>
        <TextField
          label="Ziel"
          hint="Kennt die Region keinen Ort dieser Art, führt der Weg zu einem anderen."
          required
          {...form.bind("query")}
        />
        <TextField label="Region" placeholder="Mein Standort" {...form.bind("region")} />
        <Grid min={130}>
          <Select<string> label="Wochentag" options={WEEKDAYS} {...form.bind("weekday")} />
          <Field label="Uhrzeit">
            {(id) => (
              <input
                id={id}
                class="input"
                type="time"
                required
                value={form.values.time}
                onInput={(event) => form.set({ time: event.currentTarget.value })}
              />
            )}
          </Field>
        </Grid>
      </Form>
      <Examples of={KINDS} onChoose={find} />
    </Card>
  );
  return (
    <Workbench controls={controls} result={route.data}>
      <Card title="Dein Weg" subtitle={route.data?.query_resolved_region}>
        {route.data ? <RouteView report={route.data} /> : <Empty>Wähle ein Ziel, dann steht hier der Weg.</Empty>}
      </Card>
    </Workbench>
  );
}
