#include "data_benchmark_engine/table_question.h"

#include <cmath>
#include <map>

#include "support/assets.h"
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

struct TableQuestionWords {
  std::string comment;
  Texts sum, mean, median, max, min, count, how_much, sort, descending;
  Texts more_than, at_least, less_than, at_most;
  Texts times, minus, difference, per_row, percent, vat;
  double standard_vat = 19;
  std::vector<Superlative> superlatives;
  Texts quantity_columns, price_columns, index_columns;
  std::map<std::string, std::string> units;
};
BOOST_DESCRIBE_STRUCT(TableQuestionWords, (),
                      (comment, sum, mean, median, max, min, count, how_much, sort, descending, more_than, at_least,
                       less_than, at_most, times, minus, difference, per_row, percent, vat, standard_vat, superlatives,
                       quantity_columns, price_columns, index_columns, units))

const TableQuestionWords& question_words() {
  static const auto words = read_asset<TableQuestionWords>("data_benchmark_engine/table_questions.json");
  return words;
}

inline constinit const TextCatalogue kQuestionTexts("data_benchmark_engine/table_question_texts.txt");

// --- The table ---------------------------------------------------------------------------------------------------

struct Grid {
  Texts header;
  std::vector<Texts> rows;
  TextSpan block;
  /// The lines around the table, folded.
  std::string question;
};

struct Line {
  TextSpan span;
  std::string_view text;
};

std::vector<Line> lines_of(std::string_view message) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin <= message.size()) {
    std::size_t end = message.find('\n', begin);
    if (end == std::string_view::npos) end = message.size();
    std::string_view text = message.substr(begin, end - begin);
    if (text.ends_with('\r')) text.remove_suffix(1);
    lines.push_back({{begin, begin + text.size()}, text});
    begin = end + 1;
  }
  return lines;
}

bool is_rule_line(std::string_view line) {
  line = trim(line);
  return !line.empty() && line.find_first_not_of("|:-+ \t") == std::string_view::npos && line.contains('-');
}

Texts fields_of(std::string_view line, std::string_view delimiter) {
  Texts fields;
  if (delimiter == " ") {
    for (const std::string_view word : split_words(line, is_whitespace)) fields.emplace_back(word);
    return fields;
  }
  std::string_view text = trim(line);
  if (delimiter == "|") {
    if (text.starts_with('|')) text.remove_prefix(1);
    if (text.ends_with('|')) text.remove_suffix(1);
  }
  for (const std::string_view field : split(text, delimiter)) fields.emplace_back(trim(field));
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

bool has_number(const Texts& fields) {
  return std::ranges::any_of(fields, [](const std::string& field) { return table_cell_number(field).has_value(); });
}

bool has_letter(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();)
    if (is_alphabetic(next_char(text, offset))) return true;
  return false;
}

/// Names, or years as in "zähler  2023  2024", with at least one name.
bool is_header(const Texts& fields) {
  return std::ranges::any_of(fields, has_letter) && std::ranges::all_of(fields, [](const std::string& field) {
           return has_letter(field) || is_whole_number(field);
         });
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
      if (fields.size() != header.size() || !has_number(fields)) break;
      grid.rows.push_back(std::move(fields));
      grid.block.end = lines[at].span.end;
    }
    if (grid.rows.size() >= 2 && (!best || grid.rows.size() > best->rows.size())) best = std::move(grid);
  }
  return best;
}

std::optional<Grid> pasted_grid(std::string_view message) {
  const std::vector<Line> lines = lines_of(message);
  if (lines.size() < 3) return std::nullopt;
  for (const std::string_view delimiter : {"\t", ";", "|", " - ", ",", " "}) {
    std::optional<Grid> grid = grid_with(lines, delimiter);
    if (!grid) continue;
    std::string around(message.substr(0, grid->block.begin));
    around += " ";
    around += message.substr(grid->block.end);
    grid->question = folded_for_reading(around);
    if (is_blank(grid->question)) return std::nullopt;
    return grid;
  }
  return std::nullopt;
}

// --- Columns -----------------------------------------------------------------------------------------------------

struct Column {
  std::size_t index = 0;
  std::string name;
  std::string folded;
  bool numeric = false;
  int decimals = 0;
  std::string unit;
};

int decimals_of(std::string_view cell) {
  const std::size_t comma = cell.find(',');
  if (comma == std::string_view::npos) return 0;
  std::size_t digits = 0;
  for (std::size_t at = comma + 1; at < cell.size() && is_ascii_digit(cell[at]); ++at) ++digits;
  return static_cast<int>(digits);
}

std::string unit_of(std::string_view folded_header) {
  const auto& units = question_words().units;
  for (const std::string_view word :
       split_words(folded_header, [](char32_t c) { return !is_alphanumeric(c) && c != U'€'; }))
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
    column.numeric =
        std::ranges::all_of(grid.rows, [&](const Texts& row) { return table_cell_number(row[index]).has_value(); });
    for (const Texts& row : grid.rows) column.decimals = std::max(column.decimals, decimals_of(row[index]));
    column.unit = unit_of(column.folded);
    columns.push_back(std::move(column));
  }
  return columns;
}

bool begins_any(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); });
}

/// A column of row numbers, years or weeks says which row, not how much.
bool is_index_column(const Column& column, const Grid& grid) {
  if (!column.numeric) return false;
  if (begins_any(column.folded, question_words().index_columns)) return true;
  for (std::size_t row = 0; row < grid.rows.size(); ++row)
    if (table_cell_number(grid.rows[row][column.index]) != static_cast<double>(row + 1)) return false;
  return true;
}

// --- The question ------------------------------------------------------------------------------------------------

enum class Operation { Sum, Mean, Median, Max, Min, Count, Sort };

struct Filter {
  std::optional<std::size_t> column;
  /// Of a text column, as typed; a row passes with any of them.
  Texts values;
  /// For a comparison: '>', 'g' (at least), '<', 'l' (at most).
  char relation = 0;
  double bound = 0;
};

class Question {
 public:
  explicit Question(std::string_view folded)
      : text_(" " + replace_all(replace_all(folded, "\n", " "), "\t", " ") + " ") {
    for (const std::string_view word : split_words(folded, [](char32_t c) {
           return !is_alphanumeric(c) && c != U',' && c != U'.' && c != U'%' && c != U'*' && c != U'_';
         }))
      words_.emplace_back(trim_any(word, U",."));
  }

  const Texts& words() const { return words_; }

  /// Where a word of the list begins in the question, by stem; a phrase with a space is matched as it stands.
  std::optional<std::size_t> position_of(const Texts& list) const {
    std::optional<std::size_t> first;
    for (const std::string& entry : list) {
      const bool phrase = entry.contains(' ') || !is_ascii_alpha(entry.front());
      const std::string needle = phrase ? entry : " " + entry;
      for (std::size_t at = text_.find(needle); at != std::string::npos; at = text_.find(needle, at + 1)) {
        if (!phrase && !word_start(at + 1)) continue;
        if (!first || at < *first) first = at;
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
      if (const auto value = table_cell_number(number)) return value;
    }
    return std::nullopt;
  }

  bool has_word(std::string_view word) const { return is_one_of(word, words_); }

 private:
  bool word_start(std::size_t at) const { return at == 0 || text_[at - 1] == ' ' || !is_ascii_alpha(text_[at - 1]); }

  std::string text_;
  Texts words_;
};

/// A header named in the question: "tore" in "die meisten tore", "alter" in "durchschnittsalter".
std::optional<std::size_t> named_column(const std::vector<Column>& columns, const Question& question,
                                        bool numeric_only) {
  for (const Column& column : columns) {
    if (numeric_only && !column.numeric) continue;
    const std::string name = replace_all(column.folded, "_", " ");
    for (const std::string& word : question.words())
      if (word == name || (name.size() >= 3 && word.size() >= 4 && (word.contains(name) || name.starts_with(word))))
        return column.index;
  }
  return std::nullopt;
}

class TableReader {
 public:
  explicit TableReader(Grid grid) : grid_(std::move(grid)), columns_(columns_of(grid_)), question_(grid_.question) {}

  TableQuestionAnswer answer() {
    answer_.reading.use(grid_.block);
    const std::optional<std::size_t> value = value_column();
    if (!value) return refusal("no_number_column");
    read_filter(*value);
    Texts sentences;
    if (const auto special = special_questions(*value)) {
      sentences = *special;
    } else {
      for (const Operation operation : operations()) sentences.push_back(say(operation, *value));
      if (sentences.empty()) return refusal("no_question");
    }
    answer_.text_de = join(sentences, "\n");
    answer_.final_answer = join(values_, "; ");
    answer_.answered = !values_.empty();
    return std::move(answer_);
  }

  std::span<const double> numbers_used() const { return used_numbers_; }

 private:
  TableQuestionAnswer refusal(std::string_view key) {
    Texts names;
    for (const Column& column : columns_) names.push_back(fmt::format("„{}“", column.name));
    answer_.text_de = kQuestionTexts.fill_named(key, {{"rows", grid_.rows.size()}, {"columns", join(names, ", ")}});
    return std::move(answer_);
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
    if (const auto named = named_column(columns_, question_, true);
        named && std::ranges::find(numeric, *named) != numeric.end())
      return named;
    for (const Superlative& superlative : question_words().superlatives) {
      if (!std::ranges::any_of(question_.words(),
                               [&](const std::string& w) { return begins_any(w, superlative.stems); }))
        continue;
      for (const std::size_t index : numeric)
        if (begins_any(columns_[index].folded, superlative.columns)) return index;
    }
    return numeric.back();
  }

  std::size_t label_column() const {
    for (const Column& column : columns_)
      if (!column.numeric) return column.index;
    return 0;
  }

  /// A value of a text column that the question names ("gruppe A", "nur fürs tanken"), or a comparison.
  void read_filter(std::size_t value) {
    const TableQuestionWords& words = question_words();
    for (const auto& [list, relation] :
         {std::pair{&words.more_than, '>'}, {&words.at_least, 'g'}, {&words.less_than, '<'}, {&words.at_most, 'l'}})
      if (const auto bound = question_.number_after(*list)) {
        filter_ = {value, {}, relation, *bound};
        used_numbers_.push_back(*bound);
        return;
      }
    for (const Column& column : columns_) {
      if (column.numeric) continue;
      Filter named{column.index};
      for (const Texts& row : grid_.rows)
        if (question_.has_word(folded_for_reading(row[column.index])) &&
            std::ranges::find(named.values, row[column.index]) == named.values.end())
          named.values.push_back(row[column.index]);
      const auto kept = std::ranges::count_if(grid_.rows, [&](const Texts& row) { return passes(named, row); });
      if (!named.values.empty() && static_cast<std::size_t>(kept) < grid_.rows.size()) {
        filter_ = std::move(named);
        return;
      }
    }
  }

  static bool passes(const Filter& filter, const Texts& row) {
    if (!filter.column) return true;
    if (filter.relation == 0)
      return std::ranges::any_of(filter.values, [&](const std::string& value) {
        return folded_for_reading(row[*filter.column]) == folded_for_reading(value);
      });
    const double cell = table_cell_number(row[*filter.column]).value_or(0);
    switch (filter.relation) {
      case '>': return cell > filter.bound;
      case 'g': return cell >= filter.bound;
      case '<': return cell < filter.bound;
      default: return cell <= filter.bound;
    }
  }

  bool passes(const Texts& row) const { return passes(filter_, row); }

  std::vector<const Texts*> kept_rows() const {
    std::vector<const Texts*> rows;
    for (const Texts& row : grid_.rows)
      if (passes(row)) rows.push_back(&row);
    return rows;
  }

  std::string filter_text() const {
    if (!filter_.column) return "";
    if (filter_.relation == 0) {
      Texts quoted;
      for (const std::string& value : filter_.values) quoted.push_back(fmt::format("„{}“", value));
      return kQuestionTexts.fill_named("filter_value", {{"value", join(quoted, ", ")}});
    }
    const std::string_view relation = filter_.relation == '>'   ? "more"
                                      : filter_.relation == 'g' ? "at_least"
                                      : filter_.relation == '<' ? "less"
                                                                : "at_most";
    return kQuestionTexts.fill_named("filter_compare", {{"column", columns_[*filter_.column].name},
                                                        {"relation", kQuestionTexts.text(relation)},
                                                        {"value", german_table_number(filter_.bound, 0)}});
  }

  std::vector<Operation> operations() const {
    const TableQuestionWords& words = question_words();
    std::vector<std::pair<std::size_t, Operation>> found;
    const auto add = [&](const Texts& list, Operation operation) {
      if (const auto at = question_.position_of(list)) found.emplace_back(*at, operation);
    };
    add(words.sum, Operation::Sum);
    add(words.mean, Operation::Mean);
    add(words.median, Operation::Median);
    add(words.max, Operation::Max);
    add(words.min, Operation::Min);
    add(words.count, Operation::Count);
    add(words.sort, Operation::Sort);
    // "mehr als 3" is a filter, not a maximum; "maximal 5" likewise.
    if (filter_.relation != 0)
      std::erase_if(found, [](const auto& op) { return op.second == Operation::Max || op.second == Operation::Min; });
    if (found.empty() && question_.has(words.how_much)) found.emplace_back(0, Operation::Sum);
    // "wie viele kilo insgesamt" asks for a sum; a count of rows goes with no other measure.
    const auto has = [&](Operation operation) {
      return std::ranges::any_of(found, [&](const auto& op) { return op.second == operation; });
    };
    if (filter_.relation == 0 && (has(Operation::Sum) || has(Operation::Mean)))
      std::erase_if(found, [](const auto& op) { return op.second == Operation::Count; });
    std::ranges::sort(found);
    std::vector<Operation> operations;
    for (const auto& [at, operation] : found)
      if (std::ranges::find(operations, operation) == operations.end()) operations.push_back(operation);
    return operations;
  }

  std::string value_text(double value, const Column& column, int decimals) {
    std::string text = german_table_number(value, decimals);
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
      return kQuestionTexts.fill_named("count",
                                       {{"count", rows.size()}, {"rows", grid_.rows.size()}, {"filter", filter}});
    }
    if (rows.empty()) return kQuestionTexts.fill_named("no_rows_left", {{"filter", filter}});
    if (operation == Operation::Sum && product_columns()) return say_products(rows, filter);
    std::vector<double> values = values_in(value, rows);
    NamedValues named{{"column", column.name}, {"filter", filter}, {"count", values.size()}};
    const auto fill = [&](std::string_view key, double result, int decimals) {
      named.emplace_back("value", value_text(result, column, decimals));
      return kQuestionTexts.fill_named(key, named);
    };
    switch (operation) {
      case Operation::Sum: return fill("sum", sum_of(values), column.decimals);
      case Operation::Mean: return fill("mean", sum_of(values) / static_cast<double>(values.size()), column.decimals);
      case Operation::Median: return fill("median", median_of(values), column.decimals);
      case Operation::Max:
      case Operation::Min: {
        const auto extreme =
            operation == Operation::Max ? std::ranges::max_element(values) : std::ranges::min_element(values);
        const Texts& row = *rows[static_cast<std::size_t>(extreme - values.begin())];
        named.emplace_back("label", row[label_column()]);
        values_.push_back(row[label_column()]);
        return fill(operation == Operation::Max ? "max" : "min", *extreme, decimals_of(row[value]));
      }
      default: return say_sorted(rows, column);
    }
  }

  std::string say_sorted(std::vector<const Texts*> rows, const Column& column) {
    const bool descending = question_.has(question_words().descending);
    std::ranges::stable_sort(rows, [&](const Texts* a, const Texts* b) {
      const double x = table_cell_number((*a)[column.index]).value_or(0);
      const double y = table_cell_number((*b)[column.index]).value_or(0);
      return descending ? x > y : x < y;
    });
    Texts listed;
    for (const Texts* row : rows)
      listed.push_back(fmt::format(
          "{} ({})", (*row)[label_column()],
          german_table_number(*table_cell_number((*row)[column.index]), decimals_of((*row)[column.index]))));
    values_.push_back(join(listed, ", "));
    return kQuestionTexts.fill_named("sorted", {{"column", column.name},
                                                {"order", kQuestionTexts.text(descending ? "descending" : "ascending")},
                                                {"list", join(listed, ", ")}});
  }

  /// A quantity and a price, or two columns named with "mal" between them.
  std::optional<std::pair<std::size_t, std::size_t>> product_columns() const {
    const TableQuestionWords& words = question_words();
    std::optional<std::size_t> quantity, price;
    for (const std::size_t index : numeric_columns()) {
      // "stückpreis" is a price, though it begins like "stück".
      const std::string& name = columns_[index].folded;
      if (begins_any(name, words.price_columns) || name.ends_with("preis"))
        price = index;
      else if (begins_any(name, words.quantity_columns))
        quantity = index;
    }
    if (quantity && price) return std::pair{*quantity, *price};
    return std::nullopt;
  }

  std::string say_products(const std::vector<const Texts*>& rows, const std::string& filter) {
    const auto [a, b] = *product_columns();
    double total = 0;
    for (const Texts* row : rows)
      total += table_cell_number((*row)[a]).value_or(0) * table_cell_number((*row)[b]).value_or(0);
    const Column& price = columns_[b];
    Texts sentences = {kQuestionTexts.fill_named(
        "products",
        {{"a", columns_[a].name}, {"b", price.name}, {"filter", filter}, {"value", value_text(total, price, 2)}})};
    if (question_.has(question_words().vat)) {
      const double rate = vat_rate();
      sentences.push_back(kQuestionTexts.fill_named(
          "with_vat",
          {{"rate", german_table_number(rate, 0)}, {"value", value_text(total * (1 + rate / 100), price, 2)}}));
    }
    return join(sentences, " ");
  }

  double vat_rate() {
    for (const std::string& word : question_.words()) {
      const std::string digits = replace_all(word, "%", "");
      if (const auto rate = table_cell_number(digits); rate && *rate > 0 && *rate < 100 && word != digits) {
        used_numbers_.push_back(*rate);
        return *rate;
      }
    }
    if (const auto rate = question_.number_after({"mit"}); rate && *rate > 0 && *rate < 100) {
      used_numbers_.push_back(*rate);
      return *rate;
    }
    return question_words().standard_vat;
  }

  /// Questions that take two rows or two columns: a change in percent from one row to another, one column's sum as
  /// a share of another's, and one column less another in each row.
  std::optional<Texts> special_questions(std::size_t value) {
    const TableQuestionWords& words = question_words();
    if (question_.has(words.percent)) {
      if (auto change = percent_change(value)) return Texts{*change};
      if (auto share = share_of_sums()) return Texts{*share};
    }
    if (question_.has(words.difference) || question_.has(words.minus))
      if (auto difference = row_differences()) return Texts{*difference};
    return std::nullopt;
  }

  /// The rows whose labels the question names, in the order it names them.
  std::vector<std::size_t> named_rows() const {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t row = 0; row < grid_.rows.size(); ++row)
      for (std::size_t word = 0; word < question_.words().size(); ++word)
        for (const std::string& cell : grid_.rows[row])
          if (!table_cell_number(cell) || cell.size() >= 4)
            if (folded_for_reading(cell) == question_.words()[word] && cell == grid_.rows[row][0])
              found.emplace_back(word, row);
    std::ranges::sort(found);
    std::vector<std::size_t> rows;
    for (const auto& [word, row] : found) rows.push_back(row);
    return rows;
  }

  std::optional<std::string> percent_change(std::size_t value) {
    const std::vector<std::size_t> rows = named_rows();
    if (rows.size() != 2) return std::nullopt;
    const double from = table_cell_number(grid_.rows[rows[0]][value]).value_or(0);
    const double to = table_cell_number(grid_.rows[rows[1]][value]).value_or(0);
    if (from == 0) return std::nullopt;
    for (const std::size_t row : rows)
      if (const auto label = table_cell_number(grid_.rows[row][0])) used_numbers_.push_back(*label);
    const Column& column = columns_[value];
    const std::string change = german_table_number((to - from) / from * 100, 0);
    values_.push_back(change + " %");
    return kQuestionTexts.fill_named("percent_change", {{"from", grid_.rows[rows[0]][0]},
                                                        {"from_value", german_table_number(from, column.decimals)},
                                                        {"to", grid_.rows[rows[1]][0]},
                                                        {"to_value", german_table_number(to, column.decimals)},
                                                        {"column", column.name},
                                                        {"value", change}});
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

  /// "2024 minus 2023": two headers named in the question, the first less the second.
  std::optional<std::string> row_differences() {
    std::vector<std::size_t> named;
    for (const std::string& word : question_.words())
      for (const std::size_t index : numeric_columns())
        if (columns_[index].folded == word && std::ranges::find(named, index) == named.end()) named.push_back(index);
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
  Filter filter_;
  Texts values_;
  std::vector<double> used_numbers_;
  TableQuestionAnswer answer_;
};

}  // namespace

std::optional<double> table_cell_number(std::string_view cell) {
  std::string_view text = trim(cell);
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

std::string german_table_number(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 2);
  std::string fixed = fixed_number(round_to(value, 2), 2);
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

std::optional<TableQuestionAnswer> answer_table_question(std::string_view message) {
  std::optional<Grid> grid = pasted_grid(message);
  if (!grid) return std::nullopt;
  TableReader reader(std::move(*grid));
  TableQuestionAnswer answer = reader.answer();
  use_numbers_of_value(answer.reading, message, reader.numbers_used());
  return answer;
}

}  // namespace oxel
