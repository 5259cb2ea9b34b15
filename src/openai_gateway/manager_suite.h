#pragma once

/// The control room of the local hub: who may use it, what is connected to it and what has been asked of it.
/// All of it lives in memory, except the master key.

#include <cstdint>
#include <string>
#include <vector>

#include "openai_gateway/api_keys.h"
#include "openai_gateway/audit_trail.h"
#include "os_integration/keystore.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(DeviceFormFactor, DesktopSplitPane, MobileBottomSheet, VoiceSpatialFullscreen)
constexpr auto json_spelling(DeviceFormFactor) { return Spelling::ScreamingSnake; }

/// A tool. Connectors and satellites are descriptions: nothing contacts their addresses.
struct ManagerConnector {
  std::string connector_id;
  std::string label;
  std::string category;
  std::string target_uri;
  std::string permission_scope;
  bool enabled = true;
  std::uint64_t total_invocations = 0;
};
BOOST_DESCRIBE_STRUCT(ManagerConnector, (),
                      (connector_id, label, category, target_uri, permission_scope, enabled, total_invocations))

/// A paired device.
struct ManagerSatellite {
  std::string satellite_id;
  std::string label;
  std::string hardware_profile;
  std::string role;
  std::string transport_security;
  std::string ip_or_mesh_addr;
  Texts capabilities;
  std::string last_telemetry_summary;
  bool online = true;
  bool authorized = true;
};
BOOST_DESCRIBE_STRUCT(ManagerSatellite, (),
                      (satellite_id, label, hardware_profile, role, transport_security, ip_or_mesh_addr, capabilities,
                       last_telemetry_summary, online, authorized))

/// The `manager_suite` area.
struct ManagerSuiteState {
  /// Accepted because it is also the first of the scoped keys.
  std::string master_local_api_key;
  std::vector<ScopedApiKey> scoped_api_keys;
  std::vector<ManagerConnector> mcp_connectors;
  std::vector<ManagerSatellite> mcp_satellites;
  AuditTrail audit_trail;
  std::uint64_t total_openai_requests = 0;
  std::uint64_t total_governance_blocks = 0;
  /// The server sets these two once it listens.
  std::string bind_address = "127.0.0.1:7878";
  bool strict_loopback_isolation = true;
  bool governance_active = true;
  DeviceFormFactor device_form_factor = DeviceFormFactor::DesktopSplitPane;
  KeyringBackend keyring_backend = KeyringBackend::LocalProtectedKeystore;
};

/// The area at start-up. The master key is the keystore's; when that has no well-formed one, the setting
/// `OXEL_MASTER_API_KEY` is used and stored there.
ManagerSuiteState seed_manager_suite(KeystoreHandle& keystore);

/// The area as replies show it: every token is replaced by its preview.
struct ManagerView {
  std::string hub_role = "OXEL_CENTRAL_HUB (Core + Manager Suite + OpenAI Loopback Gateway)";
  bool strict_loopback_isolation = true;
  std::string bind_address;
  bool governance_active = true;
  KeyringBackend keyring_backend = KeyringBackend::LocalProtectedKeystore;
  std::string master_local_api_key;
  DeviceFormFactor device_form_factor = DeviceFormFactor::DesktopSplitPane;
  std::uint64_t phase1_max_decision_cards = kPhase1CardLimit;
  std::vector<ScopedApiKey> scoped_api_keys;
  std::vector<ManagerConnector> mcp_connectors;
  std::vector<ManagerSatellite> mcp_satellites;
  std::deque<OpenAiAuditEntry> audit_trail;
  std::uint64_t total_openai_requests = 0;
  std::uint64_t total_governance_blocks = 0;
};
BOOST_DESCRIBE_STRUCT(ManagerView, (),
                      (hub_role, strict_loopback_isolation, bind_address, governance_active, keyring_backend,
                       master_local_api_key, device_form_factor, phase1_max_decision_cards, scoped_api_keys,
                       mcp_connectors, mcp_satellites, audit_trail, total_openai_requests, total_governance_blocks))

ManagerView build_manager_view(const ManagerSuiteState& state);

/// "mobile", "voice", "fullscreen" or a variant's name in either spelling; anything else means the desktop.
DeviceFormFactor parse_device_form_factor(std::string_view name);

}  // namespace oxel
