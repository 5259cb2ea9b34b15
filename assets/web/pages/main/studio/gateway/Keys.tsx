import {
  Badge,
  Button,
  Card,
  CodeBlock,
  CopyButton,
  DemoMark,
  Dialog,
  Form,
  formatCount,
  Grid,
  NumberField,
  RequestError,
  Row,
  Switch,
  TextField,
  useFields,
} from "@kit";
import { useState } from "preact/hooks";
import { commaList } from "../commaList";
import { Entries, Entry } from "../Entries";
import { useManagerRoute, type ApiKey } from "./manager";

const DEMO_KEYS = ["key_vscode_continue", "key_cursor_ide", "key_langchain_sdk"];

function Token({ created, onClose }: { created: ApiKey; onClose(): void }) {
  return (
    <>
      <p>Kopiere den Schlüssel für „{created.app_label}“ jetzt: Oxel zeigt ihn nur dieses eine Mal.</p>
      <CodeBlock wrap label="Schlüssel" text={created.token_secret} />
      <Row end>
        <CopyButton label="Schlüssel kopieren" text={created.token_secret} />
        <Button small kind="primary" onClick={onClose}>
          Fertig
        </Button>
      </Row>
    </>
  );
}

function NewKey({ onClose }: { onClose(): void }) {
  const form = useFields({ app_name: "", scopes: "chat.completions, vault.read", rate_limit_per_min: 60 });
  const request = useManagerRoute<{ created_key: ApiKey }>("keys/create");
  const create = () => request.send({ ...form.values, scopes: commaList(form.values.scopes) });
  return (
    <Dialog title="Neuer Schlüssel" onClose={onClose}>
      {request.data ? (
        <Token created={request.data.created_key} onClose={onClose} />
      ) : (
        <Form submit="Erzeugen" request={request} onSubmit={create}>
          <TextField label="Programm" required placeholder="Mein Editor" {...form.bind("app_name")} />
          <Grid min={220}>
            <TextField
              label="Rechte"
              code
              required
              hint="Zum Fragen braucht es chat.completions."
              {...form.bind("scopes")}
            />
            <NumberField
              label="Anfragen je Minute"
              integer
              min={1}
              hint="Wird vermerkt, nicht erzwungen."
              {...form.bind("rate_limit_per_min")}
            />
          </Grid>
        </Form>
      )}
    </Dialog>
  );
}

export function Keys({ keys }: { keys: ApiKey[] }) {
  const [isCreating, setCreating] = useState(false);
  const toggle = useManagerRoute("keys/toggle");
  const create = (
    <Button small kind="primary" icon="plus" onClick={() => setCreating(true)}>
      Neuer Schlüssel
    </Button>
  );
  return (
    <Card
      title="Schlüssel"
      subtitle="Neue Schlüssel und Sperren gelten, bis Oxel beendet wird. Den Hauptschlüssel findest du unter System im Schlüsselbund."
      actions={create}
    >
      <Entries empty="Keine Schlüssel.">
        {keys.map((key) => (
          <Entry
            key={key.key_id}
            title={key.app_label}
            badges={[
              DEMO_KEYS.includes(key.key_id) && <DemoMark>Beispiel</DemoMark>,
              !key.active && <Badge tone="danger">Gesperrt</Badge>,
            ]}
            lines={[
              <>
                <code>{key.token_preview}</code> · {key.scopes.join(", ")} ·{" "}
                {formatCount(key.requests_count, "Anfrage", "Anfragen")} · {key.rate_limit_per_min} je Minute
              </>,
            ]}
          >
            <Switch
              label="Aktiv"
              value={key.active}
              onChange={(active) => toggle.send({ key_id: key.key_id, active })}
            />
          </Entry>
        ))}
      </Entries>
      <RequestError request={toggle} />
      {isCreating && <NewKey onClose={() => setCreating(false)} />}
    </Card>
  );
}
