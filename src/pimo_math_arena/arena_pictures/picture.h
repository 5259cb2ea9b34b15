#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_pictures/picture_entry.h"
#include "support/text_template.h"

namespace oxel {

/// One picture while it is being drawn: its entry, and the values known so far.
///
/// A name stands for the value set last under it; failing that, for the text of the first row that holds and has it;
/// failing that, for the entry's own text, and then for what its layout says. A text is filled when it is asked for,
/// and what was inserted is not scanned again. Asking for an unknown name throws `std::logic_error`.
class Picture {
 public:
  Picture(const PictureEntry& entry, NamedValues parameters) : entry_(entry), values_(std::move(parameters)) {}

  /// A parameter, a derived value or a text that is a number, such as a column of a row.
  double real(std::string_view name) const;
  int whole(std::string_view name) const { return saturating_cast<int>(real(name)); }

  /// `const auto [mass, volume] = picture.reals("mass_g", "volume_cm3");`
  auto reals(auto... names) const { return std::array{real(names)...}; }
  auto wholes(auto... names) const { return std::array{whole(names)...}; }

  std::string text(std::string_view name) const;
  /// `locals` are known only while this text is filled, to its placeholders and to the conditions of rows.
  std::string text(std::string_view name, const NamedValues& locals);

  void set(std::string_view name, TemplateValue value) { values_.emplace_back(name, std::move(value)); }
  void set(const NamedValues& values) { values_.insert(values_.end(), values.begin(), values.end()); }

  /// Appends the text `item`, such as "tokens.red", to the fragment `{tokens}`.
  void add(std::string_view item, const NamedValues& locals = {}, std::string_view separator = {});

 private:
  std::optional<TemplateValue> find(std::string_view name, int depth) const;
  std::optional<std::string_view> find_template(std::string_view name, int depth) const;
  std::string required_text(std::string_view name, int depth) const;
  bool holds(const RowCondition& condition, int depth) const;

  const PictureEntry& entry_;
  NamedValues values_;
};

}  // namespace oxel
