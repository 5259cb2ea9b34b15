import {
  Badge,
  Button,
  Card,
  CodeBlock,
  ConfirmButton,
  Facts,
  Form,
  Grid,
  Notice,
  RequestError,
  Row,
  Switch,
  TextField,
  useFields,
} from "@kit";
import { useChange } from "../../changes";
import { Entries, Entry } from "../Entries";
import type { DesktopStatus } from "./state";

const KEYRING = "/api/desktop/keyring";

const BACKENDS: Record<string, string> = {
  FreedesktopSecretService: "Geheimnisse liegen im Schlüsselbund des Desktops und, verschleiert, in einer Datei.",
  LocalProtectedKeystore:
    "Geheimnisse liegen in einer Datei, die nur du lesen kannst: verschleiert, nicht verschlüsselt.",
};

function Secret({ name }: { name: string }) {
  const request = useChange<{ found?: boolean; secret?: string | null }>();
  const send = (action: string) => request.post(KEYRING, { action, key: name });
  const { found, secret } = request.data ?? {};
  const lines = [
    request.error && <RequestError request={request} />,
    found === false && "Der Eintrag lässt sich nicht mehr lesen.",
    found && <CodeBlock wrap label="Geheimnis" text={secret ?? ""} />,
  ];
  return (
    <Entry title={name} lines={lines}>
      <Button small onClick={() => (found ? request.set(undefined) : send("retrieve"))}>
        {found ? "Verbergen" : "Anzeigen"}
      </Button>
      <ConfirmButton
        small
        question={`„${name}“ wird aus dem Schlüsselbund gelöscht.`}
        confirm="Endgültig löschen"
        onConfirm={() => send("delete")}
      >
        Löschen
      </ConfirmButton>
    </Entry>
  );
}

function CompanyVault({ status, label }: { status: DesktopStatus; label: string }) {
  const request = useChange();
  return (
    <>
      <Row>
        <Button
          icon="shield"
          waiting={request.waiting}
          onClick={() => request.post(KEYRING, { action: "unlock_company_vault" })}
        >
          {label} entsperren
        </Button>
        <Badge tone={status.company_vault_unlocked ? "success" : "neutral"}>
          {status.company_vault_unlocked ? "Offen" : "Gesperrt"}
          {status.company_vault_ticket_present && ", Ticket hinterlegt"}
        </Badge>
      </Row>
      <RequestError request={request} />
    </>
  );
}

export function Keyring({ status, vaultLabel }: { status: DesktopStatus; vaultLabel: string }) {
  const form = useFields({ key: "", secret: "" });
  const request = useChange<{ key: string; blake3_seal: string }>();
  const stored = request.data;
  const modelKey = `${status.app_id}.llm_api_key`;

  async function store() {
    const { key, secret } = form.values;
    if (await request.post(KEYRING, { action: "store", key: key.trim() || undefined, secret }))
      form.set({ key: "", secret: "" });
  }

  return (
    <Card title="Schlüsselbund" subtitle={BACKENDS[status.keyring_backend] ?? status.keyring_backend}>
      <Entries empty="Der Schlüsselbund ist leer.">
        {status.stored_secret_keys.map((name) => (
          // A secret that is on show is put away when it has been replaced.
          <Secret key={name === stored?.key ? stored.blake3_seal : name} name={name} />
        ))}
      </Entries>
      <Form submit="Ablegen" request={request} onSubmit={store}>
        <Grid min={180}>
          <TextField
            label="Name"
            code
            placeholder={modelKey}
            hint="Leer: der API-Schlüssel des Sprachmodells."
            {...form.bind("key")}
          />
          <TextField label="Geheimnis" type="password" required {...form.bind("secret")} />
        </Grid>
      </Form>
      {stored && status.stored_secret_keys.includes(stored.key) && (
        <Notice tone="success">„{stored.key}“ ist abgelegt.</Notice>
      )}
      <CompanyVault status={status} label={vaultLabel} />
    </Card>
  );
}

export function Autostart({ status }: { status: DesktopStatus }) {
  const form = useFields({ path: "" });
  const request = useChange();
  const change = (enabled: boolean) =>
    request.post("/api/desktop/autostart", { enabled, exec_path: form.values.path.trim() || undefined });
  return (
    <Card title="Desktop" subtitle={`${status.app_id} ${status.bundle_version} · ${status.os_family} ${status.arch}`}>
      <Switch label="Beim Anmelden starten" value={status.autostart_enabled} onChange={change} />
      <TextField
        label="Zu startendes Programm"
        code
        placeholder="Das laufende Programm"
        hint="Wird beim Einschalten eingetragen."
        disabled={status.autostart_enabled}
        {...form.bind("path")}
      />
      <RequestError request={request} />
      <Facts
        of={{
          "Autostart-Eintrag": <code>{status.autostart_file_path}</code>,
          Datenordner: <code>{status.default_data_dir}</code>,
          Schlüsseldatei: <code>{status.keystore_file_path}</code>,
          Fenster: status.detected_window_shell && <code>{status.detected_window_shell}</code>,
        }}
      />
    </Card>
  );
}
