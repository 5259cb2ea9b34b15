/*
 * Replaces words that hold an unverified web address and leaves the rest of a draft untouched.
 * Each word is searched for scheme separators, and the host behind each http or https scheme is
 * compared with a short list. One address that fails condemns the whole word.
 */
#include "policy/url_rule.h"

#include <algorithm>

#include "support/text.h"

namespace oxel {
namespace {

constexpr std::string_view kPlaceholder = "[Verifizierter Halvo-Quellenanker]";
constexpr std::string_view kSchemeEnd = "://";

bool is_host_character(char c) { return is_ascii_alphanumeric(c) || c == '.' || c == '-'; }

bool is_verified_host(std::string_view host) {
  // An empty host passes the character test but matches no name. The leading dot keeps out hosts
  // that merely end in the same letters.
  return std::ranges::all_of(host, is_host_character) &&
         (host == "127.0.0.1" || host == "wikipedia.org" || host.ends_with(".wikipedia.org"));
}

/// `address` is what follows the scheme, up to the end of the word. Whatever a browser and a Markdown renderer might
/// read differently, such as a user name before the host, counts as unverified.
bool leads_to_verified_host(std::string_view address) {
  std::string_view authority = address.substr(0, address.find_first_of("/?#\\"));
  // Must precede the cut at the colon: in "wikipedia.org:x@host" the real host follows the "@".
  if (authority.contains('@')) return false;
  authority = authority.substr(0, authority.find_first_of(":]<>"));
  // Drops closing punctuation, so "wikipedia.org)." still matches.
  return is_verified_host(trim_end(authority, [](char32_t c) { return !is_alphanumeric(c); }));
}

bool holds_unverified_address(std::string_view word) {
  if (!word.contains(kSchemeEnd)) return false;
  const std::string lowered = to_ascii_lower(word);
  std::string_view rest = lowered;
  while (const auto halves = split_once(rest, kSchemeEnd)) {
    const auto [before, address] = *halves;
    if ((before.ends_with("http") || before.ends_with("https")) && !leads_to_verified_host(address)) return true;
    // Goes on behind the separator, since a Markdown link can hold two addresses in one word.
    rest = address;
  }
  return false;
}

}  // namespace

std::optional<std::string> scrub_unverified_urls(std::string_view draft) {
  if (!draft.contains(kSchemeEnd)) return std::nullopt;
  std::string scrubbed;
  const char* copied_up_to = draft.data();
  for (const std::string_view word : split_words(draft)) {
    if (!holds_unverified_address(word)) continue;
    scrubbed.append(copied_up_to, word.data()).append(kPlaceholder);
    copied_up_to = word.data() + word.size();
  }
  // The placeholder is not empty, so an empty result means that no word was replaced.
  if (scrubbed.empty()) return std::nullopt;
  return scrubbed.append(copied_up_to, draft.data() + draft.size());
}

}  // namespace oxel
