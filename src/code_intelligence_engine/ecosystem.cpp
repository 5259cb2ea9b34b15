/*
 * Decides which ecosystem a text belongs to, whether it is really in some other language, and
 * whether it holds code at all, by hints and substring marks. Detection comes first and falls back
 * to Python; the check for foreign languages takes that result and can overrule only Python. Word
 * lists and German notices come from one table, loaded on first use and then shared.
 */
#include "code_intelligence_engine/ecosystem.h"

#include "support/assets.h"
#include "support/text.h"
#include "support/text_template.h"

namespace oxel {
namespace {

struct ForeignLanguage {
  std::string name_de;
  /// Lower-case.
  Texts hints;
  /// Case-sensitive substrings.
  Texts markers;
};
BOOST_DESCRIBE_STRUCT(ForeignLanguage, (), (name_de, hints, markers))

/// assets/code_intelligence_engine/languages.json
struct ForeignLanguages {
  std::string notice_de;
  // Template for the number of rules, the ecosystem's name and the joined titles, in that order.
  std::string checked_notice_de;
  std::string empty_notice_de;
  std::string prose_notice_de;
  std::string trace_notice_de;
  /// Case-sensitive substrings of which prose has none.
  Texts code_marks;
  /// What a line of code, but no German sentence, begins with.
  Texts code_openings;
  // Their count is the bar that a foreign language has to exceed.
  Texts python_markers;
  std::vector<ForeignLanguage> languages;
};
BOOST_DESCRIBE_STRUCT(ForeignLanguages, (),
                      (notice_de, checked_notice_de, empty_notice_de, prose_notice_de, trace_notice_de, code_marks,
                       code_openings, python_markers, languages))

const ForeignLanguages& foreign_languages() {
  static const auto table = read_asset<ForeignLanguages>("code_intelligence_engine/languages.json");
  return table;
}

std::size_t markers_in(std::string_view text, const Texts& markers) {
  // Counts different markers, not occurrences: one that appears ten times adds 1.
  return std::ranges::count_if(markers, [text](const std::string& marker) { return text.contains(marker); });
}

}  // namespace

CodeEcosystem detect_code_ecosystem(std::string_view text, std::string_view hint) {
  const std::string name = to_lower(trim(hint));
  if (is_one_of(name, {"py", "python"})) return CodeEcosystem::Python;
  if (is_one_of(name, {"rs", "rust"})) return CodeEcosystem::Rust;
  if (is_one_of(name, {"php", "drupal"})) return CodeEcosystem::Drupal;

  const std::string lower = to_lower(text);
  // Tried before Rust because PHP has arrow functions: `fn ($x)` after "<?php" also holds the Rust
  // marker "fn ".
  if (contains_any(lower, {"\\drupal", "drupal_", "servicenotfoundexception", "pluginnotfoundexception", "<?php"}))
    return CodeEcosystem::Drupal;
  if (contains_any(lower, {"fn ", "let mut ", ".unwrap()", "unsafe {", "e0382"})) return CodeEcosystem::Rust;
  return CodeEcosystem::Python;
}

std::optional<std::string> unsupported_language_of(std::string_view text, std::string_view hint,
                                                   CodeEcosystem detected) {
  const std::string name = to_lower(trim(hint));
  // A text detected as Rust or Drupal stays so, even if the hint names a foreign language.
  if (detected != CodeEcosystem::Python || is_one_of(name, {"py", "python"})) return std::nullopt;
  const ForeignLanguages& table = foreign_languages();
  for (const ForeignLanguage& language : table.languages)
    if (std::ranges::find(language.hints, name) != language.hints.end()) return language.name_de;

  // Ties do not pass: against 2 Python markers a language needs 3, and a later one then needs 4. A
  // text without markers yields nothing.
  std::size_t most = markers_in(text, table.python_markers);
  std::optional<std::string> found;
  for (const ForeignLanguage& language : table.languages)
    if (const std::size_t count = markers_in(text, language.markers); count > most) {
      most = count;
      found = language.name_de;
    }
  return found;
}

std::string unsupported_language_notice(std::string_view language) {
  return fill_template(foreign_languages().notice_de, language);
}

namespace {

/// "obj.method(" and "snake_case" join a letter to a bracket or an underscore, which words in a sentence never do.
bool joins_word_to_code(std::string_view line) {
  // Starts at 1 to have a character to look back at: "print(x)" passes on the "t" before the
  // bracket, "Wort (so)" fails on the space.
  for (std::size_t at = 1; at < line.size(); ++at)
    if ((line[at] == '(' || line[at] == '_') && (is_ascii_alpha(line[at - 1]) || is_ascii_digit(line[at - 1])))
      return true;
  return false;
}

bool looks_like_code(std::string_view line) {
  const ForeignLanguages& table = foreign_languages();
  const std::string_view code = trim_start(line);
  return contains_any(line, table.code_marks) || joins_word_to_code(line) ||
         std::ranges::any_of(table.code_openings,
                             [&](const std::string& opening) { return code.starts_with(opening); });
}

}  // namespace

std::optional<std::string> nothing_to_check_notice(std::string_view snippet) {
  // Asked first, since a blank snippet has no line of code either and would get the prose notice.
  if (is_blank(snippet)) return foreign_languages().empty_notice_de;
  if (std::ranges::none_of(split_lines(snippet), looks_like_code)) return foreign_languages().prose_notice_de;
  return std::nullopt;
}

std::string checked_rules_notice(CodeEcosystem ecosystem, const Texts& rule_titles) {
  // Indexed by the enumerator's value, so the names must keep the order of `CodeEcosystem`: Python
  // is 1.
  constexpr std::string_view kNames[] = {"Drupal", "Python", "Rust"};
  return fill_template(foreign_languages().checked_notice_de, rule_titles.size(),
                       kNames[static_cast<std::size_t>(ecosystem)], join(rule_titles, "; "));
}

std::string foreign_trace_notice(std::string_view language) {
  return fill_template(foreign_languages().trace_notice_de, language);
}

}  // namespace oxel
