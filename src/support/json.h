#pragma once

/// Untyped JSON values, and writing anything as JSON. `json_reader.h` reads records back.
///
/// Records keep the order of their fields; the members of a `Json` object are in byte order of their keys. An absent
/// optional and a real that is not finite become null, and bytes that are not UTF-8 become U+FFFD: writing never fails.
/// Always write with `to_json`; `Json::dump` spells numbers differently and throws on bad bytes.

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "support/describe.h"
#include "support/numbers.h"

namespace oxel {

using Json = nlohmann::json;

inline constexpr int kMaxJsonDepth = 128;

/// Nothing when `text` is not exactly one JSON value or is nested deeper than `kMaxJsonDepth`.
std::optional<Json> parse_json(std::string_view text);

/// Receives a value piece by piece. A type that is no plain record writes itself to one through
/// `void emit_json(JsonSink&, const Type&)`, declared beside the type.
class JsonSink {
 public:
  virtual void null() = 0;
  virtual void flag(bool value) = 0;
  virtual void integer(std::int64_t value) = 0;
  virtual void count(std::uint64_t value) = 0;
  virtual void real(double value) = 0;
  virtual void text(std::string_view value) = 0;
  virtual void begin_array() = 0;
  virtual void end_array() = 0;
  virtual void begin_object() = 0;
  virtual void key(std::string_view name) = 0;
  /// A key that is known to need no escape, such as the name of a field.
  virtual void plain_key(std::string_view name) { key(name); }
  virtual void end_object() = 0;

  /// Any value: scalar, text, enumeration, record, `Json`, optional, variant (untagged), pair, map or list.
  template <class T>
  void write(const T& value);

  template <class T>
  void member(std::string_view name, const T& value) {
    key(name);
    write(value);
  }

  /// The fields of `record` as members of the object that is open.
  template <Record T>
  void fields(const T& record) {
    [&]<template <class...> class List, class... Field>(List<Field...>) {
      ((plain_key(kFieldName<Field>), write(record.*Field::pointer)), ...);
    }(FieldsOf<T>());
  }

 protected:
  ~JsonSink() = default;

 private:
  void tree(const Json& value);
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

template <class T>
concept Map = requires {
  typename T::mapped_type;
};

/// A value whose type has been erased, so that the sinks need not be templates.
struct Writable {
  template <class T>
  explicit Writable(const T& value)
      : value(&value), write([](JsonSink& sink, const void* erased) { sink.write(*static_cast<const T*>(erased)); }) {}

  const void* value;
  void (*write)(JsonSink&, const void*);
};

std::string write_text(Writable writable, bool pretty);
Json write_tree(Writable writable);

}  // namespace detail

template <class T>
void JsonSink::write(const T& value) {
  if constexpr (requires { emit_json(*this, value); }) {
    emit_json(*this, value);
  } else if constexpr (std::same_as<T, Json>) {
    tree(value);
  } else if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::monostate>) {
    null();
  } else if constexpr (std::same_as<T, bool>) {
    flag(value);
  } else if constexpr (std::same_as<T, char>) {
    text({&value, 1});
  } else if constexpr (std::signed_integral<T>) {
    integer(value);
  } else if constexpr (std::unsigned_integral<T>) {
    count(value);
  } else if constexpr (std::same_as<T, float>) {
    real(widen(value));
  } else if constexpr (std::same_as<T, double>) {
    real(value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    text(value);
  } else if constexpr (Enumeration<T>) {
    text(json_name(value));
  } else if constexpr (Record<T>) {
    begin_object();
    fields(value);
    end_object();
  } else if constexpr (detail::kIsA<T, std::optional>) {
    value ? write(*value) : null();
  } else if constexpr (detail::kIsA<T, std::variant>) {
    std::visit([this](const auto& alternative) { write(alternative); }, value);
  } else if constexpr (detail::kIsA<T, std::pair> || detail::kIsA<T, std::tuple>) {
    begin_array();
    std::apply([this](const auto&... element) { (write(element), ...); }, value);
    end_array();
  } else if constexpr (detail::Map<T>) {
    begin_object();
    for (const auto& [name, mapped] : value) {
      if constexpr (Enumeration<typename T::key_type>)
        member(json_name(name), mapped);
      else if constexpr (std::integral<typename T::key_type>)
        member(std::to_string(name), mapped);
      else
        member(name, mapped);
    }
    end_object();
  } else {
    static_assert(std::ranges::range<T>, "describe this type with BOOST_DESCRIBE_STRUCT or BOOST_DEFINE_ENUM_CLASS");
    begin_array();
    for (const auto& element : value) write(element);
    end_array();
  }
}

/// Without any white space.
template <class T>
std::string to_json(const T& value) {
  return detail::write_text(detail::Writable(value), false);
}

/// Indented by two blanks a level, without a final line break.
template <class T>
std::string to_pretty_json(const T& value) {
  return detail::write_text(detail::Writable(value), true);
}

/// As an untyped value, and so with the members of every record sorted by name.
template <class T>
Json to_value(const T& value) {
  return detail::write_tree(detail::Writable(value));
}

}  // namespace oxel

/// Records, enumerations, optionals and floats can stand in a `Json` literal: `Json{{"rule", rule}}`.
template <class T>
requires oxel::Record<T> || oxel::Enumeration<T> || oxel::detail::kIsA<T, std::optional> || std::same_as<T, float>
struct nlohmann::adl_serializer<T> {
  static void to_json(oxel::Json& json, const T& value) { json = oxel::to_value(value); }
};
