/*
 * Turns the program's arguments into `Options`, or into an error text at the first argument or
 * value that does not fit. `collect_options` checks the arguments against `kRules` and files their
 * values under canonical names; `parse_command_line` then reads address, hosts, edition and mode
 * from that map. The map keeps the first entry for a name, so a repeated option changes nothing.
 */
#include "app_shell/command_line.h"

#include <map>

#include "support/assets.h"
#include "support/files.h"
#include "support/numbers.h"

namespace oxel {
namespace {

// A rule that gives only a name is a plain flag that takes no values, stands for itself and leaves
// the mode at Serve.
struct OptionRule {
  std::string_view name;
  /// The name of the option that this one is another spelling of.
  std::string_view canonical = name;
  std::size_t required_values = 0;
  std::size_t optional_values = 0;
  RunMode mode = RunMode::Serve;
};

// Another spelling shares only the canonical name, not the value counts: without its own
// `required_values`, "-p 80" would leave "80" to be read as an option.
constexpr OptionRule kRules[] = {
    {.name = "--help", .mode = RunMode::Help},
    {.name = "-h", .mode = RunMode::Help},
    {.name = "--version", .mode = RunMode::Version},
    {.name = "--edition-info", .mode = RunMode::EditionInfo},
    {.name = "--check-update", .mode = RunMode::CheckUpdate},
    {.name = "--sync-kaac", .mode = RunMode::SyncKaac},
    {.name = "--self-test", .mode = RunMode::SelfTest},
    {.name = "--interact", .required_values = 1, .mode = RunMode::Interact},
    {.name = "--ipc", .required_values = 2, .optional_values = 1, .mode = RunMode::Ipc},
    {.name = "--serve"},
    {.name = "--app"},
    {.name = "--daemon"},
    {.name = "--gui"},
    {.name = "--window", .canonical = "--gui"},
    {.name = "--desktop", .canonical = "--gui"},
    {.name = "--port", .required_values = 1},
    {.name = "-p", .canonical = "--port", .required_values = 1},
    {.name = "--bind", .required_values = 1},
    {.name = "--addr", .canonical = "--bind", .required_values = 1},
    {.name = "--allow-host", .required_values = 1},
    {.name = "--edition", .required_values = 1},
    {.name = "--vault-path", .required_values = 1},
    {.name = "--gateway-url", .required_values = 1},
    {.name = "--halvo-url", .canonical = "--gateway-url", .required_values = 1},
    {.name = "--api-key", .required_values = 1},
};

/// The options that were given, by canonical name.
struct GivenOptions {
  // The keys point at string literals, not at the arguments, so they stay valid however long the
  // map lives.
  std::map<std::string_view, Texts> values;

  // Only for options that take a value: `front()` needs one, and a flag such as "--gui" is stored
  // with none. Ask `values.contains` for flags.
  std::optional<std::string> value(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second.front());
  }
};

Result<GivenOptions> collect_options(std::span<const std::string> rest) {
  constexpr std::string_view kAttachedEdition = "--edition=";
  // Returns the first remaining argument and moves `rest` past it; `rest` must not be empty.
  const auto take = [&rest] { return std::exchange(rest, rest.subspan(1)).front(); };
  GivenOptions given;
  while (!rest.empty()) {
    const std::string name = take();
    // The edition alone may be attached with "="; "--port=80" is looked up as a whole and refused
    // as unknown.
    if (name.starts_with(kAttachedEdition)) {
      given.values.emplace("--edition", Texts{name.substr(kAttachedEdition.size())});
      continue;
    }
    const auto rule = std::ranges::find(kRules, name, &OptionRule::name);
    // Only the part before "=" is repeated, so "--api-key=abc" does not put the key into the
    // message.
    if (rule == std::end(kRules)) return fail("Unbekannte Option „{}“.", split(name, "=").front());
    if (rest.size() < rule->required_values) return fail("Der Option {} fehlt ein Wert.", name);
    Texts values;
    while (values.size() < rule->required_values) values.push_back(take());
    // A required value is taken whatever it looks like, an optional one only if it does not start
    // with "-": "--ipc a b --gui" gives two values and a flag.
    if (rule->optional_values > 0 && !rest.empty() && !rest.front().starts_with('-')) values.push_back(take());
    given.values.emplace(rule->canonical, std::move(values));
  }
  return given;
}

Result<std::uint16_t> parse_port(std::string_view text) {
  if (const auto port = parse_integer<std::uint16_t>(text)) return *port;
  return fail("„{}“ ist kein Port; erlaubt sind 0 bis 65535.", text);
}

Result<BindAddress> choose_address(const GivenOptions& given) {
  BindAddress address;
  if (const auto bind = given.value("--bind")) {
    // The last colon separates the port, so "[::1]:8080" gives the host "::1" and port 8080.
    const std::size_t colon = bind->rfind(':');
    if (colon == std::string::npos || colon == 0) return fail("„{}“ hat nicht die Form Host:Port.", *bind);
    address.host = trim_any(std::string_view(*bind).substr(0, colon), U"[]");
    OXEL_ASSIGN(address.port, parse_port(bind->substr(colon + 1)));
  }
  if (const auto port = given.value("--port")) {
    OXEL_ASSIGN(address.port, parse_port(*port));
  }
  return address;
}

// Only the file name counts, not its directory. The order decides between names that fit twice:
// "legal-citizen" must meet the citizen test before the one for "legal".
Edition edition_of_program_name(const std::string& program) {
  const std::string name = to_lower(Path(program).filename().native());
  if (name.contains("pimo")) return Edition::Pimo;
  if (contains_any(name, {"buerger", "citizen"})) return Edition::LegalCitizenDe;
  if (name.contains("legal")) return Edition::LegalDe;
  return name.contains("code") ? Edition::Code : Edition::Universal;
}

}  // namespace

Result<Options> parse_command_line(std::span<const std::string> arguments,
                                   const std::optional<std::string>& edition_variable) {
  if (arguments.empty()) return Options();
  OXEL_ASSIGN(const GivenOptions given, collect_options(arguments.subspan(1)));
  Options options{.open_window = given.values.contains("--gui"),
                  .vault_path = given.value("--vault-path"),
                  .gateway_url = given.value("--gateway-url"),
                  .api_key = given.value("--api-key")};
  OXEL_ASSIGN(options.address, choose_address(given));
  if (const auto hosts = given.value("--allow-host"))
    for (const std::string_view name : split(*hosts, ","))
      if (!is_blank(name)) options.allowed_hosts.emplace_back(trim(name));

  // The option comes before the variable, and both before the program's name. An unknown edition
  // in either is an error and does not fall back to the name.
  if (const auto slug = given.value("--edition").or_else([&] { return edition_variable; })) {
    const auto edition = find_edition(*slug);
    if (!edition) return fail("Die Edition „{}“ gibt es nicht; es gibt {}.", trim(*slug), kEditionSlugs);
    options.edition = *edition;
  } else {
    options.edition = edition_of_program_name(arguments.front());
  }

  // Of several modes given, the one that comes first in `RunMode` wins, whatever their order on
  // the command line, and only its values become the mode's arguments.
  for (const OptionRule& rule : kRules) {
    if (rule.mode >= options.mode || !given.values.contains(rule.name)) continue;
    options.mode = rule.mode;
    options.mode_arguments = given.values.at(rule.name);
  }
  return options;
}

std::string_view usage_text() { return trim_end(asset("app_shell/usage.txt")); }

}  // namespace oxel
