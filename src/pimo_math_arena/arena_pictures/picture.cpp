/*
 * Finds what a name stands for while a picture is drawn. A lookup tries the set values first and
 * then a text pattern from the rows, the entry and its layouts; the placeholders of that pattern
 * are looked up in the same way. Row conditions use this lookup as well, so one depth counter runs
 * through all of it and stops circular texts. Nothing filled is cached: a text asked for again
 * follows values set in between.
 */
#include "pimo_math_arena/arena_pictures/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <compare>
#include <stdexcept>

namespace oxel {
namespace {

/// Far more than any layout needs: only a text that contains itself gets here.
constexpr int kMaxNesting = 32;

/// Numbers by their value; words are equal or unordered.
std::partial_ordering compare(std::string_view left, std::string_view right) {
  // As numbers "1.50" and "1.5" are equal, though their spellings differ.
  const auto left_number = parse_real(left);
  const auto right_number = parse_real(right);
  if (left_number && right_number) return *left_number <=> *right_number;
  return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

// Unordered operands satisfy none of the five comparisons, so a row that asks whether a word is
// less than a number does not apply.
bool satisfies(std::partial_ordering order, RowCondition::Comparison comparison) {
  switch (comparison) {
    using enum RowCondition::Comparison;
    case Equal: return order == 0;
    case Less: return order < 0;
    case AtMost: return order <= 0;
    case Greater: return order > 0;
    case AtLeast: return order >= 0;
  }
  return false;
}

}  // namespace

double Picture::real(std::string_view name) const {
  const auto number = parse_real(text(name));
  if (!number) throw std::logic_error(fmt::format("picture: {} is no number", name));
  return *number;
}

std::string Picture::text(std::string_view name) const { return required_text(name, 0); }

std::string Picture::text(std::string_view name, const NamedValues& locals) {
  set(locals);
  // The locals were appended last and the search runs from the back, so they hide older values of
  // the same name. Filling adds nothing to `values_`, so exactly the locals are cut off its end.
  std::string filled = text(name);
  values_.erase(values_.end() - std::ssize(locals), values_.end());
  return filled;
}

// "tokens.red" goes to "tokens", the part before the point. The separator is put in only if the
// fragment already has text, so none leads.
void Picture::add(std::string_view item, const NamedValues& locals, std::string_view separator) {
  const std::string_view name = item.substr(0, item.find('.'));
  std::string fragment = text(name);
  if (!fragment.empty()) fragment += separator;
  fragment += text(item, locals);
  // The old fragment is removed, as a loop would otherwise leave one longer copy behind for every
  // item.
  std::erase_if(values_, [name](const auto& value) { return value.first == name; });
  set(name, std::move(fragment));
}

std::optional<TemplateValue> Picture::find(std::string_view name, int depth) const {
  if (depth > kMaxNesting) throw std::logic_error(fmt::format("picture: {} depends on itself", name));
  const auto value = std::ranges::find(values_.rbegin(), values_.rend(), name, &NamedValues::value_type::first);
  if (value != values_.rend()) return value->second;
  const auto pattern = find_template(name, depth + 1);
  if (!pattern) return std::nullopt;
  return fill_on_demand(*pattern, [&](std::string_view inner) { return find(inner, depth + 1); });
}

std::optional<std::string_view> Picture::find_template(std::string_view name, int depth) const {
  const auto is_met = [&](const RowCondition& condition) { return holds(condition, depth); };
  for (const PictureEntry* entry = &entry_; entry; entry = entry->layout) {
    // The text is checked for before the conditions. A row's condition may therefore ask for a
    // name that the row itself does not supply without running in a circle.
    for (const PictureRow& row : entry->rows)
      if (row.texts.contains(name) && std::ranges::all_of(row.conditions, is_met)) return row.texts.at(name);
    if (entry->texts.contains(name)) return entry->texts.at(name);
  }
  return std::nullopt;
}

std::string Picture::required_text(std::string_view name, int depth) const {
  const auto value = find(name, depth);
  if (!value) throw std::logic_error(fmt::format("picture: nothing is called {}", name));
  return value->text();
}

// An unknown name on the left throws rather than making the row fail. Placeholders in an operand
// are filled before the comparison.
bool Picture::holds(const RowCondition& condition, int depth) const {
  const std::string left = required_text(condition.name, depth);
  const auto look_up = [&](std::string_view name) { return find(name, depth); };
  return std::ranges::any_of(condition.operands, [&](std::string_view operand) {
    return satisfies(compare(left, fill_on_demand(operand, look_up)), condition.comparison);
  });
}

}  // namespace oxel
