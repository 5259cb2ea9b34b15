/*
 * Suggests which columns of two tables join by comparing their contents. Each column is condensed
 * into a ColumnProfile of sorted lists; score_pair compares two profiles by shared values,
 * matching keys and header words, and match_table_join takes the best pairs greedily. The sorting
 * in profile_of matters, because count_shared walks both lists in step. Profiles point into the
 * tables, which have to outlive them; the vocabulary is read once and shared by all calls.
 */
#include "data_benchmark_engine/table_join.h"

#include <set>

#include "support/assets.h"

namespace oxel {
namespace {

// The weights add up to 1. A full match of values alone gives 0.82, and one of matching keys alone
// 0.82 * 0.92 = 0.754.
constexpr double kValueWeight = 0.82;
constexpr double kHeaderWeight = 0.18;
constexpr double kFuzzyDiscount = 0.92;
// Equal headers give 0.18 at most, which stays below this.
constexpr double kLeastConfidence = 0.3;

/// Each canonical word with the spellings that stand for it.
using Synonyms = std::map<std::string, Texts>;

struct JoinVocabulary {
  Synonyms countries;
  Synonyms header_words;
};
BOOST_DESCRIBE_STRUCT(JoinVocabulary, (), (countries, header_words))

const JoinVocabulary& vocabulary() {
  static const auto words = read_asset<JoinVocabulary>("data_benchmark_engine/join_vocabulary.json");
  return words;
}

// A canonical word is itself found only if it is listed among its spellings. When two entries
// share a spelling, the one first in the map's order wins.
std::optional<std::string> canonical_word(const Synonyms& synonyms, std::string_view word) {
  for (const auto& [canonical, spellings] : synonyms)
    if (is_one_of(word, spellings)) return canonical;
  return std::nullopt;
}

/// Day and month are sorted, because nobody can tell which is which.
std::optional<std::string> date_form(std::string_view value) {
  std::optional<DatePieces> pieces = split_date(value);
  if (!pieces) return std::nullopt;
  auto& [year, one, other] = *pieces;
  // "05.03.2024" comes apart as 05, 03, 2024; the swap puts 2024 first, and sorting the rest gives
  // "date:2024:03:05", the same as for "2024-03-05".
  if (year.size() != 4) std::swap(year, other);
  return fmt::format("date:{}:{}:{}", year, std::min(one, other), std::max(one, other));
}

/// Drops signs, thousands separators and short units or prefixes.
std::optional<std::string> number_form(std::string_view value) {
  constexpr int kMostLetters = 4;
  if (std::ranges::count_if(value, is_ascii_alpha) > kMostLetters) return std::nullopt;
  std::string digits(value);
  // "1,250.5 eur" has three letters and becomes "1250.5", then "num:1250.50".
  std::erase_if(digits, [](char c) { return !is_ascii_digit(c) && c != '.'; });
  return parse_real(digits).transform([](double number) { return "num:" + fixed_number(number, 2); });
}

std::string normal_form(std::string_view lower) {
  // Dates go first, since number_form would take "2024-03-05" for 20240305. The prefixes keep the
  // kinds apart.
  if (const auto date = date_form(lower)) return *date;
  if (const auto number = number_form(lower)) return *number;
  if (const auto country = canonical_word(vocabulary().countries, lower)) return "country:" + *country;
  std::u32string kept = to_chars(lower);
  std::erase_if(kept, [](char32_t c) { return !is_alphanumeric(c) && !is_whitespace(c); });
  return join(split_words(to_utf8(kept)), " ");
}

/// Equal for values that match. Of two words the first counts by its initial, as in "E. Holmgard".
std::string matching_key(std::string_view lower) {
  const std::string form = normal_form(lower);
  const std::vector<std::string_view> words = split_words(form);
  // "emma holmgard" and "e. holmgard" both give "e holmgard"; forms of one word or of three and
  // more are compared whole.
  return words.size() == 2 ? fmt::format("{} {}", first_chars(words[0], 1), words[1]) : form;
}

/// What a column is compared by. The lists are sorted.
struct ColumnProfile {
  std::string_view name;
  Texts header_words;
  Texts distinct_values;
  /// One for each value.
  Texts matching_keys;
};

void make_distinct(Texts& texts) {
  std::ranges::sort(texts);
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

ColumnProfile profile_of(const ParsedTable& table, std::size_t column) {
  ColumnProfile profile{.name = table.columns[column]};
  const std::string header = to_lower(profile.name);
  for (const std::string_view word : split_words(header, [](char32_t c) { return !is_alphanumeric(c); }))
    profile.header_words.push_back(canonical_word(vocabulary().header_words, word).value_or(std::string(word)));
  // Keys are made before make_distinct runs, so a value that occurs twice has two keys.
  for (const std::string_view value : column_values(table, column))
    profile.matching_keys.push_back(matching_key(profile.distinct_values.emplace_back(to_lower(value))));
  make_distinct(profile.header_words);
  make_distinct(profile.distinct_values);
  std::ranges::sort(profile.matching_keys);
  return profile;
}

/// How many entries of `a` occur in `b`; both are sorted.
std::size_t count_shared(const Texts& a, const Texts& b) {
  std::size_t shared = 0;
  // `candidate` stays put on a match, so equal entries of `a` are each counted.
  for (auto candidate = b.begin(); const std::string& entry : a) {
    while (candidate != b.end() && *candidate < entry) ++candidate;
    if (candidate != b.end() && *candidate == entry) ++shared;
  }
  return shared;
}

double share(std::size_t part, std::size_t whole) {
  // Columns without values score 0 instead of dividing by zero.
  return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole);
}

double jaccard(const Texts& a, const Texts& b) {
  const std::size_t shared = count_shared(a, b);
  // Both lists must be free of duplicates: {a, b, c} and {b, c, d} share 2 of 3 + 3 - 2 = 4, which
  // is 0.5.
  return share(shared, a.size() + b.size() - shared);
}

JoinColumnPair score_pair(const ColumnProfile& a, const ColumnProfile& b) {
  const double exact = jaccard(a.distinct_values, b.distinct_values);
  const double fuzzy =
      share(count_shared(a.matching_keys, b.matching_keys), std::max(a.matching_keys.size(), b.matching_keys.size()));
  const double header = jaccard(a.header_words, b.header_words);
  // With exact 0.5, fuzzy 0.75 and header 1 this is 0.82 * 0.69 + 0.18, rounded to 0.746.
  const double combined = kValueWeight * std::max(exact, kFuzzyDiscount * fuzzy) + kHeaderWeight * header;
  return {std::string(a.name), std::string(b.name), round_to(exact, 3),
          round_to(fuzzy, 3),  round_to(header, 3), round_to(combined, 3)};
}

std::vector<JoinColumnPair> likely_pairs_best_first(const ParsedTable& a, const ParsedTable& b) {
  std::vector<ColumnProfile> profiles_b;
  for (std::size_t column = 0; column < b.columns.size(); ++column) profiles_b.push_back(profile_of(b, column));
  std::vector<JoinColumnPair> pairs;
  for (std::size_t column = 0; column < a.columns.size(); ++column) {
    const ColumnProfile profile_a = profile_of(a, column);
    for (const ColumnProfile& profile_b : profiles_b)
      if (JoinColumnPair pair = score_pair(profile_a, profile_b); pair.combined_confidence >= kLeastConfidence)
        pairs.push_back(std::move(pair));
  }
  // Stable, so equal scores keep the column order of `a`, then that of `b`.
  std::ranges::stable_sort(pairs, std::greater(), &JoinColumnPair::combined_confidence);
  return pairs;
}

std::string dict_literal(const TableJoinReport& report) {
  Texts entries;
  // Goes through the columns of `a` so that the entries follow the table's order and not the
  // map's.
  for (const std::string& column : report.table_a_columns)
    if (const auto mapped = report.join_mapping_dict.find(column); mapped != report.join_mapping_dict.end())
      entries.push_back(to_json(column) + ": " + to_json(mapped->second));  // A JSON string is a Python string too.
  return fmt::format("{{{}}}", join(entries, ", "));
}

}  // namespace

TableJoinReport match_table_join(const ParsedTable& a, const ParsedTable& b) {
  TableJoinReport report{.table_a_columns = a.columns, .table_b_columns = b.columns};
  std::set<std::string> taken_from_b;
  for (JoinColumnPair& pair : likely_pairs_best_first(a, b)) {
    // The test of column_a comes first, so a pair refused for it does not reserve its column_b.
    if (report.join_mapping_dict.contains(pair.column_a) || !taken_from_b.insert(pair.column_b).second) continue;
    report.join_mapping_dict[pair.column_a] = pair.column_b;
    report.matched_pairs.push_back(std::move(pair));
  }
  report.python_dict_literal = dict_literal(report);
  return report;
}

}  // namespace oxel
