#pragma once

/// Reads records strictly: exact types and integer widths, no field twice, none missing. The first mistake ends the
/// read, and nothing partial comes back.
///
/// A record is an object (members in any order, unknown ones skipped unless read exactly) or an array of its values in
/// field order.
/// Optionals may be left out of an object. A record loosens the rules with static members:
///
///     static constexpr std::array kDefaulted{"notes", "weight"};      // may be left out; keep their initial value
///     static constexpr bool kAllDefaulted = true;                     // the same for every field
///     static constexpr std::array kAliases{FieldAlias{"model_name", "model_id"}};
///     static Config json_defaults();                                  // initial values known only at run time
///
/// A type that is no plain record reads itself through `void scan_json(JsonCursor&, Type&)`, declared beside it.

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "support/json.h"
#include "support/json_cursor.h"
#include "support/result.h"

namespace oxel {

struct FieldAlias {
  std::string_view alias;
  std::string_view field;
};

template <class T>
void read_into(JsonCursor& cursor, T& value);

namespace detail {

using ErasedReader = void (*)(JsonCursor&, void*);

struct FieldReader {
  std::string_view name;
  ErasedReader read;  // Is handed the whole record.
  bool optional = false;
  bool defaulted = false;
};

void read_record(JsonCursor& cursor, void* record, std::string_view type, std::span<const FieldReader> fields,
                 std::span<const FieldAlias> aliases);
enum class UnknownMembers { Skipped, Rejected };
Result<void> read_document(std::string_view text, void* value, ErasedReader read, bool with_position,
                           UnknownMembers unknown);

template <class T>
constexpr bool is_defaulted([[maybe_unused]] std::string_view field) {
  if constexpr (requires { T::kAllDefaulted; }) return T::kAllDefaulted;
  if constexpr (requires { T::kDefaulted; })
    for (const std::string_view name : T::kDefaulted)
      if (name == field) return true;
  return false;
}

template <class T, class Field>
void read_field(JsonCursor& cursor, void* record) {
  read_into(cursor, static_cast<T*>(record)->*Field::pointer);
}

template <class T, template <class...> class List, class... Field>
constexpr auto field_readers(List<Field...>) {
  return std::array<FieldReader, sizeof...(Field)>{
      FieldReader{kFieldName<Field>, read_field<T, Field>,
                  kIsA<std::remove_cvref_t<decltype(std::declval<T>().*Field::pointer)>, std::optional>,
                  is_defaulted<T>(kFieldName<Field>)}...};
}

template <std::integral T>
constexpr std::string_view integer_name() {
  constexpr std::string_view kNames[2][4] = {{"u8", "u16", "u32", "u64"}, {"i8", "i16", "i32", "i64"}};
  return kNames[std::is_signed_v<T>][std::countr_zero(sizeof(T))];
}

template <class Key>
Key read_map_key(JsonCursor& cursor, const std::string& name) {
  if constexpr (Enumeration<Key>) {
    return kVariants<Key>[cursor.variant_named(name, all_json_names<Key>())];
  } else if constexpr (std::integral<Key>) {
    if (const auto key = parse_integer<Key>(name)) return *key;
    cursor.reject("invalid value: key is no integer");
  } else {
    return name;
  }
}

/// A pair, tuple or `std::array`: an array of exactly its length.
template <class T>
void read_tuple(JsonCursor& cursor, T& tuple) {
  const std::string expected = fmt::format("an array of length {}", std::tuple_size_v<T>);
  std::size_t length = 0;
  const auto read_next = [&](auto& element) {
    if (!cursor.next_element()) cursor.reject(fmt::format("invalid length {}, expected {}", length, expected));
    read_into(cursor, element);
    ++length;
  };
  cursor.begin_array(expected);
  std::apply([&](auto&... element) { (read_next(element), ...); }, tuple);
  if (cursor.next_element()) cursor.reject("trailing characters");
}

template <class T>
Result<T> read_whole(std::string_view text, bool with_position, UnknownMembers unknown = UnknownMembers::Skipped) {
  T value{};
  const ErasedReader read = [](JsonCursor& cursor, void* erased) { read_into(cursor, *static_cast<T*>(erased)); };
  OXEL_TRY(read_document(text, &value, read, with_position, unknown));
  return value;
}

}  // namespace detail

template <class T>
void read_into(JsonCursor& cursor, T& value) {
  using Limits = std::numeric_limits<std::conditional_t<std::integral<T>, T, int>>;
  if constexpr (requires { scan_json(cursor, value); }) {
    scan_json(cursor, value);
  } else if constexpr (std::same_as<T, Json>) {
    value = parse_json(cursor.skip()).value_or(nullptr);
  } else if constexpr (std::same_as<T, bool>) {
    value = cursor.flag();
  } else if constexpr (std::signed_integral<T>) {
    value = static_cast<T>(cursor.integer(Limits::min(), Limits::max(), detail::integer_name<T>()));
  } else if constexpr (std::unsigned_integral<T>) {
    value = static_cast<T>(cursor.count(Limits::max(), detail::integer_name<T>()));
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(cursor.real(std::same_as<T, float> ? "f32" : "f64"));
  } else if constexpr (std::same_as<T, std::string>) {
    value = cursor.text();
  } else if constexpr (Enumeration<T>) {
    value = kVariants<T>[cursor.variant(all_json_names<T>())];
  } else if constexpr (Record<T>) {
    static constexpr auto kFields = detail::field_readers<T>(FieldsOf<T>());
    std::span<const FieldAlias> aliases;
    if constexpr (requires { T::kAliases; }) aliases = T::kAliases;
    if constexpr (requires { T::json_defaults(); }) value = T::json_defaults();
    detail::read_record(cursor, &value, type_name<T>(), kFields, aliases);
  } else if constexpr (detail::kIsA<T, std::optional>) {
    value.reset();
    if (!cursor.take_null()) read_into(cursor, value.emplace(typename T::value_type{}));
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    detail::read_tuple(cursor, value);
  } else if constexpr (detail::Map<T>) {
    value.clear();
    std::string name;
    for (cursor.begin_object("a map"); cursor.next_member(name);)
      read_into(cursor, value[detail::read_map_key<typename T::key_type>(cursor, name)] = {});
  } else {
    value.clear();
    for (cursor.begin_array("a sequence"); cursor.next_element();) {
      typename T::value_type element{};
      read_into(cursor, element);
      value.insert(value.end(), std::move(element));
    }
  }
}

/// The error ends in " at line L column C".
template <class T>
Result<T> read_json(std::string_view text) {
  return detail::read_whole<T>(text, true);
}

/// The same rules, and no member that the record has no field for: for the program's own data, where such a member
/// is a misspelt or forgotten field.
template <class T>
Result<T> read_json_exactly(std::string_view text) {
  return detail::read_whole<T>(text, true, detail::UnknownMembers::Rejected);
}

/// The same rules as `read_json` for a value that is already parsed; the error has no position.
template <class T>
Result<T> from_value(const Json& value) {
  return detail::read_whole<T>(to_json(value), false);
}

}  // namespace oxel
