import { Grid, Loaded } from "@kit";
import { useWatched } from "../../changes";
import { Sections } from "../Sections";
import { ActionLog } from "./ActionLog";
import { Advisor } from "./Advisor";
import { Autostart, Keyring } from "./Desktop";
import { Editions } from "./Editions";
import { GatewaySettings } from "./GatewaySettings";
import { GraphCache, Vault } from "./Memory";
import { PageGuard } from "./PageGuard";
import { Preferences, Rules } from "./Policy";
import type { DesktopStatus, SystemState } from "./state";

function sectionsOf(state: SystemState, desktop: DesktopStatus) {
  return {
    "Tresor & Wissen": (
      <>
        <Grid min={400}>
          <Vault path={desktop.active_vault_path} />
          <GraphCache state={state} />
        </Grid>
        <GatewaySettings />
      </>
    ),
    "Profil & Ziele": (
      <>
        <Grid min={400}>
          <Preferences state={state} />
          <Rules state={state} />
        </Grid>
        <Advisor />
      </>
    ),
    "Desktop & Edition": (
      <>
        <Editions />
        <Grid min={400}>
          <Keyring status={desktop} vaultLabel={state.edition_profile.company_vault_label_de} />
          <Autostart status={desktop} />
        </Grid>
      </>
    ),
    "Schutz & Aktionen": (
      <>
        <PageGuard />
        <ActionLog count={state.mcp_audit_log_count} />
      </>
    ),
  };
}

export function SystemTab() {
  const system = useWatched<SystemState>("/api/state");
  const desktop = useWatched<DesktopStatus>("/api/desktop/status");
  return (
    <Loaded request={system}>
      {(state) => (
        <Loaded request={desktop}>
          {(status) => <Sections label="Teile des Systems" of={sectionsOf(state, status)} />}
        </Loaded>
      )}
    </Loaded>
  );
}
