#include "edition_updater/edition.h"

#include "support/text.h"

namespace oxel {

std::optional<Edition> find_edition(std::string_view slug) {
  const std::string name = to_lower(trim(slug));
  if (is_one_of(name, {"pimo", "schule", "education", "pimo-edu", "pimo-app"})) return Edition::Pimo;
  if (is_one_of(name, {"jura", "legal", "legal-de", "legal_de", "oxel-legal-de"})) return Edition::LegalDe;
  if (is_one_of(name, {"buerger", "buerger-recht", "citizen-legal", "legal-citizen-de", "oxel-buerger-recht",
                       "oxel-legal-citizen-de"}))
    return Edition::LegalCitizenDe;
  if (is_one_of(name, {"dev", "code", "drupal", "oxel-code", "developer"})) return Edition::Code;
  if (is_one_of(name, {"oxel", "oxel-universal", "universal"})) return Edition::Universal;
  return std::nullopt;
}

Edition parse_edition_slug(std::string_view slug) { return find_edition(slug).value_or(Edition::Universal); }

}  // namespace oxel
