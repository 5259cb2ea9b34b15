#include "code_intelligence_engine/ecosystem.h"

#include "support/text.h"

namespace oxel {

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

}  // namespace oxel
