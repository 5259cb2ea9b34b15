import profiles from "@assets/edition_updater/profiles.json";
import {
  Button,
  Card,
  Facts,
  formatBytes,
  Grid,
  inGermanWords,
  Loaded,
  Notice,
  RequestError,
  Select,
  useRequest,
} from "@kit";
import { useChange, useWatched } from "../../changes";
import { EDITION_STATUS } from "../../edition";
import { Containers, type Registry } from "./Containers";

interface EditionStatus {
  profile: (typeof profiles)[0];
  kaac_registry: Registry;
  staged_userspace_update: { version: string; binary_path: string } | null;
}

interface UpdateCheck {
  current_version: string;
  update_available: boolean;
  appimage_env_path: string | null;
  latest_release: { version: string; size_bytes: number; release_notes: string; download_url: string } | null;
  status_message: string;
}

function UpdateOutcome({ check }: { check: UpdateCheck }) {
  const release = check.latest_release;
  return (
    <>
      <Notice tone={!release ? "warning" : check.update_available ? "info" : "success"}>
        {inGermanWords(check.status_message)}
        {!release && " Das Gateway hat keine Version genannt."}
      </Notice>
      <Facts
        of={{
          Installiert: check.current_version,
          "Neueste Version": release && `${release.version} (${formatBytes(release.size_bytes)})`,
          Neuerungen: release?.release_notes,
          Bezug: release?.download_url && <code>{release.download_url}</code>,
          AppImage: check.appimage_env_path && <code>{check.appimage_env_path}</code>,
        }}
      />
    </>
  );
}

function Updates() {
  const request = useRequest<UpdateCheck>();
  return (
    <>
      <Button icon="refresh" waiting={request.waiting} onClick={() => request.get("/api/edition/update/check")}>
        Nach Updates suchen
      </Button>
      <RequestError request={request} />
      {request.data && <UpdateOutcome check={request.data} />}
    </>
  );
}

function Edition({ status: { profile, staged_userspace_update: staged } }: { status: EditionStatus }) {
  const request = useChange();
  return (
    <Card title="Edition und Updates" subtitle="Ein Wechsel gilt, bis Oxel beendet wird.">
      <Select
        label="Edition"
        hint={profile.subtitle_de}
        options={Object.fromEntries(profiles.map((each) => [each.edition, each.display_name]))}
        value={profile.edition}
        onChange={(edition) => request.post("/api/edition/switch", { edition })}
      />
      <RequestError request={request} />
      <Facts
        of={{
          Startseite: <a href={profile.default_entry_path}>{location.host + profile.default_entry_path}</a>,
          Tresor: profile.company_vault_label_de,
          "Update liegt bereit": staged && `${staged.version} (${staged.binary_path})`,
        }}
      />
      <Updates key={profile.edition} />
    </Card>
  );
}

export function Editions() {
  return (
    <Loaded request={useWatched<EditionStatus>(EDITION_STATUS)}>
      {(status) => (
        <Grid min={400}>
          <Edition status={status} />
          <Containers key={status.profile.edition} registry={status.kaac_registry} />
        </Grid>
      )}
    </Loaded>
  );
}
