#include "math_verifier/chat_conversion.h"

#include <set>

#include "reading/amounts.h"

#include "math_verifier/texts.h"
#include "support/assets.h"
#include "support/numbers.h"

namespace oxel {
namespace {

/// Words around the sides of a rectangle or a box.
struct ShapeSizeWords {
  /// What a fence or a wall leaves out: "das Tor", "ohne die Einfahrt", "ein Fenster".
  Texts opening_words;
  /// Stems that ask for a volume: "wie viel Liter", "passt rein".
  Texts volume_questions;
  /// Sides that go up or down, which the way round a floor does not take: "2,5 m hoch".
  Texts height_words;
};
BOOST_DESCRIBE_STRUCT(ShapeSizeWords, (), (opening_words, volume_questions, height_words))

const ShapeSizeWords& shape_size_words() {
  static const ShapeSizeWords words = [] {
    auto read = read_asset<ShapeSizeWords>("math_verifier/shape_sizes.json");
    for (Texts* list : {&read.opening_words, &read.volume_questions, &read.height_words})
      for (std::string& word : *list) word = folded_for_units(word);
    return read;
  }();
  return words;
}

/// A word of `words`, or it inflected: "Tor", "Tores", "Fenstern", but not "Torte".
bool is_inflected(std::string_view word, const Texts& words) {
  return std::ranges::any_of(words, [&](const std::string& stem) {
    return word.starts_with(stem) && word.size() <= stem.size() + 2 && (word.size() == stem.size() || stem.size() > 3);
  });
}

std::string plain_amount(const Fraction& value, const ChatUnit& unit) {
  // "zwei drittel liter": a share without an end to its decimals stays the fraction that was typed.
  if (!value.decimal_text()) return fmt::format("{} {}", sum_text(value), unit.symbol);
  return replace_all(replace_all(amount_text(value, unit), ",", "."), "≈ ", "");
}

/// As typed, for an amount in two units; else as `plain_amount` and `amount_text` write it.
std::string plain_amount(const Amount& amount) {
  return amount.typed.empty() ? plain_amount(amount.value, *amount.unit) : amount.typed;
}
std::string typed_text(const Amount& amount) {
  // "zwei drittel liter" is shown as the 2/3 l it is, not as a rounded decimal.
  if (amount.typed.empty() && !amount.value.decimal_text())
    return amount.value.fraction_text() + " " + amount.unit->symbol;
  return amount.typed.empty() ? amount_text(amount.value, *amount.unit)
                              : replace_all(replace_all(amount.typed, ".", ","), " * ", " · ");
}

UnitAnswer diagnosis(std::string text) { return {.diagnosis = std::move(text)}; }

constexpr std::string_view kPace = "Zeit je Strecke", kSpeed = "Geschwindigkeit";

bool is_pace_and_speed(const ChatUnit& one, const ChatUnit& other) {
  return (one.quantity == kPace && other.quantity == kSpeed) || (one.quantity == kSpeed && other.quantity == kPace);
}

/// The speed of an amount that is a speed or a pace, in m/s.
std::optional<Fraction> speed_in_si(const Amount& amount) {
  const auto si = amount.in_si();
  if (!si || amount.unit->quantity != kPace) return si;
  return *si == Fraction() ? std::nullopt : *Fraction::of(1, 1) / *si;
}

std::optional<UnitAnswer> converted(const Amount& amount, const ChatUnit& given_target) {
  // "80 kmh in ms": a speed's units typed without their stroke.
  const ChatUnit* speed = nullptr;
  if (amount.unit->quantity == "Geschwindigkeit" && given_target.quantity != amount.unit->quantity)
    for (const std::string& spelling : given_target.spellings)
      if (spelling.size() >= 2 && !speed)
        if (const ChatUnit* unit = unit_spelled(spelling.substr(0, spelling.size() - 1) + "/" + spelling.back());
            unit && unit->quantity == "Geschwindigkeit")
          speed = unit;
  const ChatUnit& target = speed ? *speed : given_target;
  // A runner's pace and a speed are each other's inverse: 5 min/km is 12 km/h.
  if (is_pace_and_speed(*amount.unit, target)) {
    const auto si = amount.in_si();
    const auto inverse = si && *si != Fraction() ? *Fraction::of(1, 1) / *si : std::nullopt;
    const auto value = inverse ? *inverse / unit_scale(target) : std::nullopt;
    if (!value) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
    return UnitAnswer{.expression = "1 / " + plain_amount(amount) + " in " + target.symbol,
                      .question = typed_text(amount),
                      .value = *value,
                      .unit = &target,
                      .given = amount.unit};
  }
  if (amount.unit->quantity != target.quantity)
    return diagnosis(kMathVerifierTexts.fill("units_apart", amount.unit->symbol, amount.unit->quantity, target.symbol,
                                             target.quantity));
  const auto si = amount.in_si();
  const auto shifted = si ? *si - unit_offset(target) : std::nullopt;
  const auto value = shifted ? *shifted / unit_scale(target) : std::nullopt;
  if (!value) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  return UnitAnswer{.expression = plain_amount(amount) + " in " + target.symbol,
                    .question = typed_text(amount),
                    .value = *value,
                    .unit = &target,
                    .given = amount.unit};
}

/// "fuß und zoll": the smaller unit of the same kind asked behind "und" at `index`, or null.
const ChatUnit* smaller_unit_at(const AmountWords& words, std::size_t index, const ChatUnit& larger) {
  if (index + 1 >= words.size() || words[index] != "und") return nullptr;
  const UnitAt smaller = unit_at(words, index + 1);
  const bool fits = smaller.unit && smaller.unit->quantity == larger.quantity && smaller.unit->offset == "0" &&
                    larger.offset == "0" && unit_scale(*smaller.unit).to_double() < unit_scale(larger).to_double();
  return fits && !number_at(words, index + 1 + smaller.length) ? smaller.unit : nullptr;
}

/// The answer with the smaller unit asked at `index` beside its own.
UnitAnswer with_smaller(UnitAnswer answer, const AmountWords& words, std::size_t index) {
  if (!answer.diagnosis && answer.unit) answer.smaller = smaller_unit_at(words, index, *answer.unit);
  return answer;
}

/// "5 blorks in km": a number and a word that is no unit, asked to be converted into a unit.
std::optional<UnitAnswer> unknown_unit(const AmountWords& words) {
  const ChatUnitTable& table = chat_unit_table();
  for (std::size_t index = 0; index + 3 < words.size(); ++index) {
    if (!number_at(words, index) || unit_at(words, index + 1).unit ||
        !is_any_of(words[index + 2], table.conversion_words))
      continue;
    const UnitAt target = unit_at(words, index + 3);
    const std::size_t end = index + 3 + target.length;
    const bool ends_there = end == words.size() || (end + 1 == words.size() && words[end] == "um");
    if (target.unit && (ends_there || has_stem(words, table.conversion_cues)))
      return diagnosis(kMathVerifierTexts.fill(
          is_any_of(words[index + 1], table.regional_units) ? "regional_unit" : "unknown_unit", words[index + 1]));
  }
  return std::nullopt;
}

/// "90 km/h in m/s", "5 meilen nach km umrechnen".
std::optional<UnitAnswer> conversion_into(const AmountWords& words) {
  const ChatUnitTable& table = chat_unit_table();
  for (const Amount& amount : amounts_in(words)) {
    if (amount.end + 1 >= words.size() || !is_any_of(words[amount.end], table.conversion_words)) continue;
    // "12 km zu fuß" walks them.
    if (is_any_of(words[amount.end] + " " + words[amount.end + 1], table.idioms)) continue;
    const UnitAt target = unit_at(words, amount.end + 1);
    if (!target.unit && amount.unit->quantity == "Fläche" && is_any_of(words[amount.end + 1], table.regional_units))
      return diagnosis(kMathVerifierTexts.fill("regional_unit", words[amount.end + 1]));
    if (!target.unit) {
      if (has_stem(words, table.conversion_cues))
        return diagnosis(kMathVerifierTexts.fill("unknown_unit", words[amount.end + 1]));
      continue;
    }
    // "10 km in 50 min" is a pace, and in "v = 80 km/h in t = 2 h" the t is a name.
    const std::size_t behind = amount.end + 1 + target.length;
    if (number_at(words, behind) || (behind < words.size() && words[behind] == "=")) continue;
    // "r 15 cm h 30 cm in liter" asks for the volume the lengths make, "120 W, 5 h am Tag, 365 Tage in kWh" for an
    // energy: a unit of a kind that none of several amounts has is a result to work out, not a conversion.
    const std::vector<Amount> all = amounts_in(words);
    if (all.size() > 1 &&
        std::ranges::none_of(all, [&](const Amount& other) { return other.unit->quantity == target.unit->quantity; }))
      continue;
    const auto answer = converted(amount, *target.unit);
    return answer ? with_smaller(*answer, words, behind) : answer;
  }
  return std::nullopt;
}

/// "wie viele Minuten hat eine Woche", "wieviel kilo sind 750 g".
std::optional<UnitAnswer> conversion_asked_for(const AmountWords& words) {
  const ChatUnitTable& table = chat_unit_table();
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    std::size_t after = index + 1;
    if (is_any_of(words[index] + " " + words[index + 1], table.asking_words))
      ++after;
    else if (!is_any_of(words[index], table.asking_words))
      continue;
    const UnitAt target = unit_at(words, after);
    if (!target.unit) continue;
    for (const Amount& amount : amounts_in(words))
      if (amount.first >= after + target.length && amount.unit->quantity == target.unit->quantity) {
        const auto answer = converted(amount, *target.unit);
        return answer ? with_smaller(*answer, words, after + target.length) : answer;
      }
  }
  return std::nullopt;
}

/// "wie lang ist ein Marathon in Meilen, 42,195 km", "250 ml in Tassen? nee, in Liter": one amount, and a unit of its
/// kind asked for apart from it.
std::optional<UnitAnswer> conversion_asked_later(const AmountWords& words) {
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() != 1) return std::nullopt;
  const ChatUnit* target = asked_unit(words, amounts.front().unit->quantity);
  // "4:30 min/km, wie viel km/h": a pace asked as a speed, or a speed as a pace.
  const std::string_view& quantity = amounts.front().unit->quantity;
  if (!target && (quantity == kPace || quantity == kSpeed))
    if (const ChatUnit* other = asked_unit(words, quantity == kPace ? kSpeed : kPace))
      return converted(amounts.front(), *other);
  // "3 std 12 min, wie viele stunden": an amount in two units is worth giving in one of them.
  const bool converts = target && (target != amounts.front().unit || !amounts.front().typed.empty());
  return converts ? converted(amounts.front(), *target) : std::nullopt;
}

/// "4 x 5 m", "3 m mal 7 m": lengths multiplied, the first taking the unit of the next where it has none.
std::vector<Amount> multiplied_lengths(const AmountWords& words) {
  std::vector<Amount> lengths;
  for (std::size_t index = 0; index < words.size(); ++index) {
    // "12 auf 18 meter" gives the sides as "12 x 18 meter" does, but "6,5 liter auf 100 km" is a rate.
    const auto is_sign = [&](std::size_t at) {
      if (words[at] == "*") return true;
      if (words[at] != "auf" || at == 0 || !number_at(words, at + 1)) return false;
      const UnitAt before = unit_at(words, at - 1);
      return number_at(words, at - 1) ||
             (at >= 2 && number_at(words, at - 2) && before.unit && before.unit->quantity == "Länge");
    };
    const bool follows_sign = index > 0 && is_sign(index - 1);
    const bool precedes_sign = [&] {
      const auto amount = amount_at(words, index);
      const std::size_t behind = amount ? amount->end : index + 1;
      return behind < words.size() && is_sign(behind);
    }();
    if (!follows_sign && !precedes_sign) continue;
    if (const auto amount = amount_at(words, index); amount && amount->unit->quantity == "Länge") {
      lengths.push_back(*amount);
      index = amount->end - 1;
    } else if (const auto number = number_at(words, index); number && precedes_sign) {
      // "30 x 20 x 15 cm": every number of the chain is in the unit at its end.
      std::size_t next_at = index + 2;
      while (next_at + 1 < words.size() && !amount_at(words, next_at) && number_at(words, next_at) &&
             is_sign(next_at + 1))
        next_at += 2;
      if (const auto next = amount_at(words, next_at); next && next->unit->quantity == "Länge")
        lengths.push_back({*number, next->unit, index, index + 1});
    }
  }
  return lengths;
}

/// Twice the sum of two sides, in their unit where they share one.
std::optional<UnitAnswer> perimeter(const std::vector<Amount>& sides, const AmountWords& words) {
  const auto a = sides[0].in_si(), b = sides[1].in_si();
  const auto sum = a && b ? *a + *b : std::nullopt;
  const auto si = sum ? *sum * Fraction::of(2, 1).value() : std::nullopt;
  if (!si) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  const ChatUnit* unit = asked_unit(words, "Länge");
  if (!unit) unit = sides[0].unit == sides[1].unit ? sides[0].unit : si_unit_of("Länge");
  const auto value = *si / unit_scale(*unit);
  if (!value) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  return UnitAnswer{.expression = fmt::format("2 * ({} + {})", plain_amount(sides[0]), plain_amount(sides[1])),
                    .question = fmt::format("2 · ({} + {})", typed_text(sides[0]), typed_text(sides[1])),
                    .value = *value,
                    .unit = unit};
}

std::string product_text(const std::vector<Amount>& sides, std::string_view sign, bool typed) {
  Texts parts;
  for (const Amount& side : sides) parts.push_back(typed ? typed_text(side) : plain_amount(side));
  return join(parts, sign);
}

/// The same lengths as `amounts`, each once, in the order of the message.
std::vector<Amount> in_order(std::vector<Amount> amounts) {
  std::ranges::sort(amounts, {}, &Amount::first);
  const auto [begin, end] = std::ranges::unique(amounts, {}, &Amount::first);
  amounts.erase(begin, end);
  return amounts;
}

/// "Garten 20 m x 15 m, Zaun rundherum, das Tor ist 1,2 m breit" and "Wand 4 m breit, 2,5 m hoch, mit einem Fenster
/// 1,2 x 1 m": two sides of a rectangle and what its fence or its area leaves out, each opening one width of the way
/// round or two sides of the area. Nothing where the sizes behind the opening are not that.
std::optional<UnitAnswer> without_openings(const std::vector<Amount>& whole, std::vector<Amount> openings,
                                           const AmountWords& words, bool asks_perimeter) {
  if (whole.size() != 2 || openings.empty()) return std::nullopt;
  // "minus 4 m für die Einfahrt": the sign says that it is left out, which the sum does anyway.
  for (Amount& opening : openings)
    if (opening.value.to_double() < 0 && opening.typed.empty())
      if (const auto size = Fraction() - opening.value) opening.value = *size;
  std::optional<Fraction> si;
  std::string expression, question;
  if (asks_perimeter) {
    if (openings.size() != 1) return std::nullopt;
    const auto a = whole[0].in_si(), b = whole[1].in_si(), gap = openings[0].in_si();
    const auto sum = a && b ? *a + *b : std::nullopt;
    const auto round = sum ? *sum * Fraction::of(2, 1).value() : std::nullopt;
    si = round && gap ? *round - *gap : std::nullopt;
    expression =
        fmt::format("2 * ({} + {}) - {}", plain_amount(whole[0]), plain_amount(whole[1]), plain_amount(openings[0]));
    question = fmt::format("2 · ({} + {}) − {}", typed_text(whole[0]), typed_text(whole[1]), typed_text(openings[0]));
  } else {
    if (openings.size() % 2 != 0) return std::nullopt;
    const auto a = whole[0].in_si(), b = whole[1].in_si();
    si = a && b ? *a * *b : std::nullopt;
    expression = product_text(whole, " * ", false);
    question = product_text(whole, " · ", true);
    for (std::size_t index = 0; index + 1 < openings.size(); index += 2) {
      const auto c = openings[index].in_si(), d = openings[index + 1].in_si();
      const auto cut = c && d ? *c * *d : std::nullopt;
      si = si && cut ? *si - *cut : std::nullopt;
      const std::vector<Amount> pair{openings[index], openings[index + 1]};
      expression += " - " + product_text(pair, " * ", false);
      question += " − " + product_text(pair, " · ", true);
    }
  }
  if (!si) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  const std::string quantity = asks_perimeter ? "Länge" : "Fläche";
  const ChatUnit* unit = asked_unit(words, quantity);
  const bool same_unit = std::ranges::all_of(whole, [&](const Amount& side) { return side.unit == whole[0].unit; });
  if (!unit && same_unit) {
    if (asks_perimeter)
      unit = whole[0].unit;
    else if (const auto scale = power(unit_scale(*whole[0].unit), 2))
      unit = unit_with_scale(quantity, *scale);
  }
  if (!unit) unit = si_unit_of(quantity);
  const auto value = *si / unit_scale(*unit);
  if (!value) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  return UnitAnswer{.expression = expression, .question = question, .value = *value, .unit = unit};
}

/// The lengths of a bed, a room or a box: "3 m lang und 1,5 m breit", "Länge 4 m, Breite 2 m, Höhe 2,5 m".
std::optional<UnitAnswer> area_or_volume(const AmountWords& words, const Texts& sides, const Texts& asking) {
  // "rundherum" names no round shape.
  AmountWords shape_words;
  for (const std::string& word : words)
    if (!has_stem({word}, chat_unit_table().perimeter_questions)) shape_words.push_back(word);
  if (has_stem(shape_words, chat_unit_table().shapes_with_formulas)) return std::nullopt;
  // "Volumen 60 cm³, Länge 5 cm, Breite 4 cm, Höhe?": with its area or volume given, a side is what is asked.
  if (std::ranges::any_of(amounts_in(words), [](const Amount& amount) {
        return amount.unit->quantity == "Fläche" || amount.unit->quantity == "Volumen";
      }))
    return std::nullopt;
  std::vector<Amount> lengths;
  for (const Amount& amount : amounts_in(words)) {
    if (amount.unit->quantity != "Länge") continue;
    const bool named_behind = amount.end < words.size() && has_stem({words[amount.end]}, sides);
    const bool named_before = amount.first > 0 && has_stem({words[amount.first - 1]}, sides);
    if (named_behind || named_before) lengths.push_back(amount);
  }
  // "100 lang 40 breit 50 hoch (cm)": sides without a unit, and the one unit of length that stands alone.
  if (lengths.empty()) {
    const ChatUnit* alone = nullptr;
    std::size_t units_alone = 0;
    for (std::size_t index = 0; index < words.size(); ++index)
      if (const UnitAt unit = unit_at(words, index);
          unit.unit && unit.unit->quantity == "Länge" && (index == 0 || !number_at(words, index - 1))) {
        alone = unit.unit;
        ++units_alone;
      }
    for (std::size_t index = 0; units_alone == 1 && index + 1 < words.size(); ++index)
      if (const auto number = number_at(words, index);
          number && !amount_at(words, index) && has_stem({words[index + 1]}, sides))
        lengths.push_back({*number, alone, index, index + 1});
    if (lengths.size() < 2) lengths.clear();
  }
  // "3 m mal 1,5 m, 20 cm tief": sides multiplied and one named.
  if (lengths.size() < 2)
    for (const Amount& side : multiplied_lengths(words))
      if (std::ranges::none_of(lengths, [&](const Amount& named) { return named.first == side.first; }))
        lengths.push_back(side);
  std::ranges::sort(lengths, {}, &Amount::first);
  // "Gartenzaun", "Fußleisten": the way round is asked at the head of a compound too.
  const bool asks_perimeter =
      has_stem(words, chat_unit_table().perimeter_questions) ||
      std::ranges::any_of(words, [&](const std::string& word) {
        return std::ranges::any_of(chat_unit_table().perimeter_questions, [&](const std::string& stem) {
          return stem.size() >= 4 && word.size() > stem.size() + 2 && word.find(stem, 3) != std::string::npos;
        });
      });
  const ShapeSizeWords& size_words = shape_size_words();
  const auto opening = std::ranges::find_if(
      words, [&](const std::string& word) { return is_inflected(word, size_words.opening_words); });
  if (opening != words.end() && (has_stem(words, asking) || asks_perimeter)) {
    const auto at = static_cast<std::size_t>(opening - words.begin());
    std::vector<Amount> whole, openings;
    for (const Amount& side : multiplied_lengths(words)) lengths.push_back(side);
    for (const Amount& amount : amounts_in(words))
      if (amount.unit->quantity == "Länge" && (amount.first > at || (amount.end <= at && at - amount.end <= 3)))
        lengths.push_back(amount);
    for (const Amount& side : in_order(lengths)) (side.first < at ? whole : openings).push_back(side);
    // "40 m x 30 m, minus 4 m für die Einfahrt": the width of the opening named before its word.
    if (whole.size() == 3 && openings.empty()) {
      openings.push_back(whole.back());
      whole.pop_back();
    }
    return without_openings(whole, openings, words, asks_perimeter);
  }
  if (lengths.size() < 2 || lengths.size() > 3 || !(has_stem(words, asking) || asks_perimeter)) return std::nullopt;
  const auto is_height = [&](const Amount& side) {
    return (side.end < words.size() && is_inflected(words[side.end], size_words.height_words)) ||
           (side.first > 0 && is_inflected(words[side.first - 1], size_words.height_words));
  };
  // "Umfang vom Zimmer 4 m x 3 m, 2,5 m hoch": the way round the floor, which the height is not part of.
  if (lengths.size() == 3 && asks_perimeter && std::ranges::count_if(lengths, is_height) == 1)
    std::erase_if(lengths, is_height);
  if (lengths.size() == 3 && asks_perimeter) return std::nullopt;
  // "wie viel Liter passen in das Aquarium, 80 cm lang und 40 cm hoch": a volume takes a third side.
  if (lengths.size() == 2 && !asks_perimeter &&
      (has_stem(words, size_words.volume_questions) || asked_unit(words, "Volumen")))
    return diagnosis(kMathVerifierTexts.fill("sizes_missing", "der dritten Seite (Länge, Breite oder Höhe)"));
  // "wie viel Zaun rundherum": the way round a rectangle.
  if (lengths.size() == 2 && asks_perimeter) return perimeter(lengths, words);
  const std::string quantity = lengths.size() == 2 ? "Fläche" : "Volumen";
  std::optional<Fraction> si = Fraction::of(1, 1);
  std::string expression, question;
  bool same_unit = true;
  for (const Amount& length : lengths) {
    const auto side = length.in_si();
    si = si && side ? *si * *side : std::nullopt;
    expression += (expression.empty() ? "" : " * ") + plain_amount(length);
    question += (question.empty() ? "" : " · ") + typed_text(length);
    same_unit &= length.unit == lengths.front().unit;
  }
  if (!si) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  const ChatUnit* unit = asked_unit(words, quantity);
  if (!unit && same_unit)
    if (const auto scale = power(unit_scale(*lengths.front().unit), static_cast<long>(lengths.size())))
      unit = unit_with_scale(quantity, *scale);
  if (!unit) unit = si_unit_of(quantity);
  const auto value = *si / unit_scale(*unit);
  return UnitAnswer{.expression = expression, .question = question, .value = *value, .unit = unit};
}

/// "tempo pro km", "wie viele minuten je kilometer": a length that no number stands before, asked each.
bool asks_per_length(const AmountWords& words) {
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    if (!is_any_of(words[index], {"pro", "je", "per"})) continue;
    const UnitAt at = unit_at(words, index + 1);
    if (at.unit && at.unit->quantity == "Länge") return true;
  }
  return false;
}

/// "10 km in 52 minuten, welche pace", "halbmarathon 21,1 km in 1:45 h, pace pro km", "tempo pro km": the time that
/// one kilometre took, as runners give it.
std::optional<UnitAnswer> pace_of_run(const AmountWords& words) {
  const std::vector<Amount> amounts = amounts_in(words);
  const ChatUnit* unit = asked_unit(words, kPace);
  if (amounts.size() != 2 || (!unit && !has_stem(words, chat_unit_table().pace_questions) && !asks_per_length(words)))
    return std::nullopt;
  const bool time_first = amounts[0].unit->quantity == "Zeit";
  const Amount &distance = amounts[time_first ? 1 : 0], &time = amounts[time_first ? 0 : 1];
  if (distance.unit->quantity != "Länge" || time.unit->quantity != "Zeit") return std::nullopt;
  if (!unit) unit = chat_unit_for_symbol("min/km");
  const auto metres = distance.in_si(), seconds = time.in_si();
  const auto si = metres && seconds && *metres != Fraction() ? *seconds / *metres : std::nullopt;
  const auto value = si ? *si / unit_scale(*unit) : std::nullopt;
  if (!value) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  return UnitAnswer{.expression = plain_amount(time) + " / " + plain_amount(distance),
                    .question = typed_text(time) + " für " + typed_text(distance),
                    .value = *value,
                    .unit = unit};
}

/// "wie viel Minuten pro km sind 12 km/h": a speed as the time that one length takes, as runners give it.
std::optional<UnitAnswer> pace(const AmountWords& words) {
  if (auto run = pace_of_run(words)) return run;
  const ChatUnit* unit = asked_unit(words, "Zeit je Strecke");
  const std::vector<Amount> amounts = amounts_in(words);
  // "15 km/h als Pace": a pace is given in minutes per kilometre.
  if (!unit && has_stem(words, chat_unit_table().pace_questions)) unit = chat_unit_for_symbol("min/km");
  if (!unit || amounts.size() != 1 || amounts[0].unit->quantity != "Geschwindigkeit") return std::nullopt;
  const auto speed = amounts[0].in_si();
  if (!speed || *speed == Fraction()) return std::nullopt;
  const auto value = *Fraction::of(1, 1) / *speed;
  const auto shown = value ? *value / unit_scale(*unit) : std::nullopt;
  if (!shown) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  return UnitAnswer{.expression = "1 / " + plain_amount(amounts[0]) + " in " + unit->symbol,
                    .question = typed_text(amounts[0]),
                    .value = *shown,
                    .unit = unit};
}

/// "25 Runden à 90 s, wie lange": one time asked how long, in hours or minutes where it is that long.
std::optional<UnitAnswer> duration(const AmountWords& words, const Texts& asking) {
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() != 1 || amounts[0].unit->quantity != "Zeit" || !has_stem(words, asking) ||
      asked_unit(words, "Zeit"))
    return std::nullopt;
  // "5 Arbeiter brauchen 6 Tage, wie lange 3": other numbers make it another question.
  for (std::size_t index = 0; index < words.size(); ++index)
    if ((index < amounts[0].first || index >= amounts[0].end) && number_at(words, index)) return std::nullopt;
  const auto seconds = amounts[0].in_si();
  if (!seconds) return std::nullopt;
  const ChatUnit* unit = seconds->to_double() >= 3600 ? chat_unit_for_symbol("h")
                         : seconds->to_double() >= 60 ? chat_unit_for_symbol("min")
                                                      : nullptr;
  if (!unit || unit == amounts[0].unit) return std::nullopt;
  return converted(amounts[0], *unit);
}

/// "120 km in 1,5 Stunden – wie schnell?"
std::optional<UnitAnswer> speed(const AmountWords& words, const Texts& asking) {
  const std::vector<Amount> amounts = amounts_in(words);
  for (std::size_t index = 0; index + 1 < amounts.size(); ++index) {
    // "200 km in 2,5 h", and "in 2,5 Std 200 km" where only these two are given.
    const bool time_first = amounts.size() == 2 && amounts[index].unit->quantity == "Zeit";
    const Amount &distance = amounts[time_first ? index + 1 : index], &time = amounts[time_first ? index : index + 1];
    const bool asks = has_stem(words, asking) || asked_unit(words, "Geschwindigkeit");
    if (distance.unit->quantity != "Länge" || time.unit->quantity != "Zeit" || !asks) continue;
    const auto metres = distance.in_si(), seconds = time.in_si();
    const auto si = metres && seconds ? *metres / *seconds : std::nullopt;
    if (!si) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
    const ChatUnit* unit = asked_unit(words, "Geschwindigkeit");
    for (const ChatUnit& candidate : chat_unit_table().units)
      if (!unit && candidate.quantity == "Geschwindigkeit" &&
          (distance.unit->symbol == "km" ? candidate.symbol == "km/h"
                                         : distance.unit->symbol == "mi" && candidate.symbol == "mph"))
        unit = &candidate;
    if (!unit) unit = si_unit_of("Geschwindigkeit");
    return UnitAnswer{.expression = plain_amount(distance) + " / " + plain_amount(time),
                      .question = typed_text(distance) + " in " + typed_text(time),
                      .value = *(*si / unit_scale(*unit)),
                      .unit = unit};
  }
  return std::nullopt;
}

/// The unit of `quantity` in the symbol of a speed: "km" and "h" in km/h; else the SI unit.
const ChatUnit* part_of_speed(const ChatUnit& speed, std::string_view quantity) {
  for (const std::string_view part : split(speed.symbol, "/"))
    if (const ChatUnit* unit = chat_unit_for_symbol(part); unit && unit->quantity == quantity) return unit;
  return si_unit_of(quantity);
}

/// "290 km bei 120 km/h, wie lange dauert das?", "wie weit komme ich in 2 Stunden mit 80 km/h?"
std::optional<UnitAnswer> travel(const AmountWords& words, const Texts& duration_questions,
                                 const Texts& distance_questions) {
  // "v = 80 km/h und t = 2 h" names its values for a formula.
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() != 2 || std::ranges::find(words, "=") != words.end()) return std::nullopt;
  const auto of = [&](std::string_view quantity) -> const Amount* {
    const auto found = std::ranges::find(amounts, quantity, [](const Amount& amount) { return amount.unit->quantity; });
    return found == amounts.end() ? nullptr : &*found;
  };
  const Amount* speed = of("Geschwindigkeit");
  // "15 km bei einer Pace von 4:30 min/km": a pace is a speed given the other way round.
  if (!speed) speed = of(kPace);
  const Amount *distance = of("Länge"), *time = of("Zeit");
  const bool asks_duration = has_stem(words, duration_questions) || asked_unit(words, "Zeit");
  const bool asks_distance = has_stem(words, distance_questions) || asked_unit(words, "Länge");
  if (!speed || !(distance ? asks_duration : time && asks_distance)) return std::nullopt;
  const Amount& given = distance ? *distance : *time;
  const std::string quantity = distance ? "Zeit" : "Länge";
  const auto velocity = speed_in_si(*speed);
  const auto si = !velocity ? std::nullopt : distance ? *distance->in_si() / *velocity : *time->in_si() * *velocity;
  if (!si) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  const ChatUnit* unit = asked_unit(words, quantity);
  if (!unit) unit = part_of_speed(*speed->unit, quantity);
  // A run of more than an hour at a pace in min/km is told in hours.
  if (speed->unit->quantity == kPace && quantity == "Zeit" && unit->symbol == "min" && si->to_double() >= 3600)
    unit = chat_unit_for_symbol("h");
  return UnitAnswer{
      .expression = fmt::format("{} {} {}", plain_amount(given), distance ? "/" : "*", plain_amount(*speed)),
      .question = kMathVerifierTexts.fill("travel", typed_text(given), typed_text(*speed)),
      .value = *(*si / unit_scale(*unit)),
      .unit = unit};
}

/// The rule of three: "6 Liter auf 100 km, wie viel für 350 km?", "3 kg kosten 7,50 €, was kosten 5 kg?".
std::optional<UnitAnswer> proportion(const AmountWords& words, const Texts& asking) {
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() != 3 || !has_stem(words, asking)) return std::nullopt;
  // "lisa ist 8 jahre alt": an age, no time that anything goes on for.
  if (std::ranges::any_of(amounts, [&](const Amount& amount) {
        return amount.end < words.size() && amount.unit->quantity == "Zeit" && words[amount.end] == "alt";
      }))
    return std::nullopt;
  // "250 g Käse, 100 g kosten 1,89 €": the price is of the amount beside it, and the one apart is asked about.
  const bool asked_first =
      amounts[0].unit->quantity == amounts[1].unit->quantity && amounts[1].unit->quantity != amounts[2].unit->quantity;
  const Amount &first = asked_first ? amounts[1] : amounts[0], &second = asked_first ? amounts[2] : amounts[1],
               &wanted = asked_first ? amounts[0] : amounts[2];
  if (first.unit->quantity == second.unit->quantity || first.unit->offset != "0" || second.unit->offset != "0")
    return std::nullopt;
  // "1,2 m breit, 1,5 m hoch, glas 40 euro pro m²": a price per unit of a quantity that no amount is in belongs to a
  // size made of them, not to one of them.
  for (const Amount& amount : amounts) {
    const UnitAt per = amount.end + 1 < words.size() && is_one_of(words[amount.end], {"pro", "je", "/"})
                           ? unit_at(words, amount.end + 1)
                           : UnitAt{};
    if (per.unit && per.unit->quantity != "Zeit" &&
        std::ranges::none_of(amounts, [&](const Amount& other) { return other.unit->quantity == per.unit->quantity; }))
      return std::nullopt;
  }
  const bool is_like_first = wanted.unit->quantity == first.unit->quantity;
  if (!is_like_first && wanted.unit->quantity != second.unit->quantity) return std::nullopt;
  const Amount &same = is_like_first ? first : second, &other = is_like_first ? second : first;
  // A power or a speed does not grow with the time it lasts: "1,5 kW für 4 Stunden, 30 Tage" is no rule of three.
  const Texts& intensive = chat_unit_table().intensive_quantities;
  if (is_one_of(other.unit->quantity, intensive)) return std::nullopt;
  // "5 euro am tag", "20 liter pro tag", "3 € täglich": an amount for each span of time is a rate as well.
  const auto per_time = [&](const Amount& amount) {
    const Texts every = {"taeglich", "woechentlich", "monatlich", "stuendlich"};
    if ((amount.end < words.size() && is_one_of(words[amount.end], every)) ||
        (amount.first > 0 && is_one_of(words[amount.first - 1], every)))
      return true;
    if (amount.end + 1 >= words.size() ||
        !is_one_of(words[amount.end], {"am", "pro", "je", "im", "/", "die", "jeden", "jede"}))
      return false;
    const UnitAt unit = unit_at(words, amount.end + 1);
    return unit.unit && unit.unit->quantity == "Zeit";
  };
  // "mit 60 km/h 2 Stunden, wie lange mit 80 km/h": the faster or the stronger, the shorter it takes; and "5 euro
  // am tag reicht 24 tage, wie lange bei 8 euro am tag": the more a day, the fewer days.
  const bool inverse = is_one_of(same.unit->quantity, intensive) || (per_time(same) && per_time(wanted));
  if (inverse && other.unit->quantity != "Zeit") return std::nullopt;
  const auto ratio = !same.in_si() || !wanted.in_si() ? std::nullopt
                     : inverse                        ? *same.in_si() / *wanted.in_si()
                                                      : *wanted.in_si() / *same.in_si();
  const auto si = ratio && other.in_si() ? *other.in_si() * *ratio : std::nullopt;
  if (!si) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  const ChatUnit* unit = asked_unit(words, other.unit->quantity);
  if (!unit) unit = other.unit;
  const auto value = *si / unit_scale(*unit);
  if (inverse)
    return UnitAnswer{
        .expression = fmt::format("{} * {} / {}", plain_amount(other), plain_amount(same), plain_amount(wanted)),
        .question =
            kMathVerifierTexts.fill("inverse_proportion", typed_text(wanted), typed_text(same), typed_text(other)),
        .value = *value,
        .unit = unit};
  return UnitAnswer{
      .expression = fmt::format("{} * {} / {}", plain_amount(other), plain_amount(wanted), plain_amount(same)),
      .question = kMathVerifierTexts.fill("proportion", typed_text(wanted), typed_text(other), typed_text(same)),
      .value = *value,
      .unit = unit};
}

/// "1 m 85 cm plus 60 cm", "1 stunde 20 minuten plus 2 stunden 55 minuten": amounts of one kind added and taken
/// away, in the unit of the first, a time in the smallest unit it was given in.
std::optional<UnitAnswer> sum_of_amounts(const AmountWords& words) {
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() < 2) return std::nullopt;
  std::optional<Fraction> si = amounts.front().in_si();
  std::string expression = plain_amount(amounts.front()), question = typed_text(amounts.front());
  const ChatUnit* smallest = amounts.front().unit;
  for (std::size_t index = 1; index < amounts.size(); ++index) {
    const Amount &before = amounts[index - 1], &amount = amounts[index];
    // "2 kg minus 350 g" reads the "minus" into the amount, as a value below zero.
    const bool signed_amount = amount.first == before.end && words[amount.first] == "minus";
    if ((amount.first != before.end + 1 && !signed_amount) || amount.unit->quantity != before.unit->quantity ||
        amount.unit->offset != "0")
      return std::nullopt;
    const std::string& sign = signed_amount ? "+" : words[before.end];
    const bool adds = is_one_of(sign, {"+", "plus"}), takes = is_one_of(sign, {"-", "minus"});
    if (!adds && !takes) return std::nullopt;
    const auto part = amount.in_si();
    si = si && part ? (adds ? *si + *part : *si - *part) : std::nullopt;
    const auto unsigned_text = [&](std::string text) { return signed_amount ? text.substr(1) : text; };
    const bool shows_plus = adds && !signed_amount;
    expression += fmt::format(" {} {}", shows_plus ? "+" : "-", unsigned_text(plain_amount(amount)));
    question += fmt::format(" {} {}", shows_plus ? "+" : "−", unsigned_text(typed_text(amount)));
    for (const ChatUnit* unit : {amount.unit, chat_unit_for_symbol(split(amount.typed, " ").back())})
      if (unit && unit->quantity == smallest->quantity &&
          unit_scale(*unit).to_double() < unit_scale(*smallest).to_double())
        smallest = unit;
  }
  if (amounts.front().first != 0 && !is_one_of(words[amounts.front().first - 1], {"ist", "sind", "was", "rechne"}) &&
      amounts.back().end < words.size() && !has_stem({words[amounts.back().end]}, chat_unit_table().conversion_words))
    return std::nullopt;
  // "plus 12 € kurtaxe pro nacht": an amount per something is a rate, which a sum of amounts does not multiply out.
  const Texts per = {"pro", "je", "per", "/", "jede", "jeden", "jedes"};
  for (const Amount& amount : amounts)
    for (std::size_t behind = amount.end; behind < amount.end + 2 && behind < words.size(); ++behind)
      if (is_one_of(words[behind], per)) return std::nullopt;
  if (!si) return diagnosis(kMathVerifierTexts.text("amount_too_large"));
  const ChatUnit* unit = asked_unit(words, amounts.front().unit->quantity);
  if (!unit) unit = amounts.front().unit->quantity == "Zeit" ? smallest : amounts.front().unit;
  return UnitAnswer{.expression = expression, .question = question, .value = *(*si / unit_scale(*unit)), .unit = unit};
}

}  // namespace

/// "2,5 h" is two hours and a half: a time in hours as a clock shows it, to the minute.
std::string with_minutes(std::string line, const Fraction& value, const ChatUnit& unit) {
  const auto minutes = unit.symbol == "h" && !value.is_whole() ? value * *Fraction::of(60, 1) : std::nullopt;
  if (!minutes || minutes->to_double() < 60 || minutes->to_double() > 1e7) return line;
  const auto seconds = *minutes * *Fraction::of(60, 1);
  if (!minutes->is_whole() && seconds && seconds->is_whole()) {
    const auto whole = static_cast<long long>(seconds->to_double());
    return kMathVerifierTexts.fill("in_hours_minutes_and_seconds", line, whole / 3600, whole / 60 % 60, whole % 60);
  }
  const auto whole = static_cast<long long>(std::llround(minutes->to_double()));
  return kMathVerifierTexts.fill(minutes->is_whole() ? "in_hours_and_minutes" : "in_hours_and_minutes_rounded", line,
                                 whole / 60, whole % 60);
}

/// "5,2 min/km" is a pace of 5:12, as a runner's watch shows it, to the second.
std::string with_seconds(std::string line, const Fraction& value, const ChatUnit& unit) {
  const auto seconds =
      unit.symbol.starts_with("min") && !value.is_whole() ? value * *Fraction::of(60, 1) : std::nullopt;
  if (!seconds || seconds->to_double() > 1e7) return line;
  const auto whole = static_cast<long long>(std::llround(seconds->to_double()));
  return kMathVerifierTexts.fill(seconds->is_whole() ? "in_minutes_and_seconds" : "in_minutes_and_seconds_rounded",
                                 line, whole / 60, whole % 60, unit.symbol);
}

/// "4,725 €" is paid as 4,73 €.
std::string with_cents(std::string line, const Fraction& value, const ChatUnit& unit) {
  const auto cents = unit.symbol == "€" ? rounded_to(value, 2) : std::nullopt;
  if (!cents || *cents == value) return line;
  return kMathVerifierTexts.fill("in_cents", line, cents_text(value));
}

std::string result_line(std::string_view asked, const Fraction& value, const ChatUnit& unit) {
  constexpr std::string_view kRounded = "≈ ";
  const std::string result = amount_text(value, unit);
  const bool is_rounded = result.starts_with(kRounded);
  const std::string line = kMathVerifierTexts.fill("result", asked, is_rounded ? "≈" : "=",
                                                   is_rounded ? result.substr(kRounded.size()) : result);
  const ChatUnit* si = si_unit_of(unit.quantity);
  if (!si || si == &unit) return with_cents(with_minutes(line, value, unit), value, unit);
  const auto scaled = value * unit_scale(unit);
  const auto in_si = scaled ? *scaled + unit_offset(unit) : std::nullopt;
  const std::string with_si = in_si ? kMathVerifierTexts.fill("si_beside", line, amount_text(*in_si, *si)) : line;
  return unit.quantity == "Zeit je Strecke" ? with_seconds(with_si, value, unit) : with_minutes(with_si, value, unit);
}

/// "175 cm in Fuß und Zoll" is 5 ft and what is left over in inches, to a tenth of one.
std::string with_smaller_unit(std::string line, const Fraction& value, const ChatUnit& unit, const ChatUnit& smaller) {
  // Hours are already told with their minutes.
  if (unit.symbol == "h" || value.numerator() < 0 || value.to_double() > 1e12) return line;
  const auto ratio = unit_scale(unit) / unit_scale(smaller);
  const auto whole = Fraction::of(static_cast<Fraction::Integer>(std::floor(value.to_double())), 1);
  const auto part = whole ? value - *whole : std::nullopt;
  const auto rest = part && ratio ? *part * *ratio : std::nullopt;
  const auto rounded = rest ? rounded_to(*rest, 1) : std::nullopt;
  if (!rounded || !ratio) return line;
  Fraction larger = *whole, left = *rounded;
  // 11,96 inches round up to a whole foot.
  if (left == *ratio) {
    larger = *(larger + *Fraction::of(1, 1));
    left = Fraction();
  }
  return kMathVerifierTexts.fill(left == *rest ? "in_two_units" : "in_two_units_rounded", line, german_amount(larger),
                                 unit.symbol, german_amount(left), smaller.symbol);
}

std::string unit_answer_reply(const UnitAnswer& answer) {
  if (answer.diagnosis) return *answer.diagnosis;
  const std::string line = result_line(answer.question, answer.value, *answer.unit);
  std::string reply = answer.smaller ? with_smaller_unit(line, answer.value, *answer.unit, *answer.smaller) : line;
  Texts notes;
  for (const ChatUnit* unit : {answer.given, answer.unit})
    if (unit && !unit->note.empty() && std::ranges::find(notes, unit->note) == notes.end()) notes.push_back(unit->note);
  if (!answer.note.empty()) notes.push_back(answer.note);
  // "180 pfund in kilo": read as German pounds, and what the same number of pounds avoirdupois would be beside it,
  // so that nobody who meant those is misled.
  if (answer.given && answer.unit && answer.given->symbol == "Pfund" && answer.unit->symbol != "Pfund" &&
      answer.unit->quantity == answer.given->quantity)
    if (const ChatUnit* pound = chat_unit_for_symbol("lb"))
      if (const auto ratio = unit_scale(*pound) / unit_scale(*answer.given); ratio && answer.unit != pound)
        if (const auto other = answer.value * *ratio)
          notes.push_back(kMathVerifierTexts.fill("as_pounds_avoirdupois", amount_text(*other, *answer.unit)));
  // "75 kg in pfund": the same mass in pounds avoirdupois beside the German pounds.
  if (answer.given && answer.unit && answer.unit->symbol == "Pfund" && answer.given->symbol != "Pfund" &&
      answer.unit->quantity == answer.given->quantity)
    if (const ChatUnit* pound = chat_unit_for_symbol("lb"); pound && answer.given != pound)
      if (const auto ratio = unit_scale(*answer.unit) / unit_scale(*pound))
        if (const auto other = answer.value * *ratio)
          notes.push_back(kMathVerifierTexts.fill("as_pounds_avoirdupois", amount_text(*other, *pound)));
  for (const std::string& note : notes) reply += "  \n" + note;
  return reply;
}

/// The price of one unit of area or volume behind `index`: "35 € pro m²", "12,99 euro je quadratmeter", "35 €/m²".
std::optional<std::pair<Fraction, const ChatUnit*>> price_per_size_at(const AmountWords& words, std::size_t index) {
  const auto price = number_at(words, index);
  if (!price || index + 1 >= words.size()) return std::nullopt;
  const auto of_size = [](const ChatUnit* unit) {
    return unit && (unit->quantity == "Fläche" || unit->quantity == "Volumen") ? unit : nullptr;
  };
  const std::string& behind = words[index + 1];
  for (const std::string_view sign : {"€/", "euro/", "eur/"})
    if (behind.starts_with(sign))
      if (const ChatUnit* unit = of_size(unit_spelled(behind.substr(sign.size())))) return std::pair{*price, unit};
  const UnitAt money = unit_at(words, index + 1);
  if (!money.unit || money.unit->symbol != "€") return std::nullopt;
  const std::size_t per = index + 1 + money.length;
  if (per + 1 >= words.size() || !is_one_of(words[per], {"pro", "je", "per", "/", "den", "das", "fuer"}))
    return std::nullopt;
  if (const ChatUnit* unit = of_size(unit_at(words, per + 1).unit)) return std::pair{*price, unit};
  return std::nullopt;
}

/// "badezimmer 2,4x1,8 m, fliesen 35 €/m², was kostet das": the area or volume of the sides at a price for each
/// square metre or litre of it.
std::optional<UnitAnswer> priced_size(const AmountWords& words) {
  const std::vector<Amount> sides = multiplied_lengths(words);
  if (sides.size() < 2 || sides.size() > 3) return std::nullopt;
  std::optional<std::pair<Fraction, const ChatUnit*>> price;
  for (std::size_t index = 0; index < words.size(); ++index)
    if (const auto found = price_per_size_at(words, index)) {
      if (price) return std::nullopt;
      price = found;
    }
  if (!price || price->second->quantity != (sides.size() == 2 ? "Fläche" : "Volumen")) return std::nullopt;
  std::optional<Fraction> size = Fraction::of(1, 1);
  std::string expression, question;
  for (const Amount& side : sides) {
    const auto si = side.in_si();
    size = size && si ? *size * *si : std::nullopt;
    expression += (expression.empty() ? "" : " * ") + plain_amount(side);
    question += (question.empty() ? "" : " · ") + typed_text(side);
  }
  const auto in_unit = size ? *size / unit_scale(*price->second) : std::nullopt;
  const auto cost = in_unit ? *in_unit * price->first : std::nullopt;
  const ChatUnit* euro = chat_unit_for_symbol("€");
  if (!cost || !euro) return std::nullopt;
  const std::string each = amount_text(price->first, *euro) + "/" + price->second->symbol;
  return UnitAnswer{.expression = fmt::format("{} / {} * {}", expression, sum_text(unit_scale(*price->second)),
                                              sum_text(price->first)),
                    .question = question + " · " + each,
                    .value = *cost,
                    .unit = euro};
}

/// "aquarium 80x35x40, wie viel liter", "umfang 7x4": sides multiplied without a unit, of a shape whose litres,
/// square metres or rim are asked. Which unit they are in decides the result; the answer asks for it.
std::optional<UnitAnswer> sides_without_unit(const AmountWords& words, const ChatUnitTable& table) {
  for (std::size_t first = 0; first + 2 < words.size(); ++first) {
    if (!number_at(words, first) || (first > 0 && (words[first - 1] == "*" || number_at(words, first - 1)))) continue;
    std::size_t last = first;
    while (last + 2 < words.size() && words[last + 1] == "*" && number_at(words, last + 2)) last += 2;
    const std::size_t sides = (last - first) / 2 + 1;
    if (sides < 2 || sides > 3 || (last + 1 < words.size() && unit_at(words, last + 1).unit)) continue;
    const ChatUnit* asked = asked_unit(words, sides == 2 ? "Fläche" : "Volumen");
    const bool asks_unit = asked_unit(words, "Fläche") || asked_unit(words, "Volumen") || has_stem(words, {"kubik"});
    const bool asks_size = has_stem(words, {"flaeche", "volumen", "rauminhalt"});
    if (!asks_unit && !asks_size && !has_stem(words, table.perimeter_questions)) continue;
    Texts typed;
    for (std::size_t at = first; at <= last; at += 2) typed.push_back(replace_all(words[at], ".", ","));
    // "fenster 1,2 x 1,4, wie viel qm": the sides are in the length whose square the question names. A litre is no
    // power of a length that anyone types sides in.
    const bool is_power = asked && (asked->symbol.ends_with("²") || asked->symbol.ends_with("³"));
    for (const ChatUnit& length : table.units) {
      if (!is_power || length.quantity != "Länge" ||
          power(unit_scale(length), static_cast<long>(sides)) != unit_scale(*asked))
        continue;
      std::optional<Fraction> value = Fraction::of(1, 1);
      Texts expression, question;
      for (std::size_t at = first; at <= last; at += 2) {
        const auto side = number_at(words, at);
        value = value && side ? *value * *side : std::nullopt;
        expression.push_back(words[at] + " " + length.symbol);
        question.push_back(typed[(at - first) / 2] + " " + length.symbol);
      }
      if (!value) break;
      return UnitAnswer{.expression = join(expression, " * "),
                        .question = join(question, " · "),
                        .value = *value,
                        .unit = asked,
                        .note = kMathVerifierTexts.fill("sides_in_asked_unit", length.symbol, asked->symbol)};
    }
    return UnitAnswer{.diagnosis = kMathVerifierTexts.fill("sides_without_unit", join(typed, " × "))};
  }
  return std::nullopt;
}

/// "wand 5 m breit, 2,5 m hoch, ein fenster 1,2 x 1,4": sides multiplied without a unit, in a message whose lengths
/// are all in one unit, are in that unit too; the answer says so. Nothing where the lengths are in several units or
/// none, or the sides so completed make no area, volume or way round.
std::optional<UnitAnswer> bare_sides_in_the_one_unit(const AmountWords& words) {
  std::set<const ChatUnit*> units;
  for (const Amount& amount : amounts_in(words))
    if (amount.unit->quantity == "Länge") units.insert(amount.unit);
  if (units.size() != 1) return std::nullopt;
  const ChatUnit& unit = **units.begin();
  AmountWords completed;
  Texts typed;
  for (std::size_t at = 0; at < words.size(); ++at) {
    completed.push_back(words[at]);
    const bool multiplied = at + 2 < words.size() && words[at + 1] == "*" && number_at(words, at + 2);
    if (!multiplied || !number_at(words, at) || (at > 0 && (words[at - 1] == "*" || number_at(words, at - 1))))
      continue;
    std::size_t last = at;
    while (last + 2 < words.size() && words[last + 1] == "*" && number_at(words, last + 2)) last += 2;
    if (last + 1 < words.size() && unit_at(words, last + 1).unit) continue;
    Texts sides;
    for (std::size_t side = at; side <= last; side += 2) sides.push_back(replace_all(words[side], ".", ","));
    typed.push_back(join(sides, " × "));
    for (std::size_t next = at + 1; next <= last; ++next) completed.push_back(words[next]);
    completed.push_back(unit.symbol);
    at = last;
  }
  if (typed.empty()) return std::nullopt;
  std::optional<UnitAnswer> answer =
      area_or_volume(completed, chat_unit_table().sides, chat_unit_table().size_questions);
  if (!answer || answer->diagnosis) return std::nullopt;
  answer->note = kMathVerifierTexts.fill("sides_in_unit_of_others", join(typed, "“, „"), unit.symbol);
  return answer;
}

std::optional<UnitAnswer> unit_answer_from_chat_text(std::string_view message) {
  const AmountWords words = amount_words_of(message);
  const ChatUnitTable& table = chat_unit_table();
  if (auto answer = pace(words)) return answer;
  if (auto answer = bare_sides_in_the_one_unit(words)) return answer;
  if (auto answer = sides_without_unit(words, table)) return answer;
  if (auto answer = priced_size(words)) return answer;
  // "wie viel Meter Zaun für einen Garten 25 x 18 m": sides multiplied are a shape's, not one length to convert.
  if (multiplied_lengths(words).size() >= 2)
    if (auto answer = area_or_volume(words, table.sides, table.size_questions)) return answer;
  if (auto answer = sum_of_amounts(words)) return answer;
  if (auto answer = conversion_into(words)) return answer;
  if (auto answer = conversion_asked_for(words)) return answer;
  if (auto answer = unknown_unit(words)) return answer;
  if (auto answer = conversion_asked_later(words)) return answer;
  if (auto answer = area_or_volume(words, table.sides, table.size_questions)) return answer;
  if (auto answer = speed(words, table.speed_questions)) return answer;
  if (auto answer = travel(words, table.duration_questions, table.distance_questions)) return answer;
  if (auto answer = proportion(words, table.proportion_questions)) return answer;
  // "das dauert wohl noch 2 wochen" tells a time and asks nothing.
  const bool asks = message.contains('?') || std::ranges::any_of(words, [&](const std::string& word) {
                      return is_any_of(word, table.question_words);
                    });
  return asks ? duration(words, table.duration_questions) : std::nullopt;
}

}  // namespace oxel

namespace oxel {

std::vector<Amount> lengths_multiplied(const AmountWords& words) { return multiplied_lengths(words); }

}  // namespace oxel
