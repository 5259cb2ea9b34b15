#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oxel {

/// A norm as a query names it.
struct NormCitation {
  /// "439", "475d"
  std::string section;
  /// "BGB", "StGB"; empty when the query names none.
  std::string statute;
  bool is_article = false;

  /// "§ 439 BGB", "Art. 14 GG"
  std::string text() const;
};

/// The norms cited in "§§ 280 Abs. 1, 3, 281 BGB", "BGB § 439", "823 bgb", "Art. 14 GG" and the like, in their order.
/// A number with neither a sign nor a statute beside it is no citation. Only the beginning of a very long text is read.
std::vector<NormCitation> find_norm_citations(std::string_view text);

}  // namespace oxel
