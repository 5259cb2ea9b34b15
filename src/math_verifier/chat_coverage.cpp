#include "math_verifier/chat_coverage.h"

#include "math_verifier/chat_conversion.h"
#include "reading/amounts.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct CoverageWords {
  /// What stands between a thing and the area it covers: "reicht für 8 m²", "ein Paket hat 2,22 m²".
  Texts cover_verbs;
  /// Things sold by the piece: "ein Paket", "eine Rolle".
  Texts pack_words;
  /// Between an amount and the area it is for: "25 g pro m²".
  Texts per_words;
  /// Pieces laid side by side: "Fliesen 30 x 30 cm".
  Texts tile_words;
  Texts fit_words;
  Texts waste_words;
  /// "3 Wände je 4 x 2,5 m".
  Texts each_words;
  Texts count_questions;
};
BOOST_DESCRIBE_STRUCT(CoverageWords, (),
                      (cover_verbs, pack_words, per_words, tile_words, fit_words, waste_words, each_words,
                       count_questions))

const CoverageWords& coverage_words() {
  static const CoverageWords words = [] {
    auto read = read_asset<CoverageWords>("math_verifier/coverage.json");
    for (Texts* list : {&read.cover_verbs, &read.pack_words, &read.per_words, &read.tile_words, &read.fit_words,
                        &read.waste_words, &read.each_words, &read.count_questions})
      for (std::string& word : *list) word = folded_for_units(word);
    return read;
  }();
  return words;
}

bool is_stem_of(std::string_view word, const Texts& stems) { return has_stem({std::string(word)}, stems); }

std::string decimal(const Fraction& value) { return value.decimal_text().value_or(""); }
std::string german(std::string text) {
  text = replace_all(replace_all(replace_all(text, "^2", "²"), "^3", "³"), ".", ",");
  return replace_all(text, " * ", " · ");
}

/// The words of an amount as typed, in the verifier's notation: "1.5 m²".
std::string typed(const AmountWords& words, const Amount& amount) {
  Texts parts;
  for (std::size_t index = amount.first; index < amount.end; ++index) parts.push_back(words[index]);
  return join(parts, " ");
}

/// "25 g Samen pro m², wie viel kg": the result in the unit asked for, where it is one of the same kind.
void in_asked_unit(CoverageSum& result, const AmountWords& words, const ChatUnit& given) {
  const ChatUnit* asked = asked_unit(words, given.quantity);
  const auto factor = asked && asked != &given ? unit_scale(given) / unit_scale(*asked) : std::nullopt;
  const auto digits = factor ? factor->decimal_text() : std::nullopt;
  if (!digits) {
    result.unit = given.symbol;
    return;
  }
  result.sum = fmt::format("({}) * {}", result.sum, *digits);
  result.shown = fmt::format("{} in {}", result.shown, asked->symbol);
  result.unit = asked->symbol;
}

struct Reading {
  std::vector<Amount> sides;
  std::vector<Amount> areas;
  std::optional<Amount> covered;    // the area that one thing covers
  std::optional<Amount> per_thing;  // "1 Liter" of "1 Liter reicht für 8 m²", "25 g" of "25 g pro m²"
  bool per_square_metre = false;
  std::optional<Fraction> waste;  // the share in percent
  std::optional<Fraction> count;  // "3 Wände je"
  std::size_t numbers_used = 0;
};

}  // namespace

std::optional<CoverageSum> coverage_asked(std::string_view message) {
  const CoverageWords& table = coverage_words();
  const AmountWords words = amount_words_of(message);
  const std::vector<Amount> amounts = amounts_in(words);
  Reading reading;
  std::vector<bool> used(words.size(), false);
  Texts read;
  const auto take = [&](const Amount& amount) {
    for (std::size_t index = amount.first; index < amount.end; ++index) used[index] = true;
    read.push_back(decimal(amount.value) + " " + amount.unit->symbol);
  };

  for (const Amount& amount : amounts) {
    const std::string& quantity = amount.unit->quantity;
    const bool after_verb =
        amount.first > 0 &&
        std::ranges::any_of(std::views::iota(amount.first > 3 ? amount.first - 3 : 0, amount.first),
                            [&](std::size_t index) { return is_one_of(words[index], table.cover_verbs); });
    if (quantity == "Fläche" && after_verb && !reading.covered) {
      reading.covered = amount;
      take(amount);
    } else if (quantity == "Fläche") {
      reading.areas.push_back(amount);
      take(amount);
    } else if ((quantity == "Volumen" || quantity == "Masse") && !reading.per_thing) {
      // "25 g pro m²", "0,15 l farbe pro m²", or "1 liter farbe reicht für 8 m²".
      for (std::size_t index = amount.end; index < std::min(amount.end + 3, words.size()); ++index)
        if (is_one_of(words[index], table.per_words) && index + 1 < words.size()) {
          const UnitAt unit = unit_at(words, index + 1);
          if (unit.unit && unit.unit->quantity == "Fläche") {
            reading.per_thing = amount;
            reading.per_square_metre = true;
            take(amount);
            for (std::size_t at = index; at < index + 1 + unit.length; ++at) used[at] = true;
          }
        }
      // "pro m² 0,2 l": the area named before the amount.
      const UnitAt before = amount.first >= 1 ? unit_at(words, amount.first - 1) : UnitAt{};
      if (!reading.per_thing && before.unit && before.unit->quantity == "Fläche" && amount.first >= 2 &&
          is_one_of(words[amount.first - 2], table.per_words)) {
        reading.per_thing = amount;
        reading.per_square_metre = true;
        take(amount);
        used[amount.first - 1] = used[amount.first - 2] = true;
      }
      if (!reading.per_thing) {
        reading.per_thing = amount;
        take(amount);
      }
    } else if (quantity == "Länge") {
      reading.sides.push_back(amount);
      take(amount);
    } else {
      return std::nullopt;
    }
  }
  for (const Amount& side : lengths_multiplied(words))
    if (!used[side.first]) {
      reading.sides.push_back(side);
      take(side);
    }
  std::ranges::sort(reading.sides, {}, &Amount::first);
  // The numbers that are no amount: a share for waste, or how many areas of a size there are.
  for (std::size_t index = 0; index < words.size(); ++index) {
    if (used[index]) continue;
    const auto number = number_at(words, index);
    if (!number || std::ranges::none_of(words[index], is_ascii_digit)) continue;
    const bool is_percent = index + 1 < words.size() && (words[index + 1] == "%" || words[index + 1] == "prozent");
    const auto near_waste = [&] {
      for (std::size_t at = index > 3 ? index - 3 : 0; at < std::min(index + 4, words.size()); ++at)
        if (is_stem_of(words[at], table.waste_words)) return true;
      return false;
    };
    if (is_percent && near_waste() && !reading.waste) {
      reading.waste = *number;
      used[index] = used[index + 1] = true;
      read.push_back(decimal(*number));
    } else if (index + 2 < words.size() && is_one_of(words[index + 2], table.each_words) && !reading.count) {
      reading.count = *number;
      used[index] = true;
      read.push_back(decimal(*number));
    } else {
      return std::nullopt;
    }
  }

  const bool has_pack = has_stem(words, table.pack_words);
  // "Pflastersteine", "Bodenfliesen": what is laid is the head of a compound too.
  const bool is_tiling = has_stem(words, table.fit_words) || std::ranges::any_of(words, [&](const std::string& word) {
                           return std::ranges::any_of(table.tile_words, [&](const std::string& stem) {
                             return word.find(stem) != std::string::npos;
                           });
                         });
  if (reading.sides.size() % 2 != 0) return std::nullopt;
  std::vector<std::pair<Fraction, std::string>> rectangles;  // area in m², and as typed
  for (std::size_t index = 0; index + 1 < reading.sides.size(); index += 2) {
    const auto a = reading.sides[index].in_si(), b = reading.sides[index + 1].in_si();
    const auto area = a && b ? *a * *b : std::nullopt;
    if (!area) return std::nullopt;
    rectangles.emplace_back(
        *area, fmt::format("{} * {}", typed(words, reading.sides[index]), typed(words, reading.sides[index + 1])));
  }
  for (const Amount& area : reading.areas) {
    const auto si = area.in_si();
    if (!si) return std::nullopt;
    rectangles.emplace_back(*si, typed(words, area));
  }

  CoverageSum result;
  std::string whole_sum, whole_shown;
  const auto set_whole = [&](const std::pair<Fraction, std::string>& area) {
    whole_sum = decimal(area.first);
    whole_shown = area.second;
    if (reading.count) {
      whole_sum = fmt::format("{} * {}", decimal(*reading.count), whole_sum);
      whole_shown = fmt::format("{} * ({})", decimal(*reading.count), whole_shown);
    }
    if (reading.waste) {
      whole_sum = fmt::format("{} * (1 + {} / 100)", whole_sum, decimal(*reading.waste));
      whole_shown = fmt::format("{} * (1 + {} %)", whole_shown, decimal(*reading.waste));
    }
  };
  // "küche 3,5 x 2,8 m plus bad 2 x 2,4 m, wie viele qm fliesen" asks for the area, not for pieces of one in the other.
  if (is_tiling && rectangles.size() == 2 && !reading.covered && !reading.per_thing && !asked_unit(words, "Fläche")) {
    // "Fliesen 30 x 30 cm für einen Boden von 3 m x 2,4 m": the larger area in pieces of the smaller.
    const bool first_smaller = rectangles[0].first.to_double() < rectangles[1].first.to_double();
    const auto& piece = first_smaller ? rectangles[0] : rectangles[1];
    set_whole(first_smaller ? rectangles[1] : rectangles[0]);
    result.sum = fmt::format("{} / {}", whole_sum, decimal(piece.first));
    result.shown = fmt::format("{} / ({})", whole_shown, piece.second);
    result.whole = true;
  } else if (rectangles.size() == 1 && reading.covered) {
    const auto covered = reading.covered->in_si();
    if (!covered) return std::nullopt;
    set_whole(rectangles[0]);
    result.sum = fmt::format("{} / {}", whole_sum, decimal(*covered));
    result.shown = fmt::format("{} / {}", whole_shown, typed(words, *reading.covered));
    if (reading.per_thing) {
      // "1 Liter reicht für 8 m²": so many litres for the whole area.
      result.sum = fmt::format("{} * {}", result.sum, decimal(reading.per_thing->value));
      result.shown = fmt::format("{} * {}", result.shown, typed(words, *reading.per_thing));
      in_asked_unit(result, words, *reading.per_thing->unit);
    } else if (has_pack) {
      result.whole = true;
    } else {
      return std::nullopt;
    }
  } else if (rectangles.size() == 1 && reading.per_thing && reading.per_square_metre && !reading.covered) {
    set_whole(rectangles[0]);
    result.sum = fmt::format("{} * {}", whole_sum, decimal(reading.per_thing->value));
    result.shown = fmt::format("{} * {} / m²", whole_shown, typed(words, *reading.per_thing));
    in_asked_unit(result, words, *reading.per_thing->unit);
  } else {
    return std::nullopt;
  }
  result.shown = german(result.shown);
  result.read = join(read, " ");
  return result;
}

}  // namespace oxel
