#include "pimo_math_arena/arena_catalogue/subject_bands.h"

#include <fmt/format.h>

namespace oxel {
namespace {

using enum PimoSubject;

constexpr PimoSubjectBand kBands[] = {
    {Maths, 0, 12, "", "pimo-mathe-klasse-", "math", "Schulklasse", "🎒"},
    {English, 100, 3, "eng_", "pimo-englisch-stufe-", "english", "Englisch Stufe", "🇬🇧 Pimo"},
    {German, 110, 3, "deu_", "pimo-deutsch-stufe-", "german", "Deutsch Stufe", "📖 Pimo"},
    {Latin, 120, 3, "lat_", "pimo-latein-stufe-", "latin", "Latein Stufe", "🏛️ Pimo"},
    {Catalan, 130, 3, "cat_", "pimo-katalanisch-stufe-", "catalan", "Katalanisch Stufe", "🟨🟥 Pimo"},
    {Physics, 200, 4, "phy_", "pimo-physik-stufe-", "physics", "Physik Stufe", "⚡ Pimo"},
    {Chemistry, 210, 4, "che_", "pimo-chemie-stufe-", "chemistry", "Chemie Stufe", "🧪 Pimo"},
    {Biology, 220, 4, "bio_", "pimo-biologie-stufe-", "biology", "Biologie Stufe", "🌿 Pimo"},
    {Geography, 230, 4, "geo_", "pimo-geographie-stufe-", "geography", "Geographie Stufe", "🌍 Pimo"},
};

}  // namespace

bool PimoSubjectBand::offers(PimoGradeCode code) const {
  return band_of(code).subject == subject && stage_of(code) <= stages;
}

std::span<const PimoSubjectBand> subject_bands() { return kBands; }

const PimoSubjectBand& band_of(PimoGradeCode code) {
  const PimoSubjectBand* found = &kBands[0];
  for (const PimoSubjectBand& band : kBands)
    if (code > band.base) found = &band;
  return *found;
}

std::string container_id_of(PimoGradeCode code) {
  const PimoSubjectBand& band = band_of(code);
  return fmt::format("{}{:02}", band.container_prefix, band.stage_of(code));
}

std::string headline_of(PimoGradeCode code) {
  const PimoSubjectBand& band = band_of(code);
  return fmt::format("{} {}", band.headline, band.stage_of(code));
}

}  // namespace oxel
