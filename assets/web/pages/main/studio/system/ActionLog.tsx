import { Badge, Button, Card, DemoMark, Form, formatCount, Grid, TextField, useFields } from "@kit";
import { useState } from "preact/hooks";
import { useChange } from "../../changes";
import { Entries, Entry } from "../Entries";

interface Action {
  action_id: string;
  tool_name: string;
  forward_payload_json: string;
  inverse_rollback_payload_json: string;
  status: string;
}

/** No route lists the log, so the list holds the actions that were entered or taken back here. */
export function ActionLog({ count }: { count: number }) {
  const form = useFields({
    action_id: "",
    tool_name: "",
    forward_payload_json: "{}",
    inverse_rollback_payload_json: "{}",
  });
  const [actions, setActions] = useState<Record<string, Action>>({});
  const request = useChange<Action>();

  async function send(route: "execute" | "rollback", body: object) {
    const action = await request.post(`/api/mcp/${route}`, body);
    if (action) setActions((before) => ({ ...before, [action.action_id]: action }));
  }
  const rollBack = (action_id: string) => send("rollback", { action_id });
  const others = (
    <>
      <Button disabled={!form.values.action_id} onClick={() => rollBack(form.values.action_id)}>
        Kennung zurücknehmen
      </Button>
      <Button kind="quiet" onClick={() => send("execute", {})}>
        Beispiel: Brot reservieren
      </Button>
    </>
  );

  return (
    <Card
      title="Aktionsprotokoll"
      subtitle={`${formatCount(count, "Eintrag", "Einträge")} seit dem Start. Jede Aktion wird mit ihrem Gegenstück vermerkt.`}
      actions={<DemoMark>Vorführung: wird nur protokolliert</DemoMark>}
    >
      <Form submit="Eintragen" request={request} onSubmit={() => send("execute", form.values)} actions={others}>
        <Grid min={220}>
          <TextField label="Kennung" code required placeholder="licht_01" {...form.bind("action_id")} />
          <TextField label="Werkzeug" code required placeholder="lampe.einschalten" {...form.bind("tool_name")} />
          <TextField label="Angaben (JSON)" code {...form.bind("forward_payload_json")} />
          <TextField label="Angaben zur Rücknahme (JSON)" code {...form.bind("inverse_rollback_payload_json")} />
        </Grid>
      </Form>
      <Entries empty="Hier erscheint, was du einträgst oder zurücknimmst.">
        {Object.values(actions).map(({ action_id, tool_name, status }) => (
          <Entry
            key={action_id}
            title={action_id}
            lines={[tool_name]}
            badges={status === "EXECUTED" ? <Badge tone="success">Eingetragen</Badge> : <Badge>Zurückgenommen</Badge>}
          >
            {status === "EXECUTED" && (
              <Button small onClick={() => rollBack(action_id)}>
                Zurücknehmen
              </Button>
            )}
          </Entry>
        ))}
      </Entries>
    </Card>
  );
}
