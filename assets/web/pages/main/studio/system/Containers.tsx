import { Badge, Button, Card, Form, formatBytes, Notice, RequestError, TextField, useFields } from "@kit";
import { useChange } from "../../changes";
import { Entries, Entry } from "../Entries";

interface Container {
  group_id: string;
  name: string;
  size_bytes: number;
  description?: string;
}

export interface Registry {
  subscribed_groups: string[];
  installed_containers: Record<string, Container>;
}

interface SyncReport {
  gateway_reachable: boolean;
  updated_or_installed_groups: string[];
  available_store_catalog: Container[];
  status_message: string;
}

/** Every group that is installed, subscribed to or on offer, with what is known of it. */
function groupsOf(registry: Registry, catalogue: Container[]) {
  const offers = new Map(catalogue.map((offer) => [offer.group_id, offer]));
  const installed = new Map(Object.entries(registry.installed_containers));
  return [...new Set([...installed.keys(), ...registry.subscribed_groups, ...offers.keys()])].map((id) => ({
    id,
    isInstalled: installed.has(id),
    isSubscribed: registry.subscribed_groups.includes(id),
    known: offers.get(id) ?? installed.get(id),
  }));
}

export function Containers({ registry }: { registry: Registry }) {
  const form = useFields({ group_id: "" });
  const sync = useChange<SyncReport>();
  const download = useChange<{ container: Container }>();
  const install = (group_id: string) => download.post("/api/edition/kaac/install", { group_id });
  const updated = sync.data?.updated_or_installed_groups.join(", ");
  const syncButton = (
    <Button small icon="refresh" waiting={sync.waiting} onClick={() => sync.post("/api/edition/kaac/sync")}>
      Abgleichen
    </Button>
  );
  return (
    <Card
      title="Wissenscontainer"
      subtitle="Fachwissen aus dem Store des Gateways. Signaturen werden vermerkt, nicht geprüft."
      actions={syncButton}
    >
      <RequestError request={sync} />
      {sync.data && (
        <Notice tone={sync.data.gateway_reachable ? "success" : "warning"}>
          {sync.data.status_message} {updated && `Neu geladen: ${updated}.`}
        </Notice>
      )}
      <Entries empty="Keine Container.">
        {groupsOf(registry, sync.data?.available_store_catalog ?? []).map(
          ({ id, known, isInstalled, isSubscribed }) => (
            <Entry
              key={id}
              title={known?.name || id}
              badges={[
                isSubscribed && <Badge>Abonniert</Badge>,
                isInstalled && <Badge tone="success">Installiert</Badge>,
              ]}
              lines={[known?.description, known && `${id} · ${formatBytes(known.size_bytes)}`]}
            >
              <Button small icon="download" disabled={download.waiting} onClick={() => install(id)}>
                {isInstalled ? "Neu laden" : "Laden"}
              </Button>
            </Entry>
          ),
        )}
      </Entries>
      <Form submit="Installieren" request={download} onSubmit={() => install(form.values.group_id.trim())}>
        <TextField label="Andere Gruppe" code required placeholder="pimo-physik" {...form.bind("group_id")} />
      </Form>
      {download.data && !download.error && (
        <Notice tone="success">„{download.data.container.name}“ ist installiert.</Notice>
      )}
    </Card>
  );
}
