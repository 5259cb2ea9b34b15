#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_catalogue/grade_module.h"

namespace oxel {

enum class PimoSubject { Maths, English, German, Latin, Catalan, Physics, Chemistry, Biology, Geography };

/// A subject and its grade codes. Every code belongs to exactly one band, whether or not it is in use.
struct PimoSubjectBand {
  PimoSubject subject;
  /// Stage n has the code `base + n`; in maths the stage is the school grade.
  PimoGradeCode base;
  /// The stages in use are 1 to `stages`.
  int stages;
  /// Begins the ids of the subject's modules and exam presets, as in "eng_s2_m01"; empty for maths.
  std::string_view id_prefix;
  std::string_view container_prefix;
  /// Where the subject's container files lie, below "data/kaac_containers".
  std::string_view folder;
  /// What stands before the stage number in a headline.
  std::string_view headline;
  /// What stands before the headline when a stage is announced.
  std::string_view emblem;

  int stage_of(PimoGradeCode code) const { return code - base; }
  PimoGradeCode code_of(int stage) const { return static_cast<PimoGradeCode>(base + stage); }
  /// Whether the arena offers this code as one of the band's grades.
  bool offers(PimoGradeCode code) const;
};

/// In the order of their codes.
std::span<const PimoSubjectBand> subject_bands();
const PimoSubjectBand& band_of(PimoGradeCode code);

/// "pimo-mathe-klasse-05", "pimo-chemie-stufe-03"
std::string container_id_of(PimoGradeCode code);
/// "Schulklasse 5", "Chemie Stufe 3"
std::string headline_of(PimoGradeCode code);

}  // namespace oxel
