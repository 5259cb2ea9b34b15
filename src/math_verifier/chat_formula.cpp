#include "math_verifier/chat_formula.h"

#include "math_verifier/chat_conversion.h"

#include <array>
#include <cctype>
#include <limits>
#include <regex>
#include <set>

#include "math_engine_v2/formula_rearranging.h"
#include "math_verifier/chat_conversion.h"
#include "math_verifier/evaluator.h"
#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"
#include "reading/amounts.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct ChatFormula {
  std::string equation;
  /// The shape whose measure the formula gives, by its name in `shapes`; empty for a law of physics.
  std::string shape;
  /// Words that name the formula. A shape's formula takes the words of its shape.
  Texts cues;
  /// The quantity of the left side where its symbol names several: p is a momentum in "p = m * v".
  std::string quantity;
  /// Taken only where the message names one of its cues: the fall of a stone is not every span of time and height.
  bool named_only = false;
  static constexpr std::array kDefaulted{"shape", "quantity", "named_only"};
};
BOOST_DESCRIBE_STRUCT(ChatFormula, (), (equation, shape, cues, quantity, named_only))

/// A shape and the things of everyday life that have it: a pizza is a circle, a rain barrel a cylinder.
struct ChatShape {
  std::string name;
  Texts words;
  /// The symbol that a length stands for in this shape ("ein Rohr, 2 m lang" is the height of a cylinder).
  std::string length_as;
  /// The symbol that a width stands for ("ein Giebel, unten 9 m breit" is the base of its triangle).
  std::string width_as;
  /// The symbols of its sides, for lengths that no word names: "Quader 2 m, 3 m, 4 m" are l, b and h.
  Texts sides;
  /// Whether its sizes alone say it is this shape: a radius and a height may be a cylinder's or a cone's.
  bool implied;
  /// Whether its sides stand beside a size that a word names: the parallel sides of a trapezoid beside its height.
  bool sides_beside_named = false;
  /// The shape that a thing of this one is where it is given by a radius or a diameter: a round pool is a cylinder.
  std::string round_as;
  static constexpr std::array kDefaulted{"width_as", "sides_beside_named", "round_as"};
};
BOOST_DESCRIBE_STRUCT(ChatShape, (), (name, words, length_as, width_as, sides, implied, sides_beside_named, round_as))

struct ChatFormulaTable {
  std::vector<ChatFormula> formulas;
  std::vector<ChatShape> shapes;
  /// Round things whose size, given alone, is their diameter: "eine Pizza, 30 cm", "eine 26er Springform".
  Texts diameter_things;
  /// Words that begin or end like a shape's word and name none: "rundherum", "Zeitraum".
  Texts not_shape_words;
  /// Words that ask how much goes into a body: "wie viel passt rein".
  Texts volume_asking;
  /// The measures of shapes, which a length typed before their word does not give: "5 cm Umfang" asks for it.
  Texts measures;
  /// Measures of areas and volumes, which a length never is: "wandfläche 4 m lang" gives the length of the wall.
  Texts areas_and_volumes;
  /// A word for two sizes of a shape and their symbols in turn: "katheten" are a and b.
  std::vector<Texts> side_pairs;
  /// Measures that end a compound and name it: "Kreisfläche", "Zylindervolumen", "Raumhöhe".
  Texts measure_heads;
  /// The sizes of the shapes by symbol, as a sentence names them: "Höhe" for h.
  std::vector<std::pair<std::string, std::string>> size_names;
  /// A word for a quantity and its symbol in the formulas.
  std::vector<std::pair<std::string, std::string>> quantity_words;
  /// The name of each value of a law of physics, as a reply asks for it: "U" is the voltage, not a kerb's length.
  std::vector<std::pair<std::string, std::string>> law_value_names;
  /// A unit asked for and the symbol of its quantity: "wie viel Watt".
  std::vector<std::pair<std::string, std::string>> unit_quantities;
  Texts asking_words;
  /// Verbs that may stand behind the quantity they ask for: "Federkonstante berechnen".
  Texts asking_verbs_behind;
  /// Questions that name their quantity: "wie weit" asks for a distance.
  std::vector<std::pair<std::string, std::string>> question_symbols;
  /// A quantity and its symbol, for a value that no word names: "2 kg bei 3 m/s" are m and v.
  std::vector<std::pair<std::string, std::string>> unit_symbols;
  /// The symbol of the one length of a message that no word names: "BMI bei 72 kg und 1,75 m"; and the symbols it
  /// stands for where no formula takes that one: the way of "50 N, eine Kiste 8 m weit schieben".
  std::string single_length;
  Texts other_lengths;
  /// Between a time and "Tag": "4 Stunden am Tag".
  Texts per_words;
  /// Behind a time, a day each: "5 Stunden täglich".
  Texts daily_words;
  /// The symbol of a speed and the unit that a speed typed without one is given in.
  std::pair<std::string, std::string> bare_speed;
  /// Letters that name a size right before its amount: "r 5 cm", "h 12 cm".
  Texts letter_names;
  /// Stems beside which a number without a unit may be the height of a body.
  Texts body_cues;
  /// Names in the formulas that stand for a fixed value: g_n, the standard acceleration of gravity.
  std::vector<std::pair<std::string, std::string>> constants;
  /// Names of quantities that mean something else in everyday talk.
  Texts everyday_words;
  /// Cues of formulas that are everyday things, and so ask for nothing without sizes.
  Texts everyday_cues;
  /// Stems of quantities of school physics that no formula here gives, and how a sentence names each.
  std::vector<std::pair<std::string, std::string>> formula_less_quantities;
  /// Words behind a size and before it that say a number without a unit is a length: "7,5 breit", "Breite 7,5".
  Texts bare_size_behind;
  Texts bare_size_before;
  /// Words before a length with a measure of its shape behind it that make the length that measure's given value, not
  /// a side of which it is asked: "ein Quadrat mit 36 m Umfang".
  Texts measure_given_with;
  /// Words that say a triangle has a right angle, and the everyday names of its sides: "die kurzen Seiten".
  Texts right_angle_words;
  std::vector<std::pair<std::string, std::string>> right_triangle_sides;
  /// Between a measure and the shape it is of: "Umfang eines Kreises".
  Texts articles;
  /// Words that ask for the side of a shape that was not given: "die andere".
  Texts other_side_words;
  /// What fills a body, behind a length that is then its height: "40 cm Wasser".
  Texts filling_words;
  /// A quantity and the one its unit stands for, where they are of a kind: a surface in cm² is an area.
  std::vector<std::pair<std::string, std::string>> kinds_of;
};
BOOST_DESCRIBE_STRUCT(ChatFormulaTable, (),
                      (formulas, shapes, diameter_things, not_shape_words, volume_asking, measures, areas_and_volumes,
                       side_pairs, measure_heads, size_names, quantity_words, law_value_names, unit_quantities,
                       asking_words, asking_verbs_behind, question_symbols, unit_symbols, single_length, other_lengths,
                       per_words, daily_words, bare_speed, letter_names, body_cues, constants, everyday_words,
                       everyday_cues, formula_less_quantities, bare_size_behind, bare_size_before, measure_given_with,
                       right_angle_words, right_triangle_sides, articles, other_side_words, filling_words, kinds_of))

/// With its words folded as `folded_for_units` folds a message.
const ChatFormulaTable& chat_formula_table() {
  static const ChatFormulaTable table = [] {
    auto read = read_asset<ChatFormulaTable>("math_verifier/chat_formulas.json");
    for (ChatShape& shape : read.shapes)
      for (std::string& word : shape.words) word = folded_for_units(word);
    for (Texts* words :
         {&read.diameter_things, &read.not_shape_words, &read.volume_asking, &read.measure_heads, &read.filling_words})
      for (std::string& word : *words) word = folded_for_units(word);
    for (ChatFormula& formula : read.formulas) {
      for (std::string& cue : formula.cues) cue = folded_for_units(cue);
      const auto shape = std::ranges::find(read.shapes, formula.shape, &ChatShape::name);
      if (shape != read.shapes.end()) formula.cues.insert(formula.cues.end(), shape->words.begin(), shape->words.end());
    }
    for (auto* pairs :
         {&read.quantity_words, &read.unit_quantities, &read.question_symbols, &read.formula_less_quantities})
      for (auto& [words, symbol] : *pairs) words = folded_for_units(words);
    for (std::string& word : read.asking_words) word = folded_for_units(word);
    for (std::string& word : read.asking_verbs_behind) word = folded_for_units(word);
    return read;
  }();
  return table;
}

/// A folded word as a sentence names it: "Stromstaerke" is "Stromstärke".
std::string capitalised(std::string word) {
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return replace_all(word, "ue", "ü");
}

/// "Spannung" for U: how a reply names a value of a law that it asks for; else the first word that names its symbol.
std::optional<std::string> law_value_name(const std::string& symbol) {
  const ChatFormulaTable& table = chat_formula_table();
  using Pair = std::pair<std::string, std::string>;
  if (const auto named = std::ranges::find(table.law_value_names, symbol, &Pair::first);
      named != table.law_value_names.end())
    return named->second;
  if (const auto word = std::ranges::find(table.quantity_words, symbol, &Pair::second);
      word != table.quantity_words.end())
    return capitalised(word->first);
  return std::nullopt;
}

/// Whether the folded message names `cue`: as a word, inflected ("Zylinders", "runder"), at the head of a compound
/// ("Regentonne", "Kochtopf") or at its start ("Kreisfläche"). A cue of several words stands as it is.
bool names_cue(std::string_view folded, std::string_view cue) {
  if (cue.contains(' ')) return folded.contains(cue);
  const Texts& others = chat_formula_table().not_shape_words;
  return std::ranges::any_of(
      split_words(folded, [](char32_t c) { return !is_alphabetic(c); }), [&](std::string_view word) {
        if (std::ranges::any_of(others, [&](const std::string& other) { return word.starts_with(other); }))
          return false;
        // "Fußballs", "Regentonnen": the head of a compound takes the endings of its case and number.
        const auto is_head_of = [&](std::size_t ending) {
          return word.size() > cue.size() + ending && word.substr(0, word.size() - ending).ends_with(cue);
        };
        return word.starts_with(cue) || (cue.size() >= 4 && (word.ends_with(cue) || is_head_of(1) || is_head_of(2)));
      });
}

bool names_any_cue(std::string_view folded, const Texts& cues) {
  return std::ranges::any_of(cues, [&](const std::string& cue) { return names_cue(folded, cue); });
}

/// The shapes that the folded message names, by their own name or by a thing that has them.
/// A shape named by a word inside another shape's word is not named: "Halbkreis" is no "Kreis", "Unterlegscheibe" no
/// "Scheibe", and a kind of shape named stands for the shape. A shape named by its own name ("ein Beet in Trapezform")
/// is the shape of the thing that the message names.
std::vector<const ChatShape*> shapes_named_in(std::string_view folded) {
  std::vector<std::pair<const ChatShape*, Texts>> named;
  for (const ChatShape& shape : chat_formula_table().shapes) {
    Texts cues;
    for (const std::string& word : shape.words)
      if (names_cue(folded, word)) cues.push_back(word);
    if (!cues.empty()) named.emplace_back(&shape, std::move(cues));
  }
  const auto inside_other = [&](const std::pair<const ChatShape*, Texts>& shape) {
    return std::ranges::all_of(shape.second, [&](const std::string& cue) {
      return std::ranges::any_of(named, [&](const auto& other) {
        return other.first != shape.first && std::ranges::any_of(other.second, [&](const std::string& longer) {
                 return longer.size() > cue.size() && longer.contains(cue);
               });
      });
    });
  };
  const auto by_own_name = [](const std::pair<const ChatShape*, Texts>& shape) {
    return is_one_of(shape.first->words.front(), shape.second);
  };
  // "rechtwinkliges Dreieck" is a kind of "Dreieck", with formulas of its own.
  const auto kind_named = [&](const std::pair<const ChatShape*, Texts>& shape) {
    return std::ranges::any_of(named, [&](const auto& other) {
      return other.first != shape.first && other.first->name.ends_with(" " + shape.first->name);
    });
  };
  std::erase_if(named, [&](const auto& shape) { return inside_other(shape) || kind_named(shape); });
  const bool any_by_name = std::ranges::any_of(named, by_own_name);
  std::vector<const ChatShape*> shapes;
  for (const auto& shape : named)
    if (!any_by_name || by_own_name(shape)) shapes.push_back(shape.first);
  return shapes;
}

const ChatShape* shape_called(std::string_view name) {
  const auto& shapes = chat_formula_table().shapes;
  const auto found = std::ranges::find(shapes, name, &ChatShape::name);
  return found == shapes.end() ? nullptr : &*found;
}

bool is_name(std::string_view text) {
  return !text.empty() && !is_ascii_digit(text.front()) &&
         std::ranges::all_of(to_chars(text), [](char32_t c) { return is_alphanumeric(c) || c == '_'; });
}

/// A number with an optional unit and nothing else.
bool is_constant(std::string_view text) {
  const auto tokens = tokenize_math_expression(text);
  if (!tokens || tokens->empty()) return false;
  const bool is_signed = tokens->front().kind == MathTokenKind::Minus;
  return tokens->size() == (is_signed ? 2u : 1u) && tokens->back().kind == MathTokenKind::Number;
}

/// A word of the language rather than a unit: "berechnen".
bool is_prose(std::string_view word) {
  return char_count(word) > 1 && std::ranges::all_of(to_chars(word), is_alphabetic) && !parse_unit_spec(word);
}

/// "v = 80 km/h in t = 2 h" holds two values: each "=" after the first begins a clause with the name in front of it.
std::vector<std::string_view> at_each_name(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t sign = text.find('='); sign != std::string_view::npos; sign = text.find('=', sign + 1)) {
    const std::string_view before = trim_end(text.substr(0, sign));
    const std::size_t name = before.find_last_of(' ');
    if (name == std::string_view::npos || name + 1 <= start || !text.substr(start, name - start).contains('='))
      continue;
    parts.push_back(text.substr(start, name - start));
    start = name + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

/// The clauses of a message: "P = U * I", "U = 230 V", "I = 2 A", "wieviel watt".
std::vector<std::string> clauses_of(std::string_view message) {
  std::string text(message);
  for (const char* joint : {" und ", " wenn ", " nach ", " um ", " – ", " - ", ". "})
    text = replace_all(text, joint, ",");
  // "mit 36 m Umfang": the word that joins a clause on stays at its head, where it says that a value is given.
  for (const char* joint : {" mit ", " bei "}) text = replace_all(text, joint, fmt::format(",{}", joint));
  std::vector<std::string> clauses;
  for (const std::string_view clause : split(text, ","))
    for (const std::string_view part : split(clause, ";"))
      for (const std::string_view equation : at_each_name(part))
        if (const std::string_view trimmed = trim_any(trim(equation), U"?!.:"); !trimmed.empty())
          clauses.emplace_back(trimmed);
  return clauses;
}

/// The symbol of the quantity that `word` names.
std::optional<std::string> symbol_for(std::string_view word) {
  const std::string folded = folded_for_units(word);
  for (const auto& [spelling, symbol] : chat_formula_table().quantity_words)
    if (folded == spelling) return symbol;
  // "radus", "durchmeser": a long word with one slip of the keys.
  for (const auto& [spelling, symbol] : chat_formula_table().quantity_words)
    if (folded.size() + 1 >= spelling.size() && folded.size() <= spelling.size() + 1 &&
        begins_with_stem(folded, spelling) && spelling.size() >= 6)
      return symbol;
  for (const std::string& head : chat_formula_table().measure_heads)
    if (folded.size() > head.size() + 2 && folded.ends_with(head)) return symbol_for(head);
  return std::nullopt;
}

/// "50 N / 1 m" for 50 N/m: a value in a compound unit that the verifier has no symbol for, as a quotient or product
/// of units it knows.
std::optional<std::string> compound_value(const std::string& digits, const std::string& symbol) {
  if (!contains_any(symbol, {"/", "·"})) return std::nullopt;
  const std::string value = digits + " " + replace_all(replace_all(symbol, "·", " * 1 "), "/", " / 1 ");
  const auto evaluated = evaluate_verifier_expression(value, "__none__");
  return evaluated && evaluated->is_constant() ? std::optional(value) : std::nullopt;
}

/// A value as the verifier reads it: "230 V" as it stands, "250 cm³" (a unit it does not know) in SI units, "0,5
/// N/cm" as "50 N / 1 m".
std::optional<std::string> verifier_value(const Amount& amount) {
  const ChatUnit* si = si_unit_of(amount.unit->quantity);
  const auto value = si ? amount.in_si() : std::nullopt;
  const auto digits = value ? value->decimal_text() : std::nullopt;
  if (!digits) return std::nullopt;
  const std::string converted = *digits + " " + si->symbol;
  return is_constant(converted) ? std::optional(converted) : compound_value(*digits, si->symbol);
}

std::optional<std::string> verifier_value(std::string_view typed) {
  if (is_constant(typed)) return std::string(typed);
  const AmountWords words = amount_words_of(typed);
  // "1 Stunde 30 Minuten" is one amount in two units.
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() != 1 || amounts.front().first != 0 || amounts.front().end != words.size()) return std::nullopt;
  return verifier_value(amounts.front());
}

/// The symbol that a unit stands for, where that is plain: m for kg.
std::optional<std::string> symbol_of_unit(const ChatUnit* unit) {
  if (!unit) return std::nullopt;
  const auto& symbols = chat_formula_table().unit_symbols;
  const auto found = std::ranges::find(symbols, unit->quantity, &std::pair<std::string, std::string>::first);
  return found == symbols.end() ? std::nullopt : std::optional(found->second);
}
std::optional<std::string> symbol_of_unit(std::string_view value) { return symbol_of_unit(unit_of_amount(value)); }

/// Whether a quantity named `symbol` may have a value whose unit stands for `by_unit`: a surface is an area.
bool is_of_kind(const std::string& symbol, const std::string& by_unit) {
  return symbol == by_unit || std::ranges::find(chat_formula_table().kinds_of, std::pair{symbol, by_unit}) !=
                                  chat_formula_table().kinds_of.end();
}

/// A word written as units are, with a stroke or a power ("kg/l", "mg/dl", "cm³"), that the units' table lacks.
bool is_unknown_unit(std::string_view word) {
  const std::string_view core = trim_any(word, U",;:?!.()");
  return std::ranges::any_of(to_chars(core), is_alphabetic) && contains_any(core, {"/", "^", "²", "³"}) &&
         !unit_spelled(folded_for_units(core)) && !parse_unit_spec(core);
}

/// Whether an amount in `unit` is a length that a word naming an area or a volume `symbol` stands before.
bool is_length_of_measure(const std::string& symbol, const ChatUnit* unit) {
  return unit && unit->quantity == "Länge" && is_one_of(symbol, chat_formula_table().areas_and_volumes);
}

/// "U = 230 V", or "Masse 5 kg", "eine Masse von 5 kg".
std::optional<std::pair<std::string, std::string>> binding_in(std::string_view clause) {
  if (const auto sides = split_once(clause, "=")) {
    const auto words = split_words(sides->first);
    if (words.empty() || !is_name(words.back())) return std::nullopt;
    // "r = 5 m berechnen": the value ends where the prose begins.
    const auto value_words = split_words(sides->second);
    std::size_t count = value_words.size();
    while (count > 1 && is_prose(value_words[count - 1])) --count;
    if (count == 0) return std::nullopt;
    const auto value = verifier_value({value_words.front().begin(), value_words[count - 1].end()});
    if (!value) return std::nullopt;
    return std::pair{symbol_for(words.back()).value_or(std::string(words.back())), *value};
  }
  const auto words = split_words(clause);
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    const std::string_view word = trim_any(words[index], U":");
    // "r 5": a size by its letter, as a formula names it.
    const bool is_letter = is_one_of(folded_for_units(word), chat_formula_table().letter_names);
    const auto symbol = is_letter ? std::optional(folded_for_units(word)) : symbol_for(word);
    // "BMI 1,75 m": the BMI is asked, the length is the height.
    if (!symbol || has_stem({folded_for_units(word)}, chat_formula_table().body_cues)) continue;
    std::size_t start = index + 1;
    while (start < words.size() && is_one_of(to_lower(words[start]), {"von", "ist", "beträgt", "betraegt", ":"}))
      ++start;
    if (start >= words.size()) return std::nullopt;
    // "radius 15 cm volumen in litern": the value ends where the words that follow it begin, but not before a unit
    // that it does not know: "0,92 kg/l" is no bare 0,92.
    for (std::size_t last = words.size(); last > start; --last)
      if (const auto value = verifier_value(trim({words[start].begin(), words[last - 1].end()}))) {
        if (last < words.size() && is_unknown_unit(words[last])) return std::nullopt;
        if (const auto kind = symbol_of_unit(*value); kind && !is_of_kind(*symbol, *kind)) return std::nullopt;
        if (is_length_of_measure(*symbol, unit_of_amount(*value))) return std::nullopt;
        // "Tempo 50": a speed without its unit is what every sign on the road gives it.
        if (*symbol == chat_formula_table().bare_speed.first && is_constant(*value) && !value->contains(' ') &&
            !value->starts_with('-'))
          return std::pair{*symbol, *value + " " + chat_formula_table().bare_speed.second};
        return std::pair{*symbol, *value};
      }
  }
  return std::nullopt;
}

/// "kegel radius 3 höhe 7", "r 3 h 7": two sizes or more named one after another, each by the word right before a
/// number without a unit. Nothing where fewer are, or a unit stands behind one of the numbers.
std::vector<std::pair<std::string, std::string>> bare_bindings_in(std::string_view clause) {
  const auto words = split_words(clause);
  const auto is_number = [&](std::size_t at) { return at < words.size() && is_constant(trim_any(words[at], U",;?!")); };
  std::vector<std::pair<std::string, std::string>> found;
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    const std::string_view word = trim_any(words[at], U":");
    const std::string folded = folded_for_units(word);
    const auto symbol = is_one_of(folded, chat_formula_table().letter_names) ? std::optional(folded) : symbol_for(word);
    if (!symbol || !is_number(at + 1)) continue;
    // "radius 3 cm": the unit behind the number is the number's, unless a number follows it ("r 3 h 7").
    if (at + 2 < words.size() && parse_unit_spec(trim_any(words[at + 2], U",;?!")) && !is_number(at + 3)) return {};
    found.emplace_back(*symbol, std::string(trim_any(words[at + 1], U",;?!")));
    ++at;
  }
  return found.size() >= 2 ? found : decltype(found){};
}

/// The amounts of a clause with units, each with the symbol that a word right before or behind it names ("radius 10
/// cm", "7,5 m seitenlaenge"), else that its unit stands for ("2 kg bei 3 m/s" are m and v). A word whose quantity the
/// unit contradicts ("energie 2 kg") does not name it, and a length that no word names is left to `lone_length`.
/// Where the message is `imperial` ("5 fuß 9 und 180 pfund"), a "Pfund" of the clause is the imperial pound.
std::vector<std::pair<std::string, std::string>> named_amounts(std::string_view clause, bool imperial) {
  std::vector<std::pair<std::string, std::string>> found;
  const AmountWords words = amount_words_of(clause);
  // "24 cm durchmesser 15 cm hoch": a word that named the amount before it does not name the one behind it too.
  std::size_t named_already = words.size();
  for (Amount amount : amounts_in(words)) {
    if (imperial && amount.unit->symbol == "Pfund") amount.unit = chat_unit_for_symbol("lb");
    // "ein kilo aepfel" names a thing, not a value; but "in einer Stunde" is a time of one hour.
    const bool is_one_span = amount.unit->quantity == "Zeit" && amount.value == Fraction::of(1, 1);
    if (std::ranges::none_of(words[amount.first], is_ascii_digit) && !is_one_span) continue;
    Texts typed;
    for (std::size_t index = amount.first; index < amount.end; ++index) typed.push_back(words[index]);
    // The amount as read in its clause, where the words around it say which unit "kN" is.
    const std::string as_typed = join(typed, " ");
    const auto value = is_constant(as_typed) ? std::optional(as_typed) : verifier_value(amount);
    if (!value) continue;
    const auto by_unit = symbol_of_unit(amount.unit);
    const auto fits = [&](const std::optional<std::string>& symbol) {
      return symbol && (!by_unit || is_of_kind(*symbol, *by_unit)) && !is_length_of_measure(*symbol, amount.unit);
    };
    std::size_t before = amount.first;
    while (before > 0 && is_one_of(words[before - 1], {"von", "ist", "betraegt", "="})) --before;
    // "r 5 cm" names the radius, but in "5 m 3 kg" the "m" is the unit of the number before it.
    const bool is_unit_before = before > 1 && words[before - 1].size() == 1 && number_at(words, before - 2);
    // "BMI 1,75 m" names what is asked, not the length.
    const bool is_body_cue = before > 0 && has_stem({words[before - 1]}, chat_formula_table().body_cues);
    auto named_before = before == 0 || is_unit_before || is_body_cue || before - 1 == named_already ? std::nullopt
                        : is_one_of(words[before - 1], chat_formula_table().letter_names)
                            ? std::optional(words[before - 1])
                            : symbol_for(words[before - 1]);
    // "Umfang eines Kreises 20 m": the measure named before the shape that it is of.
    if (!named_before && !is_unit_before && before > 0 && !shapes_named_in(words[before - 1]).empty()) {
      std::size_t named = before - 1;
      while (named > 0 && is_one_of(words[named - 1], chat_formula_table().articles)) --named;
      if (named > 0 && named < before - 1) named_before = symbol_for(words[named - 1]);
    }
    auto named_behind = amount.end < words.size() ? symbol_for(words[amount.end]) : std::nullopt;
    // "40 cm Wasser": the length of what fills a body is its height.
    if (!named_behind && !by_unit && amount.end < words.size() &&
        is_one_of(words[amount.end], chat_formula_table().filling_words))
      named_behind = "h";
    // "3 cm, 4 cm, 5 cm Umfang": a measure of a shape behind a length is what is asked of it, not the length; but
    // "mit 36 m Umfang" gives it.
    if (named_behind && !by_unit && is_one_of(*named_behind, chat_formula_table().measures) &&
        !(amount.first > 0 && is_one_of(words[amount.first - 1], chat_formula_table().measure_given_with)))
      named_behind.reset();
    if (fits(named_before))
      found.emplace_back(*named_before, *value);
    else if (fits(named_behind)) {
      found.emplace_back(*named_behind, *value);
      named_already = amount.end;
    } else if (by_unit)
      found.emplace_back(*by_unit, *value);
  }
  return found;
}

/// A value and the words it was read from.
struct LoneValue {
  std::string value;
  std::string typed;
};

/// The one length of a message, where no word names it: "1,80 m", "5'9\"". For a body ("BMI bei 92 kg und 1,87") a
/// number without a unit is a height in metres or centimetres by its size.
std::optional<LoneValue> lone_length(std::string_view message) {
  const AmountWords words = amount_words_of(message);
  std::optional<LoneValue> found;
  const std::vector<Amount> amounts = amounts_in(words);
  for (const Amount& amount : amounts) {
    if (amount.unit->quantity != "Länge") continue;
    // "BMI 1,80 m" names what is asked, not the length.
    const auto names_it = [&](const std::string& word) {
      return symbol_for(word) && !has_stem({word}, chat_formula_table().body_cues);
    };
    const bool named = (amount.first > 0 && names_it(words[amount.first - 1])) ||
                       (amount.end < words.size() && names_it(words[amount.end]));
    if (named || found) return std::nullopt;
    Texts typed;
    for (std::size_t index = amount.first; index < amount.end; ++index) typed.push_back(words[index]);
    const auto si = amount.in_si();
    const auto digits = si ? si->decimal_text() : std::nullopt;
    const auto value = digits ? verifier_value(*digits + " m") : std::nullopt;
    if (!value) return std::nullopt;
    found = LoneValue{*value, join(typed, " ")};
  }
  if (found || !has_stem(words, chat_formula_table().body_cues)) return found;
  for (std::size_t index = 0; index < words.size(); ++index) {
    const auto number = number_at(words, index);
    const bool in_amount =
        std::ranges::any_of(amounts, [&](const Amount& amount) { return amount.first <= index && index < amount.end; });
    if (!number || in_amount) continue;
    const double size = number->to_double();
    const char* unit = size >= 1 && size < 2.6 ? "m" : size >= 100 && size < 260 ? "cm" : nullptr;
    if (!unit || found) return std::nullopt;
    const auto value = verifier_value(words[index] + " " + unit);
    if (!value) return std::nullopt;
    found = LoneValue{*value, words[index]};
  }
  return found;
}

/// A formula of the person's own: "P = U * I".
std::optional<std::string> own_formula_in(std::string_view clause) {
  const auto sides = split_once(clause, "=");
  if (!sides) return std::nullopt;
  // "Löse R = U / I": the name in front of the sign is the left side.
  const auto left_words = split_words(sides->first);
  if (left_words.empty() || !is_name(left_words.back()) || is_constant(trim(sides->second))) return std::nullopt;
  const auto tokens = tokenize_math_expression(sides->second);
  if (!tokens || std::ranges::none_of(*tokens, [](const MathToken& token) {
        return token.kind == MathTokenKind::Ident && !is_math_function(token.name);
      }))
    return std::nullopt;
  // "E = 1/2 m v^2": a product written with blanks, as in a schoolbook, and not 1/2 metre.
  static const std::regex kBlankProduct(R"(([0-9A-Za-z_)])\s+(?=[A-Za-z_(]))");
  const std::string right = std::regex_replace(std::string(trim(sides->second)), kBlankProduct, "$1 * ");
  // "e = 1/2 m v^2": the letter of a constant that a formula is given for names the quantity it computes, in the
  // capital that the law writes it with.
  std::string left(left_words.back());
  if (left.size() == 1 && math_constant(left) && std::ranges::none_of(*tokens, [&](const MathToken& token) {
        return token.kind == MathTokenKind::Ident && token.name == left;
      }))
    left[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(left[0])));
  return fmt::format("{} = {}", left, right);
}

std::set<std::string> names_in(std::string_view equation) {
  std::set<std::string> names;
  for (const auto side : split(equation, "="))
    if (const auto tokens = tokenize_math_expression(side))
      for (const MathToken& token : *tokens)
        if (token.kind == MathTokenKind::Ident && !is_math_function(token.name) &&
            !(token.name != "g" && math_constant(token.name)))
          names.insert(token.name);
  return names;
}

bool asks_anything(std::string_view message) {
  const ChatFormulaTable& table = chat_formula_table();
  const std::string folded = folded_for_units(message);
  const auto is_in_message = [&](const std::string& words) { return folded.contains(words); };
  return message.contains('?') || std::ranges::any_of(table.asking_words, is_in_message) ||
         std::ranges::any_of(std::views::keys(table.question_symbols), is_in_message);
}

/// Whether the folded message names a shape of the formulas: "zylinder", "kugel".
bool shape_named(std::string_view folded) {
  return std::ranges::any_of(chat_formula_table().formulas,
                             [&](const ChatFormula& formula) { return names_any_cue(folded, formula.cues); });
}

/// The quantity asked for: "welche Kraft", "wie viel Watt", "Berechne die Fläche".
std::optional<std::string> asked_symbol(std::string_view message) {
  const ChatFormulaTable& table = chat_formula_table();
  // "F = 20 N, A = 4 m², p = ?": the name with nothing but a question mark behind its sign.
  static const std::regex kAskedName(R"((?:^|[\s,;])([A-Za-z_][A-Za-z0-9_]*)\s*=\s*\?)");
  std::cmatch asked;
  if (std::regex_search(message.data(), message.data() + message.size(), asked, kAskedName))
    return symbol_for(asked.str(1)).value_or(asked.str(1));
  // "m = 2 kg, v = 3 m/s, ekin?", "Kugel 1000 cm³, Kantenlänge?": a quantity asked by its name or symbol and a
  // question mark.
  for (std::size_t mark = message.find('?'); mark != std::string_view::npos; mark = message.find('?', mark + 1)) {
    const std::string_view before = trim_end(message.substr(0, mark));
    std::size_t start = before.size();
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(before[start - 1])) || before[start - 1] == '_' ||
                         static_cast<unsigned char>(before[start - 1]) >= 0x80))
      --start;
    const std::string name(before.substr(start));
    if (name.empty() || is_ascii_digit(name.front())) continue;
    // "bei 20 m/s?", "mit 1500 kg?": the unit of the number before the mark asks for nothing.
    const std::string_view ahead = trim_end(before.substr(0, start));
    if ((start > 0 && before[start - 1] == '/') || (!ahead.empty() && is_ascii_digit(ahead.back()) &&
                                                    (parse_unit_spec(name) || unit_spelled(folded_for_units(name)))))
      continue;
    if (const auto symbol = symbol_for(name)) return symbol;
    const bool is_formula_name = std::ranges::any_of(
        table.formulas, [&](const ChatFormula& formula) { return names_in(formula.equation).contains(name); });
    if (is_formula_name) return name;
  }
  const std::string folded = folded_for_units(message);
  std::vector<std::string_view> words;
  for (const std::string_view word : split_words(folded)) words.push_back(trim_any(word, U",;!?.:()"));
  for (std::size_t index = 0; index + 1 < words.size(); ++index)
    for (const auto& [question, symbol] : table.question_symbols)
      if (fmt::format("{} {}", words[index], words[index + 1]) == question) return symbol;
  // "... in Liter", "wie viel Strom in kWh": the unit asked for names its quantity, where it ends the message.
  for (std::size_t index = 0; index + 1 < words.size(); ++index)
    if (words[index] == "in" && (shape_named(folded) || index + 2 == words.size()))
      for (const auto& [unit, symbol] : table.unit_quantities)
        if (words[index + 1] == folded_for_units(unit)) return symbol;
  for (std::size_t index = 0; index < words.size(); ++index) {
    // "Federkonstante berechnen": the verb behind what it asks for.
    if (index > 0 && is_one_of(words[index], table.asking_verbs_behind))
      if (const auto symbol = symbol_for(words[index - 1])) return symbol;
    std::size_t after = 0;
    for (const std::string& asking : table.asking_words) {
      const std::string phrase = asking;
      if (words[index] == phrase) after = index + 1;
      if (index + 1 < words.size() && fmt::format("{} {}", words[index], words[index + 1]) == phrase) after = index + 2;
    }
    for (std::size_t ahead = after; after > 0 && ahead < std::min(after + 3, words.size()); ++ahead) {
      if (const auto symbol = symbol_for(words[ahead])) return symbol;
      for (const auto& [unit, symbol] : table.unit_quantities)
        if (words[ahead] == unit) return symbol;
    }
  }
  return std::nullopt;
}

/// The symbols of every quantity that the message names: "Fläche Kreis mit r = 5 m berechnen".
std::vector<std::string> named_symbols(std::string_view message) {
  std::vector<std::string> symbols;
  for (const std::string_view word : split_words(message))
    if (const auto symbol = symbol_for(trim_any(word, U",;!?.:()"))) symbols.push_back(*symbol);
  return symbols;
}

/// The values and the formula of a message, and what it asks for.
class FormulaReading {
 public:
  explicit FormulaReading(std::string_view message)
      : message_(message), shapes_(shapes_named_in(folded_for_units(message))) {
    const AmountWords words = amount_words_of(message);
    const bool imperial = is_imperial_context(words);
    has_imperial_pound_ = imperial && std::ranges::any_of(words, [](const std::string& word) {
                            const ChatUnit* unit = unit_spelled(word);
                            return unit && unit->symbol == "Pfund";
                          });
    for (const std::string& clause : clauses_of(message)) {
      std::vector<std::pair<std::string, std::string>> found;
      if (!clause.contains('=')) found = named_amounts(clause, imperial);
      if (found.empty() && !clause.contains('=')) found = bare_bindings_in(clause);
      has_named_value_ |= clause.contains('=') || found.size() > 1;
      if (found.empty())
        if (const auto binding = binding_in(clause)) {
          found.push_back(*binding);
          has_named_value_ = true;
        }
      for (const auto& [symbol, value] : found) {
        bindings_.insert({symbol, value});
        sources_.insert({symbol, clause});
      }
      if (!found.empty())
        continue;
      else if (const auto formula = own_formula_in(clause); formula && !own_)
        own_ = formula;
      else if (clause.contains('=') && !trim(clause).ends_with('='))
        has_other_equation_ = true;
    }
    take_daily_time();
    // "Aufstellpool 3,66 m Durchmesser": a pool, a bed or a table given by its diameter is round.
    if (bindings_.contains("r") || bindings_.contains("d"))
      for (const ChatShape*& shape : shapes_)
        if (!shape->round_as.empty()) shape = shape_called(shape->round_as);
    if (!shapes_.empty()) bind_unnamed();
  }

  /// Whether this is a formula to fill in: values, no further equation, and either a formula, a question or the name
  /// of a quantity that has no value yet.
  bool is_request() const {
    // "Arbeit", "Druck" and "Spannung" are everyday words too: they ask for a quantity only where its formula fits.
    const auto names_unknown = [&] {
      const std::string folded = folded_for_units(message_);
      const bool everyday = std::ranges::any_of(chat_formula_table().everyday_words,
                                                [&](const std::string& word) { return contains_word(folded, word); });
      return std::ranges::any_of(named_symbols(message_), [&](const std::string& symbol) {
        return !bindings_.contains(symbol) && (!everyday || formula_for(symbol));
      });
    };
    // Values known only by their unit ("2021 S.") make no request unless something is asked of them.
    const bool asks = asks_anything(message_) && (has_named_value_ || asked_symbol(message_));
    return !bindings_.empty() && !has_other_equation_ &&
           (own_ || asks || names_unknown() || implied_target() || shape_target() ||
            (asks_anything(message_) && other_side_asked()));
  }

  /// "Kreisfläche bei Radius 5 m": a shape named with its sizes asks for what the one formula of its name that they
  /// fill gives.
  std::optional<std::string> shape_target() const {
    const std::string folded = folded_for_units(message_);
    std::optional<std::string> found;
    for (const ChatFormula& formula : chat_formula_table().formulas) {
      const std::string target(trim(split_once(formula.equation, "=")->first));
      const bool named = names_any_cue(folded, formula.cues);
      if (!named || !fits(formula.equation, target)) continue;
      if (found && *found != target) {
        // "Wie groß ist die Tischplatte": the size of a flat thing is its area.
        if ((target == "A" || *found == "A") && (folded.contains("gross") || folded.contains("groß"))) {
          found = "A";
          continue;
        }
        // "wie viel passt in die Dose": what goes into a body is its volume.
        if ((target == "V" || *found == "V") && names_any_cue(folded, chat_formula_table().volume_asking)) {
          found = "V";
          continue;
        }
        return std::nullopt;
      }
      found = target;
    }
    return found;
  }

  /// "1,5 kW für 40 Minuten", "10 kg und 2 m/s²": values in units that one law of physics, and only one, takes as
  /// its whole input say what is wanted without a question.
  std::optional<std::string> implied_target() const {
    const auto& symbols = chat_formula_table().unit_symbols;
    const auto is_quantity = [&](const std::string& name) {
      return std::ranges::find(symbols, name, &std::pair<std::string, std::string>::second) != symbols.end();
    };
    if (bindings_.size() < 2 || !std::ranges::all_of(std::views::keys(bindings_), is_quantity)) return std::nullopt;
    std::optional<std::string> found;
    for (const ChatFormula& formula : chat_formula_table().formulas) {
      const auto [left, right] = *split_once(formula.equation, "=");
      const std::string target(trim(left));
      std::set<std::string> inputs = names_in(right);
      std::erase_if(inputs, [](const std::string& name) { return constant(name) != nullptr; });
      if (!std::ranges::equal(inputs, std::views::keys(bindings_))) continue;
      // "100 km/h, 2 Stunden" may ask for the way or for an acceleration: nothing is implied.
      if ((found && *found != target) || !is_quantity(target)) return std::nullopt;
      found = target;
    }
    return found;
  }

  FormulaRequest request() const {
    bind_unnamed();
    const std::string& length = chat_formula_table().single_length;
    // "ein Rohr, 10 cm Durchmesser, 2 m lang": the length of a pipe is the height of its cylinder.
    for (const ChatShape* shape : shapes_)
      for (const auto& [typed, meant] :
           {std::pair{length, shape->length_as}, std::pair{std::string("b"), shape->width_as}})
        if (!meant.empty() && bindings_.contains(typed) && !bindings_.contains(meant) &&
            (meant != shape->width_as || !(bindings_.contains("a") || bindings_.contains("c")))) {
          bindings_[meant] = bindings_.at(typed);
          sources_[meant] = sources_.at(typed);
          bindings_.erase(typed);
          sources_.erase(typed);
        }
    std::optional<std::string> target = asked_symbol(message_);
    if (own_) return own_request(target);
    if (auto other = other_side_asked()) target = std::move(other);
    if (!target)
      for (const std::string& named : named_symbols(message_))
        if (!bindings_.contains(named) && formula_for(named)) target = named;
    if (!target) target = implied_target();
    if (!target) target = shape_target();
    // "Kegel 6 cm hoch, Volumen": a measure of the shape is named, and a size of it is missing.
    if (!target)
      for (const std::string& named : named_symbols(message_))
        if (!bindings_.contains(named))
          if (auto missing = sizes_missing(named).or_else([&] { return law_values_missing(named); }))
            return {.diagnosis = std::move(*missing)};
    if (!target) return {.diagnosis = kMathVerifierTexts.fill("nothing_asked", given())};
    if (const ChatFormula* formula = formula_for(*target)) return filled(formula->equation, *target);
    if (auto missing = sizes_missing(*target)) return {.diagnosis = std::move(*missing)};
    // "50 N, eine Kiste 8 m weit schieben": the one length is the way where no formula takes it as a length.
    const std::optional<LoneValue> lone = lone_;
    for (const std::string& other : chat_formula_table().other_lengths) {
      if (!lone || !bindings_.contains(length) || bindings_.contains(other) || other == *target) continue;
      bindings_.erase(length);
      sources_.erase(length);
      bindings_[other] = lone->value;
      sources_[other] = lone->typed;
      if (const ChatFormula* formula = formula_for(*target)) return filled(formula->equation, *target);
      bindings_.erase(other);
      sources_.erase(other);
      bindings_[length] = lone->value;
      sources_[length] = lone->typed;
    }
    if (auto missing = law_values_missing(*target)) return {.diagnosis = std::move(*missing)};
    return {.diagnosis = kMathVerifierTexts.fill("no_formula", *target, given())};
  }

 private:
  /// "Beet 24 m², eine Seite 4 m, wie lang ist die andere": of a shape with two sides and one of them given, the other
  /// is asked. A side that only "Seite" names is the first of the shape's.
  std::optional<std::string> other_side_asked() const {
    const ChatFormulaTable& table = chat_formula_table();
    if (shapes_.size() != 1 || shapes_.front()->sides.size() != 2) return std::nullopt;
    // The words are views into the folded text, which must outlive them.
    const std::string folded = folded_for_units(message_);
    const auto words = split_words(folded, [](char32_t c) { return !is_alphabetic(c); });
    if (std::ranges::none_of(words, [&](std::string_view word) { return is_one_of(word, table.other_side_words); }))
      return std::nullopt;
    const Texts& sides = shapes_.front()->sides;
    const std::string side = "a";
    const auto bound = std::ranges::count_if(sides, [&](const std::string& name) { return bindings_.contains(name); });
    if (bound == 0 && bindings_.contains(side) && !is_one_of(side, sides)) {
      bindings_[sides.front()] = bindings_.at(side);
      sources_[sides.front()] = sources_.at(side);
      bindings_.erase(side);
      sources_.erase(side);
    } else if (bound != 1) {
      return std::nullopt;
    }
    return bindings_.contains(sides.front()) ? sides.back() : sides.front();
  }

  /// "Löse R = U / I nach I", or the one name of the formula that has no value.
  FormulaRequest own_request(std::optional<std::string> target) const {
    for (const std::string& name : names_in(*own_))
      if (contains_word(message_, "nach " + name)) target = name;
    const std::string glued = with_glued_products(*own_);
    for (const std::string* formula : {&*own_, &glued})
      for (const std::string& name : names_in(*formula))
        if (fits(*formula, name) && (!target || name == *target)) return filled(*formula, name);
    return {.diagnosis = kMathVerifierTexts.fill("formula_not_filled", *own_)};
  }

  /// "E = mc^2", "E = (1/2) * mv^2": a name of several letters, each of them a name given a value or a constant,
  /// typed without the signs of their product.
  std::string with_glued_products(const std::string& equation) const {
    std::string spelled = equation;
    const auto is_letter_of_product = [&](char letter) {
      const std::string name(1, letter);
      return bindings_.contains(name) || math_constant(name).has_value();
    };
    for (const std::string& name : names_in(equation))
      if (name.size() > 1 && !bindings_.contains(name) && !constant(name) &&
          std::ranges::all_of(name, is_letter_of_product)) {
        Texts letters;
        for (const char letter : name) letters.emplace_back(1, letter);
        static const std::regex kWord(R"([A-Za-z_]+)");
        std::string replaced;
        std::sregex_iterator at(spelled.begin(), spelled.end(), kWord), end;
        std::size_t last = 0;
        for (; at != end; ++at) {
          replaced += spelled.substr(last, static_cast<std::size_t>(at->position()) - last);
          replaced += at->str() == name ? join(letters, " * ") : at->str();
          last = static_cast<std::size_t>(at->position() + at->length());
        }
        spelled = replaced + spelled.substr(last);
      }
    return spelled;
  }

  /// The names of `equation`, with a constant's letter among them where the message gives it a value or where it
  /// is asked: "trapez a=10 c=6" names a side, not the speed of light; e and f are the diagonals of a rhombus.
  std::set<std::string> names_of(const std::string& equation) const {
    std::set<std::string> names = names_in(equation);
    const std::string left(
        trim(split_once(equation, "=").value_or(std::pair{std::string_view(), std::string_view()}).first));
    for (const auto side : split(equation, "="))
      if (const auto tokens = tokenize_math_expression(side))
        for (const MathToken& token : *tokens)
          if (token.kind == MathTokenKind::Ident && (bindings_.contains(token.name) || token.name == left) &&
              !is_math_function(token.name))
            names.insert(token.name);
    return names;
  }

  /// Whether `equation` holds `wanted` and has a value for every other name.
  bool fits(const std::string& equation, const std::string& wanted) const {
    const std::set<std::string> names = names_of(equation);
    return names.contains(wanted) && !bindings_.contains(wanted) &&
           std::ranges::all_of(names, [&](const std::string& name) {
             return name == wanted || bindings_.contains(name) || constant(name);
           });
  }

  static const std::string* constant(const std::string& name) {
    for (const auto& [symbol, value] : chat_formula_table().constants)
      if (symbol == name) return &value;
    return nullptr;
  }

  /// The lengths that no word names: the sides of the shape named, else the one length of the message.
  void bind_unnamed() const {
    const std::string& length = chat_formula_table().single_length;
    bind_unnamed_sides();
    if (!bindings_.contains(length) && (lone_ = lone_length(message_))) {
      bindings_[length] = lone_->value;
      sources_[length] = lone_->typed;
    }
    // "Pizza 30 cm": a round thing is sold and baked by its diameter.
    const std::string folded = folded_for_units(message_);
    if (bindings_.contains(length) && !bindings_.contains("r") && !bindings_.contains("d") &&
        names_any_cue(folded, chat_formula_table().diameter_things)) {
      // In the unit it was typed in, so that the result is too.
      bindings_["d"] = verifier_value(sources_.at(length)).value_or(bindings_.at(length));
      sources_["d"] = sources_.at(length);
      bindings_.erase(length);
      sources_.erase(length);
    }
  }

  /// "Rechteck 7 cm und 3 cm", "Quader 2 m, 3 m, 4 m": lengths that no word names are, in order, the sides of the one
  /// shape named, where there are as many as it has.
  void bind_unnamed_sides() const {
    if (shapes_.size() != 1 || shapes_.front()->sides.empty()) return;
    const Texts& sides = shapes_.front()->sides;
    if (std::ranges::any_of(sides, [&](const std::string& side) { return bindings_.contains(side); })) return;
    const AmountWords words = amount_words_of(message_);
    // "Quader 3x4x5 cm": each number of a product of sides is a length in the unit at its end.
    std::vector<Amount> lengths = amounts_in(words);
    for (const Amount& side : lengths_multiplied(words))
      if (std::ranges::none_of(lengths, [&](const Amount& amount) { return amount.first == side.first; }))
        lengths.push_back(side);
    std::ranges::sort(lengths, {}, &Amount::first);
    std::vector<Amount> unnamed;
    for (const Amount& amount : lengths) {
      if (amount.unit->quantity != "Länge") continue;
      // "4 m Oberfläche" names what is asked of the sides, "4 m hoch" names a side.
      const auto is_size = [&](std::size_t at) {
        const auto symbol = symbol_for(words[at]);
        // "Katheten 6 m und 8 m lang": beside other sizes, a word names a size only of this shape.
        const bool of_shape =
            !shapes_.front()->sides_beside_named ||
            std::ranges::any_of(chat_formula_table().formulas, [&](const ChatFormula& formula) {
              return formula.shape == shapes_.front()->name && symbol && names_in(formula.equation).contains(*symbol);
            });
        return symbol && of_shape &&
               std::ranges::find(chat_formula_table().size_names, *symbol,
                                 &std::pair<std::string, std::string>::first) != chat_formula_table().size_names.end();
      };
      // "parallele Seiten 10 m und 6 m, Abstand 4 m": a size that a word names is bound already, beside the sides.
      // "6 m, Höhe 4 m": beside other sizes, a noun names the amount behind it, an adjective the one before it.
      const bool beside = shapes_.front()->sides_beside_named;
      // "3 x 4 x 12 cm diagonale": a measure behind the sides is what is asked of them.
      const auto behind = amount.end < words.size() ? symbol_for(words[amount.end]) : std::nullopt;
      const bool named_behind = amount.end < words.size() && is_size(amount.end) &&
                                !is_one_of(behind.value_or(""), chat_formula_table().measures) &&
                                (!beside || is_one_of(words[amount.end], chat_formula_table().bare_size_behind));
      // "Quadrat mit Umfang 20 cm", "mit 36 m Umfang": a length that a measure of the shape names is that measure's
      // value.
      const auto is_measure_at = [&](std::size_t at) {
        const auto measure = symbol_for(words[at]);
        return measure && is_one_of(*measure, chat_formula_table().measures) &&
               !is_length_of_measure(*measure, amount.unit) &&
               std::ranges::any_of(chat_formula_table().formulas, [&](const ChatFormula& formula) {
                 return formula.shape == shapes_.front()->name && names_in(formula.equation).contains(*measure);
               });
      };
      const bool is_measure = (amount.first > 0 && is_measure_at(amount.first - 1)) ||
                              (amount.first > 0 && amount.end < words.size() && is_measure_at(amount.end) &&
                               is_one_of(words[amount.first - 1], chat_formula_table().measure_given_with));
      if ((amount.first > 0 && is_size(amount.first - 1)) || named_behind || is_measure) {
        if (!beside) return;
        continue;
      }
      unnamed.push_back(amount);
    }
    if (unnamed.size() != sides.size()) return;
    for (std::size_t index = 0; index < sides.size(); ++index) {
      Texts typed;
      for (std::size_t at = unnamed[index].first; at < unnamed[index].end; ++at) typed.push_back(words[at]);
      if (typed.size() == 1 && !unit_at(words, unnamed[index].first).unit) typed.push_back(unnamed[index].unit->symbol);
      const auto value = verifier_value(join(typed, " "));
      if (!value) return;
      bindings_[sides[index]] = *value;
      sources_[sides[index]] = join(typed, " ");
    }
  }

  /// Whether `formula` may give a measure of this message: a law always; a shape's formula where the message names
  /// that shape, or names none and the sizes alone say which one it is (a radius and a height are no body yet).
  bool may_use(const ChatFormula& formula) const {
    if (formula.named_only && !names_any_cue(folded_for_units(message_), formula.cues)) return false;
    if (formula.shape.empty()) return true;
    if (!shapes_.empty())
      return std::ranges::any_of(shapes_, [&](const ChatShape* shape) { return shape->name == formula.shape; });
    const ChatShape* shape = shape_called(formula.shape);
    return shape && shape->implied;
  }

  /// The formula the message names by a cue, else one with `wanted` on its left, which evaluates it rather than
  /// solving for it, else any that fits.
  const ChatFormula* formula_for(const std::string& wanted) const {
    const std::string folded = folded_for_units(message_);
    const auto gives = [&](const ChatFormula& formula) {
      return trim(split_once(formula.equation, "=")->first) == wanted;
    };
    const ChatFormula* best = nullptr;
    for (const ChatFormula& formula : chat_formula_table().formulas) {
      if (!may_use(formula) || !fits(formula.equation, wanted)) continue;
      if (names_any_cue(folded, formula.cues)) return &formula;
      if (!best || (gives(formula) && !gives(*best))) best = &formula;
    }
    return best;
  }

  FormulaRequest filled(const std::string& equation, const std::string& wanted) const {
    FormulaRequest found{.equation = turned_for(equation, wanted), .target = wanted};
    if (has_imperial_pound_) found.notes.push_back(kMathVerifierTexts.fill("pound_beside_imperial"));
    // In a law of physics every name stands for a quantity with a unit: a value typed without one ("a = 9,81") is in
    // the SI unit of its quantity, and the result must come out as the quantity of its name.
    const auto& symbols = chat_formula_table().unit_symbols;
    const auto quantity_of = [&](const std::string& name) -> const std::string* {
      const auto kind = std::ranges::find(symbols, name, &std::pair<std::string, std::string>::second);
      return kind == symbols.end() ? nullptr : &kind->first;
    };
    const auto catalogued = std::ranges::find_if(chat_formula_table().formulas, [&](const ChatFormula& formula) {
      return replace_all(formula.equation, " ", "") == replace_all(equation, " ", "");
    });
    const bool names_own_quantity = catalogued != chat_formula_table().formulas.end() &&
                                    !catalogued->quantity.empty() &&
                                    trim(split_once(catalogued->equation, "=")->first) == wanted;
    const std::set<std::string> names = names_of(equation);
    const auto is_law = [&](const std::set<std::string>& of) {
      return std::ranges::all_of(of, [&](const std::string& name) { return quantity_of(name) || constant(name); });
    };
    // "Umfang eines Quadrats mit 7,5 m": a named shape makes U and a its sides, not a voltage and an acceleration.
    const bool names_shape = std::ranges::any_of(chat_formula_table().formulas, [&](const ChatFormula& formula) {
      return !formula.shape.empty() && formula.equation == equation;
    });
    const bool is_physics = is_law(names) && !names_shape;
    if (is_physics) found.quantity = names_own_quantity ? catalogued->quantity : *quantity_of(wanted);
    // "M = F * r": a lever arm is a length like a radius, and the torque is still its own quantity.
    else if (names_own_quantity && !names_shape)
      found.quantity = catalogued->quantity;
    for (const std::string& name : names)
      if (bindings_.contains(name)) {
        std::string value = bindings_.at(name);
        if (const ChatUnit* si =
                is_physics && is_constant(value) && !value.contains(' ') ? si_unit_of(*quantity_of(name)) : nullptr)
          value += " " + si->symbol;
        found.bindings[name] = value;
        found.sources.push_back(sources_.at(name));
      } else if (const std::string* value = constant(name)) {
        found.bindings[name] = *value;
      }
    return found;
  }

  /// "Kreis mit 100 cm² Fläche, welcher Radius": a size asked from the result stands alone on the left, so that the
  /// verifier works it out instead of solving a power of it; the formula stays as it is where it cannot be turned.
  static std::string turned_for(const std::string& equation, const std::string& wanted) {
    const auto parsed = parse_formula_equation(equation);
    if (!parsed || (parsed->left.kind == FormulaTree::Kind::Name && parsed->left.text == wanted)) return equation;
    return rearranged_for(*parsed, wanted).value_or(equation);
  }

  /// "Kinetische Energie bei 3 m/s", "wie viel Strom bei 230 V": the values still needed for `wanted`, of the law that
  /// the message names by its cue, else of each law that gives `wanted` from every value the message has.
  std::optional<std::string> law_values_missing(const std::string& wanted) const {
    const ChatFormulaTable& table = chat_formula_table();
    const std::string folded = folded_for_units(message_);
    // "m (masse)" beside the formula, "Masse (m)" as a size of its own.
    const auto missing_of = [&](const ChatFormula& formula, bool beside_formula) {
      Texts missing;
      for (const std::string& name : names_of(formula.equation))
        if (name != wanted && !bindings_.contains(name) && !constant(name)) {
          const std::optional<std::string> word = law_value_name(name);
          missing.push_back(!word            ? name
                            : beside_formula ? fmt::format("{} ({})", name, *word)
                                             : fmt::format("{} ({})", *word, name));
        }
      return missing;
    };
    for (const ChatFormula& formula : table.formulas)
      if (formula.shape.empty() && names_any_cue(folded, formula.cues) && names_of(formula.equation).contains(wanted))
        if (const Texts missing = missing_of(formula, true); !missing.empty())
          return kMathVerifierTexts.fill("values_missing", trim(formula.equation), join(missing, ", "));
    Texts options;
    for (const ChatFormula& formula : table.formulas) {
      const std::set<std::string> names = names_of(formula.equation);
      const bool takes_all = std::ranges::all_of(std::views::keys(bindings_),
                                                 [&](const std::string& name) { return names.contains(name); });
      if (!formula.shape.empty() || formula.named_only || trim(split_once(formula.equation, "=")->first) != wanted ||
          !takes_all)
        continue;
      if (const std::string missing = join(missing_of(formula, false), " und ");
          !missing.empty() && !is_one_of(missing, options))
        options.push_back(missing);
    }
    if (options.empty()) return std::nullopt;
    return kMathVerifierTexts.fill("sizes_missing", join(options, " oder "));
  }

  /// "Zylinder mit Radius 5 cm, wie viel Liter": the sizes that the named shape still needs for `wanted`, in one
  /// sentence; or, where no shape is named and the sizes fit several bodies, the question which one is meant.
  std::optional<std::string> sizes_missing(const std::string& wanted) const {
    const ChatFormulaTable& table = chat_formula_table();
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    Texts needed, bodies;
    for (const ChatFormula& formula : table.formulas) {
      if (formula.shape.empty() || trim(split_once(formula.equation, "=")->first) != wanted) continue;
      Texts missing;
      for (const std::string& name : names_of(formula.equation))
        if (name != wanted && !bindings_.contains(name) && !constant(name)) missing.push_back(size_name(name));
      if (!may_use(formula)) {
        if (missing.empty() && !is_one_of(formula.shape, bodies)) bodies.push_back(formula.shape);
        continue;
      }
      // Sizes are asked for only of a shape that the message names: "welche Spannung" names no circle.
      if (shapes_.empty() || missing.empty() || missing.size() > fewest) continue;
      if (missing.size() < fewest) needed.clear();
      fewest = missing.size();
      const std::string sizes = join(missing, " und ");
      if (!is_one_of(sizes, needed)) needed.push_back(sizes);
    }
    if (!needed.empty()) return kMathVerifierTexts.fill("sizes_missing", join(needed, " oder "));
    if (bodies.size() > 1) {
      for (std::string& body : bodies) body = capitalised(body);
      return kMathVerifierTexts.fill("shape_unknown", given(), join(bodies, ", "));
    }
    return std::nullopt;
  }

  static std::string size_name(const std::string& symbol) {
    for (const auto& [name, word] : chat_formula_table().size_names)
      if (name == symbol) return fmt::format("{} ({})", word, name);
    return symbol;
  }

  std::string given() const {
    Texts values;
    // "50 N / 1 m" is how the verifier reads 50 N/m, not how a person writes it.
    for (const auto& [name, value] : bindings_)
      values.push_back(name + " = " + replace_all(replace_all(value, " / 1 ", "/"), " * 1 ", "·"));
    return join(values, ", ");
  }

  /// "4 stunden am tag, 30 tage", "5 stunden täglich, 365 tage": the time of a day times the days, as one time.
  void take_daily_time() {
    const AmountWords words = amount_words_of(message_);
    const std::vector<Amount> amounts = amounts_in(words);
    const auto is_time = [](const Amount& amount) { return amount.unit->quantity == "Zeit"; };
    const auto daily = std::ranges::find_if(amounts, [&](const Amount& amount) {
      return is_time(amount) && amount.end < words.size() &&
             (is_one_of(words[amount.end], chat_formula_table().daily_words) ||
              (amount.end + 1 < words.size() && is_one_of(words[amount.end], chat_formula_table().per_words) &&
               chat_unit_for_symbol("d") == unit_at(words, amount.end + 1).unit));
    });
    if (daily == amounts.end()) return;
    for (const Amount& span : amounts) {
      if (&span == &*daily || !is_time(span) || span.first <= daily->end + 1) continue;
      const auto days = span.in_si() ? *span.in_si() / unit_scale(*chat_unit_for_symbol("d")) : std::nullopt;
      const auto total = days ? daily->value * *days : std::nullopt;
      const auto value = total ? total->decimal_text() : std::nullopt;
      if (!value) return;
      if (const auto bound = verifier_value(*value + " " + daily->unit->symbol)) {
        bindings_["t"] = *bound;
        sources_["t"] =
            fmt::format("{} {}", daily->value.decimal_text().value_or(""), span.value.decimal_text().value_or(""));
      }
      return;
    }
  }

  std::string_view message_;
  std::vector<const ChatShape*> shapes_;
  /// The one length that no word names, where the message has one.
  mutable std::optional<LoneValue> lone_;
  mutable SymbolTexts bindings_;
  mutable std::map<std::string, std::string> sources_;
  std::optional<std::string> own_;
  bool has_other_equation_ = false;
  bool has_named_value_ = false;
  /// "5 fuß 9 und 180 pfund": a "Pfund" taken for the imperial pound, which the reply says.
  bool has_imperial_pound_ = false;
};

}  // namespace

namespace {

/// The values still needed for `formula` where the message names it by a cue, with nothing given.
std::optional<std::string> values_missing_of(const ChatFormula& formula, const std::vector<std::string>& named,
                                             const std::string& folded) {
  const ChatFormulaTable& table = chat_formula_table();
  // A cue names the formula as a word of its own or inflected ("kinetische"), not inside a longer word
  // ("Raumvolumen" is no "Raum").
  // "der Raum ist groß", "wir grillen im Garten": a room or a garden names a shape only beside the quantity asked
  // of it, "die Fläche von meinem Garten".
  const std::string target(trim(split_once(formula.equation, "=")->first));
  const bool names_target = std::ranges::find(named, target) != named.end();
  const auto names = [&](const std::string& cue) {
    // A shape is asked for by its own name; a thing that has it ("Pizza", "Tonne") only beside the measure asked.
    const ChatShape* shape = shape_called(formula.shape);
    const bool everyday = is_one_of(cue, table.everyday_cues) || (shape && cue != shape->words.front());
    if (everyday && !names_target) return false;
    return std::ranges::any_of(
        split_words(folded, [](char32_t c) { return !is_alphabetic(c); }),
        [&](std::string_view word) { return word.starts_with(cue) && word.size() <= cue.size() + 3; });
  };
  if (std::ranges::none_of(formula.cues, names)) return std::nullopt;
  const auto [left, right] = *split_once(formula.equation, "=");
  Texts wanted;
  for (const std::string& name : names_in(right)) {
    if (std::ranges::find(table.constants, name, &std::pair<std::string, std::string>::first) != table.constants.end())
      continue;
    // "Kreis" asks for a radius, which a lever's arm is too.
    const auto size = std::ranges::find(table.size_names, name, &std::pair<std::string, std::string>::first);
    if (!formula.shape.empty() && size != table.size_names.end()) {
      wanted.push_back(fmt::format("{} ({})", name, size->second));
      continue;
    }
    const std::optional<std::string> word = law_value_name(name);
    wanted.push_back(word ? fmt::format("{} ({})", name, *word) : name);
  }
  return kMathVerifierTexts.fill("values_missing", trim(formula.equation), join(wanted, ", "));
}

}  // namespace

std::optional<std::string> values_asked_for(std::string_view message) {
  // "Bewegungsenergie meines Fahrrads" asks for a result as much as "wie groß ist ...?" does.
  if (std::ranges::any_of(message, is_ascii_digit)) return std::nullopt;
  const ChatFormulaTable& table = chat_formula_table();
  const std::string folded = folded_for_units(message);
  std::vector<std::string> named = named_symbols(message);
  // "wie viel liter passen in einen zylinder" asks for its volume.
  if (names_any_cue(folded, table.volume_asking)) named.push_back("V");
  // "volumen eines zylinders": of the formulas that the message's words name, one for the measure it names, else one
  // for a measure of a shape, else any.
  enum class Pass { Named, Measure, Any };
  for (const Pass pass : {Pass::Named, Pass::Measure, Pass::Any})
    for (const ChatFormula& formula : table.formulas) {
      const std::string target(trim(split_once(formula.equation, "=")->first));
      if (pass == Pass::Named && std::ranges::find(named, target) == named.end()) continue;
      if (pass == Pass::Measure && !is_one_of(target, table.measures)) continue;
      if (auto values = values_missing_of(formula, named, folded)) return values;
    }
  return std::nullopt;
}

/// "10 a" as "10 ampere" where the message reads it so: each clause is read alone, without the volts beside it.
std::string with_amperes_spelled(std::string_view message) {
  const AmountWords words = amount_words_of(message);
  if (std::ranges::find(words, "ampere") == words.end()) return std::string(message);
  static const std::regex kAmpere(R"(([0-9])\s*[aA](?![\w.]))");
  return std::regex_replace(std::string(message), kAmpere, "$1 ampere");
}

/// "eine 26er Springform" is one of 26 cm across.
std::string with_sizes_spelled(std::string message) {
  if (!names_any_cue(folded_for_units(message), chat_formula_table().diameter_things)) return message;
  static const std::regex kSize(R"(\b([0-9]+(?:\.[0-9]+)?)er\b)");
  return std::regex_replace(message, kSize, "$1 cm");
}

/// "4,5 lang und 3,2 m breit": a message of lengths in several units, or in none, stays as it is.
std::string with_lengths_completed(std::string message) {
  std::set<std::string> units;
  for (const Amount& amount : amounts_in(amount_words_of(message)))
    if (amount.unit->quantity == "Länge") units.insert(amount.unit->symbol);
  if (units.size() != 1) return message;
  const std::string& unit = *units.begin();
  const Texts& behind = chat_formula_table().bare_size_behind;
  const Texts& before = chat_formula_table().bare_size_before;
  static const std::regex kNumber(R"((?:^|[\s,;:(])([0-9]+(?:\.[0-9]+)?)(?=[\s,;:?!.)]|$))");
  std::string completed;
  std::size_t copied = 0;
  for (auto match = std::sregex_iterator(message.begin(), message.end(), kNumber); match != std::sregex_iterator();
       ++match) {
    const std::size_t end = static_cast<std::size_t>(match->position(1) + match->length(1));
    const auto after = split_words(std::string_view(message).substr(end));
    const auto ahead = split_words(std::string_view(message).substr(0, static_cast<std::size_t>(match->position(1))));
    const std::string next = after.empty() ? "" : to_lower(trim_any(after.front(), U",;:?!.()"));
    const std::string last = ahead.empty() ? "" : to_lower(trim_any(ahead.back(), U",;:?!.()"));
    // "7,5 breit"; "Breite 7,5" where no unit follows the number.
    const bool names_size =
        is_one_of(next, behind) || (is_one_of(last, before) && (next.empty() || !parse_unit_spec(next)) &&
                                    (after.empty() || !trim_any(after.front(), U",;:?!.()").empty()));
    // "2 hoch 3" is a power.
    const bool is_power = next == "hoch" && after.size() > 1 && is_ascii_digit(after[1].front());
    // "6 und 8 cm", "seiten 5, 6 und 7 cm": lengths listed that share the unit behind the last.
    const auto shares_unit = [&] {
      bool listed = false;
      for (const std::string_view word : after) {
        const std::string_view bare = trim_any(word, U",;:?!.()");
        if (bare == unit) return listed;
        if (bare.empty() || is_one_of(to_lower(bare), {"und", "bzw", "oder"})) {
          listed = true;
          continue;
        }
        if (!parse_real(bare)) return false;
      }
      return false;
    }();
    if (!(names_size || shares_unit) || is_power) continue;
    completed += message.substr(copied, end - copied) + " " + unit;
    copied = end;
  }
  return completed + message.substr(copied);
}

/// "rechtwinkliges Dreieck, die kurzen Seiten 6 und 8 cm, die lange Seite?": the legs and the hypotenuse.
std::string with_right_triangle_sides(std::string message) {
  const ChatFormulaTable& table = chat_formula_table();
  const std::string folded = folded_for_units(message);
  if (std::ranges::none_of(table.right_angle_words, [&](const std::string& word) { return folded.contains(word); }))
    return message;
  static const std::vector<std::pair<std::regex, std::string>> kSides = [&table] {
    std::vector<std::pair<std::regex, std::string>> sides;
    for (const auto& [everyday, name] : table.right_triangle_sides)
      sides.emplace_back(std::regex("\\b" + everyday + "\\b", std::regex::icase), name);
    return sides;
  }();
  for (const auto& [words, name] : kSides) message = std::regex_replace(message, words, name);
  // "katheten 6 und 8": one word for two sizes, each of the two numbers behind it in turn.
  for (const Texts& pair : table.side_pairs) {
    if (pair.size() != 3) continue;
    const std::regex both(
        "\\b" + pair[0] +
            R"(\s+(?:sind\s+|von\s+)?([0-9]+(?:[.,][0-9]+)?)\s+und\s+([0-9]+(?:[.,][0-9]+)?)\b(?![.,]?[0-9]|\s*(?:mm|cm|dm|m|km)\b))",
        std::regex::icase);
    message = std::regex_replace(message, both, pair[1] + " = $1, " + pair[2] + " = $2");
  }
  return message;
}

/// "2400 kg/m3", "470 kg pro m³", "12 m2": units with their power typed as a plain digit or their quotient in words.
std::string with_powers_written(std::string message) {
  static const std::regex kPerCube(R"(\b(kg|g|t)\s+pro\s+(m|cm|dm)\s*(?:³|\^3|3)(?![0-9]))", std::regex::icase);
  static const std::regex kQuotientPower(R"(/\s*(m|cm|dm|mm|s)([23])(?![0-9A-Za-z]))");
  static const std::regex kAmountPower(R"(([0-9]\s*)(m|cm|dm|mm|km)([23])(?![0-9A-Za-z]))");
  message = std::regex_replace(message, kPerCube, "$1/$2^3");
  message = std::regex_replace(message, kQuotientPower, "/$1^$2");
  return std::regex_replace(message, kAmountPower, "$1$2^$3");
}

/// "4 m lang, 12 x 14 cm querschnitt": the two sides of a cross-section are the width and the height of the body.
std::string with_cross_section(std::string message) {
  static const std::regex kBehind(
      R"(([0-9]+(?:[.,][0-9]+)?)\s*(?:x|×|\*|mal)\s*([0-9]+(?:[.,][0-9]+)?)\s*(mm|cm|dm|m)\s+(?:im\s+)?querschnitt\b)",
      std::regex::icase);
  static const std::regex kBefore(
      R"(\bquerschnitt\s+(?:von\s+)?([0-9]+(?:[.,][0-9]+)?)\s*(?:x|×|\*|mal)\s*([0-9]+(?:[.,][0-9]+)?)\s*(mm|cm|dm|m)\b)",
      std::regex::icase);
  message = std::regex_replace(message, kBehind, "$1 $3 breit und $2 $3 hoch");
  return std::regex_replace(message, kBefore, "$1 $3 breit und $2 $3 hoch");
}

bool names_formula_shape(std::string_view message) { return !shapes_named_in(folded_for_units(message)).empty(); }

bool names_named_only_formula(std::string_view message) {
  const std::string folded = folded_for_units(message);
  return std::ranges::any_of(chat_formula_table().formulas, [&](const ChatFormula& formula) {
    return formula.named_only && names_any_cue(folded, formula.cues);
  });
}

namespace {

/// The unit that `typed` names for a value of the symbol `name` (in any case), and the symbol as the formulas write it
/// for that unit's quantity; the symbol stays as typed where no quantity of that name has the unit.
std::optional<std::pair<const ChatUnit*, std::string>> unit_of_symbol(std::string_view name, std::string_view typed) {
  const std::string folded = folded_for_units(typed);
  const auto same_name = [&](const std::string& symbol) { return to_lower(symbol) == to_lower(name); };
  const ChatUnit* spelled = unit_spelled(folded);
  // The formulas' words are folded; the quantities of units are not.
  const auto of_quantity = [](const ChatUnit& unit, std::string_view quantity) {
    return folded_for_units(unit.quantity) == folded_for_units(quantity);
  };
  for (const auto& [quantity, symbol] : chat_formula_table().unit_symbols) {
    if (!same_name(symbol)) continue;
    if (spelled && of_quantity(*spelled, quantity)) return std::pair{spelled, symbol};
    // "i = 0,5a": the symbol of a unit of the quantity, typed in lower case.
    for (const ChatUnit& unit : chat_unit_table().units)
      if (of_quantity(unit, quantity) && to_lower(unit.symbol) == folded) return std::pair{&unit, symbol};
  }
  if (spelled) return std::pair{spelled, std::string(name)};
  return std::nullopt;
}

}  // namespace

RewrittenText with_symbol_values_spelled(std::string_view message) {
  static const std::regex kValue(
      R"((^|[\s,;:(])([A-Za-z]{1,4})\s*=\s*(-?[0-9]+(?:[.,][0-9]+)?)\s*([A-Za-zµΩ°][A-Za-zµΩ°/^²³0-9]*)(?=$|[\s,;:?!)]))");
  // "p=u*i": a formula of the person's own, of names and signs alone.
  static const std::regex kFormula(
      R"((^|[\s,;:(])([A-Za-z]{1,4}\s*=\s*[A-Za-z][A-Za-z0-9*/+^() -]*?)(?=$|[,;:?!]|\s+[a-z]{3,}))");
  static const std::regex kName(R"([A-Za-z]+)");
  struct Replacement {
    TextSpan typed;
    std::string written;
  };
  std::vector<Replacement> replacements;
  std::vector<std::pair<std::string, std::string>> renamed;
  for (auto match = std::cregex_iterator(message.data(), message.data() + message.size(), kValue);
       match != std::cregex_iterator(); ++match) {
    const std::string name = match->str(2), number = match->str(3), typed_unit = match->str(4);
    const auto unit = unit_of_symbol(name, typed_unit);
    if (!unit) continue;
    if (unit->second != name) renamed.emplace_back(name, unit->second);
    const std::string written = fmt::format("{} = {} {}", unit->second, number, unit->first->symbol);
    const auto begin = static_cast<std::size_t>(match->position(2));
    const auto end = static_cast<std::size_t>(match->position(0) + match->length(0));
    if (message.substr(begin, end - begin) != written) replacements.push_back({{begin, end}, written});
  }
  // Its names take the case of the values given to them: "p=u*i mit u=5v" is "p = U*I".
  for (auto match = std::cregex_iterator(message.data(), message.data() + message.size(), kFormula);
       match != std::cregex_iterator(); ++match) {
    const std::string formula = match->str(2);
    std::string written;
    std::size_t copied = 0;
    for (auto name = std::sregex_iterator(formula.begin(), formula.end(), kName); name != std::sregex_iterator();
         ++name) {
      const auto same = std::ranges::find(renamed, name->str(), &std::pair<std::string, std::string>::first);
      if (same == renamed.end()) continue;
      written += formula.substr(copied, static_cast<std::size_t>(name->position()) - copied) + same->second;
      copied = static_cast<std::size_t>(name->position() + name->length());
    }
    written += formula.substr(copied);
    // "p = U*I": the side asked is the one of the formulas' law of those names, in its case.
    const auto [left, right] = *split_once(written, "=");
    for (const ChatFormula& known : chat_formula_table().formulas) {
      const auto [target, inputs] = *split_once(known.equation, "=");
      if (to_lower(trim(target)) == to_lower(trim(left)) && names_in(inputs) == names_in(right)) {
        written = std::string(trim(target)) + " =" + std::string(right);
        break;
      }
    }
    const auto begin = static_cast<std::size_t>(match->position(2));
    if (written != formula) replacements.push_back({{begin, begin + formula.size()}, written});
  }
  std::ranges::sort(replacements, {}, [](const Replacement& replacement) { return replacement.typed.begin; });
  RewrittenText result;
  std::size_t copied = 0;
  for (const Replacement& replacement : replacements) {
    if (replacement.typed.begin < copied) continue;
    result.text.append(message.substr(copied, replacement.typed.begin - copied));
    const std::size_t from = result.text.size();
    result.text += replacement.written;
    result.replaced.push_back({{from, result.text.size()}, replacement.typed});
    copied = replacement.typed.end;
  }
  result.text.append(message.substr(copied));
  return result;
}

/// "rechteck 3 x 4 m, diagonale": two sides multiplied are the length and the width where the diagonal is asked, which
/// is no product of them.
std::string with_sides_of_diagonal(std::string message) {
  // So are they for the walls of a room: "zimmer 4 x 3,5 m, 2,5 m hoch, wandfläche".
  if (!folded_for_units(message).contains("diagonale") && !names_named_only_formula(message)) return message;
  static const std::regex kSides(
      R"((^|[^0-9.])([0-9]+(?:\.[0-9]+)?)\s*(?:(mm|cm|dm|m|km)\s*)?(?:x|×|\*|mal)\s*([0-9]+(?:\.[0-9]+)?)\s*(mm|cm|dm|m|km)?(?![0-9A-Za-z]|\s*(?:x|×|\*|mal)\b))",
      std::regex::icase);
  std::smatch match;
  if (!std::regex_search(message, match, kSides)) return message;
  // "quader 3 x 4 x 12 cm": the last two of three sides are no length and width of a rectangle.
  static const std::regex kFactorBefore(R"((?:x|×|\*|mal)\s*$)", std::regex::icase);
  static const std::regex kFactorBehind(R"(^\s*(?:x|×|\*|mal)\s*[0-9])", std::regex::icase);
  if (std::regex_search(match.prefix().str() + match.str(1), kFactorBefore) ||
      std::regex_search(match.suffix().str(), kFactorBehind))
    return message;
  const std::string first_unit = match.str(3).empty() ? match.str(5) : match.str(3);
  const std::string second_unit = match.str(5).empty() ? first_unit : match.str(5);
  const auto side = [](const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
  };
  return match.prefix().str() + match.str(1) + "länge " + side(match.str(2), first_unit) + " breite " +
         side(match.str(4), second_unit) + match.suffix().str();
}

std::optional<FormulaRequest> formula_request_from_chat_text(std::string_view typed) {
  const std::string message = with_lengths_completed(with_sizes_spelled(with_amperes_spelled(
      with_right_triangle_sides(with_cross_section(with_sides_of_diagonal(with_powers_written(std::string(typed))))))));
  const FormulaReading reading(message);
  return reading.is_request() ? std::optional(reading.request()) : std::nullopt;
}

std::optional<std::string> quantity_without_formula(std::string_view message) {
  if (std::ranges::none_of(message, is_ascii_digit)) return std::nullopt;
  const std::string folded = folded_for_units(message);
  const auto words = split_words(folded, [](char32_t c) { return !is_alphabetic(c); });
  for (const auto& [stem, name] : chat_formula_table().formula_less_quantities) {
    const bool named = stem.contains(' ')
                           ? folded.contains(stem)
                           : std::ranges::any_of(words, [&](std::string_view word) { return word.starts_with(stem); });
    if (named) return name;
  }
  return std::nullopt;
}

}  // namespace oxel
