#pragma once

/// Templates that are data rather than code, and so are filled at run time.
///
/// Behind a colon a placeholder may say how to print a number: `.2` two decimals, `+` always a sign, `02` padded with
/// zeros, `.1e` scientific; they combine as in `{:+.2}`. Without decimals a real prints as `plain_number` does.
/// Inserted text is never scanned for placeholders.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "support/numbers.h"

namespace oxel {

__extension__ using Int128 = __int128;

/// A text, an integer or a real on its way into a template.
class TemplateValue {
 public:
  TemplateValue(std::string text) : value_(std::move(text)) {}
  TemplateValue(std::string_view text) : value_(std::string(text)) {}
  TemplateValue(const char* text) : value_(std::string(text)) {}
  TemplateValue(char character) : value_(std::string(1, character)) {}
  TemplateValue(bool flag) : value_(flag ? "true" : "false") {}
  TemplateValue(std::integral auto integer) : value_(Int128{integer}) {}
  TemplateValue(Int128 integer) : value_(integer) {}
  TemplateValue(double real) : value_(real) {}
  TemplateValue(float real) : value_(widen(real)) {}

  /// `style` is what stands behind the colon of a placeholder.
  std::string text(std::string_view style = {}) const;

 private:
  std::variant<std::string, Int128, double> value_;
};

std::string fill_positional(std::string_view pattern, std::span<const TemplateValue> values);

/// Fills `{}` and `{N}`; a bare placeholder takes the value after the one used last. `{{` and `}}` write one brace.
/// A placeholder without a value stays as it is.
template <class... Values>
std::string fill_template(std::string_view pattern, const Values&... values) {
  const std::initializer_list<TemplateValue> list = {TemplateValue(values)...};
  return fill_positional(pattern, list);
}

using NamedValues = std::vector<std::pair<std::string, TemplateValue>>;

/// Fills `{name}`; of two values with one name the later counts. All other braces are ordinary text, so TeX, JSON and
/// set notation need no escaping.
std::string fill_named(std::string_view pattern, const NamedValues& values);

/// The same, for values that are only worked out when a placeholder asks for them.
std::string fill_on_demand(std::string_view pattern,
                           const std::function<std::optional<TemplateValue>(std::string_view name)>& value_of);

}  // namespace oxel
