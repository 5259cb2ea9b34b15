/*
 * Labels each column of a table found in a prompt with a semantic type and names one target column
 * as the answer. A column's values are tested first against shapes such as e-mail or date, then
 * its header against keywords, then the values for being numbers; the first success wins. The
 * type's label is then swapped for a fitting candidate from the prompt, if there is one. A table
 * that cannot be parsed ends in a report that keeps its preset answer.
 */
#include "data_benchmark_engine/column_types.h"

#include <ranges>
#include <set>

#include "data_benchmark_engine/prompt_table.h"
#include "data_benchmark_engine/table_parser.h"
#include "data_benchmark_engine/texts.h"

namespace oxel {
namespace {

using Values = std::vector<std::string_view>;

struct HeaderRule {
  Texts keywords;
  std::string type;
  std::string label;
};
BOOST_DESCRIBE_STRUCT(HeaderRule, (), (keywords, type, label))

struct ColumnVocabulary {
  // Looked up by the lower-cased value, as are the cities, so entries must be in lower case to
  // match.
  std::set<std::string> countries;
  std::set<std::string> cities;
  std::vector<HeaderRule> header_rules;
};
BOOST_DESCRIBE_STRUCT(ColumnVocabulary, (), (countries, cities, header_rules))

const ColumnVocabulary& vocabulary() {
  static const auto words = read_asset<ColumnVocabulary>("data_benchmark_engine/column_vocabulary.json");
  return words;
}

bool is_number(std::string_view value) { return parse_real(trim(value)).has_value(); }
bool is_email(std::string_view value) { return contains_all(value, {"@", "."}) && !value.contains(' '); }
bool is_country(std::string_view value) { return vocabulary().countries.contains(to_lower(value)); }
bool is_city(std::string_view value) { return vocabulary().cities.contains(to_lower(value)); }

bool is_url(std::string_view value) {
  return value.starts_with("http://") || value.starts_with("https://") || value.starts_with("www.");
}

bool is_isbn(std::string_view value) {
  const auto digits = std::ranges::count_if(value, [](char c) { return is_ascii_digit(c) || c == 'X'; });
  // Ten bare digits are not enough: "0306406152" fails, while "0-306-40615-2" passes by its
  // hyphens. The check digit is not verified.
  return (digits == 10 || digits == 13) &&
         (value.starts_with("978") || value.starts_with("979") || value.contains('-'));
}

bool is_date(std::string_view value) {
  const std::optional<DatePieces> pieces = split_date(value);
  return pieces && std::ranges::all_of(join(*pieces, ""), is_ascii_digit);
}

bool is_money(std::string_view value) {
  // The digit is required so that a lone currency sign is no amount. Currency codes count only at
  // the end, as in "12 EUR".
  return (contains_any(value, {"$", "€", "£"}) || value.ends_with("USD") || value.ends_with("EUR")) &&
         std::ranges::any_of(value, is_ascii_digit);
}

bool is_coordinates(std::string_view value) {
  // The point keeps out "1,234", whose halves are both numbers; "52.5, 13.4" passes.
  const auto halves = split_once(value, ",");
  return halves && is_number(halves->first) && is_number(halves->second) && value.contains('.');
}

struct ShapeRule {
  bool (*fits)(std::string_view);
  double least_share;
  std::string_view type;
  std::string_view label;
};

// Order matters: the first rule to reach its share wins, even if a later one fits more values. Two
// e-mails among three values give 0.67 and pass; a share of 0.5 suffices only for countries and
// cities.
constexpr ShapeRule kShapeRules[] = {
    {is_email, 0.6, "EmailAddress", "EmailAddress"},
    {is_url, 0.6, "URL", "URL"},
    {is_isbn, 0.6, "ISBN", "isbn"},
    {is_date, 0.6, "Date", "Date"},
    {is_money, 0.6, "MonetaryAmount", "currency"},
    {is_coordinates, 0.6, "GeoCoordinates", "GeoCoordinates"},
    {is_country, 0.5, "Country", "Country"},
    {is_city, 0.5, "City", "City"},
};

// Its views point at literals or the static vocabulary, so it can outlive the call that makes it.
struct SemanticType {
  std::string_view name;
  std::string_view label;
  double confidence;
};

SemanticType semantic_type_of(std::string_view column_name, const Values& values) {
  // Guards the division below; an empty list would also pass the test for all numbers.
  if (values.empty()) return {"Empty", "String", 0.5};
  for (const ShapeRule& rule : kShapeRules) {
    const double share =
        static_cast<double>(std::ranges::count_if(values, rule.fits)) / static_cast<double>(values.size());
    if (share >= rule.least_share) return {rule.type, rule.label, share};
  }
  const std::string header = to_lower(column_name);
  // Comes before the number test, so a header can give a numeric column a more telling type. From
  // here on the confidence is a fixed value, not a share.
  for (const HeaderRule& rule : vocabulary().header_rules)
    if (contains_any(header, rule.keywords)) return {rule.type, rule.label, 0.85};
  if (std::ranges::all_of(values, is_number)) return {"NumericMeasure", "number", 0.8};
  return {"EntityString", "Text", 0.7};
}

std::string label_among(const Texts& candidates, const SemanticType& type) {
  constexpr std::size_t kLongestLabel = 200;  // A label is repeated for every column.
  const Texts names{to_lower(type.label), to_lower(type.name)};
  // Takes the first match in its own spelling: for the label "currency", the candidate
  // "priceCurrency" is returned unchanged.
  for (const std::string& candidate : candidates)
    if (candidate.size() <= kLongestLabel && contains_any(to_lower(candidate), names)) return candidate;
  return std::string(type.label);
}

std::vector<ColumnAnnotation> annotate_columns(const ParsedTable& table, const Texts& candidates) {
  constexpr std::size_t kSamples = 3;
  // Preset so that an empty column is not matched with the candidates.
  std::map<std::string_view, std::string> label_of_type{{"Empty", "String"}};
  std::vector<ColumnAnnotation> annotations;
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    const Values values = column_values(table, column);
    const SemanticType type = semantic_type_of(table.columns[column], values);
    // Searches the candidates once per type; columns of one type share the label found for the
    // first of them.
    if (!label_of_type.contains(type.name)) label_of_type[type.name] = label_among(candidates, type);
    const auto samples = values | std::views::take(kSamples);
    annotations.push_back({column, table.columns[column], std::string(type.name), label_of_type[type.name],
                           type.confidence, Texts(samples.begin(), samples.end())});
  }
  return annotations;
}

/// The first column, unless the prompt or a header such as "col_2" points at another.
std::size_t target_column(const Texts& columns, std::string_view prompt) {
  const std::vector<std::string_view> pieces = split(prompt, "`");
  // Three pieces mean a closed pair of backticks: "Type of `Price`?" yields "price".
  const auto asked = pieces.size() >= 3 ? std::optional(to_lower(trim(pieces[1]))) : std::nullopt;
  for (std::size_t column = 0; column < columns.size(); ++column) {
    const std::string name = to_lower(columns[column]);
    // A name that was asked for must match in full; the header hints count only without one.
    if (asked ? name == *asked : name.starts_with("col") || contains_any(name, {"target", "unknown"})) return column;
  }
  // A quoted name that fits no header is read as an index from 0, so `2` means the third column;
  // an index out of range falls back to 0.
  const std::size_t position = parse_integer<std::size_t>(asked.value_or("")).value_or(0);
  return position < columns.size() ? position : 0;
}

std::string verbalize(const CtaReport& report) {
  Texts signatures;
  for (const ColumnAnnotation& column : report.column_annotations)
    signatures.push_back(fill_template("`{}` → **{}** (`{}%`)", column.column_name, column.dbpedia_or_schema_label,
                                       round_to(column.confidence * 100, 0)));
  return kDataTexts.fill("cta.report", report.target_column_name.value_or("auto"), report.primary_annotation,
                         join(signatures, " • "));
}

}  // namespace

DataBenchmarkReport annotate_column_types(std::string_view prompt) {
  DataBenchmarkReport report{.active_solver = "TableJoinAndCtaSolver::CTA (Sub-Paket 3C.2)",
                             .task_kind = DataTaskKind::ColumnTypeAnnotation,
                             .livebench_final_answer = "Unknown",
                             .controlled_verbalization_de = "⚠️ Konnte CTA-Tabelle nicht parsen."};
  const Result<FormattedTable> parsed = parse_table(extract_table_text(prompt));
  if (!parsed) return report;

  CtaReport cta{.column_annotations = annotate_columns(parsed->table, candidate_labels(prompt))};
  // Without columns `target_column` still returns 0, which would index an empty list here.
  if (!cta.column_annotations.empty()) {
    const ColumnAnnotation& target = cta.column_annotations[target_column(parsed->table.columns, prompt)];
    cta.target_column_name = target.column_name;
    cta.primary_annotation = target.dbpedia_or_schema_label;
  }
  report.livebench_final_answer = cta.primary_annotation;
  report.controlled_verbalization_de = verbalize(cta);
  // Moved last, as the two lines above still read from `cta`.
  report.cta_report = std::move(cta);
  return report;
}

}  // namespace oxel
