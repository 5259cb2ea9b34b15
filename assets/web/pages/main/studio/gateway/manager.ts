import { useChange } from "../../changes";

export interface ApiKey {
  key_id: string;
  app_label: string;
  token_preview: string;
  /** In full only in the reply that created the key. */
  token_secret: string;
  scopes: string[];
  rate_limit_per_min: number;
  requests_count: number;
  active: boolean;
}

export interface Connector {
  connector_id: string;
  label: string;
  target_uri: string;
  permission_scope: string;
  enabled: boolean;
  total_invocations: number;
}

export interface Satellite {
  satellite_id: string;
  label: string;
  hardware_profile: string;
  transport_security: string;
  ip_or_mesh_addr: string;
  capabilities: string[];
  last_telemetry_summary: string;
  authorized: boolean;
}

export interface AuditEntry {
  caller_app: string;
  endpoint: string;
  query_preview: string;
  answering_container: string;
  latency_ms: number;
  governance_status: string;
}

export interface Manager {
  bind_address: string;
  strict_loopback_isolation: boolean;
  device_form_factor: string;
  scoped_api_keys: ApiKey[];
  mcp_connectors: Connector[];
  mcp_satellites: Satellite[];
  audit_trail: AuditEntry[];
  total_openai_requests: number;
  total_governance_blocks: number;
}

/** One of the manager's POST routes. */
export function useManagerRoute<Reply>(route: string) {
  const request = useChange<Reply>();
  return { ...request, send: (body: object) => request.post(`/api/manager/${route}`, body) };
}
