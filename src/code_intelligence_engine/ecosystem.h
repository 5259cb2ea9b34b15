#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(CodeEcosystem, Drupal, Python, Rust)
constexpr auto json_spelling(CodeEcosystem) { return Spelling::Snake; }

/// The ecosystem that `hint` names; for any other hint, the one whose markers are in the text, Python having none.
CodeEcosystem detect_code_ecosystem(std::string_view text, std::string_view hint);

/// The German name of the language that a snippet is in when no ecosystem covers it, else nothing. Python, where no
/// marker decided, is only a guess: a hint that names another language, or more of another language's markers than of
/// Python's, overrule it.
std::optional<std::string> unsupported_language_of(std::string_view text, std::string_view hint,
                                                   CodeEcosystem detected);

/// Says that `language` is not supported, and therefore neither checked nor scored.
std::string unsupported_language_notice(std::string_view language);

/// Says why an empty snippet, or German prose with no line of code, leaves nothing to check; nothing for code.
std::optional<std::string> nothing_to_check_notice(std::string_view snippet);

/// Names the rules that a snippet was checked against, and says that this is no security review.
std::string checked_rules_notice(CodeEcosystem ecosystem, const Texts& rule_titles);

/// Says that an error text comes from `language`, whose errors no signature knows.
std::string foreign_trace_notice(std::string_view language);

}  // namespace oxel
