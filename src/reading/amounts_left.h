#pragma once

/// Amounts of one kind taken from each other, put together or cut into equal parts, told in words rather than signs:
/// "ein brett ist 2 m 40 cm lang, ich säge 75 cm ab, wie viel bleibt", "stoff 3 m 20 cm, 4 stücke à 75 cm ab",
/// "kuchen braucht 1 kg 200 g mehl, ich hab 750 g, wie viel fehlt", "1 kg 250 g mehl in 5 gleiche teile". The words are
/// data in assets/reading/amounts_left_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// In the unit asked for, else in the finest unit of the message: "240 - 75" cm. Nothing unless every number is an
/// amount of the one kind or a count of them, and the message asks what is left, what is missing, the whole or one
/// part.
std::optional<PriceQuestion> amounts_left_in(std::string_view message);

}  // namespace oxel
