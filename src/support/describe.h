#pragma once

/// What the generic code knows of records and enumerations: their lists of fields and variants.
///
///     struct Rule { std::string rule_id; bool active = true; };
///     BOOST_DESCRIBE_STRUCT(Rule, (), (rule_id, active))
///
///     BOOST_DEFINE_ENUM_CLASS(Sphere, InnerSelf, HouseholdTeam)
///     constexpr auto json_spelling(Sphere) { return Spelling::ScreamingSnake; }  // "INNER_SELF"
///
/// Without `json_spelling` a variant travels under its own name. Names that follow no rule are listed, in the order
/// of the variants: `constexpr auto json_names(Surface) { return std::array{"chat", "lab"}; }`.
/// A field whose JSON name is a C++ keyword ends in an underscore, which is not written.

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oxel {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Enumeration = boost::describe::has_describe_enumerators<T>::value;

template <Record T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class Field>
inline constexpr std::string_view kFieldName = [] {
  const std::string_view name = Field::name;
  return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}();

/// The name of `T` without its namespaces.
template <class T>
constexpr std::string_view type_name() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(0, name.find_first_of(";]", name.find("T = ")));
  return name.substr(name.find_last_of(": ") + 1);
}

enum class Spelling { AsDeclared, ScreamingSnake, Snake };

/// "Stage1PoliteOnboarding" as "STAGE1_POLITE_ONBOARDING": every capital but the first begins a word.
std::string respell(std::string_view camel_case, Spelling spelling);

namespace detail {

template <template <class...> class List, class... Variants>
constexpr auto variant_names(List<Variants...>) {
  return std::array{std::string_view(Variants::name)...};
}

template <template <class...> class List, class... Variants>
constexpr auto variant_values(List<Variants...>) {
  return std::array{Variants::value...};
}

}  // namespace detail

/// Every variant, in the order of declaration.
template <Enumeration E>
inline constexpr auto kVariants = detail::variant_values(boost::describe::describe_enumerators<E>());

template <Enumeration E>
inline constexpr auto kVariantNames = detail::variant_names(boost::describe::describe_enumerators<E>());

template <Enumeration E>
constexpr std::size_t variant_index(E value) {
  std::size_t index = 0;
  while (index + 1 < kVariants<E>.size() && kVariants<E>[index] != value) ++index;
  return index;
}

/// The name as declared, such as "InnerSelf".
template <Enumeration E>
constexpr std::string_view variant_name(E value) {
  return kVariantNames<E>[variant_index(value)];
}

template <Enumeration E>
std::span<const std::string> all_json_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> spelled;
    if constexpr (requires { json_names(E{}); }) {
      static_assert(json_names(E{}).size() == kVariants<E>.size());
      for (const std::string_view name : json_names(E{})) spelled.emplace_back(name);
    } else if constexpr (requires { json_spelling(E{}); }) {
      for (const std::string_view name : kVariantNames<E>) spelled.push_back(respell(name, json_spelling(E{})));
    } else {
      for (const std::string_view name : kVariantNames<E>) spelled.emplace_back(name);
    }
    return spelled;
  }();
  return names;
}

/// The name under which `value` travels, such as "INNER_SELF".
template <Enumeration E>
const std::string& json_name(E value) {
  return all_json_names<E>()[variant_index(value)];
}

template <Enumeration E>
std::optional<E> from_json_name(std::string_view name) {
  for (const E value : kVariants<E>)
    if (json_name(value) == name) return value;
  return std::nullopt;
}

}  // namespace oxel
