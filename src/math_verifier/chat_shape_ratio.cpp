#include "math_verifier/chat_shape_ratio.h"

#include <regex>

#include "reading/amounts.h"
#include "reading/units.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct ShapeRatioWords {
  /// Things compared by their round size: "Springform", "Pizza", "Kreis".
  Texts round_things;
  /// Bodies whose volume goes with the cube of their size.
  Texts bodies;
  Texts volume_words;
  /// Words after which a size is the one a recipe was written for: "Rezept für eine 20er".
  Texts recipe_words;
  Texts larger_words;
  Texts smaller_words;
  /// "die kleine", "die große": the one whose share is asked.
  Texts small_words;
  Texts large_words;
  Texts factor_words;
  Texts percent_words;
  /// Units of the amount that a recipe scales: "200 g Mehl", "3 Eier".
  Texts amount_units;
  /// Words that ask for an area: "qm", "Fläche".
  Texts area_words;
  /// The count of pieces before a size: "zwei (Pizzen) mit 24 cm".
  std::vector<std::pair<std::string, int>> count_words;
  /// Words that ask which of two is more: "welche", "lohnt".
  Texts choice_words;
  /// What an area leaves out, named before its sides: "Fenster 1,2 x 1,4 m"; and what it leaves out where the rest is
  /// asked ("garten 20 x 10 m, darin ein teich 3 x 2 m, wie viel rasen").
  Texts openings, cut_outs;
  /// Between a count of cut-outs and the sides of each: "zwei fenster je 1 x 1,5 m".
  Texts each_words;
  /// Words that ask for the area a surface has once its cut-outs are left out: "streichen", "Rasen".
  Texts rest_words;
};
BOOST_DESCRIBE_STRUCT(ShapeRatioWords, (),
                      (round_things, bodies, volume_words, recipe_words, larger_words, smaller_words, small_words,
                       large_words, factor_words, percent_words, amount_units, area_words, count_words, choice_words,
                       openings, cut_outs, each_words, rest_words))

const ShapeRatioWords& shape_ratio_words() {
  static const ShapeRatioWords words = [] {
    auto read = read_asset<ShapeRatioWords>("math_verifier/shape_ratio.json");
    for (Texts* list :
         {&read.round_things, &read.bodies, &read.volume_words, &read.recipe_words, &read.larger_words,
          &read.smaller_words, &read.small_words, &read.large_words, &read.factor_words, &read.percent_words,
          &read.amount_units, &read.area_words, &read.choice_words, &read.openings, &read.cut_outs, &read.rest_words})
      for (std::string& word : *list) word = folded_for_units(word);
    return read;
  }();
  return words;
}

struct Token {
  std::string text;
  std::size_t at;
};

/// The runs of letters of a folded message, with where each begins.
std::vector<Token> words_of(const std::string& folded) {
  std::vector<Token> words;
  static const std::regex kWord(R"([a-z]+)");
  for (auto it = std::sregex_iterator(folded.begin(), folded.end(), kWord); it != std::sregex_iterator(); ++it)
    words.push_back({it->str(), static_cast<std::size_t>(it->position())});
  return words;
}

/// A size: "26er", "28 cm", "20cm".
struct Size {
  std::string number;
  std::string typed;
  std::size_t at;
};

bool has_word(const std::vector<Token>& words, const Texts& stems) {
  return std::ranges::any_of(words, [&](const Token& word) {
    return std::ranges::any_of(stems, [&](const std::string& stem) {
      return word.text.starts_with(stem) || (stem.size() >= 4 && word.text.ends_with(stem));
    });
  });
}

std::string shown_number(std::string_view number) { return replace_all(std::string(number), ".", ","); }

}  // namespace

std::optional<ShapeRatio> shape_ratio_asked(std::string_view message) {
  const ShapeRatioWords& table = shape_ratio_words();
  const std::string folded = folded_for_units(message);
  const std::vector<Token> words = words_of(folded);
  const bool is_body = has_word(words, table.bodies) && has_word(words, table.volume_words);
  if (!has_word(words, table.round_things) && !is_body) return std::nullopt;

  // Every number of the message: two sizes, and at most one amount to scale.
  static const std::regex kNumber(R"((\d+(?:\.\d+)?)\s*(er\b|cm\b|zentimeter\b|mm\b|[a-z]+|)?)");
  std::vector<Size> sizes;
  std::optional<Size> amount;
  std::string amount_unit;
  for (auto it = std::sregex_iterator(folded.begin(), folded.end(), kNumber); it != std::sregex_iterator(); ++it) {
    const std::string unit = (*it)[2].str();
    const Size found{(*it)[1].str(), it->str(), static_cast<std::size_t>(it->position())};
    if (unit == "er" || unit == "cm" || unit == "zentimeter") {
      sizes.push_back(found);
    } else if (!amount && !unit.empty() && is_one_of(unit, table.amount_units)) {
      amount = found;
      amount_unit = unit;
    } else {
      return std::nullopt;
    }
  }
  if (sizes.size() != 2) return std::nullopt;
  const int power = is_body ? 3 : 2;
  const char* power_sign = is_body ? "³" : "²";
  const bool is_recipe = has_word(words, table.recipe_words) || amount;
  // The size a recipe was written for: the one named first, or the one behind "Rezept für".
  std::size_t old_index = 0;
  for (const Token& word : words)
    if (is_one_of(word.text, table.recipe_words))
      for (std::size_t index = 0; index < 2; ++index)
        if (sizes[index].at > word.at && sizes[index].at < word.at + 40 && (index == 0 || sizes[0].at < word.at))
          old_index = index;
  const Size& old_size = sizes[old_index];
  const Size& new_size = sizes[1 - old_index];
  const double first = std::stod(sizes[0].number), second = std::stod(sizes[1].number);
  const Size& large = first >= second ? sizes[0] : sizes[1];
  const Size& small = first >= second ? sizes[1] : sizes[0];
  const auto ratio = [&](const Size& top, const Size& bottom) {
    return std::pair{fmt::format("({} / {})^{}", top.number, bottom.number, power),
                     fmt::format("({} / {}){}", shown_number(top.number), shown_number(bottom.number), power_sign)};
  };

  if (amount && is_recipe) {
    const auto [sum, shown] = ratio(new_size, old_size);
    return ShapeRatio{.sum = fmt::format("{} * {}", amount->number, sum),
                      .shown = fmt::format("{} · {}", shown_number(amount->number), shown),
                      .unit = amount_unit};
  }
  if (amount) return std::nullopt;
  if (has_word(words, table.percent_words) || folded.contains('%')) {
    if (has_word(words, table.larger_words)) {
      const auto [sum, shown] = ratio(large, small);
      return ShapeRatio{.sum = fmt::format("({} - 1) * 100", sum), .shown = shown + " − 1", .unit = "%"};
    }
    if (has_word(words, table.smaller_words)) {
      const auto [sum, shown] = ratio(small, large);
      return ShapeRatio{.sum = fmt::format("(1 - {}) * 100", sum), .shown = "1 − " + shown, .unit = "%"};
    }
    // "wie viel Prozent der Fläche hat die kleine": the one as a share of the other.
    const bool of_small = has_word(words, table.small_words), of_large = has_word(words, table.large_words);
    if (of_small == of_large) return std::nullopt;
    const auto [sum, shown] = of_small ? ratio(small, large) : ratio(large, small);
    return ShapeRatio{.sum = fmt::format("{} * 100", sum), .shown = shown, .unit = "%"};
  }
  if (has_word(words, table.factor_words)) {
    const auto [sum, shown] = is_recipe ? ratio(new_size, old_size) : ratio(large, small);
    return ShapeRatio{.sum = sum, .shown = shown};
  }
  return std::nullopt;
}

std::optional<RoundAreas> round_areas_compared(std::string_view message) {
  const ShapeRatioWords& table = shape_ratio_words();
  const std::string folded = folded_for_units(message);
  const std::vector<Token> words = words_of(folded);
  if (!has_word(words, table.round_things) || !has_word(words, table.choice_words)) return std::nullopt;
  static const std::regex kNumber(R"((\d+(?:\.\d+)?)\s*(er\b|cm\b|zentimeter\b|[a-z]*))");
  std::vector<std::pair<std::string, int>> choices;
  std::size_t previous = 0;
  std::optional<int> counted;
  for (auto it = std::sregex_iterator(folded.begin(), folded.end(), kNumber); it != std::sregex_iterator(); ++it) {
    const std::string number = (*it)[1].str();
    // "2 mit 24 cm": a count in digits, as the readers write a number word.
    if (!is_one_of((*it)[2].str(), {"er", "cm", "zentimeter"})) {
      if (counted || number.size() != 1 || number == "0") return std::nullopt;
      counted = number[0] - '0';
      continue;
    }
    const auto at = static_cast<std::size_t>(it->position());
    // The count of a size stands between it and the size before it.
    std::optional<int> count = counted;
    for (const Token& word : words)
      if (!count && word.at >= previous && word.at < at)
        for (const auto& [name, pieces] : table.count_words)
          if (word.text == name) count = pieces;
    previous = at + static_cast<std::size_t>(it->length());
    counted.reset();
    if (!count) return std::nullopt;
    choices.emplace_back(number, *count);
  }
  if (counted) return std::nullopt;
  if (choices.size() != 2 || (choices[0].second == 1 && choices[1].second == 1)) return std::nullopt;
  const auto sum = [](const std::pair<std::string, int>& choice) {
    return fmt::format("{} * pi * ({} / 2)^2", choice.second, choice.first);
  };
  const auto shown = [](const std::pair<std::string, int>& choice) {
    return fmt::format("{} · π · ({} cm / 2)²", choice.second, shown_number(choice.first));
  };
  const auto label = [](const std::pair<std::string, int>& choice) {
    return fmt::format("{} × {} cm", choice.second, shown_number(choice.first));
  };
  return RoundAreas{sum(choices[0]),   sum(choices[1]),   shown(choices[0]),
                    shown(choices[1]), label(choices[0]), label(choices[1])};
}

std::optional<ShapeRatio> rectangles_area_asked(std::string_view message) {
  const std::string folded = folded_for_units(message);
  const std::vector<Token> words = words_of(folded);
  const ShapeRatioWords& lexicon = shape_ratio_words();
  if (!has_word(words, lexicon.area_words) && !has_word(words, lexicon.rest_words) && !folded.contains("²"))
    return std::nullopt;
  static const std::regex kRectangle(R"(([0-9]+(?:\.[0-9]+)?)\s*([a-z]+)?\s*[x×*]\s*([0-9]+(?:\.[0-9]+)?)\s*([a-z]+))");
  static const std::regex kNumber(R"([0-9]+(?:\.[0-9]+)?)");
  Texts sums, shown;
  std::string unit;
  std::size_t sides = 0;
  std::size_t told = 0;
  for (auto match = std::sregex_iterator(folded.begin(), folded.end(), kRectangle); match != std::sregex_iterator();
       ++match) {
    // "wand 5 x 3 m, zwei fenster je 1 x 1,5 m": a cut-out named before its sides is taken off, as often as counted.
    const auto at = static_cast<std::size_t>(match->position());
    const std::vector<Token> before = words_of(folded.substr(told, at - told));
    told = at + static_cast<std::size_t>(match->length());
    const bool asks_rest = has_word(words, lexicon.rest_words);
    const auto cut = std::ranges::find_if(before, [&](const Token& word) {
      const auto names = [&](const std::string& stem) { return word.text.starts_with(stem); };
      return std::ranges::any_of(lexicon.openings, names) ||
             (asks_rest && std::ranges::any_of(lexicon.cut_outs, names));
    });
    const bool is_cut_out = !sums.empty() && cut != before.end();
    std::string times;
    if (is_cut_out && cut != before.begin())
      for (const auto& [name, pieces] : lexicon.count_words)
        if (std::prev(cut)->text == folded_for_units(name) && pieces > 1) times = fmt::format("{} * ", pieces);
    const std::string second_unit = (*match)[4];
    const std::string first_unit = (*match)[2].matched ? std::string((*match)[2]) : second_unit;
    const ChatUnit* length = chat_unit_for_symbol(second_unit);
    if (!length || length->quantity != "Länge" || first_unit != second_unit || (!unit.empty() && unit != second_unit))
      return std::nullopt;
    unit = second_unit;
    const std::string sign = sums.empty() ? "" : is_cut_out ? " - " : " + ";
    sums.push_back(fmt::format("{}{}{} * {}", sign, times, (*match)[1].str(), (*match)[3].str()));
    shown.push_back(
        replace_all(fmt::format("{}{}{} {} · {} {}", sign == " - " ? " − " : sign, replace_all(times, "*", "·"),
                                (*match)[1].str(), unit, (*match)[3].str(), unit),
                    ".", ","));
    sides += 2;
  }
  const auto numbers =
      std::distance(std::sregex_iterator(folded.begin(), folded.end(), kNumber), std::sregex_iterator());
  if (sums.size() < 2 || static_cast<std::size_t>(numbers) != sides) return std::nullopt;
  return ShapeRatio{join(sums, ""), join(shown, ""), unit + "²"};
}

}  // namespace oxel
