import {
  Badge,
  Button,
  Card,
  Form,
  formatBytes,
  inGermanWords,
  Notice,
  RequestError,
  TextField,
  useFields,
} from "@kit";
import { useState } from "preact/hooks";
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

const INSTALL = "/api/edition/kaac/install";

type Download = ReturnType<typeof useChange<{ container: Container }>>;

/** What became of a download, shown where it was asked for. */
function DownloadOutcome({ download }: { download: Download }) {
  if (download.error) return <RequestError request={download} />;
  if (!download.data || download.waiting) return null;
  return <Notice tone="success">„{download.data.container.name}“ ist installiert.</Notice>;
}

function Group({ id, known, isInstalled, isSubscribed }: ReturnType<typeof groupsOf>[number]) {
  const download = useChange<{ container: Container }>();
  return (
    <Entry
      title={known?.name || id}
      badges={[isSubscribed && <Badge>Abonniert</Badge>, isInstalled && <Badge tone="success">Installiert</Badge>]}
      lines={[
        known?.description,
        known && `${id} · ${formatBytes(known.size_bytes)}`,
        <DownloadOutcome download={download} />,
      ]}
    >
      <Button small icon="download" waiting={download.waiting} onClick={() => download.post(INSTALL, { group_id: id })}>
        {isInstalled ? "Neu laden" : "Laden"}
      </Button>
    </Entry>
  );
}

export function Containers({ registry }: { registry: Registry }) {
  const form = useFields({ group_id: "" });
  const sync = useChange<SyncReport>();
  const download = useChange<{ container: Container }>();
  const [asked, setAsked] = useState("");
  function install() {
    const group_id = form.values.group_id.trim();
    setAsked(group_id);
    download.post(INSTALL, { group_id });
  }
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
          {inGermanWords(sync.data.status_message)} {updated && `Neu geladen: ${updated}.`}
        </Notice>
      )}
      <Entries empty="Keine Container.">
        {groupsOf(registry, sync.data?.available_store_catalog ?? []).map((group) => (
          <Group key={group.id} {...group} />
        ))}
      </Entries>
      <Form submit="Installieren" request={{ waiting: download.waiting }} onSubmit={install}>
        <TextField label="Andere Gruppe" code required placeholder="pimo-physik" {...form.bind("group_id")} />
      </Form>
      {asked === form.values.group_id.trim() && <DownloadOutcome download={download} />}
    </Card>
  );
}
