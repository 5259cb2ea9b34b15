#include "support/text_search.h"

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
  for (std::size_t at = 0; at < text.size(); ++at)
    if (marks.contains(text[at]) && !(text[at] == '.' && stands_between_digits(text, at))) return at;
  return text.size();
}

}  // namespace oxel
