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
  Texts python_markers;
  std::vector<ForeignLanguage> languages;
};
BOOST_DESCRIBE_STRUCT(ForeignLanguages, (), (notice_de, python_markers, languages))

const ForeignLanguages& foreign_languages() {
  static const auto table = read_asset<ForeignLanguages>("code_intelligence_engine/languages.json");
  return table;
}

std::size_t markers_in(std::string_view text, const Texts& markers) {
  return std::ranges::count_if(markers, [text](const std::string& marker) { return text.contains(marker); });
}

}  // namespace

CodeEcosystem detect_code_ecosystem(std::string_view text, std::string_view hint) {
  const std::string name = to_lower(trim(hint));
  if (is_one_of(name, {"py", "python"})) return CodeEcosystem::Python;
  if (is_one_of(name, {"rs", "rust"})) return CodeEcosystem::Rust;
  if (is_one_of(name, {"php", "drupal"})) return CodeEcosystem::Drupal;

  const std::string lower = to_lower(text);
  if (contains_any(lower, {"\\drupal", "drupal_", "servicenotfoundexception", "pluginnotfoundexception", "<?php"}))
    return CodeEcosystem::Drupal;
  if (contains_any(lower, {"fn ", "let mut ", ".unwrap()", "unsafe {", "e0382"})) return CodeEcosystem::Rust;
  return CodeEcosystem::Python;
}

std::optional<std::string> unsupported_language_of(std::string_view text, std::string_view hint,
                                                   CodeEcosystem detected) {
  const std::string name = to_lower(trim(hint));
  if (detected != CodeEcosystem::Python || is_one_of(name, {"py", "python"})) return std::nullopt;
  const ForeignLanguages& table = foreign_languages();
  for (const ForeignLanguage& language : table.languages)
    if (std::ranges::find(language.hints, name) != language.hints.end()) return language.name_de;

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

}  // namespace oxel
