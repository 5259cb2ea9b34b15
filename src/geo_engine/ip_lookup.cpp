/*
 * Pairs an IP address with a city. A hint is settled from the city table and two address prefixes
 * alone, while this machine's own address comes from a JSON answer that a curl process fetches.
 * There, too, a table entry wins over what the answer says about the city. Both ways return
 * nothing when no city comes out.
 */
#include "geo_engine/ip_lookup.h"

#include "geo_engine/geo_state.h"
#include "support/json_view.h"
#include "support/process.h"

namespace oxel {
namespace {

constexpr const char* kLookupUrl = "http://ip-api.com/json/?fields=status,city,zip,lat,lon,query";
constexpr std::string_view kUnknownIp = "0.0.0.0";

bool looks_like_address(std::string_view text) {
  return text.contains('.') && std::ranges::any_of(text, is_ascii_digit);
}

std::string made_up_address(const GeoCityEntry& city) {
  const auto octet = [](double degrees) { return saturating_cast<std::uint8_t>(degrees) % 250; };
  return fmt::format("80.187.{}.{}", octet(city.lat), octet(city.lng));
}

std::optional<GeoCityEntry> city_of_answer(JsonView answer) {
  const std::string name = answer["city"].text_or("");
  if (answer["status"].text() != "success" || is_blank(name)) return std::nullopt;
  if (const GeoCityEntry* known = match_city_alias(to_lower(name))) return *known;
  const std::optional<double> lat = answer["lat"].real();
  const std::optional<double> lng = answer["lon"].real();
  if (!lat || !lng) return std::nullopt;
  return GeoCityEntry{name, answer["zip"].text_or(kHomePostalCode), *lat, *lng};
}

}  // namespace

std::optional<IpLocation> locate_ip_hint(std::string_view hint) {
  if (const GeoCityEntry* city = match_city_alias(to_lower(hint)))
    return IpLocation{looks_like_address(hint) ? std::string(hint) : made_up_address(*city), *city};
  // The city table has to keep the alias "münchen", as its match is dereferenced without a test.
  if (hint.starts_with("89.") || hint.starts_with("91."))
    return IpLocation{std::string(hint), *match_city_alias("münchen")};
  return std::nullopt;
}

std::optional<IpLocation> look_up_own_ip() {
  // curl gives up by itself after 2 seconds; the 3 seconds on the process matter only if it does
  // not.
  const Result<ProcessOutput> output =
      run_process({.arguments = {"curl", "-s", "--max-time", "2", kLookupUrl}, .time_limit = std::chrono::seconds(3)});
  // A failed run is parsed as empty text, and what is not JSON becomes null, so such failures take
  // the same way out as an answer without "success".
  const Json answer = parse_json(output ? output->out : "").value_or(nullptr);
  const std::optional<GeoCityEntry> city = city_of_answer(answer);
  if (!city) return std::nullopt;
  return IpLocation{JsonView(answer)["query"].text_or(kUnknownIp), *city};
}

}  // namespace oxel
