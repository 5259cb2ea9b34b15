#include "data_benchmark_engine/table_question.h"

#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "reading/calendar_dates.h"
#include "reading/number_words.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct Superlative {
  Texts stems;
  Texts columns;
};
BOOST_DESCRIBE_STRUCT(Superlative, (), (stems, columns))

/// Words of the money a table books.
struct LedgerWords {
  /// "was kostet das im jahr" of amounts a month: twelve times each, where the rows are no months themselves.
  Texts per_year;
  /// The label of a last row that already sums the rows above it: "gesamt;772,99".
  Texts total_rows;
  /// "ausgegeben", "eingenommen": of a column with both signs, the amounts below or above zero.
  Texts spent, earned;
  /// "nur negative", "die positiven beträge": the rows of a sign, whatever the column holds besides.
  Texts below_zero, above_zero;
  /// "stueckpreis", "stundenlohn": the ends of a price's header.
  Texts price_endings;
  /// "euro", "betrag": a column of money beside a quantity that is what the row cost or brought, not a price of one.
  Texts row_totals;
  /// "wer verdient am meisten": of hours and a wage, what a row earns.
  Texts earnings;
  /// "im schnitt pro monat" of dated rows: over the months they fall in.
  Texts per_month;
};
BOOST_DESCRIBE_STRUCT(LedgerWords, (),
                      (per_year, total_rows, spent, earned, below_zero, above_zero, price_endings, row_totals, earnings,
                       per_month))

/// "literpreis", "km pro liter", "kosten pro km", "verbrauch auf 100 km": one column's sum over another's.
struct RateWords {
  /// Words that name the column of money.
  Texts money_words;
  /// The end of a compound that names a price per unit: "literpreis", "kilopreis".
  std::string price_compound;
  /// "verbrauch auf 100 km": the column that is not named is the one used up.
  Texts consumption;
  /// Between the column counted and the one it is counted per.
  Texts separators;
  /// Behind the number of a price that the question gives: "0,34 euro", "32 cent".
  Texts euro_words, cent_words;
  /// Words, and ends of compounds, that name the price of one unit: "preis", "stundenlohn", "kilometerpauschale".
  Texts price_words;
};
BOOST_DESCRIBE_STRUCT(RateWords, (),
                      (money_words, price_compound, consumption, separators, euro_words, cent_words, price_words))

/// "gewichteter notendurchschnitt" over a column of weights.
struct WeightWords {
  Texts weighted;
  /// Headers that are weights wherever a mean is asked ("ECTS"), and those only where a weighting is asked ("Gewicht").
  Texts strong_columns, weak_columns;
};
BOOST_DESCRIBE_STRUCT(WeightWords, (), (weighted, strong_columns, weak_columns))

/// "wie viel hab ich abgenommen": the change of a column from its first row to its last.
struct ChangeWords {
  Texts lost, gained;
  /// "wie hat sich ... verändert": either way, as the rows tell.
  Texts changed;
};
BOOST_DESCRIBE_STRUCT(ChangeWords, (), (lost, gained, changed))

/// "ich verdiene 2100 netto ... wie viel bleibt übrig": an amount in the words, less the column's sum.
/// "wie viel hab ich gespart" of a column of income and one of spending: the first's sum less the second's.
struct BudgetWords {
  Texts income, remaining, saved, income_columns, expense_columns;
  /// "bin ich insgesamt über oder unter dem plan" of a column of what was planned and one of what came: the sum of
  /// the second less that of the first.
  Texts planned_columns, actual_columns, deviation_asked;
};
BOOST_DESCRIBE_STRUCT(BudgetWords, (),
                      (income, remaining, saved, income_columns, expense_columns, planned_columns, actual_columns,
                       deviation_asked))

/// "Zählerstand": readings that grow from row to row, of which what was used is the difference.
struct MeterWords {
  Texts columns, used;
};
BOOST_DESCRIBE_STRUCT(MeterWords, (), (columns, used))

/// Of rows whose columns are computed with each other.
struct ArithmeticWords {
  RateWords rates;
  WeightWords weights;
  /// "wie weit", "wie lange", "getankt", "am schnellsten": a word that asks for a column of a unit of this kind. A word
  /// belongs to an entry when it begins with its stem.
  std::map<std::string, std::string> kind_words;
  /// "am schnellsten", "am langsamsten": among `max` or `min` for a column of times, the other way round for speeds,
  /// which a column's unit names or one of `speed_columns` its name.
  Texts by_speed, speed_columns;
  /// Words that name one thing: "kalorien" names the column "kcal/100g".
  std::vector<Texts> synonyms;
  ChangeWords change_over_rows;
  BudgetWords budget;
  MeterWords meter_readings;
};
BOOST_DESCRIBE_STRUCT(ArithmeticWords, (),
                      (rates, weights, kind_words, by_speed, speed_columns, synonyms, change_over_rows, budget,
                       meter_readings))

/// A column whose every cell says yes or no ("bezahlt": "ja", "nein"), and the words that ask for either side.
struct StatusWords {
  std::string comment;
  Texts yes_cells, no_cells, asks_no, asks_yes;
};
BOOST_DESCRIBE_STRUCT(StatusWords, (), (comment, yes_cells, no_cells, asks_no, asks_yes))

/// "welche regionen haben 2024 weniger als 2023", "wo ist es gesunken": the rows where one column's value stands above
/// or below another's of the same row.
struct ColumnComparisonWords {
  std::string comment;
  /// Comparatives before "als" (and "über", "unter" before a column): the first column's value above or below.
  Texts above, below;
  /// "besser", "schlechter", and a change for the better or worse: of a column of grades, the smaller is better.
  Texts better, worse, improved, worsened;
  /// "gestiegen", "gesunken": the later column above or below the earlier.
  Texts rose, fell;
  /// "als im vorjahr": the earlier of the two columns.
  Texts earlier;
  /// "als im januar": words that may stand between the comparative and the column.
  Texts skipped;
};
BOOST_DESCRIBE_STRUCT(ColumnComparisonWords, (),
                      (comment, above, below, better, worse, improved, worsened, rose, fell, earlier, skipped))

/// "gehalt", "verdient", "kostet": words that ask for one kind of value, and the headers of columns of that kind.
/// Kinds with a unit ("€", "kg") are also the columns whose unit is of its quantity.
struct ValueKind {
  std::string unit;
  Texts stems;
};
BOOST_DESCRIBE_STRUCT(ValueKind, (), (unit, stems))

/// Of questions that keep some rows, group them or compare two of their values.
struct ShapeWords {
  /// "spanne", "wie weit auseinander": the largest value less the smallest.
  Texts spread;
  /// "die top 3", "welche 3 ... am meisten": the words that stand before the count of rows asked.
  Texts top, top_determiners;
  /// "je kategorie", "pro klasse": before a text column whose values group the rows.
  Texts group_by;
  /// "um wie viel prozent mehr": a percent of a named row asks for a change, not for its share.
  Texts change_asked;
  /// "wie lange": of a column of durations, asked of several rows, their sum.
  Texts how_long;
  /// "wie viele tore hat paula": the verbs behind which the one asked of stands, and words there that name no one.
  Texts subject_verbs, not_names;
  /// "pro tag im schnitt": columns of periods, of which a mean is one of the period's totals.
  Texts period_columns;
  /// "die meisten", "am wenigsten": superlatives of an amount, which of a group is its total.
  Texts total_superlatives;
  /// "mein", "unser": between the verb and the one asked of.
  Texts possessives;
  /// "gesamt", "alle": the question asks of every row.
  Texts whole;
  /// "zwischen 50 und 100": before the bounds of a range.
  Texts between;
  StatusWords status;
  /// "Tankbuch:", "Zeiten in Sekunden": a line right above the header names the table, unless it begins with one of
  /// `caption_openers`, which ask or tell.
  Texts caption_openers;
  /// "größtes zuerst", "die meisten oben", "von teuer nach billig": a sort's direction by the end that comes first.
  Texts sort_first, sort_high, sort_low;
  /// "beim kuchenbasar", "im turnier": the occasion a table is of, also at the end of a compound; it filters nothing.
  Texts occasions;
  /// "in der wg", "im zeugnis", "beim verein": the place, group or paper that the story around a table is set in,
  /// behind a preposition of place; it filters nothing.
  Texts settings;
  /// "rangliste": a sort with the best first.
  Texts ranking;
  /// "wie viele punkte" beside "lena 12 / tom 20": what the numbers of a table without a header measure, asked for
  /// as an amount rather than a count of rows.
  Texts measures;
  ColumnComparisonWords columns_compared;
  /// "besser", "schlechteste", "noten": words by which numbers from 1 to 6 without a header are school grades.
  Texts grades_asked;
  /// "pro tankfüllung", "für alle bücher": nouns that name what one row of a table is, never a column; no place or
  /// group, which would group the rows.
  Texts row_nouns;
  /// "12 jahre alt", "die 13-jährigen": words behind a number that make it an age, and the phrases that bound a year.
  Texts age_words;
  Texts after_year, before_year, from_year, to_year;
  /// "zweitgrößter", "drittbeste", "platz 2": the stems of ordinals before a superlative, and the nouns of a place.
  std::map<std::string, int> ranks;
  Texts rank_nouns;
  /// "letzter", "vorletzte": a place counted from the worst.
  std::map<std::string, int> last_places;
  /// "streich den besten", "den schlechtesten rauslassen": verbs that leave out the end named beside them.
  Texts drop_verbs;
  /// "genau 29", "gleich 3": before a value that a row's must equal.
  Texts equal_to;
  std::vector<ValueKind> kinds;
  /// "wie viele verschiedene städte", "welche stadt kommt am häufigsten vor": the values of a text column counted.
  Texts distinct, most_often;
  /// "zeit", "dauer": a column whose cells "1:05" are how long something took, not a time of day; and "(h)", "std"
  /// in its name, which makes two parts hours and minutes.
  Texts duration_columns, hour_columns;
  /// "männer" over "m", "kostenlos" over "0": words of a question and cells that name the same, one group a list.
  std::vector<Texts> same_cells;
  /// "kostenlos", "gratis": a price of nothing, in a cell or asked of a column of money.
  Texts free_of_charge;
};
BOOST_DESCRIBE_STRUCT(ShapeWords, (),
                      (spread, top, top_determiners, group_by, change_asked, how_long, subject_verbs, not_names,
                       period_columns, total_superlatives, possessives, whole, between, status, caption_openers,
                       sort_first, sort_high, sort_low, occasions, settings, ranking, measures, columns_compared,
                       grades_asked, row_nouns, age_words, after_year, before_year, from_year, to_year, ranks,
                       rank_nouns, last_places, drop_verbs, equal_to, kinds, distinct, most_often, duration_columns,
                       hour_columns, same_cells, free_of_charge))

struct TableQuestionWords {
  std::string comment;
  Texts sum, mean, median, max, min, count, how_much, sort, descending;
  Texts more_than, at_least, less_than, at_most, or_more, or_less;
  Texts times, minus, difference, per_row, percent, vat, discount, without_vat;
  ShapeWords shapes;
  /// "erhöhe alle preise um 10 %", "wenn alles 20 % billiger wird": every value of a column changed by a percent.
  Texts raise, lower;
  /// "verdopple die tore", "halbiere alle mengen": every value of a column multiplied.
  std::map<std::string, double> factors;
  /// "in pfund", "nach meilen": before the unit that a column is to be given in.
  Texts into_unit;
  /// "bezahlt", "gekostet": what the question asks is money.
  Texts paid;
  /// "als", "gegenüber": between a row and the one it is compared with.
  Texts compared_with;
  /// "leute über 40": people, whom a bare number bounds by age, and the columns of an age.
  Texts people, age_columns;
  /// "wie viel prozent aller schüler": a share of the whole column, not a change from row to row.
  Texts share_of_all;
  /// "die beste note", "besser als 3": for a column of `lower_is_better` the smallest value is the best.
  Texts better, worse, lower_is_better;
  /// What the question may ask that no answer here computes: it is named, and nothing else is answered.
  Texts unsupported;
  /// A word behind one of `filter_prepositions` (and `articles`) names a row, a column, an operation or `neutral`.
  Texts filter_prepositions, articles, neutral;
  /// "summe ohne miete": the rows named behind these words are left out.
  Texts excluding;
  /// Operations that also count at the end of a compound word.
  Texts compound_tails;
  /// Words that begin like an operation and are none: "bestanden" is no "best", "mindestens" no "min".
  Texts false_friends;
  ArithmeticWords arithmetic;
  double standard_vat = 19;
  std::vector<Superlative> superlatives;
  Texts quantity_columns, price_columns, index_columns;
  LedgerWords ledger;
  std::map<std::string, std::string> units;
};
BOOST_DESCRIBE_STRUCT(TableQuestionWords, (),
                      (comment, sum, mean, median, max, min, count, how_much, sort, descending, more_than, at_least,
                       less_than, at_most, or_more, or_less, times, minus, difference, per_row, percent, vat, discount,
                       without_vat, shapes, raise, lower, factors, into_unit, paid, compared_with, people, age_columns,
                       share_of_all, better, worse, lower_is_better, unsupported, filter_prepositions, articles,
                       neutral, excluding, compound_tails, false_friends, arithmetic, standard_vat, superlatives,
                       quantity_columns, price_columns, index_columns, ledger, units))

const TableQuestionWords& question_words() {
  static const auto words = read_asset<TableQuestionWords>("data_benchmark_engine/table_questions.json");
  return words;
}

/// The unit whose kind of column a folded word of a question asks for: "getankt" litres, "weitesten" kilometres.
std::optional<std::string> unit_kind_named_by(std::string_view word) {
  const auto& kinds = question_words().arithmetic.kind_words;
  std::optional<std::string> found;
  std::size_t longest = 0;
  for (const auto& [stem, unit] : kinds)
    if (word.starts_with(stem) && stem.size() > longest) {
      longest = stem.size();
      found = unit;
    }
  return found;
}

/// Whether a folded word of a question is, as typed, a word of one of the operations or of the words that are none:
/// such a word is read as it stands and never as another one typed with a slip ("wieviel" is no "wieviele").
bool is_question_word_as_typed(std::string_view word) {
  const TableQuestionWords& words = question_words();
  for (const Texts* list : {&words.sum, &words.mean, &words.median, &words.max, &words.min, &words.count,
                            &words.how_much, &words.sort, &words.descending, &words.unsupported, &words.vat,
                            &words.discount, &words.paid, &words.excluding, &words.false_friends})
    if (std::ranges::any_of(*list,
                            [&](const std::string& stem) { return !stem.contains(' ') && word.starts_with(stem); }))
      return true;
  return is_one_of(word, words.neutral);
}

/// Whether the folded `word` begins with one of `stems`, or with one typed with a slip ("durchschnit", "insgesammt")
/// by the matching that every reader of this layer shares, where the word is no question word as it stands. A slip
/// in the first letter is too far.
bool begins_with_question_stem(std::string_view word, const Texts& stems) {
  // A word cut short is a slip only of a long stem: "durchschnit" is "durchschnitt", but "mitte" no "mittel".
  constexpr std::size_t kShortestStemCutShort = 7;
  if (begins_with_any(word, stems)) return true;
  if (word.empty() || is_question_word_as_typed(word)) return false;
  return std::ranges::any_of(stems, [&](const std::string& stem) {
    return !stem.empty() && word.front() == stem.front() &&
           (word.size() >= stem.size() || stem.size() >= kShortestStemCutShort) && begins_with_stem(word, stem);
  });
}

/// Whether a compound ends in `tail`, also typed with a slip: "notendurchschnitt", "notendurchschnit".
bool holds_compound_tail(std::string_view word, std::string_view tail) {
  if (word.contains(tail)) return true;
  for (std::size_t at = 1; at + 2 < word.size(); ++at)
    if (word[at] == tail.front() && begins_with_question_stem(word.substr(at), {std::string(tail)})) return true;
  return false;
}

inline constinit const TextCatalogue kQuestionTexts("data_benchmark_engine/table_question_texts.txt");

// --- The table ---------------------------------------------------------------------------------------------------

/// How a column of durations was typed, and so how its values are shown: "48:12", "1:45:10", "1:45 h".
enum class DurationForm { MinutesSeconds, HoursMinutesSeconds, HoursMinutes };

struct Grid {
  Texts header;
  std::vector<Texts> rows;
  TextSpan block;
  /// The line above the header that names the table, folded; its words and numbers are the table's.
  std::string caption;
  /// The lines around the table, folded.
  std::string question;
  /// ... and as typed.
  std::string typed_question;
  /// The columns have no names of the user's, only their places.
  bool headless = false;
  /// No row holds a number: the rows are counted or listed, not computed with.
  bool only_words = false;
  /// Columns of durations ("48:12", "1:45:10"), whose cells now hold seconds, and how they were typed.
  std::vector<std::pair<std::size_t, DurationForm>> durations;
};

struct Line {
  TextSpan span;
  std::string_view text;
};

/// "- miete: 850", "* strom 62,50", "• handy", "2. gas 40", "3) wasser 30": the mark of an item of a list, which is no
/// cell. A number of the mark ("2.") is before a word, where a date ("01.03. 14") is before a number.
std::string_view without_list_mark(std::string_view text) {
  const std::string_view trimmed = trim(text);
  for (const std::string_view mark : {"- ", "* ", "• ", "– ", "+ "})
    if (trimmed.starts_with(mark)) return trim(trimmed.substr(mark.size()));
  const std::size_t digits = trimmed.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos || digits > 2 || digits + 2 >= trimmed.size()) return text;
  std::size_t letter = digits + 2;
  if ((trimmed[digits] == '.' || trimmed[digits] == ')') && trimmed[digits + 1] == ' ' &&
      is_alphabetic(next_char(trimmed, letter)))
    return trim(trimmed.substr(digits + 2));
  return text;
}

std::vector<Line> lines_of(std::string_view message) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin <= message.size()) {
    std::size_t end = message.find('\n', begin);
    if (end == std::string_view::npos) end = message.size();
    std::string_view text = message.substr(begin, end - begin);
    if (text.ends_with('\r')) text.remove_suffix(1);
    // The line keeps its span, mark and all: the mark's number is part of the table, not a number of the question.
    lines.push_back({{begin, begin + text.size()}, without_list_mark(text)});
    begin = end + 1;
  }
  return lines;
}

bool is_rule_line(std::string_view line) {
  line = trim(line);
  return !line.empty() && line.find_first_not_of("|:-+ \t") == std::string_view::npos && line.contains('-');
}

/// 'januar,"1.200,50"' and '"Kaffee, gemahlen";4,99': a delimiter inside quotes belongs to its cell.
Texts quoted_fields_of(std::string_view text, std::string_view delimiter) {
  Texts fields(1);
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '"') {
      quoted = !quoted;
    } else if (!quoted && text.substr(at).starts_with(delimiter)) {
      fields.emplace_back();
      at += delimiter.size() - 1;
    } else {
      fields.back() += text[at];
    }
  }
  for (std::string& field : fields) field = std::string(trim(field));
  return fields;
}

bool has_letter(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();)
    if (is_alphabetic(next_char(text, offset))) return true;
  return false;
}

bool asks_to_compute(std::string_view folded_question);

Texts fields_of(std::string_view line, std::string_view delimiter) {
  Texts fields;
  // "Stadt   Fläche km2": columns aligned by runs of spaces, a header of two words among them.
  if (delimiter == "  ") {
    std::string_view rest = trim(line);
    while (!rest.empty()) {
      std::size_t end = rest.find("  ");
      const std::size_t tab = rest.find('\t');
      end = std::min(end, tab);
      fields.emplace_back(trim(rest.substr(0, end)));
      rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    }
    return fields;
  }
  if (delimiter == " ") {
    // "Strom (kWh)": a unit in brackets belongs to the word before it, and "310 kwh" is one amount. In a row of
    // amounts, "rote äpfel 3,50", the words together name it.
    const auto& units = question_words().units;
    const std::vector<std::string_view> words = split_words(line, is_whitespace);
    // "wie viele über 20" asks; its words name no row.
    const bool amounts =
        std::ranges::any_of(words, [](std::string_view word) { return table_cell_number(word).has_value(); }) &&
        !asks_to_compute(folded_for_reading(line));
    const auto is_name = [](std::string_view word) { return !table_cell_number(word) && has_letter(word); };
    for (const std::string_view word : words)
      if (amounts && !fields.empty() && is_name(word) && is_name(fields.back()) &&
          !units.contains(folded_for_reading(word)) && !units.contains(folded_for_reading(fields.back())))
        fields.back().append(" ").append(word);
      else if (!fields.empty() && (word.starts_with('(') || (units.contains(folded_for_reading(word)) &&
                                                             table_cell_number(fields.back()).has_value())))
        fields.back().append(" ").append(word);
      else
        fields.emplace_back(word);
    // "montag: 7,5 std": the colon behind a label is no part of it.
    for (std::string& field : fields)
      if (field.size() > 1 && field.ends_with(':') && has_letter(field)) field.pop_back();
    return fields;
  }
  std::string_view text = trim(line);
  if (delimiter == "|") {
    if (text.starts_with('|')) text.remove_prefix(1);
    if (text.ends_with('|')) text.remove_suffix(1);
  }
  // "miete ; 850 ;" ends with its delimiter; '"miete";"850,00"' quotes its cells.
  if (delimiter != " " && text.ends_with(delimiter)) text = trim(text.substr(0, text.size() - delimiter.size()));
  if (text.contains('"')) return quoted_fields_of(text, delimiter);
  for (const std::string_view field : split(text, delimiter)) fields.emplace_back(trim_any(trim(field), U"\"'"));
  return fields;
}

bool is_whole_number(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, [](char c) { return is_ascii_digit(c); });
}

/// "montag,7,5" under "tag,stunden": a decimal comma split a number in two.
bool join_decimal_commas(Texts& fields, std::size_t wanted) {
  for (std::size_t at = fields.size() - 1; fields.size() > wanted && at-- > 0;) {
    if (at + 1 < fields.size() && is_whole_number(fields[at]) && is_whole_number(fields[at + 1]) &&
        !fields[at + 1].starts_with('-')) {
      fields[at] += "," + fields[at + 1];
      fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    }
  }
  return fields.size() == wanted;
}

/// "3 kg" and "18 °C": a number with a unit of the table behind it; the unit, folded.
std::optional<std::string> unit_behind_number(std::string_view cell) {
  cell = trim(cell);
  const std::size_t end = cell.find_last_of("0123456789");
  if (end == std::string_view::npos || end + 1 == cell.size()) return std::nullopt;
  const std::string unit = folded_for_reading(trim(cell.substr(end + 1)));
  const auto& units = question_words().units;
  if (!units.contains(unit) || units.at(unit) == "€" || !table_cell_number(cell.substr(0, end + 1)))
    return std::nullopt;
  return unit;
}

/// "8:00", "16:30": a time of day in a cell, in minutes since midnight.
std::optional<int> clock_cell(std::string_view cell) {
  cell = trim(cell);
  if (cell.ends_with(" uhr") || cell.ends_with(" Uhr")) cell = trim(cell.substr(0, cell.size() - 4));
  const auto parts = split_once(cell, ":");
  if (!parts || parts->first.empty() || parts->first.size() > 2 || parts->second.size() != 2 ||
      !std::ranges::all_of(parts->first, is_ascii_digit) || !std::ranges::all_of(parts->second, is_ascii_digit))
    return std::nullopt;
  const int hour = parse_integer<int>(parts->first).value_or(99),
            minute = parse_integer<int>(parts->second).value_or(99);
  if (hour > 24 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

/// "48:12" (minutes and seconds), "1:45:10" (hours, minutes and seconds), "1:45 h" (hours and minutes): how long, in
/// seconds, with the form it was typed in. Two parts without a unit are read as minutes and seconds unless
/// `hours_first`.
struct Duration {
  int seconds = 0;
  DurationForm form = DurationForm::MinutesSeconds;
  /// It cannot be a time of day: three parts, a unit, or more than 24 before the colon.
  bool unambiguous = false;
};

std::optional<Duration> duration_cell(std::string_view cell, bool hours_first = false) {
  cell = trim(cell);
  Duration duration;
  for (const std::string_view unit : {"std", "h"})
    if (cell.size() > unit.size() && folded_for_reading(cell.substr(cell.size() - unit.size())) == unit) {
      cell = trim(cell.substr(0, cell.size() - unit.size()));
      hours_first = duration.unambiguous = true;
    }
  if (cell.size() > 3 && folded_for_reading(cell.substr(cell.size() - 3)) == "min") {
    if (duration.unambiguous) return std::nullopt;
    cell = trim(cell.substr(0, cell.size() - 3));
    duration.unambiguous = true;
  }
  const auto parts = split(cell, ":");
  if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && duration.unambiguous && !hours_first))
    return std::nullopt;
  std::vector<int> numbers;
  for (std::size_t at = 0; at < parts.size(); ++at) {
    const std::string_view part = parts[at];
    if (part.empty() || !std::ranges::all_of(part, is_ascii_digit) || (at > 0 && part.size() != 2) || part.size() > 3)
      return std::nullopt;
    numbers.push_back(parse_integer<int>(part).value_or(0));
    if (at > 0 && numbers.back() > 59) return std::nullopt;
  }
  if (parts.size() == 3) {
    duration.seconds = numbers[0] * 3600 + numbers[1] * 60 + numbers[2];
    duration.form = DurationForm::HoursMinutesSeconds;
    duration.unambiguous = true;
  } else if (hours_first) {
    duration.seconds = numbers[0] * 3600 + numbers[1] * 60;
    duration.form = DurationForm::HoursMinutes;
  } else {
    duration.seconds = numbers[0] * 60 + numbers[1];
  }
  if (numbers[0] > 24) duration.unambiguous = true;
  return duration;
}

/// `seconds` as a column of `form` shows it: "46:51", "1:52:15", "1:49 h".
std::string duration_text(double seconds, DurationForm form) {
  if (seconds < 0) return "-" + duration_text(-seconds, form);
  const auto whole = static_cast<long long>(std::llround(seconds / (form == DurationForm::HoursMinutes ? 60 : 1))) *
                     (form == DurationForm::HoursMinutes ? 60 : 1);
  const long long hours = whole / 3600, minutes = whole % 3600 / 60, rest = whole % 60;
  if (form == DurationForm::HoursMinutes) return fmt::format("{}:{:02} h", hours, minutes);
  if (form == DurationForm::MinutesSeconds && hours == 0) return fmt::format("{}:{:02}", minutes, rest);
  return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
}

/// "kostenlos" in a column of prices.
bool is_free_cell(std::string_view cell) {
  return is_one_of(folded_for_reading(trim(cell)), question_words().shapes.free_of_charge);
}

bool has_number(const Texts& fields) {
  // "anna;48:12": a row with a time it took.
  if (std::ranges::any_of(fields, [](const std::string& field) {
        const auto duration = duration_cell(field);
        return duration && duration->unambiguous;
      }))
    return true;
  // "mo;8:00;16:30": a row with a time it begins and one it ends.
  if (std::ranges::count_if(fields, [](const std::string& field) { return clock_cell(field).has_value(); }) >= 2)
    return true;
  return std::ranges::any_of(fields, [](const std::string& field) {
    return table_cell_number(field).has_value() || unit_behind_number(field).has_value();
  });
}

/// "01.03.", "1.3.2026" or "2026-03-01" alone in a cell.
bool is_date_cell(std::string_view cell) {
  cell = trim(cell);
  const auto digits = [&](std::size_t at, std::size_t count) {
    return std::ranges::all_of(cell.substr(at, count), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (cell.size() == 10 && cell[4] == '-' && cell[7] == '-' && digits(0, 4) && digits(5, 2) && digits(8, 2))
    return true;
  const std::vector<CalendarDate> dates = calendar_dates_in(cell);
  return dates.size() == 1 && dates.front().span.begin == 0 && dates.front().span.end == cell.size();
}

/// What the first cell of a row without a header says the row is of: a name ("miete") or a date ("01.03.").
bool labels_row(std::string_view cell) { return has_letter(cell) || is_date_cell(cell); }

/// "2023" in "zähler  2023  2024"; "2" in "milch 2" is an amount, and its line a row of a list without a header.
bool is_year(std::string_view field) {
  const auto year = parse_integer<int>(field);
  return field.size() == 4 && year && *year >= 1900 && *year <= 2100;
}

/// Names, or years as in "zähler  2023  2024", with at least one name.
bool is_header(const Texts& fields) {
  // "2100g" and "800 EUR" are amounts with their units, not names.
  const auto names = [](const std::string& field) {
    const std::size_t end = field.find_last_of("0123456789");
    const bool amount = end != std::string::npos && table_cell_number(field.substr(0, end + 1)) &&
                        question_words().units.contains(folded_for_reading(trim(field.substr(end + 1))));
    return has_letter(field) && !amount;
  };
  return std::ranges::any_of(fields, names) &&
         std::ranges::all_of(fields, [&](const std::string& field) { return names(field) || is_year(field); });
}

/// The longest run of lines that split alike, below a header that is not all numbers.
std::optional<Grid> grid_with(const std::vector<Line>& lines, std::string_view delimiter) {
  std::optional<Grid> best;
  for (std::size_t first = 0; first < lines.size(); ++first) {
    const Texts header = fields_of(lines[first].text, delimiter);
    if (header.size() < 2 || !is_header(header)) continue;
    Grid grid{header, {}, lines[first].span, {}};
    for (std::size_t at = first + 1; at < lines.size(); ++at) {
      if (is_rule_line(lines[at].text)) continue;
      Texts fields = fields_of(lines[at].text, delimiter);
      if (delimiter == "," && fields.size() > header.size()) join_decimal_commas(fields, header.size());
      // "carla 9" under "name  punkte": a short cell leaves one blank where the others leave two.
      if (delimiter == "  " && fields.size() != header.size())
        if (Texts single = fields_of(lines[at].text, " "); single.size() == header.size()) fields = std::move(single);
      // "ben;" under "name;punkte": a row whose value is left empty still belongs to the table.
      if (fields.size() + 1 == header.size() && delimiter != " " && delimiter != "  " &&
          trim(lines[at].text).ends_with(delimiter))
        fields.emplace_back();
      const bool left_empty = std::ranges::any_of(fields, [](const std::string& field) { return trim(field).empty(); });
      // "notiz;kostenlos" below "wetter;0,99": a row with a price of nothing.
      const bool free = !grid.rows.empty() &&
                        std::ranges::any_of(fields, [](const std::string& field) { return is_free_cell(field); });
      if (fields.size() != header.size() || (!has_number(fields) && !left_empty && !free)) break;
      grid.rows.push_back(std::move(fields));
      grid.block.end = lines[at].span.end;
    }
    if (grid.rows.size() >= 2 && (!best || grid.rows.size() > best->rows.size())) best = std::move(grid);
  }
  return best;
}

/// "vorname nachname" over names, "termin;datum" over dates: a header and at least two rows of words alike, where no
/// row holds a number to compute with.
std::optional<Grid> text_grid_with(const std::vector<Line>& lines, std::string_view delimiter) {
  for (std::size_t first = 0; first + 2 < lines.size(); ++first) {
    const Texts header = fields_of(lines[first].text, delimiter);
    if (header.size() < 2 || (delimiter == " " && header.size() != 2) || !is_header(header)) continue;
    Grid grid{header, {}, lines[first].span, {}};
    for (std::size_t at = first + 1; at < lines.size(); ++at) {
      Texts fields = fields_of(lines[at].text, delimiter);
      if (fields.size() != header.size() || has_number(fields) ||
          std::ranges::any_of(fields, [](const std::string& field) { return trim(field).empty(); }))
        break;
      grid.rows.push_back(std::move(fields));
      grid.block.end = lines[at].span.end;
    }
    if (grid.rows.size() >= 2) return grid;
  }
  return std::nullopt;
}

/// Rows without a header line ("jan;1200", "miete;700", "03.01. 14"), split by a sign that no sentence uses; their
/// columns are named by their place.
std::optional<Grid> headless_grid_with(const std::vector<Line>& lines, std::string_view delimiter) {
  std::optional<Grid> best;
  for (std::size_t first = 0; first < lines.size(); ++first) {
    const Texts fields = fields_of(lines[first].text, delimiter);
    if (fields.size() < 2 || !labels_row(fields.front()) || !has_number(fields)) continue;
    Grid grid{{}, {}, lines[first].span, {}};
    for (std::size_t index = 0; index < fields.size(); ++index)
      grid.header.push_back(fmt::format("Spalte {}", index + 1));
    grid.headless = true;
    for (std::size_t at = first; at < lines.size(); ++at) {
      Texts row = fields_of(lines[at].text, delimiter);
      if (row.size() != fields.size() || !has_number(row) || !labels_row(row.front())) break;
      grid.rows.push_back(std::move(row));
      grid.block.end = lines[at].span.end;
    }
    if (grid.rows.size() >= 2 && (!best || grid.rows.size() > best->rows.size())) best = std::move(grid);
  }
  return best;
}

std::string unit_of(std::string_view folded_header);

/// "3 kg", "2 kg" in every cell of "menge": the numbers stay in the cells and the unit goes to the header,
/// "menge (kg)", where the column's unit is read from.
/// "2,1 kg" beside "900 g": every cell of a column in the unit of its first, where all are of one kind.
void bring_to_one_unit(std::vector<Texts>& rows, std::size_t index) {
  const auto& units = question_words().units;
  const auto unit_in = [&](const std::string& cell) -> const ChatUnit* {
    const auto spelled = unit_behind_number(cell);
    return spelled ? unit_spelled(folded_for_units(units.at(*spelled))) : nullptr;
  };
  if (rows.empty()) return;
  const ChatUnit* target = unit_in(rows.front()[index]);
  if (!target || target->offset != "0" || !std::ranges::all_of(rows, [&](const Texts& row) {
        const ChatUnit* unit = unit_in(row[index]);
        return unit && unit->quantity == target->quantity && unit->offset == "0";
      }))
    return;
  for (Texts& row : rows) {
    std::string& cell = row[index];
    const double factor = unit_scale(*unit_in(cell)).to_double() / unit_scale(*target).to_double();
    const double number = *table_cell_number(cell.substr(0, cell.find_last_of("0123456789") + 1));
    std::string text = fixed_number(number * factor, 6);
    if (text.contains('.')) {
      text.erase(text.find_last_not_of('0') + 1);
      if (text.ends_with('.')) text.pop_back();
    }
    cell = replace_all(text, ".", ",") + " " + target->symbol;
  }
}

void move_units_to_header(Grid& grid) {
  const auto& units = question_words().units;
  for (std::size_t index = 0; index < grid.header.size(); ++index) {
    bring_to_one_unit(grid.rows, index);
    std::optional<std::string> shared;
    const bool alike = std::ranges::all_of(grid.rows, [&](const Texts& row) {
      const auto unit = unit_behind_number(row[index]);
      if (!shared) shared = unit;
      return unit && *shared == *unit;
    });
    if (!alike || !shared || grid.rows.empty()) continue;
    for (Texts& row : grid.rows)
      row[index] = std::string(trim(std::string_view(row[index]).substr(0, row[index].find_last_of("0123456789") + 1)));
    if (unit_of(folded_for_reading(grid.header[index])).empty()) grid.header[index] += " (" + units.at(*shared) + ")";
  }
}

bool begins_any(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); });
}

/// "0,99" beside "gratis": a column of prices, where the words of a price of nothing are 0.
void read_free_cells(Grid& grid) {
  for (std::size_t index = 0; index < grid.header.size(); ++index) {
    const auto cell_of = [&](const Texts& row) { return std::string_view(row[index]); };
    if (std::ranges::none_of(grid.rows,
                             [&](const Texts& row) { return table_cell_number(cell_of(row)).has_value(); }) ||
        std::ranges::none_of(grid.rows, [&](const Texts& row) { return is_free_cell(cell_of(row)); }) ||
        !std::ranges::all_of(grid.rows, [&](const Texts& row) {
          return table_cell_number(cell_of(row)).has_value() || is_free_cell(cell_of(row));
        }))
      continue;
    for (Texts& row : grid.rows)
      if (is_free_cell(row[index])) row[index] = "0";
  }
}

/// "zeit" with "48:12", "45:30": a column of durations, whose cells become seconds to compute with. A column of times
/// of day ("8:00" under "beginn") stays as it is.
void read_duration_columns(Grid& grid) {
  const TableQuestionWords& words = question_words();
  for (std::size_t index = 0; index < grid.header.size(); ++index) {
    const std::string folded = folded_for_reading(grid.header[index]);
    const auto header_words = split_words(folded, [](char32_t c) { return !is_alphanumeric(c); });
    const bool hours_first = std::ranges::any_of(header_words, [&](std::string_view word) {
      return std::ranges::find(words.shapes.hour_columns, word) != words.shapes.hour_columns.end();
    });
    const bool named = std::ranges::any_of(
        header_words, [&](std::string_view word) { return begins_any(word, words.shapes.duration_columns); });
    std::vector<Duration> cells;
    for (const Texts& row : grid.rows)
      if (const auto duration = duration_cell(row[index], hours_first)) cells.push_back(*duration);
    if (cells.size() != grid.rows.size() || cells.empty() ||
        (!named && std::ranges::none_of(cells, [](const Duration& cell) { return cell.unambiguous; })))
      continue;
    // "48:12" beside "1:45:10": a column shows its values in its longest form.
    DurationForm form = cells.front().form;
    for (const Duration& cell : cells)
      if (cell.form != DurationForm::MinutesSeconds) form = cell.form;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) grid.rows[row][index] = std::to_string(cells[row].seconds);
    grid.durations.emplace_back(index, form);
  }
}

/// "tag;von;bis" with times of day: a column of how long each row lasts, less a column of its break ("pause" in
/// minutes), in hours where that is exact and in minutes otherwise.
void add_spans_of_clock_columns(Grid& grid) {
  std::vector<std::size_t> clocks;
  for (std::size_t index = 0; index < grid.header.size(); ++index)
    if (std::ranges::all_of(grid.rows, [&](const Texts& row) { return clock_cell(row[index]).has_value(); }))
      clocks.push_back(index);
  if (clocks.size() != 2 || grid.rows.empty()) return;
  std::optional<std::size_t> pause;
  for (std::size_t index = 0; index < grid.header.size(); ++index)
    if (folded_for_reading(grid.header[index]).contains("pause") &&
        std::ranges::all_of(grid.rows, [&](const Texts& row) { return table_cell_number(row[index]).has_value(); }))
      pause = index;
  constexpr int kDay = 24 * 60, kMinutesOfAHundredthHour = 3;
  std::vector<int> minutes;
  for (const Texts& row : grid.rows) {
    int span = *clock_cell(row[clocks[1]]) - *clock_cell(row[clocks[0]]);
    if (span < 0) span += kDay;
    if (pause) span -= static_cast<int>(*table_cell_number(row[*pause]));
    minutes.push_back(span);
  }
  const bool in_hours = std::ranges::all_of(minutes, [](int span) { return span % kMinutesOfAHundredthHour == 0; });
  grid.header.push_back(pause ? (in_hours ? "Arbeitszeit ohne Pause (h)" : "Arbeitszeit ohne Pause (min)")
                              : (in_hours ? "Dauer (h)" : "Dauer (min)"));
  for (std::size_t row = 0; row < grid.rows.size(); ++row)
    grid.rows[row].push_back(in_hours ? replace_all(*Fraction::of(minutes[row], 60)->decimal_text(), ".", ",")
                                      : std::to_string(minutes[row]));
}

bool asks_to_compute(std::string_view folded_question) {
  const TableQuestionWords& words = question_words();
  for (const std::string_view word : split_words(folded_question, [](char32_t c) { return !is_alphanumeric(c); })) {
    for (const Texts* list : {&words.sum, &words.mean, &words.median, &words.max, &words.min, &words.sort})
      if (begins_with_question_stem(word, *list) && !begins_any(word, words.false_friends)) return true;
    // "zweitmeisten", "drittgrößte".
    for (const auto& [stem, place] : words.shapes.ranks)
      if (word.starts_with(stem) &&
          (begins_any(word.substr(stem.size()), words.max) || begins_any(word.substr(stem.size()), words.min)))
        return true;
    // "punkteschnitt", "gesamtsumme".
    if (std::ranges::any_of(words.compound_tails,
                            [&](const std::string& tail) { return holds_compound_tail(word, tail); }))
      return true;
  }
  // "was zahle ich im monat", "wie viel ist das"; "nur die über 10" keeps rows by a bound.
  const std::string spaced = " " + join(split_words(folded_question, is_whitespace), " ") + " ";
  if (std::ranges::any_of(words.how_much, [&](const std::string& phrase) { return spaced.contains(" " + phrase); }))
    return true;
  for (const Texts* list : {&words.more_than, &words.less_than, &words.at_least, &words.at_most})
    for (const std::string& phrase : *list)
      for (std::size_t at = spaced.find(" " + phrase + " "); at != std::string::npos;
           at = spaced.find(" " + phrase + " ", at + 1))
        if (const std::size_t next = at + phrase.size() + 2; next < spaced.size() && is_ascii_digit(spaced[next]))
          return true;
  return false;
}

/// A last row that sums the others is no row of its own: summed again it would count everything twice.
void drop_total_row(Grid& grid) {
  if (grid.rows.size() > 2 &&
      is_one_of(folded_for_reading(grid.rows.back().front()), question_words().ledger.total_rows))
    grid.rows.pop_back();
}

/// "Ergebnisse Test (max 45 P.)" or "Tankbuch:" right above the header, with the question below the table: the line
/// names the table and is part of it. A unit it names ("Zeiten in Sekunden") is that of the columns that name none.
void take_caption(Grid& grid, std::string_view message, const std::vector<Line>& lines) {
  const auto header_line =
      std::ranges::find_if(lines, [&](const Line& line) { return line.span.begin == grid.block.begin; });
  if (header_line == lines.begin() || header_line == lines.end()) return;
  const Line& above = *std::prev(header_line);
  const std::string folded = folded_for_reading(trim(above.text));
  if (is_blank(folded) || folded.ends_with('?')) return;
  // Only the line right above, and only where nothing else stands before it.
  if (!is_blank(message.substr(0, above.span.begin))) return;
  const std::string first(folded.substr(0, folded.find_first_of(" ,:")));
  if (is_one_of(first, question_words().shapes.caption_openers)) return;
  // "ich verdiene 2100 im monat": an amount of the question, not a name of the table.
  if (begins_any(first, question_words().arithmetic.budget.income)) return;
  // "bestanden hat wer mindestens 20 punkte hat": a bound that the question refers to.
  const auto& lists = question_words();
  const std::string spaced = " " + folded + " ";
  for (const Texts* bounds : {&lists.more_than, &lists.at_least, &lists.less_than, &lists.at_most})
    for (const std::string& bound : *bounds)
      for (std::size_t at = spaced.find(" " + bound + " "); at != std::string::npos;
           at = spaced.find(" " + bound + " ", at + 1))
        if (const std::size_t digit = at + bound.size() + 2; digit < spaced.size() && is_ascii_digit(spaced[digit]))
          return;
  if (!asks_to_compute(folded_for_reading(message.substr(grid.block.end)))) return;
  // "Budget 500 €", "Monatsgehalt 2100", "Rabatt 10 %", "25 Schüler": amounts that a question computes with.
  const std::vector<std::string_view> named =
      split_words(folded, [](char32_t c) { return !is_alphanumeric(c) && c != U'€' && c != U'%'; });
  for (std::size_t at = 0; at < named.size(); ++at) {
    const std::string_view word = named[at];
    for (const Texts* list : {&lists.discount, &lists.vat, &lists.percent, &lists.people, &lists.raise, &lists.lower})
      if (begins_any(word, *list)) return;
    if (std::ranges::any_of(lists.arithmetic.budget.income,
                            [&](const std::string& stem) { return word.contains(stem); }))
      return;
    if (at > 0 && table_cell_number(named[at - 1]) && is_one_of(word, {"€", "eur", "euro", "chf", "fr"})) return;
    if (word.ends_with('%') || word.ends_with("€")) return;
  }
  grid.caption = folded;
  grid.block.begin = above.span.begin;
  const std::vector<std::string_view> words =
      split_words(folded, [](char32_t c) { return !is_alphanumeric(c) && c != U'€' && c != U'°'; });
  // "Zeiten in Sekunden", and "Stunden pro Tag:" of rows of days.
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    std::size_t named_unit = at + 1;
    if (words[at] != "in") {
      if (!is_one_of(words[at + 1], {"pro", "je"})) continue;
      named_unit = at;
    }
    const auto unit = question_words().units.find(std::string(words[named_unit]));
    if (unit == question_words().units.end()) continue;
    for (std::size_t index = 0; index < grid.header.size(); ++index) {
      const std::string name = folded_for_reading(grid.header[index]);
      const bool numbers = std::ranges::all_of(
          grid.rows, [&](const Texts& row) { return index < row.size() && table_cell_number(row[index]).has_value(); });
      if (!numbers || !unit_of(name).empty() || begins_any(name, question_words().index_columns) ||
          begins_any(name, question_words().shapes.period_columns))
        continue;
      // As the caption spells it, which the column's unit is read from.
      grid.header[index] += " (" + std::string(words[named_unit]) + ")";
    }
    return;
  }
}

/// A table of words alone is one only where its rows are counted ("wie viele einträge") or a month is asked of a
/// column of dates ("welche termine sind im märz"); the reader checks the second.
std::optional<Grid> pasted_text_grid(std::string_view message, const std::vector<Line>& lines) {
  for (const std::string_view delimiter : {"\t", ";", "|", ",", " "}) {
    std::optional<Grid> grid = text_grid_with(lines, delimiter);
    if (!grid) continue;
    std::string around(message.substr(0, grid->block.begin));
    around += " ";
    around += message.substr(grid->block.end);
    // "…\nwie viele einträge": the question's words are matched across the line break that ends the table.
    grid->question = folded_for_reading(join(split_words(around, is_whitespace), " "));
    grid->typed_question = around;
    grid->only_words = true;
    const std::vector<std::string_view> asked =
        split_words(grid->question, [](char32_t c) { return !is_alphanumeric(c); });
    const bool counts = std::ranges::any_of(question_words().count, [&](const std::string& cue) {
      return (" " + grid->question + " ").contains(" " + cue + " ") ||
             std::ranges::any_of(asked, [&](std::string_view word) { return word == cue; });
    });
    const bool names_month =
        std::ranges::any_of(asked, [](std::string_view word) { return month_named(word).has_value(); });
    // "welche stadt kommt am häufigsten vor", "wie viele verschiedene städte", "wer wohnt in berlin".
    const ShapeWords& shapes = question_words().shapes;
    const bool counts_values = std::ranges::any_of(asked, [&](std::string_view word) {
      return begins_any(word, shapes.distinct) || begins_any(word, shapes.most_often);
    });
    const bool asks_which = std::ranges::any_of(asked, [](std::string_view word) {
      return is_one_of(word, {"wer", "wen", "wem", "was"}) || word.starts_with("welch");
    });
    const bool names_cell_of_table = std::ranges::any_of(grid->rows, [&](const Texts& row) {
      return std::ranges::any_of(row, [&](const std::string& cell) {
        const std::string folded = folded_for_reading(cell);
        return std::ranges::any_of(asked, [&](std::string_view word) { return word == folded; });
      });
    });
    if (is_blank(grid->question) || (!counts && !names_month && !counts_values && !(asks_which && names_cell_of_table)))
      return std::nullopt;
    return grid;
  }
  return std::nullopt;
}

std::optional<Grid> pasted_grid(std::string_view message) {
  const std::vector<Line> lines = lines_of(message);
  if (lines.size() < 3) return std::nullopt;
  std::vector<std::optional<Grid>> found;
  for (const std::string_view delimiter : {"\t", ";", "|", " - ", ",", "  ", " "})
    found.push_back(grid_with(lines, delimiter));
  for (const std::string_view delimiter : {"\t", ";", "|", " "}) found.push_back(headless_grid_with(lines, delimiter));
  for (std::size_t which = 0; which < found.size(); ++which) {
    std::optional<Grid>& grid = found[which];
    if (!grid) continue;
    drop_total_row(*grid);
    move_units_to_header(*grid);
    add_spans_of_clock_columns(*grid);
    read_duration_columns(*grid);
    read_free_cells(*grid);
    take_caption(*grid, message, lines);
    std::string around(message.substr(0, grid->block.begin));
    around += " ";
    around += message.substr(grid->block.end);
    grid->question = folded_for_reading(around);
    grid->typed_question = around;
    if (is_blank(grid->question)) return std::nullopt;
    // "milch 2, brot 1, was fehlt noch": a list of words and numbers is a table only where a sum or the like is asked.
    if (which + 1 == found.size() && !asks_to_compute(grid->question)) return std::nullopt;
    return grid;
  }
  return pasted_text_grid(message, lines);
}

// --- Columns -----------------------------------------------------------------------------------------------------

struct Column {
  std::size_t index = 0;
  std::string name;
  std::string folded;
  bool numeric = false;
  int decimals = 0;
  std::string unit;
  /// Cells in seconds, shown in the form they were typed in.
  std::optional<DurationForm> duration;
};

/// A value of `column` as its cells show it: "1.234,50", or a duration "46:51".
std::string column_number(double value, const Column& column) {
  return column.duration ? duration_text(value, *column.duration) : german_table_number(value, column.decimals);
}

int decimals_of(std::string_view cell) {
  const std::size_t comma = cell.find(',');
  if (comma == std::string_view::npos) return 0;
  std::size_t digits = 0;
  for (std::size_t at = comma + 1; at < cell.size() && is_ascii_digit(cell[at]); ++at) ++digits;
  return static_cast<int>(digits);
}

std::string unit_of(std::string_view folded_header) {
  const auto& units = question_words().units;
  // "spitze km/h", "tempo (km/h)": a unit that is itself one per another.
  for (const std::string_view word :
       split_words(folded_header, [](char32_t c) { return c == U' ' || c == U'(' || c == U')'; }))
    if (word.contains('/'))
      if (const auto unit = units.find(std::string(word)); unit != units.end()) return unit->second;
  // "preis_pro_kg" is a price, not an amount in kilograms.
  for (const std::string_view per : {"_pro_", " pro ", "/", " je ", "_je_"})
    if (folded_header.contains(per)) return "";
  for (const std::string_view word :
       split_words(folded_header, [](char32_t c) { return !is_alphanumeric(c) && c != U'€' && c != U'°'; }))
    if (const auto unit = units.find(std::string(word)); unit != units.end()) return unit->second;
  for (const std::string_view part : split(folded_header, "_"))
    if (const auto unit = units.find(std::string(part)); unit != units.end() && part != folded_header)
      return unit->second;
  return "";
}

std::vector<Column> columns_of(const Grid& grid) {
  std::vector<Column> columns;
  for (std::size_t index = 0; index < grid.header.size(); ++index) {
    Column column{index, grid.header[index], folded_for_reading(grid.header[index])};
    // An empty cell leaves a column of numbers one of numbers.
    column.numeric =
        std::ranges::any_of(grid.rows, [&](const Texts& row) { return table_cell_number(row[index]).has_value(); }) &&
        std::ranges::all_of(grid.rows, [&](const Texts& row) {
          return table_cell_number(row[index]).has_value() || trim(row[index]).empty();
        });
    for (const Texts& row : grid.rows) column.decimals = std::max(column.decimals, decimals_of(row[index]));
    column.unit = unit_of(column.folded);
    for (const auto& [at, form] : grid.durations)
      if (at == index) {
        column.duration = form;
        column.unit.clear();
      }
    // "112,00 €" in every cell of "Kosten".
    if (column.unit.empty() && column.numeric && !grid.rows.empty() &&
        std::ranges::all_of(grid.rows, [&](const Texts& row) { return row[index].contains("€"); }))
      column.unit = "€";
    columns.push_back(std::move(column));
  }
  return columns;
}

/// A column of row numbers, years or weeks says which row, not how much.
bool is_index_column(const Column& column, const Grid& grid) {
  if (!column.numeric) return false;
  // "kw" and "kw 12" count weeks, "kwh" does not.
  if (std::ranges::any_of(question_words().index_columns, [&](const std::string& stem) {
        return column.folded.starts_with(stem) &&
               (column.folded.size() == stem.size() || !is_ascii_alpha(column.folded[stem.size()]));
      }))
    return true;
  for (std::size_t row = 0; row < grid.rows.size(); ++row)
    if (table_cell_number(grid.rows[row][column.index]) != static_cast<double>(row + 1)) return false;
  return true;
}

// --- The question ------------------------------------------------------------------------------------------------

/// "märz" names the row "mär", "jan" the row "januar"; a short label such as "A" only as it stands.
bool names_cell(std::string_view folded_cell, std::string_view word) {
  if (folded_cell == word) return true;
  if (std::ranges::any_of(question_words().shapes.same_cells,
                          [&](const Texts& group) { return is_one_of(folded_cell, group) && is_one_of(word, group); }))
    return true;
  // "di" is "dienstag", "do" "donnerstag".
  for (int weekday = 0; weekday < 7; ++weekday)
    if (const std::string name = folded_for_reading(weekday_name(weekday));
        folded_cell.size() >= 2 && name.starts_with(folded_cell) && word.starts_with(name))
      return true;
  if (folded_cell.size() < 3 || table_cell_number(folded_cell)) return false;
  // "jan" is "januar", but "was" is no "wasser", nor "benzinkosten" a "ben"; "februar" is "feb".
  const TableQuestionWords& words = question_words();
  const bool function_word =
      is_one_of(word, words.neutral) || is_one_of(word, words.articles) || is_one_of(word, words.filter_prepositions);
  return (word.size() >= 3 && !function_word && folded_cell.starts_with(word)) ||
         (word.starts_with(folded_cell) && word.size() <= folded_cell.size() + 4);
}

enum class Operation { Sum, Mean, Median, Max, Min, Count, Sort };

struct Filter {
  std::optional<std::size_t> column;
  /// Of a text column, as typed; a row passes with any of them.
  Texts values;
  /// For a comparison: '>', 'g' (at least), '<', 'l' (at most); 't' and 'b' keep the `bound` rows of the highest and
  /// the lowest values.
  char relation = 0;
  double bound = 0;
  /// The named values are the rows left out.
  bool excluded = false;
  /// The values are one side of a column of yes and no.
  bool status = false;
  /// Of a column of dates, the month that a row's date must fall in: "im märz" over "01.03.".
  int month = 0;
  /// The column whose value in the same row is the bound: "2024 weniger als 2023".
  std::optional<std::size_t> against;
};

class Question {
 public:
  explicit Question(std::string_view folded)
      : text_(" " +
              replace_all(replace_all(replace_all(replace_all(folded, "\n", " "), "\t", " "), "(", " "), ")", " ") +
              " ") {
    for (const std::string_view word : split_words(folded, [](char32_t c) {
           return !is_alphanumeric(c) && c != U',' && c != U'.' && c != U'%' && c != U'*' && c != U'_';
         }))
      words_.emplace_back(trim_any(word, U",."));
  }

  const Texts& words() const { return words_; }

  /// The question with the word at `at` replaced by `words`, which may be empty.
  Question with_word(std::size_t at, std::string_view word) const {
    Texts kept = words_;
    kept[at] = std::string(word);
    return Question(join(kept, " "));
  }

  /// The question without `count` of its words from `first` on: what a reader took for itself, such as "ohne den
  /// kleinsten", is asked of no other reader.
  Question without_words(std::size_t first, std::size_t count) const {
    Texts kept;
    for (std::size_t at = 0; at < words_.size(); ++at)
      if (at < first || at >= first + count) kept.push_back(words_[at]);
    return Question(join(kept, " "));
  }

  /// Where a word of the list begins in the question, by stem; a phrase with a space is matched as it stands, and
  /// a compound tail ("notendurchschnitt", "gesamtsumme") inside a word.
  std::optional<std::size_t> position_of(const Texts& list) const {
    std::optional<std::size_t> first;
    for (const std::string& entry : list) {
      const bool phrase =
          entry.contains(' ') || !is_ascii_alpha(entry.front()) || is_one_of(entry, question_words().compound_tails);
      const std::string needle = phrase ? entry : " " + entry;
      for (std::size_t at = text_.find(needle); at != std::string::npos; at = text_.find(needle, at + 1)) {
        if (!phrase && !word_start(at + 1)) continue;
        // "maxi" is no "max", but "maximum" is itself.
        if (!phrase && std::ranges::any_of(question_words().false_friends, [&](const std::string& friend_) {
              return friend_.size() > entry.size() && std::string_view(text_).substr(at + 1).starts_with(friend_);
            }))
          continue;
        if (!first || at < *first) first = at;
        break;
      }
      const bool one_word = !entry.contains(' ') && is_ascii_alpha(entry.front());
      if (one_word && !first)
        if (const std::optional<std::size_t> at = start_of_word_typed_as(entry)) first = at;
      if (is_one_of(entry, question_words().compound_tails) && !first)
        for (const Word& word : words_in(text_))
          if (holds_compound_tail(word.folded, entry)) {
            first = word.span.begin - 1;
            break;
          }
    }
    return first;
  }

  bool has(const Texts& list) const { return position_of(list).has_value(); }

  /// The number right behind the first phrase of the list: "mehr als 3 mm" gives 3.
  std::optional<double> number_after(const Texts& list) const {
    for (const std::string& entry : list) {
      const std::size_t at = text_.find(" " + entry + " ");
      if (at == std::string::npos) continue;
      std::string_view rest = std::string_view(text_).substr(at + entry.size() + 2);
      const std::string_view number = rest.substr(0, rest.find_first_not_of("0123456789,.-"));
      // "über 5k" names a header, not a bound of 5.
      if (number.size() < rest.size() && is_ascii_alpha(rest[number.size()])) continue;
      if (const auto value = table_cell_number(number)) return value;
    }
    return std::nullopt;
  }

  /// The word before the first phrase of the list that the question holds: "leute" of "leute über 40".
  std::string word_before_phrase(const Texts& list) const {
    for (const std::string& entry : list) {
      const std::size_t at = text_.find(" " + entry + " ");
      if (at == std::string::npos) continue;
      const std::string_view before = trim(std::string_view(text_).substr(0, at));
      const std::size_t space = before.find_last_of(' ');
      return std::string(space == std::string_view::npos ? before : before.substr(space + 1));
    }
    return "";
  }

  /// The word behind the number behind the first phrase of the list: "km" of "mehr als 9 km".
  std::string word_after_number(const Texts& list) const {
    for (const std::string& entry : list) {
      const std::size_t at = text_.find(" " + entry + " ");
      if (at == std::string::npos) continue;
      std::string_view rest = std::string_view(text_).substr(at + entry.size() + 2);
      rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of("0123456789,.-")));
      rest = trim(rest);
      return std::string(rest.substr(0, rest.find(' ')));
    }
    return "";
  }

  /// The number right before the first phrase of the list, or before the one word that names what it counts: "3
  /// oder schlechter" and "40 punkte oder mehr" give 3 and 40.
  std::optional<double> number_before(const Texts& list) const {
    const auto last_number = [](std::string_view before) {
      const std::size_t start = before.find_last_not_of("0123456789,.-");
      return table_cell_number(before.substr(start == std::string_view::npos ? 0 : start + 1));
    };
    for (const std::string& entry : list) {
      const std::size_t at = text_.find(" " + entry);
      if (at == std::string::npos) continue;
      const std::string_view before = trim(std::string_view(text_).substr(0, at));
      if (const auto value = last_number(before)) return value;
      const std::size_t space = before.find_last_of(' ');
      if (space == std::string_view::npos) continue;
      const std::string_view word = before.substr(space + 1);
      if (!word.empty() && std::ranges::all_of(word, [](char c) { return is_ascii_alpha(c); }))
        if (const auto value = last_number(trim(before.substr(0, space)))) return value;
    }
    return std::nullopt;
  }

  bool has_word(std::string_view word) const { return is_one_of(word, words_); }

  /// Whether the folded question holds `phrase` as it stands.
  bool contains(std::string_view phrase) const { return text_.contains(phrase); }

  /// Whether the words of the question from `at` on name a cell: by `names_cell` for a cell of one word, and word by
  /// word for one of several ("lauf 4" is not named by "lauf" alone).
  bool names_at(std::string_view folded_cell, std::size_t at) const {
    const std::vector<std::string_view> parts = split_words(folded_cell, is_whitespace);
    if (parts.size() < 2) return names_cell(folded_cell, words_[at]);
    if (at + parts.size() > words_.size()) return false;
    for (std::size_t part = 0; part + 1 < parts.size(); ++part)
      if (words_[at + part] != parts[part]) return false;
    return names_cell(parts.back(), words_[at + parts.size() - 1]) || words_[at + parts.size() - 1] == parts.back();
  }

  /// Where the question names a cell of the table (folded), by `names_at`.
  std::optional<std::size_t> word_naming(std::string_view folded_cell) const {
    for (std::size_t at = 0; at < words_.size(); ++at)
      if (names_at(folded_cell, at)) return at;
    return std::nullopt;
  }

  /// Whether the question names the cell right behind one of `before`, an article between them allowed.
  bool word_before_is(std::string_view folded_cell, const Texts& before) const {
    // "ohne", and phrases such as "bis auf", end right before the cell or its article.
    const auto ends_at = [&](std::size_t end) {
      return std::ranges::any_of(before, [&](const std::string& entry) {
        const std::vector<std::string_view> parts = split_words(entry, is_whitespace);
        if (parts.empty() || parts.size() > end) return false;
        for (std::size_t part = 0; part < parts.size(); ++part)
          if (words_[end - parts.size() + part] != parts[part]) return false;
        return true;
      });
    };
    for (std::size_t at = 1; at < words_.size(); ++at) {
      if (!names_at(folded_cell, at)) continue;
      if (ends_at(at)) return true;
      if (at >= 2 && ends_at(at - 1) && is_one_of(words_[at - 1], {"der", "die", "das", "den", "dem"})) return true;
    }
    return false;
  }

  /// The first word of the question that begins with a stem of the list.
  std::optional<std::string> word_of(const Texts& stems) const {
    for (const std::string& word : words_)
      if (std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); })) return word;
    return std::nullopt;
  }

 private:
  bool word_start(std::size_t at) const { return at == 0 || text_[at - 1] == ' ' || !is_ascii_alpha(text_[at - 1]); }

  /// Where a word begins that is `stem` typed with one slip ("durchschnit", "zusamenrechnen", "insgesammt").
  std::optional<std::size_t> start_of_word_typed_as(std::string_view stem) const {
    for (const Word& word : words_in(text_))
      // As written, the word was found or passed over above ("maxi" is no "max").
      if (!word.folded.starts_with(stem) && begins_with_question_stem(word.folded, {std::string(stem)}))
        return word.span.begin - 1;
    return std::nullopt;
  }

  std::string text_;
  Texts words_;
};

/// "kwh" of "Strom (kWh)".
bool names_unit_of_column(const Column& column, std::string_view word) {
  return !column.unit.empty() && word.size() >= 2 && word == folded_for_reading(column.unit) && column.unit != "€";
}

bool names_column(const Column& column, std::string_view word) {
  // "dauern" names "Dauer (min)": the unit in brackets is no part of the name.
  std::string_view base = column.folded;
  if (const std::size_t bracket = base.find(" ("); bracket != std::string_view::npos && bracket >= 3)
    base = base.substr(0, bracket);
  const std::string name = replace_all(base, "_", " ");
  if (word == name || (name.size() >= 3 && word.size() >= 4 && (word.contains(name) || name.starts_with(word))))
    return true;
  // "städte" names "stadt", "gehälter" "gehalt": a plural that turns the vowel of the header.
  const std::string plain = replace_all(replace_all(replace_all(std::string(word), "ae", "a"), "oe", "o"), "ue", "u");
  if (plain != word && name.size() >= 4 && plain.starts_with(name)) return true;
  // "kalorien" names "kcal/100g".
  const std::vector<std::string_view> parts =
      split_words(column.folded, [](char32_t c) { return !is_alphanumeric(c); });
  return std::ranges::any_of(question_words().arithmetic.synonyms, [&](const Texts& same) {
    return is_one_of(word, same) && std::ranges::any_of(parts, [&](std::string_view part) {
             return std::ranges::any_of(same, [&](const std::string& one) { return part == one; });
           });
  });
}

/// "kcal/100g", "€ je kg", "preis pro stück": the words before the sign of "per", the count and the unit behind it.
struct PerUnit {
  std::string before;
  double count = 1;
  std::string unit;
};

std::optional<PerUnit> per_unit_of(std::string_view folded_header) {
  for (const std::string_view per : {" pro ", "/", " je ", "_pro_", "_je_"}) {
    const std::size_t at = folded_header.find(per);
    if (at == std::string_view::npos) continue;
    PerUnit found{std::string(trim(folded_header.substr(0, at)))};
    std::string_view rest = trim(folded_header.substr(at + per.size()));
    const std::size_t digits = rest.find_first_not_of("0123456789,.");
    if (digits != 0 && digits != std::string_view::npos)
      if (const auto count = table_cell_number(rest.substr(0, digits)); count && *count > 0) {
        found.count = *count;
        rest = trim(rest.substr(digits));
      }
    found.unit = std::string(rest.substr(0, rest.find_first_of(" )")));
    return found;
  }
  return std::nullopt;
}

/// "umsatz 2024" in "gesamtumsatz 2024": every word of a header of several, each within a word of the question.
bool names_every_word(const Column& column, const Question& question) {
  const std::vector<std::string_view> parts =
      split_words(column.folded, [](char32_t c) { return c == ' ' || c == '_'; });
  if (parts.size() < 2) return false;
  return std::ranges::all_of(parts, [&](std::string_view part) {
    return std::ranges::any_of(question.words(), [&](const std::string& word) {
      return word == part || (part.size() >= 3 && word.contains(part));
    });
  });
}

/// A header named in the question: "tore" in "die meisten tore", "alter" in "durchschnittsalter", and a header of
/// several words before one that shares only one of them.
std::optional<std::size_t> named_column(const std::vector<Column>& columns, const Question& question,
                                        bool numeric_only) {
  for (const Column& column : columns)
    if ((!numeric_only || column.numeric) && names_every_word(column, question)) return column.index;
  // "mit mindestens 10 bestellungen" names the column of a bound, not the one asked of, when another is named.
  const Texts& words = question.words();
  const auto behind_number = [&](std::size_t at) { return at > 0 && table_cell_number(words[at - 1]).has_value(); };
  for (const bool bounds_too : {false, true})
    for (const Column& column : columns) {
      if (numeric_only && !column.numeric) continue;
      for (std::size_t at = 0; at < words.size(); ++at)
        if ((bounds_too || !behind_number(at)) && names_column(column, words[at])) return column.index;
    }
  for (const Column& column : columns)
    if (!numeric_only || column.numeric)
      for (const std::string& word : question.words())
        if (names_unit_of_column(column, word)) return column.index;
  return std::nullopt;
}

class TableReader {
 public:
  explicit TableReader(Grid grid) : grid_(std::move(grid)), columns_(columns_of(grid_)), question_(grid_.question) {
    take_unit_of_question();
    read_rank();
  }

  TableQuestionAnswer answer() {
    answer_.reading.use(grid_.block);
    if (const auto asked = question_.word_of(question_words().unsupported)) return refusal("unsupported", *asked);
    if (grid_.only_words) return answer_of_words();
    const std::optional<std::size_t> value = value_column();
    if (!value) return refusal("no_number_column");
    if (const auto asked = superlative_without_column()) return refusal("not_in_table", as_typed(*asked));
    if (const auto asked = kind_without_column()) return refusal("kind_not_in_table", as_typed(*asked));
    value_ = asks_weighted_mean() ? weighed_column(*value) : *value;
    if (const auto asked = set_aside_rows_with_empty_cells()) return refusal("empty_cell_asked", *asked);
    // "gesamtumsatz 2024" names the column by its year.
    for (const std::string_view part : split_words(columns_[value_].name, is_whitespace))
      if (const auto number = table_cell_number(part)) used_numbers_.push_back(*number);
    read_filter(value_);
    // "wie viele sind im vertrieb und wie alt sind die im schnitt": the rows of the question before.
    // "... und wie viele davon sind über 30": those rows, and the bound of this question besides.
    if (carried_ && refers_back()) {
      if (!filter_.column)
        std::tie(filter_, also_) = *carried_;
      else if (!also_.column && !keeps_extremes(filter_) && !carried_->second.column)
        also_ = carried_->first;
    }
    if (const auto missing = unmatched_filter_word()) return refusal("not_in_table", as_typed(*missing));
    if (const auto missing = unknown_subject()) return refusal("not_in_table", as_typed(*missing));
    if (const auto missing = unknown_measure()) return refusal("not_in_table", as_typed(*missing));
    if (const auto missing = unknown_superlative_noun()) return refusal("not_in_table", as_typed(*missing));
    if (const auto missing = unnamed_end_row()) return refusal("not_in_table", *missing);
    Texts sentences;
    // Rows kept by comparing two of their columns are listed or counted; nothing else is computed of them.
    const bool columns_compared = filter_.against.has_value();
    if (const auto change = columns_compared ? std::optional<ColumnChange>() : change_column(value_)) {
      if (!change->answered) return std::move(answer_);
      sentences.push_back(change->sentence);
      // "um 25 % teurer" says how the column changed, not that its largest value is asked.
      const bool explicit_operation =
          std::ranges::any_of(std::initializer_list<const Texts*>{&question_words().sum, &question_words().mean,
                                                                  &question_words().median, &question_words().count,
                                                                  &question_words().sort},
                              [&](const Texts* list) { return question_.has(*list); }) ||
          (!change->by_comparative && (question_.has(question_words().max) || question_.has(question_words().min))) ||
          // "was zahle ich dann" asks for the total; "was kostet dann jedes" for each.
          (question_.has(question_words().how_much) && !question_.has(question_words().per_row));
      if (explicit_operation)
        for (const Operation operation : operations())
          // "15 % billiger" says how the column changed, not that its lowest value is asked.
          if (!change->by_comparative || (operation != Operation::Max && operation != Operation::Min))
            sentences.push_back(say(operation, value_));
      if (!explicit_operation || question_.has(question_words().per_row)) sentences.push_back(say_each_row(value_));
    } else if (const auto special = columns_compared ? std::optional<Texts>() : special_questions(value_)) {
      sentences = *special;
    } else {
      for (const Operation operation : operations()) sentences.push_back(say(operation, value_));
      // "wer ist älter als 30": the rows that pass, where nothing is to be computed of them.
      if (sentences.empty() && filter_.column) sentences.push_back(say_rows_kept(value_));
      if (sentences.empty()) return refusal("no_question");
    }
    if (!set_aside_.empty())
      sentences.push_back(kQuestionTexts.fill_named("empty_cells", {{"rows", join(set_aside_, ", ")}}));
    if (reads_as_grades(filter_.column.value_or(value_))) sentences.push_back(kQuestionTexts.text("read_as_grades"));
    answer_.text_de = without_placed_column_name(join(sentences, "\n"));
    answer_.final_answer = join(values_, "; ");
    answer_.answered = !values_.empty();
    return std::move(answer_);
  }

  std::span<const double> numbers_used() const { return used_numbers_; }

  /// The rows that this question kept by a filter, for a question behind it that refers to them.
  std::optional<std::pair<Filter, Filter>> filters() const {
    if (!filter_.column) return std::nullopt;
    return std::pair{filter_, also_};
  }
  void carry_filters(std::optional<std::pair<Filter, Filter>> filters) { carried_ = std::move(filters); }

  /// "davon", "von denen", "wie alt sind die im schnitt", "was verdienen sie": a pronoun for rows named before.
  bool refers_back() const {
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at < asked.size(); ++at) {
      if (is_one_of(asked[at], {"davon", "denen", "diese", "diesen", "dieser", "ihnen"})) return true;
      if (!is_one_of(asked[at], {"die", "sie"}) || at == 0) continue;
      const std::string& verb = asked[at - 1];
      const bool after_verb = is_one_of(verb, {"sind", "waren", "haben", "hatten", "hat", "ist", "war"}) ||
                              (verb.ends_with("en") && !is_one_of(verb, words.articles));
      const bool ends = at + 1 == asked.size() ||
                        is_one_of(asked[at + 1], {"im", "in", "zusammen", "insgesamt", "denn", "jeweils", "alle"}) ||
                        begins_any(asked[at + 1], words.mean) || begins_any(asked[at + 1], words.sum);
      if (after_verb && ends) return true;
    }
    return false;
  }

  /// "wie viele einträge hat die liste", "welche termine sind im märz": the rows of a table of words, counted, or
  /// those whose date falls in the month asked.
  TableQuestionAnswer answer_of_words() {
    const bool in_month = read_month_filter();
    // "wie viele arbeiten im vertrieb", "wie oft kommt berlin vor": the rows of a value that the question names. No
    // column holds numbers, so none is the one asked of.
    const bool named = !in_month && read_named_filter(columns_.size());
    if (const auto missing = unmatched_filter_word()) return refusal("not_in_table", as_typed(*missing));
    if (auto counted = counts_of_values()) {
      answer_.text_de = join(*counted, "\n");
      answer_.final_answer = join(values_, "; ");
      answer_.answered = !values_.empty();
      return std::move(answer_);
    }
    const bool counts = question_.has(question_words().count);
    if (!in_month && !named && !counts) return refusal("no_number_column");
    std::vector<const Texts*> rows;
    for (const Texts& row : grid_.rows)
      if ((!in_month && !named) || passes(filter_, row)) rows.push_back(&row);
    const std::string filter = in_month || named ? filter_text() : "";
    Texts listed;
    for (const Texts* row : rows) listed.push_back(join(*row, " "));
    values_.push_back(std::to_string(rows.size()));
    if (!counts) values_ = listed;
    answer_.text_de = counts ? kQuestionTexts.fill_named(
                                   "count", {{"count", rows.size()}, {"rows", grid_.rows.size()}, {"filter", filter}})
                      : rows.empty() ? kQuestionTexts.fill_named("no_rows_left", {{"filter", filter}})
                                     : kQuestionTexts.fill_named("rows_kept", {{"count", rows.size()},
                                                                               {"rows", grid_.rows.size()},
                                                                               {"filter", filter},
                                                                               {"list", join(listed, ", ")}});
    answer_.final_answer = join(values_, "; ");
    answer_.answered = true;
    return std::move(answer_);
  }

  /// Rows with an empty cell in a column of numbers take part in no value; they are named in the answer. Gives the
  /// row as typed when the question asks for one of them.
  std::optional<std::string> set_aside_rows_with_empty_cells() {
    const std::vector<std::size_t> numeric = numeric_columns();
    const auto has_gap = [&](const Texts& row) {
      return std::ranges::any_of(numeric, [&](std::size_t index) { return trim(row[index]).empty(); });
    };
    for (const Texts& row : grid_.rows)
      if (has_gap(row)) {
        const std::string label = row[label_column()];
        if (question_.word_naming(folded_for_reading(label))) return label;
        set_aside_.push_back("„" + label + "“");
      }
    std::erase_if(grid_.rows, has_gap);
    return std::nullopt;
  }

  /// "Die Summe ist 63." rather than "Die Summe von „Spalte 2“ ist 63." where the user named no column and only one
  /// holds numbers: a name the user never gave would read as theirs.
  std::string without_placed_column_name(std::string text) const {
    if (!grid_.headless || numeric_columns().size() != 1) return text;
    const std::string quoted = "„" + columns_[numeric_columns().front()].name + "“";
    // "Die Summe von „Spalte 2“ (nur „tom“)" loses the name before a sentence that begins with it is reworded.
    for (const auto& [from, to] : {std::pair{quoted + " sortiert", std::string("Sortiert")},
                                   {" von " + quoted, ""},
                                   {" mit " + quoted, ""},
                                   {" bei " + quoted, ""},
                                   {quoted + " (nur ", "Der Wert (nur "}})
      text = replace_all(text, from, to);
    return text;
  }

  /// The row of the largest or smallest value that the answer named, for a question that follows ("und wie viele
  /// mehr als X").
  std::optional<std::size_t> extreme_row() const { return extreme_row_; }
  void follow_row(std::optional<std::size_t> row) { reference_row_ = row; }

  std::size_t row_count() const { return grid_.rows.size(); }

  struct ColumnChange {
    std::string sentence;
    /// Otherwise `answer_` holds the reason why not.
    bool answered = true;
    /// Said with "teurer" or "billiger", which also name the largest or smallest value.
    bool by_comparative = false;
  };

  /// The question changes every value of the column before it asks of them: by a percent ("erhöhe alle preise um 10
  /// %", "wenn alles 20 % billiger wird") or into another unit ("das gewicht in pfund", "wie viele meilen").
  std::optional<ColumnChange> change_column(std::size_t value) {
    if (auto change = change_by_percent(value)) return change;
    if (auto change = change_by_factor(value)) return change;
    return change_unit(value);
  }

  /// "verdopple", or "mal 12" of no column: the factor that every value is multiplied by.
  std::optional<double> factor_asked() {
    for (const auto& [stem, factor] : question_words().factors)
      if (question_.word_of({stem})) return factor;
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at + 1 < asked.size(); ++at)
      if (is_one_of(asked[at], question_words().times) && asked[at] != "x")
        if (const auto factor = table_cell_number(asked[at + 1]); factor && *factor > 0) {
          used_numbers_.push_back(*factor);
          return factor;
        }
    constexpr double kMonthsAYear = 12;
    const bool rows_are_months = std::ranges::any_of(
        grid_.rows, [](const Texts& row) { return month_named(folded_for_reading(row.front())).has_value(); });
    const bool numbered =
        std::ranges::any_of(asked, [](const std::string& word) { return table_cell_number(word).has_value(); });
    // "quartal;umsatz": rows of periods make a year by their sum, not by twelve of each.
    const bool rows_are_periods = std::ranges::any_of(grid_.header, [](const std::string& name) {
      return begins_any(folded_for_reading(name), question_words().shapes.period_columns);
    });
    if (question_.has(question_words().ledger.per_year) && !rows_are_months && !rows_are_periods && !numbered)
      return kMonthsAYear;
    return std::nullopt;
  }

  std::optional<ColumnChange> change_by_factor(std::size_t value) {
    if (const auto factor = factor_asked()) {
      const Column& column = columns_[value];
      for (Texts& row : grid_.rows)
        if (const auto number = table_cell_number(row[value])) row[value] = exact_cell(*number * *factor);
      return ColumnChange{kQuestionTexts.fill_named(
          "column_multiplied", {{"column", column.name}, {"factor", german_table_number(*factor, 1)}})};
    }
    return std::nullopt;
  }

  std::optional<ColumnChange> change_by_percent(std::size_t value) {
    const TableQuestionWords& words = question_words();
    if (question_.has(words.vat) || question_.has(words.discount)) return std::nullopt;
    const bool up = question_.has(words.raise), down = question_.has(words.lower);
    if (up == down) return std::nullopt;
    const Texts& asked = question_.words();
    std::optional<double> percent;
    for (std::size_t at = 0; at < asked.size() && !percent; ++at) {
      const bool marked =
          asked[at].ends_with('%') || (at + 1 < asked.size() && is_one_of(asked[at + 1], words.percent));
      if (marked && asked[at] != "%") percent = table_cell_number(asked[at]);
    }
    if (!percent || *percent <= 0 || (down && *percent >= 100)) return std::nullopt;
    // "mehr als 50 %" bounds a filter.
    if (filter_.relation != 0 && filter_.bound == *percent) return std::nullopt;
    used_numbers_.push_back(*percent);
    const double factor = 1 + (up ? *percent : -*percent) / 100;
    Column& column = columns_[value];
    for (Texts& row : grid_.rows)
      if (const auto number = table_cell_number(row[value])) row[value] = exact_cell(*number * factor);
    const bool comparative = question_.has(words.max) || question_.has(words.min);
    return ColumnChange{
        .sentence = kQuestionTexts.fill_named(up ? "column_raised" : "column_lowered",
                                              {{"column", column.name}, {"percent", german_table_number(*percent, 1)}}),
        .by_comparative = comparative};
  }

  /// A changed value as a cell that keeps its places for what is computed of it: "2,739".
  static std::string exact_cell(double value) { return replace_all(fixed_number(value, 6), ".", ","); }

  /// The unit of a column as the units of the chat know it: "km" of "Strecke (km)".
  static const ChatUnit* unit_of_column(const Column& column) {
    return column.unit.empty() ? nullptr : unit_spelled(folded_for_units(column.unit));
  }

  /// "in pfund", "nach meilen", "in gramm umrechnen": the unit that the values are asked in.
  const ChatUnit* unit_asked() const {
    const Texts& asked = question_.words();
    for (std::size_t at = 1; at < asked.size(); ++at)
      if (is_one_of(asked[at - 1], question_words().into_unit))
        // "in min pro km" asks for a rate, not the column in minutes.
        if (at + 1 >= asked.size() || !is_one_of(asked[at + 1], question_words().arithmetic.rates.separators))
          if (const ChatUnit* unit = unit_spelled(folded_for_units(asked[at]))) return unit;
    return nullptr;
  }

  std::optional<ColumnChange> change_unit(std::size_t value) {
    const ChatUnit* target = unit_asked();
    Column& column = columns_[value];
    const ChatUnit* source = unit_of_column(column);
    if (!target) {
      // "wie viele meilen sind das": a unit of the column's kind named as what is counted.
      const Texts& asked = question_.words();
      for (std::size_t at = 1; at < asked.size(); ++at)
        if (const ChatUnit* unit = unit_spelled(folded_for_units(asked[at]));
            unit && source && unit->quantity == source->quantity && !is_operation_word(asked[at]) &&
            is_one_of(asked[at - 1], {"viele", "viel", "wieviele", "wieviel"}) && !names_column_besides(at))
          target = unit;
    }
    if (!target || (source && source->symbol == target->symbol)) return std::nullopt;
    if (!source) {
      const ChatUnit* example = si_unit_of(target->quantity);
      answer_.text_de = kQuestionTexts.fill_named(
          "column_without_unit",
          {{"column", column.name}, {"to", target->symbol}, {"example", example ? example->symbol : target->symbol}});
      return ColumnChange{.answered = false};
    }
    if (source->quantity != target->quantity) {
      answer_.text_de = kQuestionTexts.fill_named(
          "units_do_not_convert", {{"column", column.name}, {"from", source->symbol}, {"to", target->symbol}});
      return ColumnChange{.answered = false};
    }
    const double scale = unit_scale(*source).to_double(), offset = unit_offset(*source).to_double();
    const double target_scale = unit_scale(*target).to_double(), target_offset = unit_offset(*target).to_double();
    const auto converted = [&](double number) { return (number * scale + offset - target_offset) / target_scale; };
    for (Texts& row : grid_.rows)
      if (const auto number = table_cell_number(row[value])) row[value] = exact_cell(converted(*number));
    if (filter_.column == value && filter_.relation != 0) filter_.bound = converted(filter_.bound);
    ColumnChange change{kQuestionTexts.fill_named(
        "column_converted", {{"column", column.name}, {"from", source->symbol}, {"to", target->symbol}})};
    column.unit = target->symbol;
    column.decimals = 1;
    return change;
  }

  /// The question names a unit of the column's kind: "gramm" or "kilo" of "Menge (g)".
  /// Whether the question names a unit of the kind of `value`'s, or measures in one: "liter", "getankt".
  bool names_unit_of(std::size_t value) const {
    const ChatUnit* own = unit_of_column(columns_[value]);
    return own && own->quantity != "Geldbetrag" && std::ranges::any_of(question_.words(), [&](const std::string& word) {
             const ChatUnit* unit =
                 word.size() >= 2 && !is_operation_word(word) ? unit_spelled(folded_for_units(word)) : nullptr;
             if (const auto kind = unit ? std::nullopt : unit_kind_named_by(word))
               unit = unit_spelled(folded_for_units(*kind));
             return unit && unit->quantity == own->quantity;
           });
  }

  bool is_operation_word(std::string_view word) const {
    const TableQuestionWords& words = question_words();
    return is_one_of(word, words.min) || is_one_of(word, words.max) || is_one_of(word, words.times);
  }

  /// The changed value of every row.
  std::string say_each_row(std::size_t value) {
    const Column& column = columns_[value];
    Texts listed;
    for (const Texts* row : kept_rows()) {
      const std::string cell = german_table_number(table_cell_number((*row)[value]).value_or(0), column.decimals);
      values_.push_back(cell);
      listed.push_back(
          fmt::format("{} {}{}", (*row)[label_column()], cell, column.unit.empty() ? "" : " " + column.unit));
    }
    return kQuestionTexts.fill_named("each_row", {{"list", join(listed, ", ")}});
  }

  /// "5b", "lauf 4", "5k zeiten": whether the number at `span` of `message` is part of a row's label or a header
  /// that the question names.
  bool is_part_of_a_name(std::string_view message, TextSpan span) const {
    // A letter, a digit or a byte of a letter beyond ASCII.
    const auto in_word = [&](std::size_t at) {
      const auto byte = static_cast<unsigned char>(message[at]);
      return byte >= 0x80 || is_ascii_alpha(message[at]) || is_ascii_digit(message[at]);
    };
    std::size_t begin = span.begin, end = span.end;
    while (begin > 0 && in_word(begin - 1)) --begin;
    while (end < message.size() && in_word(end)) ++end;
    const std::string word = folded_for_reading(message.substr(begin, end - begin));
    // The word before a number alone, as "lauf" of "lauf 4".
    std::size_t before_end = begin;
    while (before_end > 0 && message[before_end - 1] == ' ') --before_end;
    std::size_t before_begin = before_end;
    while (before_begin > 0 && in_word(before_begin - 1)) --before_begin;
    const std::string phrase = folded_for_reading(message.substr(before_begin, before_end - before_begin)) + " " + word;
    const auto names = [&](const std::string& cell) {
      const std::string folded = folded_for_reading(cell);
      if (folded == phrase) return true;
      if (word == std::to_string(static_cast<long>(table_cell_number(word).value_or(-1)))) return false;
      return std::ranges::any_of(split_words(folded, is_whitespace),
                                 [&](std::string_view part) { return part == word; });
    };
    if (std::ranges::any_of(grid_.header, names)) return true;
    return std::ranges::any_of(grid_.rows, [&](const Texts& row) { return std::ranges::any_of(row, names); });
  }

 private:
  TableQuestionAnswer refusal(std::string_view key, std::string_view asked = "") {
    Texts names;
    for (const Column& column : columns_) names.push_back(fmt::format("„{}“", column.name));
    answer_.text_de = kQuestionTexts.fill_named(
        key, {{"rows", grid_.rows.size()}, {"columns", join(names, ", ")}, {"asked", std::string(asked)}});
    return std::move(answer_);
  }

  /// "summe für käse", "was kostet das im märz": a word behind "für", "nur" or "im" that names no row, no column
  /// and nothing else that the question may hold. The answer would leave it aside.
  std::optional<std::string> unmatched_filter_word() const {
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at + 1 < asked.size(); ++at) {
      // "summe pro stadt" of a table without such a column would be the sum of all rows.
      const bool per = is_one_of(asked[at], {"pro", "je"});
      if (!per && !is_one_of(asked[at], words.filter_prepositions)) continue;
      std::size_t next = at + 1;
      while (next < asked.size() &&
             (is_one_of(asked[next], words.filter_prepositions) || is_one_of(asked[next], words.articles) ||
              is_one_of(asked[next], words.shapes.possessives)))
        ++next;
      if (next >= asked.size() || !has_letter(asked[next]) || table_cell_number(asked[next])) continue;
      if (is_known_word(asked[next]) || names_the_table(asked[next])) continue;
      if (per && begins_with_question_stem(asked[next], words.people)) continue;
      // "im schnitt pro tankfüllung" is the mean over the rows; "summe pro fahrt" would be each row, which no sum is.
      if (begins_any(asked[next], words.shapes.row_nouns) && (!per || question_.has(words.mean))) continue;
      if (!is_one_of(asked[at], {"nur", "ohne"}) && ends_in_one_of(asked[next], words.shapes.occasions)) continue;
      if (is_one_of(asked[at], {"in", "im", "bei", "beim"}) && ends_in_one_of(asked[next], words.shapes.settings))
        continue;
      return asked[next];
    }
    return std::nullopt;
  }

  /// "summe der boni", "durchschnitt aller provisionen": the word behind an operation and its article, where it names
  /// no column, row, kind of value or anything else that a question may hold. The answer would be of another column.
  std::optional<std::string> unknown_measure() const {
    if (grid_.headless) return std::nullopt;
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at + 2 < asked.size(); ++at) {
      const std::string& operation = asked[at];
      if (!is_one_of(operation, {"summe", "durchschnitt", "mittelwert", "median", "schnitt", "gesamtsumme"})) continue;
      if (!is_one_of(asked[at + 1], {"der", "des", "aller", "von", "vom", "meiner", "unserer"})) continue;
      std::size_t next = at + 2;
      while (next + 1 < asked.size() && is_one_of(asked[next], words.articles)) ++next;
      const std::string& word = asked[next];
      if (word.size() < 3 || !std::ranges::all_of(word, is_ascii_alpha) || spelled_number(word)) continue;
      const auto among = [&](const Texts& list) { return begins_with_question_stem(word, list); };
      if (is_known_word(word) || kind_of_word(word) || names_the_table(word) || among(words.ledger.spent) ||
          among(words.ledger.earned) || among(words.arithmetic.budget.expense_columns) ||
          among(words.arithmetic.budget.income_columns) || among(words.people) || among(words.shapes.row_nouns) ||
          among(words.shapes.measures) || among(words.shapes.settings) || among(words.shapes.occasions) ||
          is_one_of(word, words.articles) || is_one_of(word, words.shapes.possessives) ||
          is_one_of(word, words.shapes.not_names))
        continue;
      return word;
    }
    return std::nullopt;
  }

  /// "welche stadt hat die höchste bevölkerungsdichte" beside "einwohner" and "fläche": the noun behind a superlative,
  /// where it names nothing of the table and no other word says which of several columns of numbers is asked.
  std::optional<std::string> unknown_superlative_noun() const {
    if (grid_.headless || numeric_columns().size() < 2 || value_column_by_words() || ratio_asked()) return std::nullopt;
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    // "die höchste dichte", "den höchsten bmi": a superlative before a noun stands behind an article; "am meisten
    // gelaufen" is one of a verb.
    for (std::size_t at = 1; at + 1 < asked.size(); ++at) {
      if (!extreme_named(asked[at], value_) ||
          !(is_one_of(asked[at - 1], words.articles) || is_one_of(asked[at - 1], words.shapes.possessives)))
        continue;
      const std::string& word = asked[at + 1];
      if (word.size() < 3 || !std::ranges::all_of(word, is_ascii_alpha) || spelled_number(word)) continue;
      const auto among = [&](const Texts& list) { return begins_with_question_stem(word, list); };
      if (is_known_word(word) || kind_of_word(word) || names_the_table(word) || among(words.people) ||
          among(words.shapes.row_nouns) || among(words.shapes.measures) || among(words.shapes.period_columns) ||
          is_one_of(word, words.shapes.not_names) || is_one_of(word, words.filter_prepositions))
        continue;
      return word;
    }
    return std::nullopt;
  }

  /// "von woche 1 bis woche 7" where the table ends at "woche 5": the end that names no row, as typed.
  std::optional<std::string> unnamed_end_row() const {
    const Texts& asked = question_.words();
    const auto bis = std::ranges::find(asked, "bis");
    if (bis == asked.end() || bis + 1 == asked.end() || std::ranges::find(asked.begin(), bis, "von") == bis)
      return std::nullopt;
    const std::vector<std::size_t> named = named_rows();
    if (named.size() != 1) return std::nullopt;
    const std::string label = folded_for_reading(grid_.rows[named[0]][0]);
    const std::size_t at = static_cast<std::size_t>(bis - asked.begin()) + 1;
    // The end is named like the start: "woche 7" beside "woche 1", "2030" beside "2010".
    if (question_.names_at(label, at)) return std::nullopt;
    const std::size_t length = split_words(label, is_whitespace).size();
    if (at + length > asked.size()) return std::nullopt;
    Texts end(asked.begin() + static_cast<std::ptrdiff_t>(at),
              asked.begin() + static_cast<std::ptrdiff_t>(at + length));
    const bool alike = length > 1 ? end.front() == split_words(label, is_whitespace).front()
                                  : table_cell_number(end.front()).has_value() == table_cell_number(label).has_value();
    if (!alike) return std::nullopt;
    Texts typed;
    for (const std::string& word : end) typed.push_back(as_typed(word));
    return join(typed, " ");
  }

  /// "sommerfest", "stadtlaufs", "vereins": a word that ends in one of `ends`, with at most an ending behind it.
  static bool ends_in_one_of(std::string_view word, const Texts& ends) {
    constexpr std::size_t kLongestEnding = 2;
    return std::ranges::any_of(ends, [&](const std::string& end) {
      const std::size_t at = word.rfind(end);
      return at != std::string_view::npos && word.size() - at - end.size() <= kLongestEnding;
    });
  }

  /// "fürs tanken" under the caption "Tankbuch:": the word names what the whole table is of.
  bool names_the_table(std::string_view word) const {
    const auto is_cut = [](char32_t c) { return !is_alphanumeric(c); };
    for (const std::string_view named : split_words(grid_.caption, is_cut)) {
      const std::size_t shorter = std::min(word.size(), named.size());
      std::size_t common = 0;
      while (common < shorter && word[common] == named[common]) ++common;
      if (common >= 4 && common + 2 >= shorter) return true;
    }
    return false;
  }

  /// "wie viele tore hat paula geschossen": the one of whom the question asks, behind its verb, where the table has no
  /// such row. The answer would be the whole column's.
  std::optional<std::string> unknown_subject() const {
    const ShapeWords& words = question_words().shapes;
    const Texts& asked = question_.words();
    // "was hat tom bezahlt" asks as much as "wie viel".
    if (!question_.has({"wie viel", "wieviel"}) && !(question_.has({"was"}) && question_.has(question_words().paid)))
      return std::nullopt;
    for (std::size_t at = 0; at + 1 < asked.size(); ++at) {
      if (!is_one_of(asked[at], words.subject_verbs)) continue;
      std::size_t next = at + 1;
      while (next + 1 < asked.size() &&
             (is_one_of(asked[next], question_words().articles) || is_one_of(asked[next], words.possessives)))
        ++next;
      const std::string& word = asked[next];
      // "haben die bücher", "haben alle kinder": of a verb in the plural, the subject behind an article is what the
      // rows are, not one of them.
      if (asked[at].ends_with("en") && next > at + 1 && is_one_of(asked[next - 1], {"die", "alle", "meine", "unsere"}))
        return std::nullopt;
      // "hat gekostet", "hat geschossen": a participle, and no one named.
      if (word.size() < 3 || !std::ranges::all_of(word, is_ascii_alpha) || is_one_of(word, words.not_names) ||
          (word.starts_with("ge") && word.size() >= 6) || spelled_number(word))
        return std::nullopt;
      return is_known_word(word) ? std::nullopt : std::optional(word);
    }
    return std::nullopt;
  }

  /// "käse" for "kaese": the word of the question as the user typed it.
  std::string as_typed(std::string_view folded) const {
    for (const std::string_view word :
         split_words(grid_.typed_question, [](char32_t c) { return !is_alphanumeric(c) && c != U'-'; }))
      if (folded_for_reading(word) == folded) return std::string(word);
    return std::string(folded);
  }

  bool is_known_word(const std::string& word) const {
    const TableQuestionWords& words = question_words();
    for (const Filter* filter : {&filter_, &also_})
      if (filter->month != 0 && std::ranges::find(filter->values, word) != filter->values.end()) return true;
    for (const Texts* list : {&words.sum,
                              &words.mean,
                              &words.median,
                              &words.max,
                              &words.min,
                              &words.count,
                              &words.how_much,
                              &words.sort,
                              &words.descending,
                              &words.vat,
                              &words.discount,
                              &words.percent,
                              &words.difference,
                              &words.per_row,
                              &words.better,
                              &words.worse,
                              &words.more_than,
                              &words.less_than,
                              &words.at_least,
                              &words.at_most,
                              &words.shapes.top,
                              &words.ledger.below_zero,
                              &words.ledger.above_zero})
      if (begins_with_question_stem(word, *list)) return true;
    // "bei einem preis von 0,29 €/kwh": the price that the values are paid at.
    if (word.starts_with(words.arithmetic.rates.price_compound)) return true;
    // "mit" and "was" are words of their own, not the beginnings of "mitte" and "wasser".
    if (std::ranges::any_of(words.neutral, [&](const std::string& stem) {
          return word == stem || (stem.size() >= 4 && word.starts_with(stem));
        }))
      return true;
    if (std::ranges::any_of(columns_, [&](const Column& column) { return names_column(column, word); })) return true;
    // "in pfund": the unit that a column is asked in.
    if (word.size() >= 2 && unit_spelled(folded_for_units(word))) return true;
    return std::ranges::any_of(grid_.rows, [&](const Texts& row) {
      return std::ranges::any_of(row, [&](const std::string& cell) {
        const std::string folded = folded_for_reading(cell);
        // "januar" names the row "jan".
        return folded == word || (word.size() >= 4 && folded.starts_with(word)) ||
               (folded.size() >= 4 && word.starts_with(folded)) ||
               (month_named(folded) && month_named(folded) == month_named(word));
      });
    });
  }

  bool counts_a_column() const {
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at + 1 < asked.size(); ++at)
      // "wie viele meilen sind das" of a column in km asks for an amount as well.
      if (is_one_of(asked[at], {"viele", "wieviele"}) &&
          (names_column(columns_[value_], asked[at + 1]) ||
           (column_of_unit(asked[at + 1], numeric_columns()) && !names_column_besides(at + 1)) ||
           (grid_.headless && is_one_of(asked[at + 1], question_words().shapes.measures))))
        return true;
    return false;
  }

  /// "wie viele tage mehr als 7 stunden": the column named by another word than the one after "wie viele" is bounded,
  /// and the days are counted.
  bool names_column_besides(std::size_t at) const {
    const Texts& asked = question_.words();
    const Column& column = columns_[value_];
    for (std::size_t other = 0; other < asked.size(); ++other)
      if (other != at && (names_column(column, asked[other]) ||
                          (!column.unit.empty() && question_words().units.contains(asked[other]) &&
                           question_words().units.at(asked[other]) == column.unit)))
        return true;
    return false;
  }

  /// "wie viele stunden" beside "mo 7,5 / di 8": the one column of numbers of a table without a header is in the unit
  /// that the question names, when its cells name none.
  void take_unit_of_question() {
    if (!grid_.headless) return;
    std::vector<std::size_t> numeric;
    for (const Column& column : columns_)
      if (column.numeric) numeric.push_back(column.index);
    if (numeric.size() != 1 || !columns_[numeric.front()].unit.empty()) return;
    const Texts& asked = question_.words();
    const auto& units = question_words().units;
    for (std::size_t at = 0; at + 1 < asked.size(); ++at)
      if (is_one_of(asked[at], {"viele", "wieviele", "viel", "wieviel"}))
        if (const auto unit = units.find(asked[at + 1]); unit != units.end() && unit->second != "€") {
          columns_[numeric.front()].unit = unit->second;
          return;
        }
  }

  bool is_speed_column(std::size_t column) const {
    const ChatUnit* unit = unit_of_column(columns_[column]);
    return (unit && unit->quantity == "Geschwindigkeit") ||
           begins_any(columns_[column].folded, question_words().arithmetic.speed_columns);
  }

  bool lower_is_better(std::size_t column) const {
    return begins_any(columns_[column].folded, question_words().lower_is_better) || reads_as_grades(column);
  }

  /// "wer hat schlechter als 3,0" over "anna 1,7 / paul 3,3": numbers without a header, all from 1 to 6, asked of as
  /// better or worse, are school grades, of which 1 is the best. The answer says that it read them so.
  bool reads_as_grades(std::size_t column) const {
    if (!grid_.headless || !question_.has(question_words().shapes.grades_asked)) return false;
    const std::vector<double> values = values_in(column, all_rows());
    constexpr double kBestGrade = 1, kWorstGrade = 6;
    return !values.empty() &&
           std::ranges::all_of(values, [](double value) { return value >= kBestGrade && value <= kWorstGrade; });
  }

  std::vector<const Texts*> all_rows() const {
    std::vector<const Texts*> rows;
    for (const Texts& row : grid_.rows) rows.push_back(&row);
    return rows;
  }

  std::vector<std::size_t> numeric_columns() const {
    std::vector<std::size_t> found;
    for (const Column& column : columns_)
      if (column.numeric && !is_index_column(column, grid_)) found.push_back(column.index);
    if (found.empty())
      for (const Column& column : columns_)
        if (column.numeric) found.push_back(column.index);
    return found;
  }

  std::optional<std::size_t> value_column() const {
    const std::vector<std::size_t> numeric = numeric_columns();
    if (numeric.empty()) return std::nullopt;
    if (const auto named = value_column_by_words()) return named;
    return numeric.back();
  }

  /// The kind of value that a folded word asks for or a header names, by the stems of `kinds`; nothing for a word of
  /// no kind.
  static std::optional<std::size_t> kind_of_word(std::string_view word) {
    const std::vector<ValueKind>& kinds = question_words().shapes.kinds;
    // "durchschnittsgehalt", "gesamtgewicht": the kind behind an operation that opens the compound.
    for (const std::string_view opening : {"durchschnitts", "durchschnitt", "gesamt", "mittel"})
      if (word.starts_with(opening) && word.size() > opening.size() + 2) {
        word.remove_prefix(opening.size());
        break;
      }
    // A short stem opens only its own forms: "kostet", "noten", but not "kostenlos", "notebook" or "kilometer".
    constexpr std::size_t kShortStem = 6, kLongestEnding = 3;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
      if (std::ranges::any_of(kinds[kind].stems, [&](const std::string& stem) {
            return word.starts_with(stem) && (stem.size() >= kShortStem || word.size() <= stem.size() + kLongestEnding);
          }))
        return kind;
    return std::nullopt;
  }

  /// The kind of a column's values: by its unit, a header of a kind's, or a money column; nothing where neither tells.
  std::optional<std::size_t> kind_of_column(std::size_t index) const {
    const std::vector<ValueKind>& kinds = question_words().shapes.kinds;
    const Column& column = columns_[index];
    // A unit of no kind of the list ("mm" of rain) is a kind of its own, past those of the list.
    if (const ChatUnit* own = unit_of_column(column)) {
      for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        if (const ChatUnit* unit =
                kinds[kind].unit.empty() ? nullptr : unit_spelled(folded_for_units(kinds[kind].unit));
            unit && unit->quantity == own->quantity)
          return kind;
      return kinds.size();
    }
    // "stundenlohn" is a wage: a compound is of the kind of its end.
    for (const std::string_view word : split_words(column.folded, [](char32_t c) { return !is_alphanumeric(c); })) {
      for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        if (std::ranges::any_of(kinds[kind].stems, [&](const std::string& stem) {
              return word.size() > stem.size() && word.ends_with(stem);
            }))
          return kind;
      if (const auto kind = kind_of_word(word)) return kind;
    }
    if (money_column() == index)
      for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        if (kinds[kind].unit == "€") return kind;
    return std::nullopt;
  }

  /// "durchschnittsgehalt" beside "name;alter", "wie schwer ist alles" beside prices: a word that asks for a kind of
  /// value that no column of numbers holds, where every such column is of another kind. The answer would be of the
  /// wrong column. A number of the question may give money itself ("stundenlohn 14,50 €").
  std::optional<std::string> kind_without_column() const {
    if (grid_.headless) return std::nullopt;
    const std::vector<std::size_t> numeric = numeric_columns();
    std::set<std::size_t> held;
    for (const std::size_t index : numeric) {
      const auto kind = kind_of_column(index);
      if (!kind) return std::nullopt;
      held.insert(*kind);
    }
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at < asked.size(); ++at) {
      const auto kind = kind_of_word(asked[at]);
      if (!kind || held.contains(*kind) || begins_any(asked[at], question_words().false_friends)) continue;
      // "kilowattstunde" is a unit of energy, though it begins like "kilo".
      const std::string& kind_unit = question_words().shapes.kinds[*kind].unit;
      if (const ChatUnit* unit = unit_spelled(folded_for_units(asked[at])); unit && !kind_unit.empty())
        if (const ChatUnit* of_kind = unit_spelled(folded_for_units(kind_unit));
            of_kind && of_kind->quantity != unit->quantity)
          continue;
      if (std::ranges::any_of(columns_, [&](const Column& column) { return names_column(column, asked[at]); }))
        continue;
      // "älter als 40" bounds an age; "stundenlohn 14,50 €" and "0,34 euro die kilowattstunde" give money themselves.
      const bool gives_money =
          question_words().shapes.kinds[*kind].unit == "€" &&
          std::ranges::any_of(asked, [](const std::string& word) { return table_cell_number(word).has_value(); });
      if (!gives_money) return asked[at];
    }
    return std::nullopt;
  }

  /// "welches hält am längsten" over "akku mah" and "preis": a superlative of a kind that no column of several is of.
  std::optional<std::string> superlative_without_column() const {
    const std::vector<std::size_t> numeric = numeric_columns();
    // "welche wohnung ist pro quadratmeter am teuersten" asks of a rate of two columns.
    if (numeric.size() < 2 || value_column_by_words() || ratio_asked()) return std::nullopt;
    for (const Superlative& superlative : question_words().superlatives)
      for (const std::string& word : question_.words())
        if (begins_any(word, superlative.stems)) return word;
    return std::nullopt;
  }

  /// The column that the question names, by its name, its unit, what it measures or a superlative of its kind.
  std::optional<std::size_t> value_column_by_words() const {
    const std::vector<std::size_t> numeric = numeric_columns();
    if (numeric.empty()) return std::nullopt;
    // "wie viel hab ich bezahlt": of a table with a column of euros, that one.
    if (question_.has(question_words().paid))
      for (const std::size_t index : numeric)
        if (columns_[index].unit == "€" || begins_any(columns_[index].folded, question_words().price_columns))
          return index;
    if (const auto named = named_column(columns_, question_, true);
        named && std::ranges::find(numeric, *named) != numeric.end())
      return named;
    // "wie viele kilometer" of "Strecke (km)", "wie viele meilen" too: a unit of the column's kind.
    for (const std::string& word : question_.words())
      if (const auto column = column_of_unit(word, numeric)) return column;
    for (const std::string& word : question_.words())
      if (const auto kind = unit_kind_named_by(word))
        if (const auto column = column_of_unit(*kind, numeric)) return column;
    for (const Superlative& superlative : question_words().superlatives) {
      if (!std::ranges::any_of(question_.words(),
                               [&](const std::string& w) { return begins_any(w, superlative.stems); }))
        continue;
      for (const std::size_t index : numeric)
        if (begins_any(columns_[index].folded, superlative.columns)) return index;
    }
    return std::nullopt;
  }

  /// The one column of `among` whose unit is of the kind of `word`, when `word` names a unit.
  std::optional<std::size_t> column_of_unit(std::string_view word, const std::vector<std::size_t>& among) const {
    if (word.size() < 2 || is_operation_word(word)) return std::nullopt;
    const ChatUnit* unit = unit_spelled(folded_for_units(word));
    if (!unit) return std::nullopt;
    std::optional<std::size_t> found;
    for (const std::size_t index : among)
      if (const ChatUnit* own = unit_of_column(columns_[index]); own && own->quantity == unit->quantity) {
        if (found) return std::nullopt;
        found = index;
      }
    return found;
  }

  std::size_t label_column() const {
    for (const Column& column : columns_)
      if (!column.numeric) return column.index;
    return 0;
  }

  /// "zwischen 50 und 100", "von 50 bis 100": the rows of the values from the one bound to the other, where no row is
  /// named by them.
  bool read_range_filter(std::size_t value) {
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at + 3 < asked.size(); ++at) {
      if (!is_one_of(asked[at], question_words().shapes.between)) continue;
      const std::optional<double> low = table_cell_number(asked[at + 1]);
      const std::optional<double> high = table_cell_number(asked[at + 3]);
      if (!low || !high || !is_one_of(asked[at + 2], {"und", "bis"})) continue;
      // "zwischen 2019 und 2021" of rows named by years.
      if (std::ranges::any_of(grid_.rows, [&](const Texts& row) {
            return std::ranges::any_of(row, [&](const std::string& cell) {
              return &cell != &row[value] && (cell == asked[at + 1] || cell == asked[at + 3]);
            });
          }))
        continue;
      filter_ = {value, {}, 'g', std::min(*low, *high)};
      also_ = {value, {}, 'l', std::max(*low, *high)};
      used_numbers_.push_back(*low);
      used_numbers_.push_back(*high);
      return true;
    }
    return false;
  }

  /// The place that an ordinal word gives: 2 of "zweit", "zweiter", "zweitgrößte"; the rest of the word behind it.
  static std::optional<std::pair<int, std::string>> rank_in(std::string_view word) {
    for (const auto& [stem, rank] : question_words().shapes.ranks)
      if (word.starts_with(stem)) return std::pair{rank, std::string(trim_any(word.substr(stem.size()), U"-"))};
    return std::nullopt;
  }

  /// "zweitgrößter wert", "die drittmeisten punkte", "wer ist zweiter", "platz 2": the place asked among the values,
  /// counted from the end that the superlative names, or from the best. The ordinal leaves the question, which then
  /// asks for the superlative itself.
  void read_rank() {
    while (read_one_rank()) {
    }
  }

  /// The place asked of the extreme that `operation` takes: 2 of "zweitgrößter" for the largest.
  int rank_for(Operation operation) const {
    for (const auto& [word, rank] : ranks_)
      if (const std::optional<bool> high = names_high_end(word); high && *high == (operation == Operation::Max))
        return rank;
    return 1;
  }

  bool read_one_rank() {
    const TableQuestionWords& words = question_words();
    const auto is_extreme = [&](std::string_view word) {
      return !word.empty() && !begins_any(word, words.false_friends) &&
             (begins_any(word, words.max) || begins_any(word, words.min) || begins_any(word, words.better) ||
              begins_any(word, words.worse)) &&
             !is_one_of(word, {"mehr", "weniger", "max", "min"});
    };
    // "acht" alone is a count, "achte" a place.
    const auto alone = [](std::string_view rest) { return is_one_of(rest, {"e", "er", "en", "es", "em"}); };
    const Texts& asked = question_.words();
    const bool asks_who = std::ranges::any_of(asked, [](const std::string& word) {
      return is_one_of(word, {"wer", "was", "wo"}) || word.starts_with("welch");
    });
    for (std::size_t at = 0; at < asked.size(); ++at) {
      // "platz 2", "2. platz", "auf dem zweiten platz", "rang drei".
      if (is_one_of(asked[at], words.shapes.rank_nouns)) {
        for (const std::size_t other : {at + 1, at - 1}) {
          if (other >= asked.size()) continue;
          std::optional<int> place;
          if (const auto digits = table_cell_number(asked[other]);
              digits && *digits >= 1 && *digits == std::floor(*digits)) {
            place = static_cast<int>(*digits);
            rank_number_ = *digits;
          } else if (const auto ordinal = rank_in(asked[other]); ordinal && alone(ordinal->second)) {
            place = ordinal->first;
          } else if (is_one_of(asked[other], {"ersten", "erster", "erste"})) {
            place = 1;
          } else if (const auto spelled = spelled_number(asked[other]); spelled && spelled->denominator == 1) {
            place = static_cast<int>(spelled->numerator);
          }
          if (!place) continue;
          ranks_.emplace_back("beste", *place);
          question_ = question_.with_word(std::min(at, other), "beste").without_words(std::max(at, other), 1);
          return true;
        }
        continue;
      }
      const bool before_row_noun =
          at + 1 < asked.size() && (begins_any(asked[at + 1], words.shapes.row_nouns) || asked[at + 1] == "reihe" ||
                                    begins_any(asked[at + 1], words.shapes.period_columns));
      // "wer ist letzter", "wer wurde vorletzte": a place counted from the worst.
      for (const auto& [stem, place] : words.shapes.last_places)
        if (asks_who && !before_row_noun && asked[at].starts_with(stem) &&
            alone(std::string_view(asked[at]).substr(stem.size()))) {
          ranks_.emplace_back("schlechteste", place);
          question_ = question_.with_word(at, "schlechteste");
          return true;
        }
      const auto ordinal = rank_in(asked[at]);
      if (!ordinal) continue;
      if (is_extreme(ordinal->second)) {
        ranks_.emplace_back(ordinal->second, ordinal->first);
        question_ = question_.with_word(at, ordinal->second);
        return true;
      }
      // "zweitplatzierter", "drittplatzierte".
      if (begins_any(ordinal->second, words.shapes.rank_nouns)) {
        ranks_.emplace_back("beste", ordinal->first);
        question_ = question_.with_word(at, "beste");
        return true;
      }
      // "der zweite größte wert", "die zweit meisten", "wer ist zweiter"; "die dritte zeile" is a row by its place in
      // the table, and "acht" alone a count.
      const bool split_off =
          ordinal->second.empty() && !spelled_number(asked[at]) && at + 1 < asked.size() && is_extreme(asked[at + 1]);
      if ((!alone(ordinal->second) && !split_off) || before_row_noun) continue;
      if (at + 1 < asked.size() && is_extreme(asked[at + 1])) {
        ranks_.emplace_back(asked[at + 1], ordinal->first);
        question_ = question_.without_words(at, 1);
        return true;
      }
      if (asks_who) {
        ranks_.emplace_back("beste", ordinal->first);
        question_ = question_.with_word(at, "beste");
        return true;
      }
    }
    return false;
  }

  /// Whether the folded word names the high end of the column asked ("größten", "besten" of points), the low end
  /// ("kleinsten", "besten" of grades), or neither.
  std::optional<bool> extreme_named(std::string_view word, std::size_t value) const {
    const TableQuestionWords& words = question_words();
    if (begins_any(word, words.false_friends) || is_one_of(word, {"mehr", "weniger", "max", "min"}))
      return std::nullopt;
    if (begins_any(word, words.better)) return !lower_is_better(value);
    if (begins_any(word, words.worse)) return lower_is_better(value);
    if (begins_any(word, words.max)) return true;
    if (begins_any(word, words.min)) return false;
    return std::nullopt;
  }

  /// "summe aller außer dem kleinsten", "schnitt ohne den besten und den schlechtesten", "ohne die zwei höchsten":
  /// rows at an end of the column, left out. The words are taken from the question, so that no other reader counts
  /// "kleinsten" as the minimum asked.
  bool read_dropped_extremes(std::size_t value) {
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    // "streich den besten", "wenn man den schlechtesten rauslässt": a verb of leaving out, before or behind the end.
    const bool drops =
        std::ranges::any_of(asked, [&](const std::string& word) { return begins_any(word, words.shapes.drop_verbs); });
    for (std::size_t at = 0; at + 1 < asked.size(); ++at) {
      const bool excluding = (is_one_of(asked[at], words.excluding) && asked[at] != "nicht") ||
                             (at > 0 && asked[at - 1] == "bis" && asked[at] == "auf") ||
                             (drops && is_one_of(asked[at + 1], words.articles));
      if (!excluding) continue;
      std::size_t next = at + 1;
      std::size_t high = 0, low = 0;
      while (next < asked.size()) {
        std::size_t end = next;
        while (end < asked.size() && is_one_of(asked[end], words.articles)) ++end;
        std::optional<double> count;
        if (end < asked.size()) {
          count = asked[end] == "beiden" ? std::optional(2.0) : table_cell_number(asked[end]);
          if (!count)
            if (const auto spelled = spelled_number(asked[end]); spelled && !spelled->is_share)
              count = spelled->to_double();
          if (count && (*count < 1 || *count != std::floor(*count))) count.reset();
          if (count) ++end;
        }
        const std::optional<bool> top = end < asked.size() ? extreme_named(asked[end], value) : std::nullopt;
        if (!top) break;
        if (count && asked[end - 1] != "beiden") used_numbers_.push_back(*count);
        (*top ? high : low) += count ? static_cast<std::size_t>(*count) : 1;
        next = end + 1;
        // "den kleinsten wert", "die zwei höchsten beträge".
        if (next < asked.size() && (is_one_of(asked[next], {"wert", "werte", "wertes", "eintrag", "eintraege"}) ||
                                    names_column(columns_[value], asked[next])))
          ++next;
        if (next + 1 < asked.size() && is_one_of(asked[next], {"und", "sowie"}) && [&] {
              std::size_t ahead = next + 1;
              while (ahead < asked.size() && is_one_of(asked[ahead], words.articles)) ++ahead;
              return ahead < asked.size() && (extreme_named(asked[ahead], value) || spelled_number(asked[ahead]) ||
                                              table_cell_number(asked[ahead]) || asked[ahead] == "beiden");
            }())
          ++next;
        else
          break;
      }
      if (high + low == 0) continue;
      if (high + low >= grid_.rows.size()) return false;
      dropped_high_ += high;
      dropped_low_ += low;
      question_ = question_.without_words(at, next - at);
      return true;
    }
    return false;
  }

  /// A value of a text column that the question names ("gruppe A", "nur fürs tanken"), or a comparison.
  void read_filter(std::size_t value) {
    const TableQuestionWords& words = question_words();
    while (read_dropped_extremes(value)) {
    }
    if (read_range_filter(value)) return;
    if (read_column_comparison()) return;
    if (read_year_bound()) return;
    // "besser als 3" is "unter 3" for a grade, "über 3" for points.
    const bool flipped = !lower_is_better(value);
    const Texts better_than = {"besser als"}, worse_than = {"schlechter als"};
    for (const auto& [list, relation] : {std::pair{&better_than, flipped ? '>' : '<'},
                                         {&worse_than, flipped ? '<' : '>'},
                                         {&words.shapes.equal_to, '='},
                                         {&words.more_than, '>'},
                                         {&words.at_least, 'g'},
                                         {&words.less_than, '<'},
                                         {&words.at_most, 'l'}})
      if (const auto bound = question_.number_after(*list)) {
        filter_ = {value, {}, relation, *bound};
        used_numbers_.push_back(*bound);
        bound_by_unit(question_.word_after_number(*list));
        bound_by_age(question_.word_before_phrase(*list));
        read_named_beside_comparison(value);
        return;
      }
    if (read_comparative_bound(value)) return;
    if (read_age_asked()) return;
    // "wer liegt über dem durchschnitt": the mean of the column is the bound.
    for (const auto& [list, relation] : {std::pair{&words.more_than, '>'}, {&words.less_than, '<'}})
      for (const std::string& phrase : *list)
        for (const std::string_view article : {" ", " dem ", " den "})
          for (const std::string& mean : words.mean)
            if (question_.contains(" " + phrase + std::string(article) + mean)) {
              const std::vector<double> values = values_in(value, kept_rows());
              filter_ = {value, {}, relation, sum_of(values) / static_cast<double>(values.size())};
              bound_is_mean_ = true;
              return;
            }
    // "3 oder mehr", "eine 3 oder schlechter": the bound stands before its words.
    const Texts or_better = {"oder besser"}, or_worse = {"oder schlechter"};
    for (const auto& [list, relation] : {std::pair{&or_better, flipped ? 'g' : 'l'},
                                         {&or_worse, flipped ? 'l' : 'g'},
                                         {&words.or_more, 'g'},
                                         {&words.or_less, 'l'}})
      if (const auto bound = question_.number_before(*list)) {
        filter_ = {value, {}, relation, *bound};
        used_numbers_.push_back(*bound);
        read_named_beside_comparison(value);
        return;
      }
    // "die top 3 der offenen": the highest of the rows that a text column keeps.
    if (read_top_filter(value)) {
      Filter top = std::exchange(filter_, Filter{});
      if (read_named_filter(value)) also_ = std::exchange(filter_, Filter{});
      filter_ = std::move(top);
      return;
    }
    // "was hab ich im märz für essen ausgegeben": the month and the value of a text column both hold.
    if (read_month_filter()) {
      Filter month = std::exchange(filter_, Filter{});
      if (read_named_filter(value))
        also_ = std::move(month);
      else
        filter_ = std::move(month);
      return;
    }
    if (read_named_filter(value)) return;
    // "nur die negativen", "ohne die positiven": the rows of a sign, or of the other one.
    for (const auto& [list, relation, other] :
         {std::tuple{&words.ledger.below_zero, '<', 'g'}, std::tuple{&words.ledger.above_zero, '>', 'l'}})
      if (const std::optional<bool> left_out = sign_left_out(*list)) {
        filter_ = {value, {}, *left_out ? other : relation, 0};
        return;
      }
    // "welche apps sind kostenlos": of a column of money, the rows that cost nothing.
    if ((columns_[value].unit == "€" || begins_any(columns_[value].folded, words.price_columns)) &&
        question_.has(words.shapes.free_of_charge)) {
      filter_ = {value, {}, '=', 0};
      return;
    }
    // "wie viel habe ich ausgegeben" of a statement with income and spending: the amounts below zero, and what came
    // in above it.
    const std::vector<double> values = values_in(value, kept_rows());
    const bool both_signs = std::ranges::any_of(values, [](double cell) { return cell < 0; }) &&
                            std::ranges::any_of(values, [](double cell) { return cell > 0; });
    if (both_signs && question_.has(words.ledger.spent))
      filter_ = {value, {}, '<', 0};
    else if (both_signs && question_.has(words.ledger.earned))
      filter_ = {value, {}, '>', 0};
  }

  /// "welche regionen haben 2024 weniger als 2023", "wo war es besser als im vorjahr", "wer hat sich verbessert": the
  /// rows where one column's value stands above or below another's, by a comparative before a column or by a change
  /// from the earlier column to the later. Not where an amount is asked ("wie viel mehr ... als").
  bool read_column_comparison() {
    const ColumnComparisonWords& words = question_words().shapes.columns_compared;
    const std::vector<std::size_t> numeric = numeric_columns();
    const Texts& asked = question_.words();
    if (numeric.size() < 2 || question_.has_word("viel") || question_.has_word("wieviel") ||
        question_.contains(" um wie ") || question_.has(question_words().difference))
      return false;
    const auto has_any = [&](const Texts& list) {
      return std::ranges::any_of(list, [&](const std::string& entry) {
        return entry.contains(' ') ? question_.has({entry}) : question_.has_word(entry);
      });
    };
    const auto later_of = [&](std::size_t a, std::size_t b) { return later_column(a, b); };
    std::optional<std::size_t> earlier;
    if (numeric.size() == 2) earlier = later_of(numeric[0], numeric[1]) == numeric[0] ? numeric[1] : numeric[0];
    // The columns in the order the question names them, with the word where each is named.
    std::vector<std::pair<std::size_t, std::size_t>> named;
    for (std::size_t at = 0; at < asked.size(); ++at) {
      std::optional<std::size_t> column;
      for (const std::size_t index : numeric)
        if (columns_[index].folded == asked[at] || names_column(columns_[index], asked[at])) column = index;
      if (!column && begins_any(asked[at], words.earlier)) column = earlier;
      if (column && std::ranges::none_of(named, [&](const auto& seen) { return seen.second == *column; }))
        named.emplace_back(at, *column);
    }
    const auto other_than = [&](std::size_t column) -> std::optional<std::size_t> {
      for (const auto& [at, index] : named)
        if (index != column) return index;
      if (numeric.size() == 2) return numeric[0] == column ? numeric[1] : numeric[0];
      return std::nullopt;
    };
    const auto grades = [&](std::size_t column) { return lower_is_better(column); };
    std::optional<std::size_t> first, second;
    char relation = 0;
    for (std::size_t at = 0; at < asked.size() && !relation; ++at) {
      const std::string& word = asked[at];
      const bool above = is_one_of(word, words.above), below = is_one_of(word, words.below);
      const bool better = is_one_of(word, words.better), worse = is_one_of(word, words.worse);
      if (!above && !below && !better && !worse) continue;
      // "mehr punkte als", "weniger bezahlt als im": "als" a word or two behind; "über" and "unter" stand alone.
      std::optional<std::size_t> anchor;
      for (std::size_t behind = at + 1; behind < std::min(asked.size(), at + 4) && !anchor; ++behind)
        if (asked[behind] == "als") anchor = behind;
      if (!anchor && (word == "ueber" || word == "unter")) anchor = at;
      if (!anchor) continue;
      std::size_t next = *anchor + 1;
      while (next < asked.size() && is_one_of(asked[next], words.skipped)) ++next;
      const auto bound = std::ranges::find_if(named, [&](const auto& seen) { return seen.first == next; });
      if (bound == named.end()) continue;
      second = bound->second;
      first = other_than(*second);
      if (!first) return false;
      const bool up = above || (better && !grades(*first)) || (worse && grades(*first));
      relation = up ? '>' : '<';
    }
    if (!relation) {
      const bool rose = has_any(words.rose), fell = has_any(words.fell);
      const bool improved = has_any(words.improved), worsened = has_any(words.worsened);
      const bool which = std::ranges::any_of(asked, [](const std::string& word) {
        return is_one_of(word, {"wer", "wem", "wen", "wo", "was", "viele", "wieviele"}) || word.starts_with("welch");
      });
      if (!which || (rose + fell + improved + worsened) != 1) return false;
      if (named.size() >= 2) {
        first = later_of(named[0].second, named[1].second);
        second = first == named[0].second ? named[1].second : named[0].second;
      } else if (numeric.size() == 2) {
        first = later_of(numeric[0], numeric[1]);
        second = other_than(*first);
      } else {
        return false;
      }
      const bool up = rose || (improved && !grades(*first)) || (worsened && grades(*first));
      relation = up ? '>' : '<';
    }
    filter_ = {*first, {}, relation, 0};
    filter_.against = second;
    for (const std::size_t index : {*first, *second})
      if (const auto year = table_cell_number(columns_[index].name)) used_numbers_.push_back(*year);
    return true;
  }

  /// "nach 1900", "vor 2000", "seit 2010" beside a column of years ("jahr", "baujahr"): the bound is of that column,
  /// whichever column the question asks of.
  bool read_year_bound() {
    const ShapeWords& words = question_words().shapes;
    constexpr double kFirstYear = 1000, kLastYear = 2999;
    const auto is_year_value = [&](double value) {
      return value >= kFirstYear && value <= kLastYear && value == static_cast<double>(static_cast<long>(value));
    };
    std::optional<std::size_t> years;
    for (const Column& column : columns_)
      if (column.folded.contains("jahr") && !grid_.rows.empty() &&
          std::ranges::all_of(grid_.rows, [&](const Texts& row) {
            const auto cell = table_cell_number(row[column.index]);
            return cell && is_year_value(*cell);
          }))
        years = column.index;
    if (!years) return false;
    for (const auto& [list, relation] :
         {std::pair{&words.after_year, '>'}, {&words.before_year, '<'}, {&words.from_year, 'g'}, {&words.to_year, 'l'}})
      if (const auto bound = question_.number_after(*list); bound && is_year_value(*bound)) {
        filter_ = {*years, {}, relation, *bound};
        used_numbers_.push_back(*bound);
        return true;
      }
    return false;
  }

  /// "wie viele sind 12 jahre alt", "die 13-jährigen" beside a column of ages: the rows of that age.
  bool read_age_asked() {
    const Texts& asked = question_.words();
    const Texts& age_words = question_words().shapes.age_words;
    std::optional<std::size_t> ages;
    for (const Column& column : columns_)
      if (column.numeric && begins_any(column.folded, question_words().age_columns)) ages = column.index;
    if (!ages) return false;
    for (std::size_t at = 0; at < asked.size(); ++at) {
      // "13jährigen" holds the number in the word.
      const std::size_t digits = asked[at].find_first_not_of("0123456789");
      const std::optional<double> age = table_cell_number(asked[at].substr(0, digits));
      if (!age || digits == 0) continue;
      const std::string_view rest =
          std::string_view(asked[at]).substr(digits == std::string::npos ? asked[at].size() : digits);
      const bool joined = !rest.empty() && begins_any(rest, age_words);
      const bool behind = digits == std::string::npos && at + 1 < asked.size() &&
                          begins_any(asked[at + 1], age_words) &&
                          (asked[at + 1] != "jahre" || (at + 2 < asked.size() && asked[at + 2] == "alt"));
      if (!joined && !behind) continue;
      filter_ = {*ages, {}, '=', *age};
      used_numbers_.push_back(*age);
      return true;
    }
    return false;
  }

  /// Of two columns, the later: the larger year, else the one not named as earlier ("vorher"), else the one further
  /// right.
  std::size_t later_column(std::size_t a, std::size_t b) const {
    const Texts& earlier = question_words().shapes.columns_compared.earlier;
    const auto year_a = table_cell_number(columns_[a].name), year_b = table_cell_number(columns_[b].name);
    if (year_a && year_b && *year_a != *year_b) return *year_a > *year_b ? a : b;
    if (begins_any(columns_[a].folded, earlier)) return b;
    if (begins_any(columns_[b].folded, earlier)) return a;
    return std::max(a, b);
  }

  /// "wie viel hat anna abgenommen" over "vorher;nachher": a change asked of two columns, the later less the earlier.
  std::optional<std::pair<std::size_t, std::size_t>> columns_of_change() const {
    const ColumnComparisonWords& words = question_words().shapes.columns_compared;
    const std::vector<std::size_t> numeric = numeric_columns();
    if (numeric.size() != 2) return std::nullopt;
    const bool changed = std::ranges::any_of(
        std::initializer_list<const Texts*>{&words.rose, &words.fell, &words.improved, &words.worsened},
        [&](const Texts* list) {
          return std::ranges::any_of(*list, [&](const std::string& entry) {
            return entry.contains(' ') ? question_.has({entry}) : question_.has_word(entry);
          });
        });
    if (!changed) return std::nullopt;
    const std::size_t later = later_column(numeric[0], numeric[1]);
    return std::pair{later, later == numeric[0] ? numeric[1] : numeric[0]};
  }

  /// "mehr punkte als 35", "bessere noten als 2,0", "schwerer als 3": a comparative, "als" a word or two behind it and
  /// the bound behind that.
  bool read_comparative_bound(std::size_t value) {
    const ColumnComparisonWords& words = question_words().shapes.columns_compared;
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at < asked.size(); ++at) {
      const bool above = is_one_of(asked[at], words.above), below = is_one_of(asked[at], words.below);
      const bool better = is_one_of(asked[at], words.better), worse = is_one_of(asked[at], words.worse);
      if (!above && !below && !better && !worse) continue;
      for (std::size_t behind = at + 1; behind + 1 < asked.size() && behind < at + 4; ++behind) {
        if (table_cell_number(asked[behind])) break;
        if (asked[behind] != "als") continue;
        const std::optional<double> bound = table_cell_number(asked[behind + 1]);
        if (!bound) return read_row_as_bound(value, behind + 1, above, below, better);
        const bool up = above || (better && !lower_is_better(value)) || (worse && lower_is_better(value));
        filter_ = {value, {}, up ? '>' : '<', *bound};
        used_numbers_.push_back(*bound);
        if (behind + 2 < asked.size()) bound_by_unit(asked[behind + 2]);
        read_named_beside_comparison(value);
        return true;
      }
    }
    return false;
  }

  /// "wer ist besser als max", "welche sind teurer als das brot": the bound is the value of the row named behind "als",
  /// where no amount is asked ("wie viel mehr hat anna als ben" is the gap between the two).
  bool read_row_as_bound(std::size_t value, std::size_t at, bool above, bool below, bool better) {
    const Texts& asked = question_.words();
    if (question_.has_word("viel") || question_.has_word("wieviel") || question_.contains(" um wie ")) return false;
    while (at < asked.size() && is_one_of(asked[at], question_words().articles)) ++at;
    if (at >= asked.size()) return false;
    for (const Texts& row : grid_.rows) {
      if (!question_.names_at(folded_for_reading(row[label_column()]), at)) continue;
      const std::optional<double> bound = table_cell_number(row[value]);
      if (!bound) return false;
      const bool worse = !above && !below && !better;
      const bool up = above || (better && !lower_is_better(value)) || (worse && lower_is_better(value));
      filter_ = {value, {}, up ? '>' : '<', *bound};
      return true;
    }
    return false;
  }

  /// "wie viele aus köln sind älter als 30": a value of a text column holds beside the comparison.
  void read_named_beside_comparison(std::size_t value) {
    Filter comparison = std::exchange(filter_, Filter{});
    if (read_named_filter(value)) also_ = std::exchange(filter_, Filter{});
    filter_ = std::move(comparison);
  }

  /// Whether the question names a sign of `list`, and then whether it leaves those rows out ("ohne die negativen").
  std::optional<bool> sign_left_out(const Texts& list) const {
    if (!question_.has(list)) return std::nullopt;
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    for (std::size_t at = 0; at < asked.size(); ++at) {
      if (!begins_with_question_stem(asked[at], list)) continue;
      std::size_t before = at;
      while (before > 0 && is_one_of(asked[before - 1], words.articles)) --before;
      return before > 0 && is_one_of(asked[before - 1], words.excluding);
    }
    return false;
  }

  /// "nur fürs tanken", "gruppe A", "ohne miete", "was ist noch offen": the rows of the values of a text column that
  /// the question names.
  bool read_named_filter(std::size_t value) {
    const TableQuestionWords& words = question_words();
    for (const Column& column : columns_) {
      if (column.numeric) continue;
      Filter named{column.index};
      for (const Texts& row : grid_.rows) {
        const std::string folded = folded_for_reading(row[column.index]);
        if (!question_.word_naming(folded) || std::ranges::find(named.values, row[column.index]) != named.values.end())
          continue;
        if (names_the_whole(folded)) continue;
        named.values.push_back(row[column.index]);
        named.excluded = named.excluded || question_.word_before_is(folded, words.excluding) || negated_before(folded);
      }
      with_rows_between(named);
      const auto kept = std::ranges::count_if(grid_.rows, [&](const Texts& row) { return passes(named, row); });
      if (!named.values.empty() && static_cast<std::size_t>(kept) < grid_.rows.size()) {
        filter_ = std::move(named);
        return true;
      }
    }
    return read_status_filter(value);
  }

  /// "nicht in berlin", "nicht aus dem vertrieb", "keine aus köln": a negation before the preposition of a named cell.
  bool negated_before(std::string_view folded_cell) const {
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    const std::optional<std::size_t> at = question_.word_naming(folded_cell);
    if (!at) return false;
    std::size_t before = *at;
    while (before > 0 &&
           (is_one_of(asked[before - 1], words.articles) || is_one_of(asked[before - 1], words.filter_prepositions) ||
            is_one_of(asked[before - 1], {"aus", "von", "vom", "an", "am", "zu", "zum", "zur"})))
      --before;
    return before < *at && before > 0 && is_one_of(asked[before - 1], {"nicht", "kein", "keine", "keiner", "keinen"});
  }

  /// "wie oft kommt jede stadt vor", "anzahl je abteilung", "welche stadt kommt am häufigsten vor", "wie viele
  /// verschiedene städte": the rows counted by the values of a text column that the question names.
  std::optional<Texts> counts_of_values() {
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    const bool distinct = question_.word_of(words.shapes.distinct).has_value();
    // "welche abteilung hat die meisten mitarbeiter": the most of what every row is, which is the most rows.
    std::optional<bool> most_rows;
    for (std::size_t at = 0; at + 1 < asked.size(); ++at)
      if (begins_any(asked[at], words.shapes.total_superlatives) &&
          (begins_with_question_stem(asked[at + 1], words.people) ||
           begins_any(asked[at + 1], words.shapes.row_nouns) || names_column(columns_[label_column()], asked[at + 1])))
        most_rows = asked[at].starts_with(words.shapes.total_superlatives.front());
    const bool most = question_.has(words.shapes.most_often) || most_rows.value_or(false);
    const bool least = most_rows.has_value() && !*most_rows;
    if (!distinct && !most && !least && !question_.has(words.count)) return std::nullopt;
    // "wie viele minuten pro tag im schnitt" asks for an amount of each group.
    if (question_.has(words.sum) || question_.has(words.mean) || question_.has(words.median) ||
        (!grid_.only_words && counts_a_column()))
      return std::nullopt;
    std::optional<std::size_t> column, named_at;
    for (std::size_t at = 0; at < asked.size() && !column; ++at)
      for (const Column& one : columns_)
        if (!one.numeric && names_column(one, asked[at])) {
          column = one.index;
          named_at = at;
          break;
        }
    if (!column) return std::nullopt;
    const bool per_value = *named_at > 0 && is_one_of(asked[*named_at - 1], words.shapes.group_by);
    if (!distinct && !most && !least && !per_value) return std::nullopt;
    std::vector<std::pair<std::string, std::size_t>> counted;
    const std::vector<const Texts*> rows = kept_rows();
    for (const Texts* row : rows) {
      const std::string& cell = (*row)[*column];
      auto found = std::ranges::find_if(
          counted, [&](const auto& one) { return folded_for_reading(one.first) == folded_for_reading(cell); });
      if (found == counted.end()) found = counted.insert(counted.end(), {cell, 0});
      ++found->second;
    }
    if (counted.empty()) return Texts{kQuestionTexts.fill_named("no_rows_left", {{"filter", filter_text()}})};
    Texts listed;
    for (const auto& [cell, count] : counted) listed.push_back(fmt::format("{} {}", cell, count));
    const NamedValues named{{"column", columns_[*column].name}, {"filter", filter_text()}, {"rows", rows.size()}};
    const auto with = [&](NamedValues more) {
      more.insert(more.begin(), named.begin(), named.end());
      return more;
    };
    if (distinct) {
      values_.push_back(std::to_string(counted.size()));
      Texts cells;
      for (const auto& one : counted) cells.push_back("„" + one.first + "“");
      return Texts{
          kQuestionTexts.fill_named("distinct_values", with({{"count", counted.size()}, {"list", join(cells, ", ")}}))};
    }
    if (most || least) {
      const auto by_count = [](const auto& one) { return one.second; };
      const std::size_t highest =
          most ? std::ranges::max(counted, {}, by_count).second : std::ranges::min(counted, {}, by_count).second;
      Texts tied;
      for (const auto& [cell, count] : counted)
        if (count == highest) {
          tied.push_back("„" + cell + "“");
          values_.push_back(cell);
        }
      values_.push_back(std::to_string(highest));
      return Texts{kQuestionTexts.fill_named(
          most ? "most_often" : "least_often",
          with({{"labels", join(tied, ", ")}, {"count", highest}, {"list", join(listed, ", ")}}))};
    }
    for (const auto& one : counted) values_.push_back(std::to_string(one.second));
    return Texts{kQuestionTexts.fill_named("count_per_value", with({{"list", join(listed, ", ")}}))};
  }

  /// "gewicht" of "gewicht (kg)", and of a column of kilograms without a header.
  bool names_a_column_or_its_kind(const std::string& word) const {
    if (std::ranges::any_of(columns_, [&](const Column& column) { return names_column(column, word); })) return true;
    if (column_named_by(word)) return true;
    const auto kind = unit_kind_named_by(word);
    return kind && column_of_unit(*kind, numeric_columns());
  }

  /// "rucksack gewicht gesamt", "wie schwer ist mein rucksack insgesamt" over a packing list with a row "rucksack":
  /// where the question asks for a whole, a row's name that stands for what the table is of (behind a possessive,
  /// before a column's name, or in the caption) keeps no rows. Behind "für", "nur" or "ohne" it still names its row.
  bool names_the_whole(std::string_view folded_cell) const {
    const TableQuestionWords& words = question_words();
    if (!question_.has(words.shapes.whole)) return false;
    const std::optional<std::size_t> at = question_.word_naming(folded_cell);
    if (!at || question_.word_before_is(folded_cell, words.filter_prepositions) ||
        question_.word_before_is(folded_cell, words.excluding))
      return false;
    const Texts& asked = question_.words();
    const std::size_t after = *at + split_words(folded_cell, is_whitespace).size();
    const bool before_column = after < asked.size() && names_a_column_or_its_kind(asked[after]);
    return before_column || question_.word_before_is(folded_cell, words.shapes.possessives) ||
           names_the_table(asked[*at]);
  }

  /// "was ist noch offen" of a column "bezahlt" with "ja" and "nein": the rows of the side that the question asks.
  bool read_status_filter(std::size_t value) {
    const StatusWords& words = question_words().shapes.status;
    const auto side_of = [&](const std::string& cell) {
      const std::string folded = folded_for_reading(cell);
      return is_one_of(folded, words.yes_cells) ? 1 : is_one_of(folded, words.no_cells) ? -1 : 0;
    };
    const auto asks_no = question_.position_of(words.asks_no);
    for (const Column& column : columns_) {
      if (column.numeric || column.index == value || grid_.rows.empty() ||
          !std::ranges::all_of(grid_.rows, [&](const Texts& row) { return side_of(row[column.index]) != 0; }))
        continue;
      // "welche pakete sind zugestellt" of a column "zugestellt": its header names the side of "ja".
      std::optional<std::size_t> asks_yes = question_.position_of(words.asks_yes);
      if (const auto header = question_.position_of({column.folded}); header && (!asks_yes || *header < *asks_yes))
        asks_yes = header;
      if (!asks_no && !asks_yes) continue;
      // "noch nicht bezahlt" holds "bezahlt" as well: the side asked first in the sentence holds.
      int asked = asks_no && (!asks_yes || *asks_no <= *asks_yes) ? -1 : 1;
      // A header that names the open side ("offen": "ja") turns the cells round.
      if (begins_any(column.folded, words.asks_no)) asked = -asked;
      Filter status{column.index};
      status.status = true;
      for (const Texts& row : grid_.rows)
        if (side_of(row[column.index]) == asked) status.values.push_back(row[column.index]);
      if (status.values.empty()) status.values.push_back(asked == 1 ? words.yes_cells.front() : words.no_cells.front());
      filter_ = std::move(status);
      return true;
    }
    return false;
  }

  /// "die top 3", "welche 3 produkte am meisten", "die zwei schlechtesten": the rows of the highest or lowest values.
  bool read_top_filter(std::size_t value) {
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    const auto extreme = [&](std::string_view word) {
      return !begins_any(word, words.false_friends) &&
             (begins_any(word, words.max) || begins_any(word, words.min) || begins_any(word, words.better) ||
              begins_any(word, words.worse) || is_one_of(word, words.shapes.top)) &&
             !is_one_of(word, {"mehr", "weniger"});
    };
    for (std::size_t at = 0; at < asked.size(); ++at) {
      std::optional<double> count = table_cell_number(asked[at]);
      if (!count)
        if (const auto spelled = spelled_number(asked[at]); spelled && !spelled->is_share) count = spelled->to_double();
      if (!count || *count < 1 || *count != std::floor(*count) || *count >= static_cast<double>(grid_.rows.size()))
        continue;
      const bool before = at > 0 && (is_one_of(asked[at - 1], words.shapes.top_determiners) || extreme(asked[at - 1]));
      const bool after = at + 1 < asked.size() && extreme(asked[at + 1]);
      if (!before && !after) continue;
      if (!(at > 0 && extreme(asked[at - 1])) && !after &&
          !std::ranges::any_of(asked.begin() + static_cast<std::ptrdiff_t>(at) + 1, asked.end(), extreme))
        continue;
      // "die top 3" and "die 3 besten" of points: the highest; of grades or times the best are the lowest.
      const bool smaller_is_better = lower_is_better(value);
      bool highest = true;
      for (std::size_t word = 0; word < asked.size(); ++word) {
        const std::string& w = asked[word];
        if (!extreme(w)) continue;
        if (begins_any(w, words.better) || is_one_of(w, words.shapes.top))
          highest = !smaller_is_better;
        else if (begins_any(w, words.worse))
          highest = smaller_is_better;
        else
          highest = !begins_any(w, words.min);
        break;
      }
      filter_ = {value, {}, highest ? 't' : 'b', *count};
      used_numbers_.push_back(*count);
      return true;
    }
    return false;
  }

  /// "mehr als 9 km" bounds the column in km, whichever the question counts; "über 2000 m" is 2 of a column in km.
  void bound_by_unit(std::string_view unit_word) {
    // "unter 50 minuten" of "48:12": the cells hold seconds, and a bare bound counts what the cells' first part does.
    if (filter_.column && columns_[*filter_.column].duration) {
      const auto& units = question_words().units;
      const auto unit = units.find(folded_for_reading(unit_word));
      const std::string symbol = unit != units.end()                                                 ? unit->second
                                 : *columns_[*filter_.column].duration == DurationForm::HoursMinutes ? "h"
                                                                                                     : "min";
      filter_.bound *= symbol == "h" ? 3600 : symbol == "s" ? 1 : 60;
      return;
    }
    const std::vector<std::size_t> numeric = numeric_columns();
    // "mindestens 10 bestellungen": the word behind the bound names the column.
    for (const std::size_t index : numeric)
      if (unit_word.size() >= 4 && names_column(columns_[index], unit_word)) {
        filter_.column = index;
        return;
      }
    const auto column = column_of_unit(unit_word, numeric);
    // "über 2 euro" of "preis;menge" without a sign in the cells: the column of prices.
    if (const ChatUnit* money = unit_spelled(folded_for_units(unit_word)); !column && money && money->symbol == "€") {
      for (const std::size_t index : numeric)
        if (is_price_column(columns_[index])) filter_.column = index;
      return;
    }
    if (!column) return;
    const ChatUnit* given = unit_spelled(folded_for_units(unit_word));
    const ChatUnit* own = unit_of_column(columns_[*column]);
    filter_.column = *column;
    if (given != own)
      filter_.bound = (filter_.bound * unit_scale(*given).to_double() + unit_offset(*given).to_double() -
                       unit_offset(*own).to_double()) /
                      unit_scale(*own).to_double();
  }

  /// "die leute über 40", "kinder unter 10": people are bounded by their age.
  void bound_by_age(std::string_view before) {
    if (!begins_any(before, question_words().people)) return;
    for (const Column& column : columns_)
      if (column.numeric && begins_any(column.folded, question_words().age_columns)) {
        filter_.column = column.index;
        return;
      }
  }

  /// A column whose every cell is one date, as "01.03." or "1.3.2026".
  std::optional<std::size_t> date_column() const {
    for (const Column& column : columns_)
      if (std::ranges::all_of(grid_.rows, [&](const Texts& row) {
            const std::vector<CalendarDate> dates = calendar_dates_in(row[column.index]);
            return dates.size() == 1 &&
                   dates.front().span.end - dates.front().span.begin == trim(row[column.index]).size();
          }))
        return column.index;
    return std::nullopt;
  }

  /// The month that the question names behind "im", "in", "für" or "vom": "im märz", "für den januar".
  std::optional<std::pair<std::size_t, int>> month_asked() const {
    const Texts& asked = question_.words();
    for (std::size_t at = 1; at < asked.size(); ++at) {
      const bool behind_preposition = is_one_of(asked[at - 1], {"im", "in", "fuer", "vom", "ueber", "monat"}) ||
                                      (at >= 2 && is_one_of(asked[at - 2], {"im", "in", "fuer", "vom"}) &&
                                       is_one_of(asked[at - 1], {"den", "monat"}));
      if (!behind_preposition || asked[at].size() < 3) continue;
      if (const auto month = month_named(asked[at])) return std::pair{at, *month};
    }
    return std::nullopt;
  }

  /// "wie viel im märz" over a column of dates: the rows of that month.
  bool read_month_filter() {
    const auto column = date_column();
    const auto asked = month_asked();
    if (!column || !asked) return false;
    filter_ = Filter{.column = *column, .values = {question_.words()[asked->first]}, .month = asked->second};
    return true;
  }

  /// "januar bis märz": the rows from the first named to the second, in the order of the table.
  void with_rows_between(Filter& named) const {
    if (named.values.size() != 2 || named.excluded || !question_.has_word("bis")) return;
    const auto row_of = [&](const std::string& value) {
      return std::ranges::find_if(grid_.rows, [&](const Texts& row) { return row[*named.column] == value; }) -
             grid_.rows.begin();
    };
    const auto first = row_of(named.values[0]), last = row_of(named.values[1]);
    named.values.clear();
    for (auto at = std::min(first, last); at <= std::max(first, last); ++at)
      named.values.push_back(grid_.rows[static_cast<std::size_t>(at)][*named.column]);
  }

  static bool passes(const Filter& filter, const Texts& row) {
    if (!filter.column) return true;
    if (filter.month != 0) {
      const std::vector<CalendarDate> dates = calendar_dates_in(row[*filter.column]);
      return dates.size() == 1 && dates.front().month == filter.month;
    }
    if (filter.relation == 0)
      return filter.excluded != std::ranges::any_of(filter.values, [&](const std::string& value) {
               return folded_for_reading(row[*filter.column]) == folded_for_reading(value);
             });
    const double cell = table_cell_number(row[*filter.column]).value_or(0);
    const double bound = filter.against ? table_cell_number(row[*filter.against]).value_or(0) : filter.bound;
    switch (filter.relation) {
      case '>': return cell > bound;
      case 'g': return cell >= bound;
      case '<': return cell < bound;
      case '=': return cell == bound;
      default: return cell <= bound;
    }
  }

  static bool keeps_extremes(const Filter& filter) { return filter.relation == 't' || filter.relation == 'b'; }

  bool passes(const Texts& row) const {
    if (!keeps_extremes(filter_)) return passes(filter_, row) && passes(also_, row);
    const std::vector<const Texts*> kept = kept_rows();
    return std::ranges::find(kept, &row) != kept.end();
  }

  /// The rows that the filter keeps; of "die top 3", the highest first, with every row that ties with the last.
  std::vector<const Texts*> kept_rows() const {
    std::vector<const Texts*> rows;
    for (const Texts& row : grid_.rows)
      if ((keeps_extremes(filter_) || passes(filter_, row)) && passes(also_, row)) rows.push_back(&row);
    drop_extremes(rows);
    if (!keeps_extremes(filter_)) return rows;
    const auto number = [&](const Texts* row) { return table_cell_number((*row)[*filter_.column]).value_or(0); };
    std::ranges::stable_sort(rows, [&](const Texts* a, const Texts* b) {
      return filter_.relation == 't' ? number(a) > number(b) : number(a) < number(b);
    });
    const auto count = static_cast<std::size_t>(filter_.bound);
    std::size_t end = std::min(count, rows.size());
    while (end > 0 && end < rows.size() && number(rows[end]) == number(rows[end - 1])) ++end;
    rows.resize(end);
    return rows;
  }

  /// Of the rows, those at the ends that the question leaves out, in their order otherwise.
  void drop_extremes(std::vector<const Texts*>& rows) const {
    if (dropped_high_ + dropped_low_ == 0 || dropped_high_ + dropped_low_ >= rows.size()) return;
    std::vector<const Texts*> sorted = rows;
    const auto number = [&](const Texts* row) { return table_cell_number((*row)[value_]).value_or(0); };
    std::ranges::stable_sort(sorted, [&](const Texts* a, const Texts* b) { return number(a) < number(b); });
    std::set<const Texts*> dropped(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(dropped_low_));
    dropped.insert(sorted.end() - static_cast<std::ptrdiff_t>(dropped_high_), sorted.end());
    std::erase_if(rows, [&](const Texts* row) { return dropped.contains(row); });
  }

  std::string dropped_text() const {
    Texts ends;
    for (const auto& [count, one, several] : {std::tuple{dropped_high_, "highest_value", "highest_values"},
                                              std::tuple{dropped_low_, "lowest_value", "lowest_values"}})
      if (count > 0) ends.push_back(kQuestionTexts.fill_named(count == 1 ? one : several, {{"count", count}}));
    return ends.empty() ? "" : kQuestionTexts.fill_named("filter_without_ends", {{"ends", join(ends, " und ")}});
  }

  std::string filter_text() const { return filters_text() + dropped_text(); }

  std::string filters_text() const {
    if (!also_.column) return filter_text(filter_);
    if (filter_.relation == 'g' && also_.relation == 'l' && filter_.column == also_.column)
      return kQuestionTexts.fill_named("filter_between", {{"column", columns_[*filter_.column].name},
                                                          {"low", german_table_number(filter_.bound, 0)},
                                                          {"high", german_table_number(also_.bound, 0)}});
    return filter_text(filter_) + filter_text(also_);
  }

  std::string filter_text(const Filter& filter) const {
    if (!filter.column) return "";
    if (filter.month != 0)
      return kQuestionTexts.fill_named("filter_month", {{"value", as_typed(filter.values.front())}});
    if (keeps_extremes(filter))
      return kQuestionTexts.fill_named(filter.relation == 't' ? "filter_top" : "filter_bottom",
                                       {{"count", static_cast<std::size_t>(filter.bound)}});
    if (filter.relation == 0) {
      Texts quoted;
      std::set<std::string> seen;
      for (const std::string& value : filter.values)
        if (seen.insert(value).second) quoted.push_back(fmt::format("„{}“", value));
      if (filter.status)
        return kQuestionTexts.fill_named("filter_status",
                                         {{"column", columns_[*filter.column].name}, {"value", join(quoted, ", ")}});
      return kQuestionTexts.fill_named(filter.excluded ? "filter_excluded" : "filter_value",
                                       {{"value", join(quoted, ", ")}});
    }
    const std::string_view relation = filter.relation == '>'   ? "more"
                                      : filter.relation == 'g' ? "at_least"
                                      : filter.relation == '<' ? "less"
                                      : filter.relation == '=' ? "equal"
                                                               : "at_most";
    if (filter.against)
      return kQuestionTexts.fill_named("filter_against", {{"column", columns_[*filter.column].name},
                                                          {"relation", kQuestionTexts.text(relation)},
                                                          {"other", columns_[*filter.against].name}});
    // "jahr über 1900": a year is written without a dot between its thousands.
    const bool year = columns_[*filter.column].folded.contains("jahr");
    return kQuestionTexts.fill_named(
        "filter_compare",
        {{"column", columns_[*filter.column].name},
         {"relation", kQuestionTexts.text(relation)},
         {"value", year                                ? std::to_string(std::lround(filter.bound))
                   : columns_[*filter.column].duration ? column_number(filter.bound, columns_[*filter.column])
                                                       : german_table_number(filter.bound, 0)}});
  }

  std::vector<Operation> operations() const {
    const TableQuestionWords& words = question_words();
    std::vector<std::pair<std::size_t, Operation>> found;
    const auto add = [&](const Texts& list, Operation operation) {
      if (const auto at = question_.position_of(list)) found.emplace_back(*at, operation);
    };
    add(words.sum, Operation::Sum);
    add(words.mean, Operation::Mean);
    if (weight_column()) add(words.arithmetic.weights.weighted, Operation::Mean);
    add(words.median, Operation::Median);
    // "die beste Note" and "die schnellste Zeit" are the smallest values; "die meisten Punkte" the largest.
    const bool smaller_is_better = lower_is_better(value_);
    const auto without = [](const Texts& list, const Texts& taken) {
      Texts kept;
      for (const std::string& word : list)
        if (!is_one_of(word, taken)) kept.push_back(word);
      return kept;
    };
    const auto among = [](const Texts& list, const Texts& taken) {
      Texts kept;
      for (const std::string& word : list)
        if (is_one_of(word, taken)) kept.push_back(word);
      return kept;
    };
    // "am schnellsten" of a time is its smallest value, of a speed its largest.
    if (is_speed_column(value_)) {
      add(without(without(words.max, words.better), words.arithmetic.by_speed), Operation::Max);
      add(without(without(words.min, words.better), words.arithmetic.by_speed), Operation::Min);
      add(among(words.max, words.arithmetic.by_speed), Operation::Min);
      add(among(words.min, words.arithmetic.by_speed), Operation::Max);
    } else {
      add(without(words.max, words.better), Operation::Max);
      add(without(words.min, words.better), Operation::Min);
    }
    add(words.better, smaller_is_better ? Operation::Min : Operation::Max);
    add(words.worse, smaller_is_better ? Operation::Max : Operation::Min);
    // "wie viele punkte hat carla" asks for the points, not for a count of rows.
    if (!counts_a_column()) add(words.count, Operation::Count);
    add(words.sort, Operation::Sort);
    // "die beste bilanz" of a column "bilanz": a word of a sum that names the column asks for no sum beside another
    // operation.
    if (const auto sum = std::ranges::find(found, Operation::Sum, &std::pair<std::size_t, Operation>::second);
        sum != found.end() && found.size() > 1) {
      Texts unnamed;
      for (const std::string& stem : words.sum)
        if (!columns_[value_].folded.starts_with(stem)) unnamed.push_back(stem);
      if (!question_.position_of(unnamed)) found.erase(sum);
    }
    // "größtes zuerst" gives the direction of the sort, not a maximum of its own; it asks for a sort by itself too.
    if (sort_descending_by_ends()) {
      std::erase_if(found, [](const auto& op) { return op.second == Operation::Max || op.second == Operation::Min; });
      if (!question_.has(words.sort)) found.emplace_back(0, Operation::Sort);
    }
    // "mehr als 3" is a filter, not a maximum; "maximal 5" likewise.
    if (filter_.relation != 0)
      std::erase_if(found, [](const auto& op) { return op.second == Operation::Max || op.second == Operation::Min; });
    // "mit mwst?" and "abzüglich 10 % rabatt" ask for the sum with it.
    // "wer hat noch nicht bezahlt" asks who, not how much.
    const bool asks_who =
        std::ranges::any_of(question_.words(),
                            [](const std::string& word) {
                              return is_one_of(word, {"wer", "wem", "wo", "welche", "welcher", "welches", "welchen"});
                            }) &&
        !question_.has({"wie viel", "wieviel"});
    // "wer kommt alles" lists who; "alles" sums nothing there.
    if (asks_who && filter_.column) {
      Texts summing = words.sum;
      std::erase(summing, "alles");
      if (!question_.has(summing)) std::erase_if(found, [](const auto& op) { return op.second == Operation::Sum; });
    }
    // "wie lange brauche ich für das, was offen ist": the time of several rows together; of one row, that row.
    const bool how_long = question_.has(words.shapes.how_long) && kept_rows().size() > 1;
    // "rechne für jede zeile preis mal menge" asks for the products; "umsatz ohne januar" for what the rest makes.
    if (found.empty() && ((question_.has(words.how_much) && !(asks_who && filter_.column)) || how_long ||
                          named_product() || question_.has(words.vat) || question_.has(words.discount) ||
                          counts_a_column() || (filter_.excluded && !asks_who)))
      found.emplace_back(0, Operation::Sum);
    // "wie viele kilo insgesamt" asks for a sum; a count of rows goes with no other measure.
    const auto has = [&](Operation operation) {
      return std::ranges::any_of(found, [&](const auto& op) { return op.second == operation; });
    };
    if (bound_is_mean_) std::erase_if(found, [](const auto& op) { return op.second == Operation::Mean; });
    if (filter_.relation == 0 && (has(Operation::Sum) || has(Operation::Mean)))
      std::erase_if(found, [](const auto& op) { return op.second == Operation::Count; });
    std::ranges::sort(found);
    std::vector<Operation> operations;
    for (const auto& [at, operation] : found)
      if (std::ranges::find(operations, operation) == operations.end()) operations.push_back(operation);
    return operations;
  }

  std::string value_text(double value, const Column& column, int decimals) {
    std::string text = column.duration ? duration_text(value, *column.duration) : german_table_number(value, decimals);
    values_.push_back(text);
    return column.unit.empty() ? text : text + " " + column.unit;
  }

  std::vector<double> values_in(std::size_t column, const std::vector<const Texts*>& rows) const {
    std::vector<double> values;
    for (const Texts* row : rows) values.push_back(table_cell_number((*row)[column]).value_or(0));
    return values;
  }

  std::string say(Operation operation, std::size_t value) {
    const Column& column = columns_[value];
    const std::vector<const Texts*> rows = kept_rows();
    const std::string filter = filter_text();
    if (operation == Operation::Count) {
      values_.push_back(std::to_string(rows.size()));
      // "2 von 3 aus köln": of the rows that the named value keeps beside a comparison.
      const bool named_beside =
          also_.column && also_.relation == 0 && also_.month == 0 && filter_.relation != 0 && !keeps_extremes(filter_);
      const auto of = named_beside ? static_cast<std::size_t>(std::ranges::count_if(
                                         grid_.rows, [&](const Texts& row) { return passes(also_, row); }))
                                   : grid_.rows.size();
      return kQuestionTexts.fill_named("count", {{"count", rows.size()}, {"rows", of}, {"filter", filter}});
    }
    if (rows.empty()) return kQuestionTexts.fill_named("no_rows_left", {{"filter", filter}});
    // "wie viel gramm insgesamt" sums the column in grams, not grams times a price.
    if (operation == Operation::Sum && product_columns() && !names_unit_of(value)) return say_products(rows, filter);
    if (operation == Operation::Sum)
      if (const auto together = columns_summed_together(); together.size() >= 2)
        return say_sum_of_columns(rows, together, filter);
    std::vector<double> values = values_in(value, rows);
    if (operation == Operation::Sum) {
      const double total = sum_of(values);
      Texts sentences = {kQuestionTexts.fill_named(
          "sum", {{"column", column.name}, {"filter", filter}, {"value", value_text(total, column, column.decimals)}})};
      for (std::string& sentence : adjusted_sums(total, column)) sentences.push_back(std::move(sentence));
      return join(sentences, " ");
    }
    NamedValues named{{"column", column.name}, {"filter", filter}, {"count", values.size()}};
    const auto fill = [&](std::string_view key, double result, int decimals) {
      named.emplace_back("value", value_text(result, column, decimals));
      return kQuestionTexts.fill_named(key, named);
    };
    switch (operation) {
      case Operation::Mean:
        if (asks_weighted_mean() && value != *weight_column()) return say_weighted_mean(rows, value);
        if (auto per_month = mean_per_month(rows, value)) return *per_month;
        return fill("mean", sum_of(values) / static_cast<double>(values.size()), column.decimals);
      case Operation::Median: return fill("median", median_of(values), column.decimals);
      case Operation::Max:
      case Operation::Min: {
        // "wer verdient am meisten (stunden x lohn)": the largest product of the two in a row.
        if (const auto product = named_product()) return say_extreme_product(operation, rows, *product);
        // "wer verdient am meisten" of hours and a wage: what each earns.
        if (const auto product = product_columns(); product && question_.has(question_words().ledger.earnings))
          return say_extreme_product(operation, rows, *product);
        // "welcher artikel kostet mich insgesamt am meisten": of a quantity and a price, the row's total.
        if (const auto product = product_columns();
            product && question_.has(question_words().sum) && (value == product->first || value == product->second))
          return say_extreme_product(operation, rows, *product);
        if (rank_for(operation) > 1) return say_rank(operation, rows, value);
        const auto extreme =
            operation == Operation::Max ? std::ranges::max_element(values) : std::ranges::min_element(values);
        const Texts& row = *rows[static_cast<std::size_t>(extreme - values.begin())];
        extreme_row_ = static_cast<std::size_t>(&row - grid_.rows.data());
        named.emplace_back("label", row[label_column()]);
        values_.push_back(row[label_column()]);
        return fill(operation == Operation::Max ? "max" : "min", *extreme, decimals_of(row[value]));
      }
      default: return say_sorted(rows, column);
    }
  }

  /// "zweit" of 2, as it opens "zweithöchste"; "12." beyond the places that the words know.
  static std::string ordinal_stem(int rank) {
    for (const auto& [stem, place] : question_words().shapes.ranks)
      if (place == rank) return stem;
    return std::to_string(rank) + ".-";
  }

  /// "zweitgrößter wert": the row at the place asked, counted from the largest value or the smallest. Rows that tie
  /// keep the order of the table.
  std::string say_rank(Operation operation, std::vector<const Texts*> rows, std::size_t value) {
    const Column& column = columns_[value];
    const bool high = operation == Operation::Max;
    const int rank = rank_for(operation);
    if (rank_number_) used_numbers_.push_back(*rank_number_);
    const auto number = [&](const Texts* row) { return table_cell_number((*row)[value]).value_or(0); };
    std::ranges::stable_sort(
        rows, [&](const Texts* a, const Texts* b) { return high ? number(a) > number(b) : number(a) < number(b); });
    if (static_cast<std::size_t>(rank) > rows.size())
      return kQuestionTexts.fill_named("rank_beyond_rows", {{"rank", rank}, {"rows", rows.size()}});
    const Texts& row = *rows[static_cast<std::size_t>(rank - 1)];
    values_.push_back(row[label_column()]);
    return kQuestionTexts.fill_named(high ? "rank_max" : "rank_min",
                                     {{"ordinal", ordinal_stem(rank)},
                                      {"column", column.name},
                                      {"filter", filter_text()},
                                      {"label", row[label_column()]},
                                      {"value", value_text(number(&row), column, decimals_of(row[value]))}});
  }

  /// "wie viel gebe ich im schnitt pro monat aus" of rows dated over several months: their sum over the months.
  std::optional<std::string> mean_per_month(const std::vector<const Texts*>& rows, std::size_t value) {
    const auto dates = date_column();
    if (!dates || !question_.has(question_words().ledger.per_month)) return std::nullopt;
    std::set<std::pair<int, int>> months;
    for (const Texts* row : rows) {
      const CalendarDate date = calendar_dates_in((*row)[*dates]).front();
      months.emplace(date.year.value_or(0), date.month);
    }
    if (months.size() < 2) return std::nullopt;
    // A month between them without a row counts, with nothing in it.
    const auto index_of = [](const std::pair<int, int>& month) { return month.first * 12 + month.second; };
    const int count = index_of(*months.rbegin()) - index_of(*months.begin()) + 1;
    const Column& column = columns_[value];
    const double total = sum_of(values_in(value, rows));
    return kQuestionTexts.fill_named("mean_per_month", {{"column", column.name},
                                                        {"months", count},
                                                        {"sum", column_number(total, column)},
                                                        {"value", value_text(total / count, column, column.decimals)}});
  }

  /// "wie viel habe ich im märz ausgegeben" of "monat;lebensmittel;freizeit": where the question names no column, the
  /// columns of one kind (the same unit, no amount, age, count or time of their own) add up together.
  std::vector<std::size_t> columns_summed_together() const {
    const TableQuestionWords& words = question_words();
    if (named_column(columns_, question_, true) || product_columns()) return {};
    for (const std::string& word : question_.words())
      if (column_of_unit(word, numeric_columns())) return {};
    const std::vector<std::size_t> numeric = numeric_columns();
    for (const std::size_t index : numeric) {
      const Column& column = columns_[index];
      const bool of_own_kind = begins_any(column.folded, words.quantity_columns) ||
                               begins_any(column.folded, words.age_columns) ||
                               begins_any(column.folded, words.index_columns) || is_year(column.name) ||
                               month_named(column.folded).has_value() || table_cell_number(column.name).has_value();
      if (of_own_kind || column.unit != columns_[numeric.front()].unit) return {};
    }
    return numeric;
  }

  std::string say_sum_of_columns(const std::vector<const Texts*>& rows, const std::vector<std::size_t>& together,
                                 const std::string& filter) {
    double total = 0;
    int decimals = 0;
    Texts names;
    for (const std::size_t index : together) {
      total += sum_of(values_in(index, rows));
      decimals = std::max(decimals, columns_[index].decimals);
      names.push_back("„" + columns_[index].name + "“");
    }
    const std::string last = names.back();
    names.pop_back();
    return kQuestionTexts.fill_named("sum_of_columns",
                                     {{"columns", join(names, ", ") + " und " + last},
                                      {"filter", filter},
                                      {"value", value_text(total, columns_[together.front()], decimals)}});
  }

  /// Whether a word names the high end of a column ("größtes", "die meisten", "teuer") or the low end, where the
  /// best of a column of grades or times is its low end.
  std::optional<bool> names_high_end(std::string_view word) const {
    const TableQuestionWords& words = question_words();
    if (begins_any(word, words.false_friends)) return std::nullopt;
    const bool low_is_best = lower_is_better(value_);
    if (begins_any(word, words.better)) return !low_is_best;
    if (begins_any(word, words.worse)) return low_is_best;
    if (begins_any(word, words.max) || begins_any(word, words.shapes.sort_high)) return true;
    if (begins_any(word, words.min) || begins_any(word, words.shapes.sort_low)) return false;
    return std::nullopt;
  }

  /// "größtes zuerst", "wer am meisten hat zuerst", "von teuer nach billig": the direction the words of the sort
  /// give, if any. Of "nach alter, jüngste zuerst" the end word nearest before "zuerst" counts.
  std::optional<bool> sort_descending_by_ends() const {
    const Texts& asked = question_.words();
    const Texts& first = question_words().shapes.sort_first;
    for (std::size_t at = 0; at < asked.size(); ++at) {
      const std::optional<bool> high = names_high_end(asked[at]);
      if (!high || at == 0 || !is_one_of(asked[at - 1], {"von", "vom"})) continue;
      // "von teuer nach billig", "vom größten zum kleinsten".
      for (std::size_t next = at + 1; next < asked.size() && next <= at + 3; ++next)
        if (is_one_of(asked[next], {"nach", "zum", "bis", "zu"})) return *high;
    }
    for (std::size_t at = 1; at < asked.size(); ++at) {
      if (!is_one_of(asked[at], first)) continue;
      for (std::size_t before = at; before-- > 0 && before + 3 > at;)
        if (const std::optional<bool> high = names_high_end(asked[before])) return *high;
    }
    return std::nullopt;
  }

  std::string say_sorted(std::vector<const Texts*> rows, const Column& column) {
    // "rangliste bitte" puts the best first: the highest points, the lowest grade or time.
    const bool ranks = question_.has(question_words().shapes.ranking) && !question_.has({"aufsteigend", "absteigend"});
    const bool descending = sort_descending_by_ends().value_or(ranks ? !lower_is_better(value_)
                                                                     : question_.has(question_words().descending));
    // "sortier nach preis mal menge": by each row's product.
    const auto product = named_product();
    const auto key = [&](const Texts* row) {
      if (!product) return table_cell_number((*row)[column.index]).value_or(0);
      return table_cell_number((*row)[product->first]).value_or(0) *
             table_cell_number((*row)[product->second]).value_or(0) * unit_factor(product->first, product->second);
    };
    std::ranges::stable_sort(
        rows, [&](const Texts* a, const Texts* b) { return descending ? key(a) > key(b) : key(a) < key(b); });
    Texts listed;
    for (const Texts* row : rows)
      listed.push_back(fmt::format(
          "{} ({})", (*row)[label_column()],
          product           ? german_table_number(key(row),
                                                  std::max(columns_[product->first].decimals, columns_[product->second].decimals))
          : column.duration ? duration_text(key(row), *column.duration)
                            : german_table_number(key(row), decimals_of((*row)[column.index]))));
    values_.push_back(join(listed, ", "));
    if (product)
      return kQuestionTexts.fill_named("sorted_products",
                                       {{"a", columns_[product->first].name},
                                        {"b", columns_[product->second].name},
                                        {"order", kQuestionTexts.text(descending ? "descending" : "ascending")},
                                        {"list", join(listed, ", ")}});
    return kQuestionTexts.fill_named("sorted", {{"column", column.name},
                                                {"order", kQuestionTexts.text(descending ? "descending" : "ascending")},
                                                {"list", join(listed, ", ")}});
  }

  /// Two number columns that the question names with "mal", "x" or "*" between them: "stunden x lohn".
  std::optional<std::pair<std::size_t, std::size_t>> named_product() const {
    const Texts& asked = question_.words();
    const auto numeric_named = [&](std::string_view word) -> std::optional<std::size_t> {
      for (const std::size_t index : numeric_columns())
        if (names_column(columns_[index], word) || word == columns_[index].folded) return index;
      return std::nullopt;
    };
    for (std::size_t at = 0; at + 2 < asked.size(); ++at) {
      if (!is_one_of(asked[at + 1], question_words().times)) continue;
      const auto a = numeric_named(asked[at]), b = numeric_named(asked[at + 2]);
      if (a && b && *a != *b) return std::pair{*a, *b};
    }
    return std::nullopt;
  }

  /// "Menge (g)" times "Preis pro kg": what one unit of the amount's column is of the price's unit, 0,001 here; 1
  /// where either names no unit.
  double unit_factor(std::size_t a, std::size_t b) const {
    const double factor = per_unit_factor(a, b);
    return factor != 1 ? factor : per_unit_factor(b, a);
  }

  double per_unit_factor(std::size_t amount, std::size_t price) const {
    const ChatUnit* own = unit_of_column(columns_[amount]);
    if (!own) return 1;
    const auto per = per_unit_of(columns_[price].folded);
    if (!per) return 1;
    const ChatUnit* unit = unit_spelled(folded_for_units(per->unit));
    if (unit && unit->quantity == own->quantity)
      return unit_scale(*own).to_double() / unit_scale(*unit).to_double() / per->count;
    return 1;
  }

  /// A quantity and a price, or two columns named with "mal" between them.
  /// "preis", "kosten", "stückpreis", "stundenlohn".
  static bool is_price_column(const Column& column) {
    const TableQuestionWords& words = question_words();
    return begins_any(column.folded, words.price_columns) ||
           std::ranges::any_of(words.ledger.price_endings,
                               [&](const std::string& end) { return column.folded.ends_with(end); });
  }

  std::optional<std::pair<std::size_t, std::size_t>> product_columns() const {
    if (const auto named = named_product()) return named;
    const TableQuestionWords& words = question_words();
    std::optional<std::size_t> quantity, price;
    for (const std::size_t index : numeric_columns()) {
      // "stückpreis" and "stundenlohn" are prices, though they begin like "stück" and "stunden"; a column of euros
      // beside litres or hours is what each row cost or brought, not a price of one.
      const std::string& name = columns_[index].folded;
      if (is_price_column(columns_[index]) && !begins_any(name, words.ledger.row_totals))
        price = index;
      else if (begins_any(name, words.quantity_columns))
        quantity = index;
    }
    if (quantity && price) return std::pair{*quantity, *price};
    // "Menge g" and "kcal/100g", "Gramm" and "€ je kg": an amount and a rate per an amount of its kind.
    for (const std::size_t rate : numeric_columns()) {
      const auto per = per_unit_of(columns_[rate].folded);
      const ChatUnit* unit = per ? unit_spelled(folded_for_units(per->unit)) : nullptr;
      if (!unit) continue;
      for (const std::size_t amount : numeric_columns())
        if (const ChatUnit* own = unit_of_column(columns_[amount]);
            amount != rate && own && own->quantity == unit->quantity)
          return std::pair{amount, rate};
    }
    return std::nullopt;
  }

  /// "kcal" of "kcal/100g", "€" of "€ je kg" or of a price: the unit of a rate's products.
  std::string product_unit(std::size_t rate) const {
    const Column& column = columns_[rate];
    if (!column.unit.empty()) return column.unit;
    if (const auto per = per_unit_of(column.folded)) {
      const auto& units = question_words().units;
      if (const auto unit = units.find(per->before); unit != units.end()) return unit->second;
      if (per->before == "kcal" || per->before == "kj") return per->before;
    }
    return is_price_column(column) ? "€" : "";
  }

  std::string say_products(const std::vector<const Texts*>& rows, const std::string& filter) {
    const auto [a, b] = *product_columns();
    double total = 0;
    for (const Texts* row : rows)
      total += table_cell_number((*row)[a]).value_or(0) * table_cell_number((*row)[b]).value_or(0) * unit_factor(a, b);
    Column price = columns_[b];
    price.unit = product_unit(b);
    const int places = price.unit == "€" ? 2 : 0;
    Texts sentences;
    if (question_.has(question_words().per_row)) sentences.push_back(per_row_products(rows, a, b));
    if (!question_.has(question_words().per_row) || question_.has(question_words().sum))
      sentences.push_back(kQuestionTexts.fill_named("products", {{"a", columns_[a].name},
                                                                 {"b", price.name},
                                                                 {"filter", filter},
                                                                 {"value", value_text(total, price, places)}}));
    for (std::string& sentence : adjusted_sums(total, price)) sentences.push_back(std::move(sentence));
    return join(sentences, " ");
  }

  std::string say_extreme_product(Operation operation, const std::vector<const Texts*>& rows,
                                  std::pair<std::size_t, std::size_t> columns) {
    const auto [a, b] = columns;
    std::vector<double> products;
    for (const Texts* row : rows)
      products.push_back(table_cell_number((*row)[a]).value_or(0) * table_cell_number((*row)[b]).value_or(0) *
                         unit_factor(a, b));
    const auto extreme =
        operation == Operation::Max ? std::ranges::max_element(products) : std::ranges::min_element(products);
    const Texts& row = *rows[static_cast<std::size_t>(extreme - products.begin())];
    const std::string value = german_table_number(*extreme, std::max(columns_[a].decimals, columns_[b].decimals));
    values_.push_back(value);
    values_.push_back(row[label_column()]);
    return kQuestionTexts.fill_named(operation == Operation::Max ? "max_product" : "min_product",
                                     {{"a", columns_[a].name},
                                      {"b", columns_[b].name},
                                      {"filter", filter_text()},
                                      {"value", value},
                                      {"label", row[label_column()]}});
  }

  /// "was kostet jede zeile": quantity times price in each row.
  std::string per_row_products(const std::vector<const Texts*>& rows, std::size_t a, std::size_t b) {
    Texts listed;
    for (const Texts* row : rows) {
      const double product =
          table_cell_number((*row)[a]).value_or(0) * table_cell_number((*row)[b]).value_or(0) * unit_factor(a, b);
      const std::string text = german_table_number(product, 2);
      values_.push_back(text);
      listed.push_back(fmt::format("{} {}", (*row)[label_column()], text));
    }
    return kQuestionTexts.fill_named("row_products",
                                     {{"a", columns_[a].name}, {"b", columns_[b].name}, {"list", join(listed, ", ")}});
  }

  /// A sum with value added tax on top, or less a discount, where the question asks for it; the rate is the one
  /// the question names, else the standard one for the tax.
  Texts adjusted_sums(double total, const Column& column) {
    const TableQuestionWords& words = question_words();
    Texts sentences;
    const bool vat = question_.has(words.vat);
    const bool discount =
        question_.has(words.discount) || (!vat && question_.has(words.without_vat) && question_.has(words.percent));
    if (!vat && !discount) return sentences;
    Texts rates = percentages();
    if (discount) {
      if (rates.empty()) return {kQuestionTexts.text("discount_without_rate")};
      const double rate = *table_cell_number(rates.front());
      total *= 1 - rate / 100;
      sentences.push_back(kQuestionTexts.fill_named(
          "with_discount", {{"rate", german_table_number(rate, 0)}, {"value", value_text(total, column, 2)}}));
      rates.erase(rates.begin());
    }
    if (vat) {
      const double rate = rates.empty() ? words.standard_vat : *table_cell_number(rates.front());
      // "netto ohne mwst", "mwst herausrechnen": the prices hold the tax; "ohne auto, plus 19 % mwst" leaves out a row.
      const bool removed = takes_out_vat();
      sentences.push_back(kQuestionTexts.fill_named(
          removed ? "without_vat" : "with_vat",
          {{"rate", german_table_number(rate, 0)},
           {"value", value_text(removed ? total / (1 + rate / 100) : total * (1 + rate / 100), column, 2)}}));
    }
    return sentences;
  }

  /// Whether a word that takes the tax out stands near the tax's name: "ohne mwst", "ohne 19 % mwst", "mwst
  /// herausrechnen".
  bool takes_out_vat() const {
    constexpr std::size_t kNear = 3;
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    for (std::size_t tax = 0; tax < asked.size(); ++tax) {
      if (!begins_any(asked[tax], words.vat)) continue;
      for (std::size_t at = tax >= kNear ? tax - kNear : 0; at < std::min(asked.size(), tax + kNear + 1); ++at)
        if (at != tax && begins_any(asked[at], words.without_vat)) return true;
    }
    return false;
  }

  /// "19%", "19 %", "7 prozent", "mit 7": the rates that the question names, in its order.
  Texts percentages() {
    Texts rates;
    const Texts& words = question_.words();
    for (std::size_t at = 0; at < words.size(); ++at) {
      const std::string digits = replace_all(words[at], "%", "");
      const auto rate = table_cell_number(digits);
      const bool marked = words[at] != digits ||
                          (at + 1 < words.size() && (words[at + 1] == "%" || words[at + 1].starts_with("prozent"))) ||
                          (at > 0 && words[at - 1] == "mit");
      if (rate && *rate > 0 && *rate < 100 && marked) {
        used_numbers_.push_back(*rate);
        rates.push_back(digits);
      }
    }
    return rates;
  }

  /// Questions that take two rows or two columns: a change in percent from one row to another, one column's sum as
  /// a share of another's, and one column less another in each row.
  std::optional<Texts> special_questions(std::size_t value) {
    const TableQuestionWords& words = question_words();
    if (auto counted = counts_of_values()) return counted;
    if (auto used = meter_used(value)) return Texts{*used};
    if (auto change = change_over_rows(value)) return Texts{*change};
    if (auto rest = remaining_of_income(value)) return Texts{*rest};
    if (auto cost = cost_at_price(value)) return Texts{*cost};
    if (auto saved = saved_of_columns()) return Texts{*saved};
    if (auto deviation = deviation_from_plan()) return Texts{*deviation};
    // "welches hat den teuersten literpreis", "wer hat pro stunde am meisten verdient": the rate of each row, and
    // the row where it is highest or lowest.
    if (auto extreme = extreme_of_row_rates()) return Texts{*extreme};
    // "was kostet ein stück", "preis pro stück" of several rows: the rate of each.
    if (auto rates = row_rates()) return Texts{*rates};
    // "tore pro spiel" in each row; "im schnitt pro liter" over all rows together.
    if (question_.has(words.mean) || rate_compound())
      if (auto ratio = say_ratio()) return Texts{*ratio};
    if (auto quotients = row_quotients()) return Texts{*quotients};
    if (auto groups = per_group(value)) return groups;
    // "plus 19 % mwst", "10 % rabatt": a rate of a tax or a discount, which the sum takes, is no share.
    if (question_.has(words.percent) && !question_.has(words.vat) && !question_.has(words.discount)) {
      // "wie viel prozent sind bananen": the share of the row named, where no change is asked.
      if (auto in_row = percent_change_in_row()) return Texts{*in_row};
      const ChangeWords& change = words.arithmetic.change_over_rows;
      if (filter_.relation == 0 && filter_.month == 0 && !filter_.excluded &&
          !question_.has(words.shapes.change_asked) && !question_.has(change.lost) && !question_.has(change.gained))
        if (auto share = share_of_rows(value)) return Texts{*share};
      if (question_.has(words.share_of_all))
        if (auto share = share_of_rows(value)) return Texts{*share};
      if (auto change = percent_change(value)) return Texts{*change};
      if (auto share = share_of_sums()) return Texts{*share};
      if (auto share = share_of_rows(value)) return Texts{*share};
    }
    if (const auto change = columns_of_change(); change && question_.has(words.how_much))
      if (auto difference = row_differences(change)) return Texts{*difference};
    // "wie viel mehr im februar als im januar": two columns compared, in each row kept.
    const bool compares = question_.has_word("als") && (question_.has(words.how_much) || question_.has({"um wie"}));
    if (question_.has(words.difference) || question_.has(words.minus) || compares)
      if (auto difference = row_differences()) return Texts{*difference};
    const bool high = question_.has(words.max) || question_.has(words.better);
    const bool low = question_.has(words.min) || question_.has(words.worse);
    const bool between = question_.has(words.difference) || question_.has_word("zwischen");
    if ((question_.has(words.shapes.spread) || (between && high && low)) && named_rows().size() < 2)
      return Texts{spread(value)};
    if (auto difference = difference_of_rows(value)) return difference;
    return std::nullopt;
  }

  /// A numeric column that a word of the question names: by its header, its unit or a unit of its kind.
  std::optional<std::size_t> column_named_by(std::string_view word) const {
    // "pro 100 g": one letter names a column only as the symbol of its unit.
    if (word.size() == 1)
      for (const std::size_t index : numeric_columns())
        if (const ChatUnit* own = unit_of_column(columns_[index]); own && folded_for_reading(own->symbol) == word)
          return index;
    if (word.size() < 2 || is_one_of(word, question_words().articles)) return std::nullopt;
    if (begins_any(word, question_words().arithmetic.rates.money_words)) return money_column();
    for (const std::size_t index : numeric_columns())
      if (names_column(columns_[index], word) || names_unit_of_column(columns_[index], word)) return index;
    return column_of_unit(word, numeric_columns());
  }

  std::optional<std::size_t> money_column() const {
    for (const std::size_t index : numeric_columns())
      if (columns_[index].unit == "€" || is_price_column(columns_[index]) ||
          begins_any(columns_[index].folded, question_words().arithmetic.rates.money_words))
        return index;
    return std::nullopt;
  }

  struct RateCompound {
    std::size_t column = 0;
    /// "kilo" of "kilopreis": the unit as the compound names it.
    std::string unit;
  };

  /// "literpreis", "kilopreis", "stundenlohn" beside hours and what they brought: the column of the unit before the
  /// compound's end. A column of the end's own name ("lohn" beside "stunden") is already the price of one unit.
  std::optional<RateCompound> rate_compound() const {
    const RateWords& rates = question_words().arithmetic.rates;
    for (const std::string& end : rates.price_words) {
      if (end != rates.price_compound &&
          std::ranges::any_of(columns_, [&](const Column& column) { return column.folded.ends_with(end); }))
        continue;
      for (const std::string& word : question_.words())
        if (word.size() > end.size() + 1 && word.ends_with(end))
          if (const auto column = column_named_by(word.substr(0, word.size() - end.size())))
            if (const auto money = money_column(); money && *money != *column)
              return RateCompound{*column, word.substr(0, word.size() - end.size())};
    }
    return std::nullopt;
  }

  /// "pro kilo" of a column in grams: how many of the column's units the unit named holds, 1000 here; 1 where the word
  /// names no unit of the column's kind.
  double units_in(std::string_view word, std::size_t column) const {
    const ChatUnit* own = unit_of_column(columns_[column]);
    const ChatUnit* named = word.size() >= 2 ? unit_spelled(folded_for_units(word)) : nullptr;
    if (!own || !named || own->quantity != named->quantity || own->offset != "0" || named->offset != "0") return 1;
    return unit_scale(*named).to_double() / unit_scale(*own).to_double();
  }

  struct Ratio {
    std::size_t a = 0, b = 0;
    /// "auf 100 km": the amount of `b` that the ratio is given for, as the question counts it.
    double per = 1;
    /// "pro kilo" of a column in grams: the column's units in the unit named, and its symbol.
    double scale = 1;
    std::string unit;
  };

 public:
  /// The rate whose highest or lowest row this question asked, for a question behind it that names no column
  /// ("welches ist pro liter am teuersten und welches am billigsten").
  std::optional<Ratio> rate_of_extreme() const { return rate_of_extreme_; }
  void carry_rate(std::optional<Ratio> rate) { carried_rate_ = std::move(rate); }

 private:
  /// The ratio's amount of `b`, in the column's own units.
  static double per_in_column(const Ratio& ratio) { return ratio.per * ratio.scale; }

  Ratio with_named_unit(Ratio ratio, std::string_view word) const {
    ratio.scale = units_in(word, ratio.b);
    if (ratio.scale != 1) ratio.unit = unit_spelled(folded_for_units(word))->symbol;
    return ratio;
  }

  /// "km pro liter", "was hab ich im schnitt pro liter bezahlt", "verbrauch auf 100 km", "was kostet mich der
  /// kilometer", "literpreis": one column over another.
  std::optional<Ratio> ratio_asked() const {
    const RateWords& rates = question_words().arithmetic.rates;
    if (const auto compound = rate_compound())
      return with_named_unit(Ratio{*money_column(), compound->column}, compound->unit);
    const Texts& asked = question_.words();
    const auto other_than = [&](std::size_t b) -> std::optional<std::size_t> {
      // "verbrauch auf 100 km": the column used up is the one of a unit that is neither money nor `b`.
      // "verbrauch", "durchschnittsverbrauch".
      if (std::ranges::any_of(asked, [&](const std::string& word) {
            return std::ranges::any_of(rates.consumption, [&](const std::string& stem) { return word.contains(stem); });
          }))
        for (const std::size_t index : numeric_columns())
          if (index != b && index != money_column() && unit_of_column(columns_[index])) return index;
      if (std::ranges::any_of(asked, [&](const std::string& w) { return begins_any(w, rates.money_words); }) ||
          question_.has(question_words().paid))
        if (const auto money = money_column(); money && *money != b) return money;
      // "wer war pro km am schnellsten" beside "km;minuten": the one other column.
      if (const std::vector<std::size_t> numeric = numeric_columns(); numeric.size() == 2)
        return numeric[0] == b ? numeric[1] : numeric[0];
      return std::nullopt;
    };
    for (std::size_t at = 0; at + 1 < asked.size(); ++at) {
      if (!is_one_of(asked[at], rates.separators)) continue;
      std::size_t next = at + 1;
      double per = 1;
      if (const auto count = table_cell_number(asked[next]); count && next + 1 < asked.size() && *count > 0) {
        per = *count;
        ++next;
      }
      const auto b = column_named_by(asked[next]);
      if (!b) continue;
      std::optional<std::size_t> a;
      for (std::size_t before = at; before-- > 0 && !a;)
        if (const auto named = column_named_by(asked[before]); named && *named != *b) a = named;
      if (!a) a = other_than(*b);
      if (a) return with_named_unit(Ratio{*a, *b, per}, asked[next]);
    }
    // "was kostet mich der kilometer im schnitt".
    for (std::size_t at = 1; at < asked.size(); ++at)
      if (is_one_of(asked[at - 1],
                    {"der", "die", "das", "den", "ein", "eine", "einen", "jeder", "jede", "jedes", "jeden"}))
        if (const auto b = column_named_by(asked[at]); b && b != money_column())
          if (const auto a = other_than(*b)) return Ratio{*a, *b};
    // "was kosten 100 gramm", "was kostet 1 liter": an amount of the column, where it bounds no rows.
    for (std::size_t at = 1; at < asked.size(); ++at)
      if (const auto count = table_cell_number(asked[at - 1]);
          count && *count > 0 && !(filter_.relation != 0 && filter_.bound == *count))
        if (const auto b = column_named_by(asked[at]); b && b != money_column())
          if (const auto a = other_than(*b); a && *a == money_column())
            return with_named_unit(Ratio{*a, *b, *count}, asked[at]);
    return std::nullopt;
  }

  /// Each kept row's value of `a` over its value of `b`, times `per`; nothing for a row whose `b` is 0.
  std::vector<std::pair<const Texts*, std::optional<double>>> rates_of_rows(const Ratio& ratio) const {
    std::vector<std::pair<const Texts*, std::optional<double>>> rates;
    for (const Texts* row : kept_rows()) {
      const double divisor = table_cell_number((*row)[ratio.b]).value_or(0);
      rates.emplace_back(row, divisor == 0 ? std::nullopt
                                           : std::optional(table_cell_number((*row)[ratio.a]).value_or(0) / divisor *
                                                           per_in_column(ratio)));
    }
    return rates;
  }

  /// "1,66 €" of money, "7,1" of anything else, as a rate of `ratio` is written.
  std::string rate_text(double rate, const Ratio& ratio) const {
    return ratio.a == money_column() ? german_table_number(rate, 2) : german_table_number(rate, 0);
  }

  /// "1,66 € pro l", "7,1 pro 100 km": a rate with what it is of and per.
  std::string rate_with_units(const std::string& value, const Ratio& ratio) const {
    const Column& a = columns_[ratio.a];
    const Column& b = columns_[ratio.b];
    const std::string a_unit = a.unit.empty() && ratio.a == money_column() ? "€" : a.unit;
    std::string per_unit = !ratio.unit.empty() ? ratio.unit : b.unit.empty() ? b.name : b.unit;
    if (ratio.per != 1) per_unit = german_table_number(ratio.per) + " " + per_unit;
    return (a_unit.empty() ? value : value + " " + a_unit) + " pro " + per_unit;
  }

  std::string listed_rates(const std::vector<std::pair<const Texts*, std::optional<double>>>& rates,
                           const Ratio& ratio) const {
    Texts listed;
    for (const auto& [row, rate] : rates)
      listed.push_back(fmt::format("{} {}", (*row)[label_column()], rate ? rate_text(*rate, ratio) : "–"));
    return join(listed, ", ");
  }

  /// The rate of each row, where the question asks which row's is the highest or the lowest; the place asked
  /// counts from there ("den zweitbilligsten literpreis").
  std::optional<std::string> extreme_of_row_rates() {
    const std::vector<Operation> asked = operations();
    const auto has = [&](Operation operation) { return std::ranges::find(asked, operation) != asked.end(); };
    if (!(has(Operation::Max) || has(Operation::Min)) || has(Operation::Sum) || has(Operation::Mean) ||
        has(Operation::Median))
      return std::nullopt;
    std::optional<Ratio> ratio = ratio_asked();
    if (!ratio && carried_rate_ && !named_column(columns_, question_, true)) ratio = carried_rate_;
    if (!ratio) return std::nullopt;
    rate_of_extreme_ = ratio;
    auto rates = rates_of_rows(*ratio);
    std::erase_if(rates, [](const auto& one) { return !one.second; });
    if (rates.size() < 2) return std::nullopt;
    if (ratio->per != 1) used_numbers_.push_back(ratio->per);
    const bool high = asked.front() == Operation::Max || (asked.front() != Operation::Min && has(Operation::Max));
    std::ranges::stable_sort(
        rates, [&](const auto& x, const auto& y) { return high ? *x.second > *y.second : *x.second < *y.second; });
    const int rank = rank_for(high ? Operation::Max : Operation::Min);
    if (static_cast<std::size_t>(rank) > rates.size())
      return kQuestionTexts.fill_named("rank_beyond_rows", {{"rank", rank}, {"rows", rates.size()}});
    const auto& [row, rate] = rates[static_cast<std::size_t>(rank - 1)];
    const std::string value = rate_text(*rate, *ratio);
    values_.push_back((*row)[label_column()]);
    values_.push_back(value);
    return kQuestionTexts.fill_named(high ? "row_rate_max" : "row_rate_min",
                                     {{"a", columns_[ratio->a].name},
                                      {"b", columns_[ratio->b].name},
                                      {"filter", filter_text()},
                                      {"ordinal", rank == 1 ? "" : ordinal_stem(rank)},
                                      {"list", listed_rates(rates_of_rows(*ratio), *ratio)},
                                      {"label", (*row)[label_column()]},
                                      {"value", rate_with_units(value, *ratio)}});
  }

  /// "was kostet ein stück", "preis pro stück", "stundenlohn" of several rows, where no mean or total is asked and no
  /// row is named: the rate of each row.
  std::optional<std::string> row_rates() {
    const TableQuestionWords& words = question_words();
    if (question_.has(words.mean) || question_.has(words.sum) || question_.has(words.median)) return std::nullopt;
    const std::optional<Ratio> ratio = ratio_asked();
    if (!ratio || kept_rows().size() < 2 || ratio->a != money_column()) return std::nullopt;
    auto rates = rates_of_rows(*ratio);
    if (ratio->per != 1) used_numbers_.push_back(ratio->per);
    // "sortiere nach literpreis": the rows by their rates, the lowest first unless the question turns it round.
    const std::vector<Operation> asked = operations();
    if (std::ranges::find(asked, Operation::Sort) != asked.end()) {
      const bool descending = sort_descending_by_ends().value_or(question_.has(words.descending));
      std::erase_if(rates, [](const auto& one) { return !one.second; });
      std::ranges::stable_sort(rates, [&](const auto& x, const auto& y) {
        return descending ? *x.second > *y.second : *x.second < *y.second;
      });
      Texts listed;
      for (const auto& [row, rate] : rates)
        listed.push_back(fmt::format("{} ({})", (*row)[label_column()], rate_text(*rate, *ratio)));
      values_.push_back(join(listed, ", "));
      return kQuestionTexts.fill_named("sorted_rates",
                                       {{"a", columns_[ratio->a].name},
                                        {"b", columns_[ratio->b].name},
                                        {"order", kQuestionTexts.text(descending ? "descending" : "ascending")},
                                        {"list", join(listed, ", ")}});
    }
    for (const auto& [row, rate] : rates) values_.push_back(rate ? rate_text(*rate, *ratio) : "–");
    return kQuestionTexts.fill_named("row_rates", {{"a", columns_[ratio->a].name},
                                                   {"b", columns_[ratio->b].name},
                                                   {"filter", filter_text()},
                                                   {"per", rate_with_units("", *ratio)},
                                                   {"list", listed_rates(rates, *ratio)}});
  }

  std::optional<std::string> say_ratio() {
    const auto ratio = ratio_asked();
    if (!ratio) return std::nullopt;
    const std::vector<const Texts*> rows = kept_rows();
    const double a_sum = sum_of(values_in(ratio->a, rows)), b_sum = sum_of(values_in(ratio->b, rows));
    if (b_sum == 0) return std::nullopt;
    if (ratio->per != 1) used_numbers_.push_back(ratio->per);
    const Column& a = columns_[ratio->a];
    const Column& b = columns_[ratio->b];
    const std::string a_unit = a.unit.empty() && ratio->a == money_column() ? "€" : a.unit;
    const auto with_unit = [](std::string text, const std::string& unit) {
      return unit.empty() ? text : text + " " + unit;
    };
    std::string per_unit = b.unit.empty() ? b.name : b.unit;
    if (!ratio->unit.empty()) per_unit = ratio->unit;
    if (ratio->per != 1) per_unit = german_table_number(ratio->per) + " " + per_unit;
    const std::string value = german_table_number(a_sum / b_sum * per_in_column(*ratio), 0);
    values_.push_back(value);
    return kQuestionTexts.fill_named("ratio",
                                     {{"a", a.name},
                                      {"b", b.name},
                                      {"filter", filter_text()},
                                      {"a_sum", with_unit(german_table_number(a_sum, a.decimals), a_unit)},
                                      {"b_sum", with_unit(german_table_number(b_sum, b.decimals), b.unit)},
                                      {"value", (a_unit.empty() ? value : value + " " + a_unit) + " pro " + per_unit}});
  }

  /// "ECTS", "Faktor", and "Gewicht" where a weighting is asked: the column that weighs the others in a mean.
  std::optional<std::size_t> weight_column() const {
    const WeightWords& weights = question_words().arithmetic.weights;
    const bool weighted = question_.word_of(weights.weighted).has_value();
    if (numeric_columns().size() < 2) return std::nullopt;
    for (const std::size_t index : numeric_columns()) {
      const Column& column = columns_[index];
      // A view of the name itself: `std::string::substr` would give a temporary that dies with this line.
      const std::string_view folded = column.folded;
      const std::string_view first = folded.substr(0, folded.find_first_of(" (/"));
      if (is_one_of(first, weights.strong_columns) || begins_any(column.folded, {"leistungspunkt", "gewichtung"}) ||
          (weighted && begins_any(column.folded, weights.weak_columns)))
        return index;
    }
    return std::nullopt;
  }

  bool asks_weighted_mean() const {
    return weight_column() && (question_.has(question_words().mean) ||
                               question_.word_of(question_words().arithmetic.weights.weighted).has_value());
  }

  /// Of a weighted mean, the column weighed: the one named other than the weights, a grade, or the first other.
  std::size_t weighed_column(std::size_t value) const {
    const std::size_t weight = *weight_column();
    if (value != weight) return value;
    std::optional<std::size_t> found;
    for (const std::size_t index : numeric_columns())
      if (index != weight && (!found || (lower_is_better(index) && !lower_is_better(*found)))) found = index;
    return found.value_or(value);
  }

  std::string say_weighted_mean(const std::vector<const Texts*>& rows, std::size_t value) {
    const std::size_t weight = *weight_column();
    double weighted = 0, weights = 0;
    for (const Texts* row : rows) {
      const double w = table_cell_number((*row)[weight]).value_or(0);
      weighted += table_cell_number((*row)[value]).value_or(0) * w;
      weights += w;
    }
    const Column& column = columns_[value];
    if (weights == 0) return kQuestionTexts.fill_named("no_rows_left", {{"filter", filter_text()}});
    return kQuestionTexts.fill_named("weighted_mean",
                                     {{"column", column.name},
                                      {"weight", columns_[weight].name},
                                      {"filter", filter_text()},
                                      {"weights", german_table_number(weights, columns_[weight].decimals)},
                                      {"value", value_text(weighted / weights, column, std::max(column.decimals, 2))}});
  }

  std::string with_unit_of(const Column& column, std::string text) const {
    return column.unit.empty() ? text : text + " " + column.unit;
  }

  /// "wie viel hab ich abgenommen" of a log of weights: from the first row to the last.
  std::optional<std::string> change_over_rows(std::size_t value) {
    const ChangeWords& words = question_words().arithmetic.change_over_rows;
    const bool lost = question_.word_of(words.lost).has_value(), gained = question_.word_of(words.gained).has_value();
    const bool changed = question_.word_of(words.changed).has_value();
    if ((lost == gained && !changed) || grid_.rows.size() < 2 || question_.has(question_words().sum) ||
        question_.has(question_words().mean) || question_.has(question_words().percent))
      return std::nullopt;
    // "von woche 1 bis woche 5", "von februar bis april": between the two rows named, in the order they are named;
    // otherwise from the first row to the last.
    const std::vector<std::size_t> named = named_rows();
    const bool between = question_.has_word("bis") || question_.has_word("zu") || question_.has_word("und");
    if (!named.empty() && (named.size() != 2 || !between || named[0] == named[1])) return std::nullopt;
    if (named.empty() && filter_.column) return std::nullopt;
    const Column& column = columns_[value];
    const Texts& first = named.empty() ? grid_.rows.front() : grid_.rows[named[0]];
    const Texts& last = named.empty() ? grid_.rows.back() : grid_.rows[named[1]];
    // "von 2010 bis 2020": rows named by their years.
    for (const Texts* row : {&first, &last})
      if (const auto year = table_cell_number((*row)[0]); year && !named.empty()) used_numbers_.push_back(*year);
    const double from = table_cell_number(first[value]).value_or(0), to = table_cell_number(last[value]).value_or(0);
    const std::string text = column_number(std::abs(to - from), column);
    values_.push_back(text);
    return kQuestionTexts.fill_named("row_change",
                                     {{"from_label", first[label_column()]},
                                      {"to_label", last[label_column()]},
                                      {"from", with_unit_of(column, column_number(from, column))},
                                      {"to", with_unit_of(column, column_number(to, column))},
                                      {"column", column.name},
                                      {"value", with_unit_of(column, text)},
                                      {"direction", kQuestionTexts.text(to >= from ? "grown" : "shrunk")}});
  }

  /// Whether `word` names the unit of the column itself, or the column: "kwh" of "Strom (kWh)", "km" of "km".
  bool names_column_or_unit(const Column& column, std::string_view word) const {
    if (names_column(column, word) || names_unit_of_column(column, word)) return true;
    // "€/l" names the litres of "liter" by their symbol, one letter as it is.
    const ChatUnit* own = unit_of_column(column);
    return own && (word.size() >= 2 || word == folded_for_reading(own->symbol)) &&
           own == unit_spelled(folded_for_units(word));
  }

  struct PriceOfUnit {
    double euros = 0;
    /// As the question gives it.
    double number = 0;
    bool in_cents = false;
  };

  /// "bei 0,34 € pro kwh", "32 cent je km", "0,29 €/kWh", "kwh-preis 0,31 euro": a price for one unit of the column.
  std::optional<PriceOfUnit> price_of_unit(const Column& column) const {
    const RateWords& rates = question_words().arithmetic.rates;
    const Texts& asked = question_.words();
    const bool euro_sign = grid_.typed_question.contains("€");
    // "kwh-preis", "stundenlohn", "kilometerpauschale": a price of the unit before the compound's end.
    const auto names_price = [&](const std::string& word) {
      return std::ranges::any_of(rates.price_words, [&](const std::string& end) {
        return word.ends_with(end) && word.size() > end.size() &&
               names_column_or_unit(column, trim_any(word.substr(0, word.size() - end.size()), U"-"));
      });
    };
    const auto is_price_word = [&](const std::string& word) { return is_one_of(word, rates.price_words); };
    // "pro kwh", "die kilowattstunde".
    const auto per_unit_at = [&](std::size_t at) {
      return at + 1 < asked.size() &&
             (is_one_of(asked[at], rates.separators) || is_one_of(asked[at], question_words().articles)) &&
             names_column_or_unit(column, asked[at + 1]);
    };
    for (std::size_t at = 0; at < asked.size(); ++at) {
      const std::optional<double> number = table_cell_number(asked[at]);
      if (!number || *number <= 0 || asked[at].ends_with('%')) continue;
      std::size_t next = at + 1;
      const bool cents = next < asked.size() && is_one_of(asked[next], rates.cent_words);
      const bool euros = next < asked.size() && is_one_of(asked[next], rates.euro_words);
      if (cents || euros) ++next;
      const PriceOfUnit price{cents ? *number / 100 : *number, *number, cents};
      // "kwh-preis 0,31 euro", "preis pro kwh: 0,31 €", "stundenlohn 14,50": the price named right before the number.
      for (std::size_t before = at >= 3 ? at - 3 : 0; before < at; ++before) {
        const std::string& word = asked[before];
        if (names_price(word)) return price;
        if (is_price_word(word) && before + 1 < at && names_column_or_unit(column, asked[before + 1])) return price;
        if (is_price_word(word) && before > 0 && names_column_or_unit(column, asked[before - 1])) return price;
        if (is_price_word(word) && per_unit_at(before + 1) && before + 2 < at) return price;
      }
      if (!cents && !euros && !euro_sign) continue;
      // "0,34 € pro kwh", "0,34 euro die kilowattstunde"; "0,29 €/kwh", where the sign of "per" is no word.
      if (per_unit_at(next)) return price;
      if (next < asked.size() && names_column_or_unit(column, asked[next]) && grid_.typed_question.contains("/"))
        return price;
      // "pro kwh 0,34 €".
      if (at >= 2 && per_unit_at(at - 2)) return price;
    }
    return std::nullopt;
  }

  /// "stromverbrauch, bei 0,34 € pro kwh, was hat das gekostet": the column's sum (or mean, where that is asked) at
  /// a price for each of its units.
  std::optional<std::string> cost_at_price(std::size_t value) {
    const Column& column = columns_[value];
    if (column.unit == "€" || is_price_column(column)) return std::nullopt;
    const std::optional<PriceOfUnit> price = price_of_unit(column);
    if (!price) return std::nullopt;
    used_numbers_.push_back(price->number);
    const std::vector<const Texts*> rows = kept_rows();
    if (rows.empty()) return kQuestionTexts.fill_named("no_rows_left", {{"filter", filter_text()}});
    const std::vector<double> values = values_in(value, rows);
    const bool mean = question_.has(question_words().mean);
    const double amount = sum_of(values) / (mean ? static_cast<double>(values.size()) : 1.0);
    const std::string unit = column.unit.empty() ? column.name : column.unit;
    const std::string cost = german_table_number(amount * price->euros, 2);
    values_.push_back(cost);
    const std::string price_text =
        price->in_cents ? german_table_number(price->number) + " Cent" : german_table_number(price->euros, 2) + " €";
    return kQuestionTexts.fill_named(mean ? "cost_of_mean_at_price" : "cost_at_price",
                                     {{"column", column.name},
                                      {"filter", filter_text()},
                                      {"amount", column_number(amount, column) + " " + unit},
                                      {"price", price_text},
                                      {"unit", unit},
                                      {"value", cost + " €"}});
  }

  /// "ich verdiene 2100 netto ... wie viel bleibt übrig": the amount named beside a word of income, less the sum.
  std::optional<std::string> remaining_of_income(std::size_t value) {
    const BudgetWords& words = question_words().arithmetic.budget;
    if (!question_.word_of(words.remaining)) return std::nullopt;
    const Texts& asked = question_.words();
    std::optional<double> income;
    for (std::size_t at = 0; at < asked.size() && !income; ++at) {
      const auto number = table_cell_number(replace_all(asked[at], "€", ""));
      // "19 %" is a rate, no amount.
      const bool percent =
          asked[at].ends_with('%') || (at + 1 < asked.size() && is_one_of(asked[at + 1], question_words().percent));
      if (!number || *number <= 0 || percent) continue;
      for (std::size_t near = at >= 3 ? at - 3 : 0; near < std::min(asked.size(), at + 4); ++near)
        if (near != at && begins_any(asked[near], words.income)) income = number;
    }
    if (!income) return std::nullopt;
    used_numbers_.push_back(*income);
    const Column& column = columns_[value];
    const double total = sum_of(values_in(value, kept_rows()));
    const std::string unit = column.unit.empty() ? "€" : column.unit;
    const std::string text = column_number(*income - total, column);
    values_.push_back(text);
    return kQuestionTexts.fill_named("remaining", {{"income", column_number(*income, column) + " " + unit},
                                                   {"column", column.name},
                                                   {"sum", column_number(total, column) + " " + unit},
                                                   {"value", text + " " + unit}});
  }

  std::optional<std::string> saved_of_columns() {
    const BudgetWords& words = question_words().arithmetic.budget;
    if (!question_.word_of(words.saved) && !question_.has(words.saved)) return std::nullopt;
    std::optional<std::size_t> income, expense;
    for (const std::size_t index : numeric_columns()) {
      if (!income && begins_any(columns_[index].folded, words.income_columns)) income = index;
      if (!expense && begins_any(columns_[index].folded, words.expense_columns)) expense = index;
    }
    if (!income || !expense) return std::nullopt;
    const std::vector<const Texts*> rows = kept_rows();
    const double in = sum_of(values_in(*income, rows)), out = sum_of(values_in(*expense, rows));
    const Column& column = columns_[*income];
    const int places = std::max(column.decimals, columns_[*expense].decimals);
    // "in welchem monat hab ich am meisten gespart": what each row kept, and the row where it was most or least.
    const std::vector<Operation> asked = operations();
    const auto extreme = std::ranges::find_if(
        asked, [](Operation operation) { return operation == Operation::Max || operation == Operation::Min; });
    if (extreme != asked.end() && rows.size() >= 2) {
      std::vector<double> kept;
      Texts listed;
      for (const Texts* row : rows) {
        kept.push_back(table_cell_number((*row)[*income]).value_or(0) -
                       table_cell_number((*row)[*expense]).value_or(0));
        listed.push_back(fmt::format("{} {}", (*row)[label_column()], german_table_number(kept.back(), places)));
      }
      const bool high = *extreme == Operation::Max;
      const auto at = static_cast<std::size_t>(
          (high ? std::ranges::max_element(kept) : std::ranges::min_element(kept)) - kept.begin());
      const std::string text = german_table_number(kept[at], places);
      values_.push_back((*rows[at])[label_column()]);
      values_.push_back(text);
      return kQuestionTexts.fill_named(high ? "saved_most" : "saved_least", {{"income", column.name},
                                                                             {"expense", columns_[*expense].name},
                                                                             {"filter", filter_text()},
                                                                             {"list", join(listed, ", ")},
                                                                             {"label", (*rows[at])[label_column()]},
                                                                             {"value", with_unit_of(column, text)}});
    }
    const std::string text = german_table_number(in - out, places);
    values_.push_back(text);
    return kQuestionTexts.fill_named(
        "saved", {{"income", column.name},
                  {"expense", columns_[*expense].name},
                  {"income_sum", with_unit_of(column, german_table_number(in, places))},
                  {"expense_sum", with_unit_of(columns_[*expense], german_table_number(out, places))},
                  {"filter", filter_text()},
                  {"value", with_unit_of(column, text)}});
  }

  /// "bin ich über oder unter dem plan", "budget überzogen und um wie viel": the sum of what came less the sum of what
  /// was planned, and on which side of the plan it lies.
  std::optional<std::string> deviation_from_plan() {
    const BudgetWords& words = question_words().arithmetic.budget;
    if (!question_.word_of(words.deviation_asked) && !question_.has(words.deviation_asked)) return std::nullopt;
    // "wie viel prozent vom soll" asks for a share of the plan.
    if (question_.has(question_words().percent)) return std::nullopt;
    std::optional<std::size_t> planned, actual;
    for (const std::size_t index : numeric_columns())
      if (!planned && is_one_of(columns_[index].folded, words.planned_columns)) planned = index;
    for (const std::size_t index : numeric_columns())
      if (!actual && index != planned && begins_any(columns_[index].folded, words.actual_columns)) actual = index;
    if (!planned || !actual) return std::nullopt;
    const std::vector<const Texts*> rows = kept_rows();
    const double plan = sum_of(values_in(*planned, rows)), came = sum_of(values_in(*actual, rows));
    const Column& column = columns_[*planned];
    const int places = std::max(column.decimals, columns_[*actual].decimals);
    const std::string text = german_table_number(std::abs(came - plan), places);
    values_.push_back(text);
    const std::string side = came > plan ? "above_plan" : came < plan ? "below_plan" : "on_plan";
    return kQuestionTexts.fill_named(
        "plan_deviation", {{"actual", columns_[*actual].name},
                           {"planned", column.name},
                           {"actual_sum", with_unit_of(columns_[*actual], german_table_number(came, places))},
                           {"planned_sum", with_unit_of(column, german_table_number(plan, places))},
                           {"filter", filter_text()},
                           {"side", kQuestionTexts.text(side)},
                           {"value", with_unit_of(column, text)}});
  }

  /// "wie viel strom hab ich verbraucht" of readings of a meter: the last less the first; of a named row, that row less
  /// the one before; "im schnitt" the steps' mean.
  std::optional<std::string> meter_used(std::size_t value) {
    const MeterWords& meter = question_words().arithmetic.meter_readings;
    const Column& column = columns_[value];
    if (!begins_any(column.folded, meter.columns) &&
        !std::ranges::any_of(meter.columns, [&](const std::string& stem) { return column.folded.ends_with(stem); }))
      return std::nullopt;
    if (!question_.word_of(meter.used) && !question_.has(question_words().difference)) return std::nullopt;
    const std::size_t rows = grid_.rows.size();
    const auto cell = [&](std::size_t row) { return table_cell_number(grid_.rows[row][value]).value_or(0); };
    const auto label = [&](std::size_t row) { return grid_.rows[row][label_column()]; };
    if (filter_.column && filter_.relation == 0 && filter_.values.size() == 1 && !filter_.excluded) {
      const auto named = std::ranges::find_if(grid_.rows, [&](const Texts& row) { return passes(row); });
      const auto row = static_cast<std::size_t>(named - grid_.rows.begin());
      if (row == 0 || row >= rows) return std::nullopt;
      const std::string text = column_number(cell(row) - cell(row - 1), column);
      values_.push_back(text);
      return kQuestionTexts.fill_named("meter_used_row", {{"column", column.name},
                                                          {"from_label", label(row - 1)},
                                                          {"to_label", label(row)},
                                                          {"value", with_unit_of(column, text)}});
    }
    if (rows < 2) return std::nullopt;
    const double used = cell(rows - 1) - cell(0);
    if (question_.has(question_words().mean)) {
      const std::string text = column_number(used / static_cast<double>(rows - 1), column);
      values_.push_back(text);
      return kQuestionTexts.fill_named("meter_mean", {{"column", column.name},
                                                      {"value", with_unit_of(column, text)},
                                                      {"sum", column_number(used, column)},
                                                      {"steps", rows - 1}});
    }
    const std::string text = column_number(used, column);
    values_.push_back(text);
    return kQuestionTexts.fill_named("meter_used", {{"column", column.name},
                                                    {"filter", ""},
                                                    {"from", column_number(cell(0), column)},
                                                    {"to", column_number(cell(rows - 1), column)},
                                                    {"value", with_unit_of(column, text)}});
  }

  /// "2023 mehr als 2022", "2023 gegenüber 2022", "2023 im vergleich zu 2022": the row named first against the second.
  bool compares_with_als() const {
    const Texts& asked = question_.words();
    const auto als = std::ranges::find_if(
        asked, [](const std::string& word) { return is_one_of(word, question_words().compared_with); });
    if (als == asked.end()) return false;
    const auto names_row = [&](const std::string& word) {
      return std::ranges::any_of(grid_.rows, [&](const Texts& row) { return folded_for_reading(row[0]) == word; });
    };
    return std::any_of(asked.begin(), als, names_row) && std::any_of(als + 1, asked.end(), names_row);
  }

  /// The rows whose labels the question names, in the order it names them.
  std::vector<std::size_t> named_rows() const {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t row = 0; row < grid_.rows.size(); ++row)
      for (std::size_t word = 0; word < question_.words().size(); ++word) {
        const std::string& label = grid_.rows[row][0];
        const std::string folded = folded_for_reading(label);
        if (table_cell_number(label) ? label.size() >= 4 && folded == question_.words()[word]
                                     : question_.names_at(folded, word))
          found.emplace_back(word, row);
      }
    std::ranges::sort(found);
    std::vector<std::size_t> rows;
    for (const auto& [word, row] : found) rows.push_back(row);
    return rows;
  }

  /// "um wie viel prozent ist nord gewachsen" under "region;2022;2023": one row from its first number column to its
  /// last, or between the two that the question names.
  std::optional<std::string> percent_change_in_row() {
    std::vector<std::size_t> rows = named_rows();
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::size_t> numeric = numeric_columns();
    if (rows.size() != 1 || numeric.size() < 2) return std::nullopt;
    std::vector<std::size_t> named;
    for (const std::size_t index : numeric)
      if (std::ranges::any_of(question_.words(),
                              [&](const std::string& word) { return word == columns_[index].folded; }))
        named.push_back(index);
    // "wie viel prozent vom gesamtgehalt verdient anna" asks a share; a change from one column to another is asked
    // in words of a change, or between the two columns named.
    const TableQuestionWords& words = question_words();
    const ChangeWords& change_words = words.arithmetic.change_over_rows;
    const bool change_asked = question_.has(words.shapes.change_asked) || question_.has(change_words.lost) ||
                              question_.has(change_words.gained) || question_.has(change_words.changed);
    if (question_.has(words.share_of_all) || (!change_asked && named.size() != 2)) return std::nullopt;
    const std::size_t first = named.size() == 2 ? named[0] : numeric.front();
    const std::size_t last = named.size() == 2 ? named[1] : numeric.back();
    const Texts& row = grid_.rows[rows[0]];
    const double from = table_cell_number(row[first]).value_or(0);
    const double to = table_cell_number(row[last]).value_or(0);
    if (from == 0) return std::nullopt;
    for (const std::size_t index : {first, last})
      if (const auto number = table_cell_number(columns_[index].name)) used_numbers_.push_back(*number);
    const std::string change = german_table_number((to - from) / from * 100, 1);
    values_.push_back(change + " %");
    return kQuestionTexts.fill_named("percent_change_in_row",
                                     {{"row", row[label_column()]},
                                      {"from", columns_[first].name},
                                      {"from_value", german_table_number(from, columns_[first].decimals)},
                                      {"to", columns_[last].name},
                                      {"to_value", german_table_number(to, columns_[last].decimals)},
                                      {"value", change}});
  }

  std::optional<std::string> percent_change(std::size_t value) {
    if (auto in_row = percent_change_in_row()) return in_row;
    std::vector<std::size_t> rows = named_rows();
    // "um wie viel prozent mehr besucher 2023": against the row before the one named.
    if (rows.size() == 1 && rows[0] > 0 && !filter_.excluded) rows.insert(rows.begin(), rows[0] - 1);
    if (rows.size() != 2) return std::nullopt;
    // "2023 mehr als 2022" compares the first with the second: the change goes from the second to the first.
    if (compares_with_als()) std::swap(rows[0], rows[1]);
    const double from = table_cell_number(grid_.rows[rows[0]][value]).value_or(0);
    const double to = table_cell_number(grid_.rows[rows[1]][value]).value_or(0);
    if (from == 0) return std::nullopt;
    for (const std::size_t row : rows)
      if (const auto label = table_cell_number(grid_.rows[row][0])) used_numbers_.push_back(*label);
    const Column& column = columns_[value];
    const std::string change = german_table_number((to - from) / from * 100, 0);
    values_.push_back(change + " %");
    return kQuestionTexts.fill_named("percent_change", {{"from", grid_.rows[rows[0]][0]},
                                                        {"from_value", column_number(from, column)},
                                                        {"to", grid_.rows[rows[1]][0]},
                                                        {"to_value", column_number(to, column)},
                                                        {"column", column.name},
                                                        {"value", change}});
  }

  /// "wie viel prozent macht die miete aus": the rows that the question names, as a share of the whole column.
  std::optional<std::string> share_of_rows(std::size_t value) {
    if (!filter_.column || filter_.relation != 0) return std::nullopt;
    // "wie viel prozent der aufgaben sind erledigt": of the rows themselves, counted, where no number column is named.
    const Column& label = columns_[label_column()];
    const Texts& asked = question_.words();
    const auto names_rows = [&](std::size_t at) {
      return at > 0 && is_one_of(asked[at - 1], {"der", "aller", "allen", "von", "den"}) &&
             names_column(label, asked[at]);
    };
    bool of_rows = false;
    for (std::size_t at = 0; at < asked.size(); ++at) of_rows = of_rows || names_rows(at);
    if (!label.numeric && !named_column(columns_, question_, true) && of_rows) {
      const std::size_t part = kept_rows().size(), whole = grid_.rows.size();
      const std::string share = german_table_number(static_cast<double>(part) / static_cast<double>(whole) * 100, 0);
      values_.push_back(share + " %");
      return kQuestionTexts.fill_named("rows_share",
                                       {{"part", part}, {"whole", whole}, {"filter", filter_text()}, {"value", share}});
    }
    const double part = sum_of(values_in(value, kept_rows()));
    std::vector<const Texts*> all;
    for (const Texts& row : grid_.rows) all.push_back(&row);
    const double whole = sum_of(values_in(value, all));
    if (whole == 0) return std::nullopt;
    const Column& column = columns_[value];
    const std::string share = german_table_number(part / whole * 100, 0);
    values_.push_back(share + " %");
    return kQuestionTexts.fill_named("row_share", {{"column", column.name},
                                                   {"filter", filter_text()},
                                                   {"value", share},
                                                   {"part", column_number(part, column)},
                                                   {"whole", column_number(whole, column)}});
  }

  /// "tore pro spiel": one column divided by another in each row, two headers with "pro", "je" or "durch" between.
  std::optional<std::string> row_quotients() {
    const Texts& asked = question_.words();
    const auto numeric_named = [&](std::string_view word) -> std::optional<std::size_t> {
      for (const std::size_t index : numeric_columns())
        if (names_column(columns_[index], word) || names_unit_of_column(columns_[index], word) ||
            (word.size() >= 4 && columns_[index].folded.starts_with(word)))
          return index;
      // "pro quadratkilometer" of "Fläche km²": a unit of the column's kind.
      return column_of_unit(word, numeric_columns());
    };
    for (std::size_t at = 0; at + 2 < asked.size(); ++at) {
      if (!is_one_of(asked[at + 1], {"pro", "je", "durch", "/"})) continue;
      const auto a = numeric_named(asked[at]), b = numeric_named(asked[at + 2]);
      if (!a || !b || *a == *b) continue;
      Texts listed;
      for (const Texts* row : kept_rows()) {
        const double divisor = table_cell_number((*row)[*b]).value_or(0);
        const std::string text =
            divisor == 0 ? "–" : german_table_number(table_cell_number((*row)[*a]).value_or(0) / divisor, 0);
        values_.push_back(text);
        listed.push_back(fmt::format("{} {}", (*row)[label_column()], text));
      }
      return kQuestionTexts.fill_named(
          "quotients", {{"a", columns_[*a].name}, {"b", columns_[*b].name}, {"list", join(listed, ", ")}});
    }
    return std::nullopt;
  }

  std::string say_rows_kept(std::size_t asked) {
    // A bound on another column than the one asked ("über 2 euro") shows that column's values.
    const std::size_t value = filter_.relation != 0 && filter_.column ? *filter_.column : asked;
    const Column& column = columns_[value];
    Texts listed;
    for (const Texts* row : kept_rows()) {
      const std::string& cell = (*row)[value];
      listed.push_back(
          fmt::format("{} ({})", (*row)[label_column()],
                      column.duration ? column_number(table_cell_number(cell).value_or(0), column) : cell));
      values_.push_back((*row)[label_column()]);
    }
    if (listed.empty()) return kQuestionTexts.fill_named("no_rows_left", {{"filter", filter_text()}});
    return kQuestionTexts.fill_named("rows_kept", {{"count", listed.size()},
                                                   {"rows", grid_.rows.size()},
                                                   {"column", column.name},
                                                   {"filter", filter_text()},
                                                   {"list", join(listed, ", ")}});
  }

  /// "wie viel mehr punkte hat anna als ben", "um wie viel ist brot teurer als milch", "differenz zwischen anna und
  /// carla": the gap between the values of the two rows.
  std::optional<Texts> difference_of_rows(std::size_t value) {
    const TableQuestionWords& words = question_words();
    // "um wie viel lag feb über jan": "über" with a row behind it, not a number, compares like "als".
    const bool above_row = filter_.relation == 0 && (question_.has_word("ueber") || question_.has_word("unter"));
    const bool compares =
        (question_.has_word("als") || above_row) && (question_.has(words.how_much) || question_.has({"um wie"}));
    if (!compares && !question_.has(words.difference)) return std::nullopt;
    std::vector<std::size_t> rows = named_rows();
    std::erase_if(rows, [&, seen = std::vector<std::size_t>()](std::size_t row) mutable {
      if (std::ranges::find(seen, row) != seen.end()) return true;
      seen.push_back(row);
      return false;
    });
    // "wer hat die meisten und wie viele mehr als mia": the row of the extreme against the one named.
    Texts sentences;
    if (rows.size() == 1 && compares) {
      std::optional<std::size_t> reference = reference_row_;
      if (!reference)
        for (const Operation operation : operations())
          if (operation == Operation::Max || operation == Operation::Min) {
            const Filter named = std::exchange(filter_, Filter{});
            sentences.push_back(say(operation, value));
            filter_ = named;
            reference = extreme_row_;
            break;
          }
      // "wer hat die meisten und wie viele mehr als berlin", where berlin has the most itself.
      if (reference && *reference == rows[0]) {
        sentences.push_back(kQuestionTexts.fill_named("named_is_extreme", {{"row", grid_.rows[rows[0]][0]}}));
        values_.push_back("0");
        return sentences;
      }
      if (reference) rows.insert(rows.begin(), *reference);
    }
    if (rows.size() != 2) return std::nullopt;
    const Column& column = columns_[value];
    const double first = table_cell_number(grid_.rows[rows[0]][value]).value_or(0);
    const double second = table_cell_number(grid_.rows[rows[1]][value]).value_or(0);
    // "wie viel weniger hat ben als anna" asks for the gap, whichever way it is named.
    const double difference = std::abs(first - second);
    const std::string text = column_number(difference, column);
    values_.push_back(text);
    sentences.push_back(kQuestionTexts.fill_named("row_difference", {{"column", column.name},
                                                                     {"first", grid_.rows[rows[0]][0]},
                                                                     {"first_value", column_number(first, column)},
                                                                     {"second", grid_.rows[rows[1]][0]},
                                                                     {"second_value", column_number(second, column)},
                                                                     {"value", text}}));
    return sentences;
  }

  /// "durchschnittsnote pro klasse", "wie viel je kategorie", "welche klasse hat den besseren schnitt": the sum or
  /// mean of the rows of each value of a text column, in the order the values first appear.
  std::optional<Texts> per_group(std::size_t value) {
    const TableQuestionWords& words = question_words();
    const Texts& asked = question_.words();
    std::optional<std::size_t> group;
    bool which_group = false;
    for (std::size_t at = 0; at + 1 < asked.size() && !group; ++at) {
      const bool by = is_one_of(asked[at], words.shapes.group_by);
      const bool which = is_one_of(asked[at], {"welche", "welcher", "welches", "welchen"});
      // "wer ist insgesamt am meisten gelaufen" of several rows for each runner: the runners.
      if (asked[at] == "wer" && !columns_[label_column()].numeric) {
        group = label_column();
        which_group = true;
        continue;
      }
      if (!by && !which) continue;
      std::size_t next = at + 1;
      while (next + 1 < asked.size() && is_one_of(asked[next], words.articles)) ++next;
      // "pro woche" groups by a column of week numbers as well.
      for (const Column& column : columns_)
        if ((!column.numeric || is_index_column(column, grid_)) && names_column(column, asked[next])) {
          group = column.index;
          which_group = which;
        }
    }
    if (!group) return std::nullopt;
    const std::vector<Operation> operations = this->operations();
    const auto has = [&](Operation operation) { return std::ranges::find(operations, operation) != operations.end(); };
    const bool mean = has(Operation::Mean);
    // "welche klasse hat den besseren schnitt": one group is asked, by the extreme of its sums or means.
    const std::optional<Operation> extreme = has(Operation::Max)   ? std::optional(Operation::Max)
                                             : has(Operation::Min) ? std::optional(Operation::Min)
                                                                   : std::nullopt;
    if (which_group && !extreme) return std::nullopt;
    // "in welcher kategorie hab ich am meisten ausgegeben", "welcher spieler hat die meisten tore": of amounts, the
    // group's total; "welcher tag war am wärmsten" asks of single rows.
    const bool of_totals = which_group && (question_.has(words.how_much) || question_.has(words.paid) ||
                                           question_.has(words.shapes.total_superlatives));
    // "umsatz je kategorie": a column of amounts by another, with no operation named, asks for the totals.
    const bool bare = operations.empty() && !which_group &&
                      std::ranges::any_of(question_.words(),
                                          [&](const std::string& word) { return names_column(columns_[value], word); });
    // "median je kategorie": a measure that is not taken per group would be the whole column's.
    if (!which_group && !mean && !has(Operation::Sum) && !of_totals && !bare && !has(Operation::Sort) &&
        !operations.empty())
      return Texts{kQuestionTexts.fill_named("not_per_group", {{"group", columns_[*group].name}})};
    if (!mean && !has(Operation::Sum) && !of_totals && !bare) return std::nullopt;
    std::vector<std::pair<std::string, std::vector<double>>> groups;
    for (const Texts* row : kept_rows()) {
      const std::string& label = (*row)[*group];
      auto found = std::ranges::find_if(groups, [&](const auto& one) { return one.first == label; });
      if (found == groups.end()) found = groups.insert(groups.end(), {label, {}});
      found->second.push_back(table_cell_number((*row)[value]).value_or(0));
    }
    // "welcher artikel": a column of one row each groups nothing.
    if (groups.size() < 2 || groups.size() == kept_rows().size()) return std::nullopt;
    const Column& column = columns_[value];
    // "wie viele minuten pro tag im schnitt": of days, weeks or months, the mean of what each holds together.
    if (mean && !extreme && begins_any(columns_[*group].folded, words.shapes.period_columns)) {
      double total = 0;
      for (const auto& one : groups) total += sum_of(one.second);
      const std::string text = german_table_number(total / static_cast<double>(groups.size()), column.decimals);
      values_.push_back(text);
      return Texts{
          kQuestionTexts.fill_named("mean_per_group", {{"column", column.name},
                                                       {"group", columns_[*group].name},
                                                       {"value", column.unit.empty() ? text : text + " " + column.unit},
                                                       {"sum", column_number(total, column)},
                                                       {"count", groups.size()}})};
    }
    Texts listed;
    std::vector<double> results;
    for (const auto& [label, values] : groups) {
      const double result = mean ? sum_of(values) / static_cast<double>(values.size()) : sum_of(values);
      results.push_back(result);
      const std::string text = column_number(result, column);
      if (!extreme) values_.push_back(text);
      listed.push_back(fmt::format("{} {}", label, column.unit.empty() ? text : text + " " + column.unit));
    }
    Texts sentences = {kQuestionTexts.fill_named(mean ? "group_mean" : "group_sum", {{"column", column.name},
                                                                                     {"group", columns_[*group].name},
                                                                                     {"filter", filter_text()},
                                                                                     {"list", join(listed, ", ")}})};
    if (extreme) {
      const auto at = static_cast<std::size_t>(
          (*extreme == Operation::Max ? std::ranges::max_element(results) : std::ranges::min_element(results)) -
          results.begin());
      const std::string text = column_number(results[at], column);
      values_.push_back(groups[at].first);
      values_.push_back(text);
      sentences.push_back(kQuestionTexts.fill_named(*extreme == Operation::Max ? "group_max" : "group_min",
                                                    {{"label", groups[at].first}, {"value", text}}));
    }
    return sentences;
  }

  /// "unterschied zwischen höchstem und niedrigstem wert": the spread of the column.
  std::string spread(std::size_t value) {
    const Column& column = columns_[value];
    const std::vector<double> values = values_in(value, kept_rows());
    if (values.empty()) return kQuestionTexts.fill_named("no_rows_left", {{"filter", filter_text()}});
    const double range = std::ranges::max(values) - std::ranges::min(values);
    const std::string text = column_number(range, column);
    values_.push_back(text);
    return kQuestionTexts.fill_named("spread", {{"column", column.name},
                                                {"high", column_number(std::ranges::max(values), column)},
                                                {"low", column_number(std::ranges::min(values), column)},
                                                {"value", text}});
  }

  /// "wie viel prozent vom soll": the column after "von" or "vom" is the whole.
  std::optional<std::string> share_of_sums() {
    const std::vector<std::size_t> numeric = numeric_columns();
    if (numeric.size() != 2) return std::nullopt;
    std::optional<std::size_t> whole;
    const Texts& words = question_.words();
    for (std::size_t at = 0; at + 1 < words.size(); ++at)
      if (words[at] == "vom" || words[at] == "von" || words[at] == "der")
        for (const std::size_t index : numeric)
          if (columns_[index].folded == words[at + 1]) whole = index;
    if (!whole) return std::nullopt;
    const std::size_t part = numeric[0] == *whole ? numeric[1] : numeric[0];
    const double part_sum = sum_of(values_in(part, kept_rows()));
    const double whole_sum = sum_of(values_in(*whole, kept_rows()));
    if (whole_sum == 0) return std::nullopt;
    const std::string share = german_table_number(part_sum / whole_sum * 100, 0);
    values_.push_back(share + " %");
    return kQuestionTexts.fill_named("share", {{"a", columns_[part].name},
                                               {"b", columns_[*whole].name},
                                               {"value", share},
                                               {"a_sum", german_table_number(part_sum, 0)},
                                               {"b_sum", german_table_number(whole_sum, 0)}});
  }

  /// "2024 minus 2023": two headers named in the question, the first less the second; or the two of a change asked.
  std::optional<std::string> row_differences(std::optional<std::pair<std::size_t, std::size_t>> given = {}) {
    std::vector<std::size_t> named;
    if (given) named = {given->first, given->second};
    for (const std::string& word : question_.words())
      for (const std::size_t index : numeric_columns())
        if (!given && columns_[index].folded == word && std::ranges::find(named, index) == named.end())
          named.push_back(index);
    if (named.size() != 2) return std::nullopt;
    for (const std::size_t index : named)
      if (const auto number = table_cell_number(columns_[index].name)) used_numbers_.push_back(*number);
    Texts listed;
    for (const Texts* row : kept_rows()) {
      const double difference =
          table_cell_number((*row)[named[0]]).value_or(0) - table_cell_number((*row)[named[1]]).value_or(0);
      const std::string text = german_table_number(difference, columns_[named[0]].decimals);
      values_.push_back(text);
      listed.push_back(fmt::format("{} {}", (*row)[label_column()], text));
    }
    return kQuestionTexts.fill_named(
        "difference", {{"a", columns_[named[0]].name}, {"b", columns_[named[1]].name}, {"list", join(listed, ", ")}});
  }

  static double sum_of(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return sum;
  }

  static double median_of(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  }

  Grid grid_;
  std::vector<Column> columns_;
  Question question_;
  std::size_t value_ = 0;
  Filter filter_;
  /// What rows must also pass: the month of "im märz für essen", the text of "die top 3 der offenen".
  Filter also_;
  /// The rows with an empty cell, quoted.
  Texts set_aside_;
  /// "über dem durchschnitt": the filter's bound is the column's mean, which is then not asked for.
  bool bound_is_mean_ = false;
  /// "ohne den kleinsten", "außer den zwei höchsten": rows at the ends of the column asked, left out.
  std::size_t dropped_high_ = 0, dropped_low_ = 0;
  /// The filters of the question before this one, which a pronoun may refer to.
  std::optional<std::pair<Filter, Filter>> carried_;
  /// The rate of the extreme asked here, and the one of the question before.
  std::optional<Ratio> rate_of_extreme_, carried_rate_;
  /// "zweitgrößter", "platz 2": the superlative that stands for the ordinal in the question, and the place asked.
  std::vector<std::pair<std::string, int>> ranks_;
  /// The number of "platz 2".
  std::optional<double> rank_number_;
  Texts values_;
  std::vector<double> used_numbers_;
  /// The row of the extreme that this answer named, and the one that an earlier question of the message named.
  std::optional<std::size_t> extreme_row_, reference_row_;
  TableQuestionAnswer answer_;
};

}  // namespace

std::optional<double> table_cell_number(std::string_view cell) {
  // "−3,5" and "–3,5" as typed by a word processor.
  const std::string minus = replace_all(replace_all(std::string(cell), "−", "-"), "–", "-");
  std::string_view text = trim(minus);
  // "1.200,-": whole euros, with a dash for the cents.
  for (const std::string_view dash : {",-", ",--", ",–", ".-"})
    if (text.ends_with(dash) && text.size() > dash.size() && is_ascii_digit(text[text.size() - dash.size() - 1])) {
      text.remove_suffix(dash.size());
      break;
    }
  for (const std::string_view sign : {"€", "%", "EUR", "eur", "Euro", "euro"}) {
    if (text.ends_with(sign)) text = trim(text.substr(0, text.size() - sign.size()));
    if (text.starts_with(sign)) text = trim(text.substr(sign.size()));
  }
  if (text.empty() || text.find_first_not_of("0123456789.,-+") != std::string_view::npos) return std::nullopt;
  if (!std::ranges::any_of(text, [](char c) { return is_ascii_digit(c); })) return std::nullopt;
  std::string plain;
  const bool german = text.contains(',');
  const auto is_grouped = [&] {
    const std::vector<std::string_view> groups = split(text.starts_with('-') ? text.substr(1) : text, ".");
    return groups.size() > 1 && groups.front().size() <= 3 &&
           std::ranges::all_of(groups.begin() + 1, groups.end(), [](std::string_view g) { return g.size() == 3; });
  };
  if (german) {
    plain = replace_all(replace_all(text, ".", ""), ",", ".");
  } else if (is_grouped()) {
    plain = replace_all(text, ".", "");
  } else {
    plain = std::string(text);
  }
  if (std::ranges::count(plain, '.') > 1) return std::nullopt;
  return parse_real(plain);
}

namespace {

/// "992.715" as "992.72": two places, a half going away from zero, rounded on the digits themselves.
std::string cents_of_digits(std::string digits) {
  const bool negative = digits.starts_with('-');
  if (negative) digits.erase(0, 1);
  std::size_t point = digits.find('.');
  if (point == std::string::npos) {
    digits += '.';
    point = digits.size() - 1;
  }
  digits.append(3, '0');
  const bool up = digits[point + 3] >= '5';
  digits.resize(point + 3);
  if (up) {
    std::size_t at = digits.size();
    while (at-- > 0) {
      if (digits[at] == '.') continue;
      if (digits[at] == '9') {
        digits[at] = '0';
        continue;
      }
      ++digits[at];
      break;
    }
    if (at == std::string::npos) digits.insert(0, "1");
  }
  return negative ? "-" + digits : digits;
}

}  // namespace

std::string german_table_number(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 2);
  // 1.167,90 × 0,85 is 992,715 to the cent, though the double holds 992,71499…: round what the digits say.
  std::string fixed = cents_of_digits(plain_number(round_to(value, 9)));
  const bool negative = fixed.starts_with('-');
  if (negative) fixed.erase(0, 1);
  const std::size_t point = fixed.find('.');
  std::string whole = fixed.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : fixed.substr(point + 1);
  if (decimals < 2) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
  for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ".");
  std::string text = negative && (whole != "0" || !fraction.empty()) ? "-" + whole : whole;
  return fraction.empty() ? text : text + "," + fraction;
}

DataBenchmarkReport table_question_report(const TableQuestionAnswer& answer) {
  return {.active_solver = "TableQuestionSolver",
          .task_kind = DataTaskKind::TableQuestion,
          .livebench_final_answer = answer.final_answer,
          .controlled_verbalization_de = answer.answered ? answer.text_de : "⚠️ " + answer.text_de};
}

DataBenchmarkReport table_question_report(std::string_view prompt) {
  const std::optional<TableQuestionAnswer> answer = answer_table_question(prompt);
  return table_question_report(answer ? *answer : TableQuestionAnswer{.text_de = kQuestionTexts.text("no_table")});
}

namespace {

bool has_column_of_dates(const Grid& grid) {
  for (std::size_t index = 0; index < grid.header.size(); ++index)
    if (!grid.rows.empty() && std::ranges::all_of(grid.rows, [&](const Texts& row) {
          return index < row.size() && is_date_cell(row[index]);
        }))
      return true;
  return false;
}

/// "wie viel liter insgesamt und was war der literpreis", "was ist der schnitt? und der höchste wert?": the questions
/// of the words around a table, each with the sentences that ask nothing but share a word with it ("bestanden ist ab
/// 30 punkten" for "wie viele haben bestanden"). Empty where there are fewer than two.
Texts questions_around(std::string_view folded, const Texts& header) {
  Texts sentences;
  std::string current;
  const auto close = [&] {
    if (!is_blank(current)) sentences.push_back(std::string(trim(current)));
    current.clear();
  };
  for (std::size_t at = 0; at < folded.size(); ++at) {
    const char c = folded[at];
    const bool ends = c == '?' || c == '!' || c == '\n' ||
                      (c == '.' && (at + 1 == folded.size() || folded[at + 1] == ' ' || folded[at + 1] == '\n') &&
                       at > 0 && !is_ascii_digit(folded[at - 1]));
    if (ends) {
      close();
      continue;
    }
    current += c;
  }
  close();
  // "... und was war", "..., wie viele": a new question within a sentence.
  const Texts question_words_ = {"was", "wie", "wer", "welche", "welcher", "welches", "wieviel", "wieviele", "wo"};
  Texts parts;
  for (const std::string& sentence : sentences) {
    const std::vector<std::string_view> words = split_words(sentence, is_whitespace);
    std::string part;
    for (std::size_t at = 0; at < words.size(); ++at) {
      std::string_view word = words[at];
      const bool joins = (word == "und" || word == "sowie") && at + 1 < words.size() &&
                         is_one_of(trim_any(words[at + 1], U",."), question_words_);
      const bool comma = !part.empty() && part.ends_with(',') && is_one_of(trim_any(word, U",."), question_words_);
      // "sortier nach punkten, wer am meisten hat zuerst": the end that comes first is the sort's direction, no
      // question of its own.
      const bool directs_the_sort = comma &&
                                    is_one_of(trim_any(words.back(), U",."), question_words().shapes.sort_first) &&
                                    std::ranges::any_of(split_words(part, is_whitespace), [](std::string_view said) {
                                      return std::ranges::any_of(question_words().sort, [&](const std::string& stem) {
                                        return trim_any(said, U",.").starts_with(stem);
                                      });
                                    });
      if ((joins || comma) && !directs_the_sort && !part.empty()) {
        parts.push_back(part);
        part.clear();
        if (joins) continue;
      }
      if (!part.empty()) part += ' ';
      part += word;
    }
    if (!part.empty()) parts.push_back(part);
  }
  // "wenn alles 25 % teurer wird, was kostet dann jedes": a condition holds for every question.
  // "... und wer ist letzter", "wer wurde zweiter": a place asked of the best or the worst.
  const auto asks_place = [](std::string_view part) {
    const ShapeWords& shapes = question_words().shapes;
    const std::vector<std::string_view> words = split_words(part, [](char32_t c) { return !is_alphanumeric(c); });
    if (words.empty() || !is_one_of(words.front(), {"wer", "was", "welcher", "welche", "welches"})) return false;
    return std::ranges::any_of(words, [&](std::string_view word) {
      return std::ranges::any_of(shapes.ranks, [&](const auto& rank) { return word.starts_with(rank.first); }) ||
             std::ranges::any_of(shapes.last_places, [&](const auto& last) { return word.starts_with(last.first); });
    });
  };
  Texts asking, context, conditions;
  for (std::string& part : parts) {
    const std::string first = part.substr(0, part.find(' '));
    if (is_one_of(first, {"wenn", "falls", "angenommen", "sofern", "vorausgesetzt"}))
      conditions.push_back(std::move(part));
    else
      (asks_to_compute(part) || asks_place(part) ? asking : context).push_back(std::move(part));
  }
  if (asking.size() < 2) return {};
  // A word of a header ("punkte") is shared by every question; the bound belongs to the word it defines.
  const auto is_cut = [](char32_t c) { return !is_alphanumeric(c); };
  const auto stem = [](std::string_view word) { return word.substr(0, 6); };
  std::set<std::string_view> headers;
  for (const std::string& name : header)
    for (const std::string_view word : split_words(name, is_cut)) headers.insert(stem(word));
  const auto shares_a_word = [&](std::string_view a, std::string_view b) {
    for (const std::string_view x : split_words(a, is_cut))
      for (const std::string_view y : split_words(b, is_cut))
        if (x.size() >= 5 && y.size() >= 5 && stem(x) == stem(y) && !headers.contains(stem(x))) return true;
    return false;
  };
  Texts questions;
  for (const std::string& question : asking) {
    std::string with_context = question;
    for (const std::string& sentence : context)
      if (shares_a_word(question, sentence)) with_context = sentence + " " + with_context;
    for (const std::string& condition : conditions) with_context = condition + " " + with_context;
    questions.push_back(std::move(with_context));
  }
  return questions;
}

/// "wir sind 4", "4 leute": a number that counts people, by the verb before it or the word behind it.
bool counts_people(std::string_view message, TextSpan span) {
  const auto is_cut = [](char32_t c) { return !is_alphanumeric(c); };
  const std::vector<std::string_view> before = split_words(message.substr(0, span.begin), is_cut);
  const std::vector<std::string_view> after = split_words(message.substr(span.end), is_cut);
  if (!before.empty() && is_one_of(folded_for_reading(before.back()), {"sind", "waren", "seid", "wart"})) return true;
  return !after.empty() && begins_with_question_stem(folded_for_reading(after.front()), question_words().people);
}

/// "mein sohn (15, 9. klasse)": a number in brackets among the words around the table, where the brackets hold no
/// bound, share or price change. Such an aside says who or what the story is about.
bool in_an_aside(std::string_view message, TextSpan span, TextSpan table) {
  const std::size_t open = message.rfind('(', span.begin);
  const std::size_t close = message.find(')', span.end);
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  if (message.substr(open, span.begin - open).contains(')') || message.substr(span.end, close - span.end).contains('('))
    return false;
  if (close >= table.begin && open < table.end) return false;
  const std::string_view inside = message.substr(open + 1, close - open - 1);
  if (inside.contains('%')) return false;
  const TableQuestionWords& words = question_words();
  const auto is_cut = [](char32_t c) { return !is_alphanumeric(c); };
  for (const std::string_view typed : split_words(inside, is_cut)) {
    const std::string word = folded_for_reading(typed);
    // "bei", "mal" and "nur" are words of their own, not the beginnings of "beide", "malen" and "nurse".
    if (is_one_of(word, words.filter_prepositions) || is_one_of(word, words.times) || is_one_of(word, words.minus))
      return false;
    for (const Texts* list :
         {&words.more_than, &words.less_than, &words.at_least, &words.at_most, &words.percent, &words.vat,
          &words.discount, &words.excluding, &words.sum, &words.mean, &words.max, &words.min})
      if (begins_with_question_stem(word, *list)) return false;
  }
  return true;
}

}  // namespace

std::optional<TableQuestionAnswer> answer_table_question(std::string_view message) {
  std::optional<Grid> grid = pasted_grid(message);
  if (!grid) return std::nullopt;
  Texts header;
  for (const std::string& name : grid->header) header.push_back(folded_for_reading(name));
  const Texts questions = questions_around(grid->question, header);
  const Grid whole = *grid;
  TableReader reader(std::move(*grid));
  TableQuestionAnswer answer;
  if (questions.empty()) {
    answer = reader.answer();
    use_numbers_of_value(answer.reading, message, reader.numbers_used());
  } else {
    // Each question on its own, one answer after the other.
    Texts texts, finals;
    std::optional<std::size_t> extreme_row;
    std::optional<std::pair<Filter, Filter>> filters;
    decltype(reader.rate_of_extreme()) rate;
    for (std::size_t at = 0; at < questions.size(); ++at) {
      Grid asked = whole;
      asked.question = questions[at];
      TableReader one(std::move(asked));
      one.follow_row(extreme_row);
      one.carry_filters(filters);
      one.carry_rate(rate);
      TableQuestionAnswer part = one.answer();
      extreme_row = one.extreme_row();
      if (auto own = one.filters()) filters = std::move(own);
      if (auto own = one.rate_of_extreme()) rate = std::move(own);
      if (at == 0) answer.reading = std::move(part.reading);
      use_numbers_of_value(answer.reading, message, one.numbers_used());
      texts.push_back(part.text_de);
      if (!part.final_answer.empty()) finals.push_back(part.final_answer);
      answer.answered = answer.answered || part.answered;
    }
    answer.text_de = join(texts, "\n");
    answer.final_answer = join(finals, "; ");
  }
  // "1:05" may be minutes or hours: the answer says how it read them.
  if (answer.answered)
    for (const auto& [index, form] : whole.durations)
      if (form != DurationForm::HoursMinutesSeconds)
        answer.text_de +=
            " " + kQuestionTexts.fill_named(
                      form == DurationForm::MinutesSeconds ? "durations_read_as_minutes" : "durations_read_as_hours",
                      {{"column", whole.header[index]}});
  // "urlaubskasse vom 2. bis 9. august": dates beside a table without a column of dates say what time it covers.
  std::vector<TextSpan> dates_of_the_table;
  if (!has_column_of_dates(whole))
    for (const CalendarDate& date : calendar_dates_in(message))
      if (date.span.end <= whole.block.begin || date.span.begin >= whole.block.end)
        dates_of_the_table.push_back(date.span);
  for (const NumberPart& number : numbers_in(message)) {
    if (answer.reading.has_used(number.span)) continue;
    // "1.4.-30.4.": the dash between two dates is no minus of the second.
    const std::size_t begin = number.span.begin + (message[number.span.begin] == '-' && number.span.begin > 0 ? 1 : 0);
    if (std::ranges::any_of(dates_of_the_table,
                            [&](const TextSpan& date) { return date.begin <= begin && number.span.end <= date.end; })) {
      answer.reading.use(number.span);
      continue;
    }
    // "die drei zusammen", "alle 4": every row of the table, counted.
    const std::string before = folded_for_reading(trim(message.substr(0, number.span.begin)));
    const bool counts_rows =
        number.value == static_cast<double>(reader.row_count()) &&
        std::ranges::any_of(std::initializer_list<std::string_view>{" die", " alle", " diese", " allen", " den"},
                            [&](std::string_view article) { return (" " + before).ends_with(article); });
    // "wir sind 4 in der wg" beside four rows: the people whom the table lists, counted.
    const bool counts_listed_people =
        number.value == static_cast<double>(reader.row_count()) && counts_people(message, number.span);
    if (counts_rows || counts_listed_people || in_an_aside(message, number.span, whole.block) ||
        reader.is_part_of_a_name(message, number.span))
      answer.reading.use(number.span);
  }
  return answer;
}

}  // namespace oxel
