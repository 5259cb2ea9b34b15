/*
 * Converts declared names to their JSON spelling.
 */
#include "support/describe.h"

#include "support/unicode.h"

namespace oxel {

std::string respell(std::string_view camel_case, Spelling spelling) {
  if (spelling == Spelling::AsDeclared) return std::string(camel_case);
  std::string snake;
  for (const char letter : camel_case) {
    // Digits start no word, while adjacent capitals are each split: "ABTest" becomes "a_b_test" in
    // `Snake`.
    if (is_ascii_upper(letter) && !snake.empty()) snake += '_';
    snake += letter;
  }
  return spelling == Spelling::Snake ? to_ascii_lower(snake) : to_ascii_upper(snake);
}

}  // namespace oxel
