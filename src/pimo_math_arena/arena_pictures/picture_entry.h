#pragma once

/// The texts of one picture or layout, as docs/pictures.md describes them. All views point into the parsed file.

#include <map>
#include <string_view>
#include <vector>

namespace oxel {

using PictureTexts = std::map<std::string_view, std::string_view>;

/// `month = 6 7 8` or `left < right`: holds when the comparison does for any of the operands.
struct RowCondition {
  enum class Comparison { Equal, Less, AtMost, Greater, AtLeast };

  std::string_view name;
  Comparison comparison = Comparison::Equal;
  std::vector<std::string_view> operands;
};

/// Texts that apply while all the conditions hold.
struct PictureRow {
  std::vector<RowCondition> conditions;
  PictureTexts texts;
};

struct PictureEntry {
  std::vector<PictureRow> rows;
  /// What applies where no row does.
  PictureTexts texts;
  /// Is asked for every text that this entry lacks.
  const PictureEntry* layout = nullptr;
};

/// `content` is what follows an entry's `@@` line. A malformed line throws `std::logic_error`.
PictureEntry parse_picture_entry(std::string_view content);

}  // namespace oxel
