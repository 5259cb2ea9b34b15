#pragma once

/// The hard rule against invented web addresses.

#include <optional>
#include <string>
#include <string_view>

namespace oxel {

inline constexpr std::string_view kUrlRuleId = "EPISTEMIC_ZERO_URL_HALLUCINATION";

/// `draft` with a placeholder for every word that holds an http(s) address of a host other than 127.0.0.1 and the
/// encyclopedia (wikipedia.org with its subdomains). White space stays as it is. Nothing when no word was replaced.
std::optional<std::string> scrub_unverified_urls(std::string_view draft);

}  // namespace oxel
