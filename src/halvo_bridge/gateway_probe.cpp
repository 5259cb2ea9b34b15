/*
 * Finds out whether the gateway is up by asking each candidate address for its health, in order,
 * and stopping at the first 2xx reply. Failures are turned into German messages, of which the last
 * one explains the offline report. Nothing is retried or stored here; the caller gets a finished
 * report in either case.
 */
#include "halvo_bridge/gateway_probe.h"

#include "halvo_bridge/gateway_client.h"
#include "halvo_bridge/texts.h"
#include "http/response_text.h"
#include "support/json_view.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kHealthPath = "/api/v1/health";

// Sends the key in both header forms. The short timeouts apply to each address, so an unresponsive
// gateway delays the fallback only briefly.
HttpExchange ask_for_health(const GatewayAddress& address, const std::string& api_key) {
  return http_exchange({.method = "GET",
                        .origin = address.url,
                        .path = kHealthPath,
                        .headers = {"X-API-Key: " + api_key, "Authorization: Basic " + basic_auth_token(api_key),
                                    "Accept: application/json"},
                        .body = std::nullopt,
                        .timeouts = {.connect = 1200ms, .read = 3s}});
}

std::string connection_error(const GatewayAddress& address, const HttpExchange& exchange) {
  if (exchange.fault == HttpFault::Resolve) return kBridgeTexts.fill("probe.unresolved", address.host_port);
  return kBridgeTexts.fill("probe.not_connected", address.host_port, exchange.reason);
}

// A refused key is reported with the address, other replies with the full endpoint. Status 0,
// which stands for an unreadable body, gets the general message.
std::string status_error(const GatewayAddress& address, std::string_view endpoint, std::uint16_t status) {
  if (status == 401 || status == 403) return kBridgeTexts.fill("probe.unauthorized", address.url, status);
  if (status == 404) return kBridgeTexts.fill("probe.not_found", endpoint);
  return kBridgeTexts.fill("probe.other_status", endpoint, status);
}

/// " • 12 Docs, 3 Fakten"; empty when the gateway reports neither.
std::string stock_summary(std::string_view health_body) {
  // A body without usable JSON becomes null, both counts then fall back to 0, and the summary is
  // empty instead of failing the probe.
  const Json health = parse_json(salvage_json_object(health_body)).value_or(nullptr);
  const JsonView counts = JsonView(health)["counts"];
  const std::uint64_t documents = counts["documents"].count().value_or(0);
  const std::uint64_t facts = counts["domain_facts"].count().value_or(0);
  return documents == 0 && facts == 0 ? "" : fmt::format(" • {} Docs, {} Fakten", documents, facts);
}

}  // namespace

GatewayProbeReport probe_gateway(const GatewayConnectionConfig& settings) {
  GatewayProbeReport report;
  report.configured_gateway_url = settings.gateway_url;
  report.config_source = settings.config_source;
  report.compiled_default_url = settings.compiled_default_url;

  std::string last_error = "Keine Kandidaten-Adresse konfiguriert";
  for (const GatewayAddress& address : gateway_candidate_addresses(settings)) {
    const Stopwatch stopwatch;
    const HttpExchange exchange = ask_for_health(address, settings.api_key);
    // Nothing was sent, so this is a connection error and the report's fields keep what an earlier
    // address left. If the first address answers 500 and the second refuses, the report shows
    // status 500 and a connection in `tcp_connected`, but the message tells of the refusal.
    if (!exchange.request_written()) {
      last_error = connection_error(address, exchange);
      continue;
    }
    report.tcp_connected = true;
    if (exchange.fault == HttpFault::WriteHead) continue;

    const std::string endpoint = address.url + std::string(kHealthPath);
    // A body that is not valid UTF-8 turns the status into 0, so even a 200 does not count as
    // reachable.
    const std::uint16_t status = is_valid_utf8(exchange.response.body) ? exchange.response.status : 0;
    report.http_status_code = status;
    report.latency_ms = stopwatch.elapsed_ms();
    // Integer division accepts 200 to 299: 204 / 100 is 2, while 302 / 100 is 3.
    if (status / 100 == 2) {
      report.reachable = true;
      report.active_endpoint_used = endpoint;
      report.status_message =
          kBridgeTexts.fill("probe.online", endpoint, status, report.latency_ms, stock_summary(exchange.response.body));
      return report;
    }
    last_error = status_error(address, endpoint, status);
  }
  report.active_endpoint_used = "offline-local-fallback";
  report.status_message = kBridgeTexts.fill("probe.offline", last_error);
  return report;
}

}  // namespace oxel
