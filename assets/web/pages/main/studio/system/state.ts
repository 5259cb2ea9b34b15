import type { EditionProfile } from "../../edition";

export interface DesktopStatus {
  app_id: string;
  bundle_version: string;
  os_family: string;
  arch: string;
  keyring_backend: string;
  keystore_file_path: string;
  stored_secret_keys: string[];
  company_vault_ticket_present: boolean;
  company_vault_unlocked: boolean;
  default_data_dir: string;
  active_vault_path: string;
  autostart_enabled: boolean;
  autostart_file_path: string;
  detected_window_shell: string | null;
}

/** The members of `/api/state` that the system tab reads. */
export interface SystemState {
  node_count: number;
  effective_used_bytes: number;
  batch_commits_count: number;
  incremental_vacuum_runs: number;
  policy_vector: Record<string, number>;
  active_safe_twin: string;
  safe_twins: { twin_id: string; label: string; description: string }[];
  hard_rules: { constraint_text: string; active: boolean }[];
  isolation_mode: string;
  mcp_audit_log_count: number;
  edition_profile: EditionProfile;
}
