#pragma once

/// Searches in long text that comes from outside.

#include <string_view>

namespace oxel {

/// `text.contains(needle)` in linear time, whatever the needle.
bool occurs_in(std::string_view text, std::string_view needle);

/// Whether the byte at `at` has an ASCII digit on both sides, as the point in "33.7" and the comma in "3,5" have.
bool stands_between_digits(std::string_view text, std::size_t at);

/// The offset of the first of the ASCII `marks`, or the size of `text`. The point in "12.500" is no mark.
std::size_t find_sentence_end(std::string_view text, std::string_view marks);

/// Follows the quotations of a text that arrives in pieces: „…“, “…”, «…», »…« and "…". A sentence mark inside one
/// ends no sentence of the text around it. Single quotes are left alone, as they double as apostrophes.
class QuoteTracker {
 public:
  void feed(std::string_view piece);
  /// A quotation opened in what was fed is still open.
  bool is_open() const { return depth_ > 0; }

 private:
  static constexpr std::size_t kMaxDepth = 8;
  /// The closing mark that each open quotation waits for, innermost last.
  std::string_view closers_[kMaxDepth];
  std::size_t depth_ = 0;
};

}  // namespace oxel
