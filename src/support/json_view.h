#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "support/json.h"
#include "support/text.h"

namespace oxel {

/// A lenient look at an untyped value that may not be there. Each accessor gives nothing unless the value has exactly
/// that type, so a default is one `value_or` away:
///
///     const std::string fen = body["fen"].text_or(kStartPosition);
///     const auto elo = body.first_of("user_elo", "elo").count().value_or(1500);
///
/// It points into the `Json` it was made from, which must outlive it.
class JsonView {
 public:
  JsonView() = default;
  JsonView(const Json& value) : value_(&value) {}
  JsonView(Json&&) = delete;

  /// A member; absent when this is no object or lacks it.
  JsonView operator[](std::string_view name) const;
  /// An element; absent when this is no array or too short.
  JsonView at(std::size_t index) const;

  /// The first of these members that is present decides, even when it is null or has the wrong type.
  JsonView first_of(std::convertible_to<std::string_view> auto... names) const {
    for (const std::string_view name : {std::string_view(names)...})
      if (const JsonView member = (*this)[name]; member.present()) return member;
    return {};
  }

  bool present() const { return value_ != nullptr; }
  /// Present and not null.
  bool given() const { return present() && !value_->is_null(); }
  bool is_array() const { return present() && value_->is_array(); }
  bool is_object() const { return present() && value_->is_object(); }
  /// The value itself; null when absent.
  const Json& json() const;

  std::optional<std::string> text() const;
  std::string text_or(std::string_view fallback) const { return text().value_or(std::string(fallback)); }
  std::optional<bool> flag() const;
  /// Any number.
  std::optional<double> real() const;
  /// An integer that is not negative; 6.0 is none.
  std::optional<std::uint64_t> count() const;
  std::optional<std::int64_t> integer() const;
  /// The elements of an array; none for any other value.
  const Json::array_t& elements() const;
  /// The texts among the elements of an array.
  std::optional<Texts> texts() const;

 private:
  const Json* value_ = nullptr;
};

/// The items that are texts, in their order.
Texts string_items_of_json_array(const Json::array_t& items);

}  // namespace oxel
