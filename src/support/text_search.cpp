/*
 * Scans text for substrings, ends of sentences and open quotations. The searches look at bytes and
 * keep nothing, while `QuoteTracker` holds a stack of awaited closers from one `feed` to the next.
 */
#include "support/text_search.h"

#include <algorithm>
#include <cstring>

#include "support/unicode.h"

namespace oxel {

bool occurs_in(std::string_view text, std::string_view needle) {
  if (needle.empty()) return true;
  return text.size() >= needle.size() && ::memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr;
}

bool stands_between_digits(std::string_view text, std::size_t at) {
  return at > 0 && at + 1 < text.size() && is_ascii_digit(text[at - 1]) && is_ascii_digit(text[at + 1]);
}

std::size_t find_sentence_end(std::string_view text, std::string_view marks) {
  // Only the point is excused between digits: "3.5 m." ends at 5, not at 1.
  for (std::size_t at = 0; at < text.size(); ++at)
    if (marks.contains(text[at]) && !(text[at] == '.' && stands_between_digits(text, at))) return at;
  return text.size();
}

void QuoteTracker::feed(std::string_view piece) {
  struct Mark {
    std::string_view mark, closer;
  };
  // The German closer “ is the English opener, so it closes first and opens only when no German quotation waits.
  static constexpr Mark kMarks[] = {{"„", "“"}, {"“", "”"}, {"”", ""}, {"«", "»"}, {"»", "«"}, {"\"", "\""}};
  for (std::size_t at = 0; at < piece.size(); ++at) {
    const std::string_view rest = piece.substr(at);
    const auto found = std::ranges::find_if(kMarks, [&](const Mark& mark) { return rest.starts_with(mark.mark); });
    if (found == std::end(kMarks)) continue;
    // Steps over the mark's other bytes; the loop itself adds the last one.
    at += found->mark.size() - 1;
    // A German quotation also ends at ”. Openings beyond `kMaxDepth` are not recorded, which keeps
    // the array in bounds.
    if (depth_ > 0 && (closers_[depth_ - 1] == found->mark || (found->mark == "”" && closers_[depth_ - 1] == "“")))
      --depth_;
    else if (!found->closer.empty() && depth_ < kMaxDepth)
      closers_[depth_++] = found->closer;
  }
}

}  // namespace oxel
