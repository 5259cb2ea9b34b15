#pragma once

#include <string>
#include <string_view>

namespace oxel {

/// What a question is about, guessed from its words alone: "Erzähl mir etwas über paris heute" gives "Paris".
/// Empty only when the question holds nothing but punctuation. Of a book-length text only the opening counts.
std::string guess_question_subject(std::string_view question);

}  // namespace oxel
