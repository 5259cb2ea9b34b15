#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/json.h"

namespace oxel {

/// Walks through JSON text on behalf of a reader that knows what should come next. Unlike a parsed tree it still sees
/// repeated keys and knows the line and column of a mistake, which a person who edits a file needs to be told.
///
/// The first mistake throws `Error`; `read_json` turns that into a value, so it never leaves the reader.
class JsonCursor {
 public:
  struct Error {
    std::string message;
    std::size_t offset = 0;
  };

  explicit JsonCursor(std::string_view text) : text_(text) {}

  /// Whether a record may hold members it has no field for; they are skipped. Files written by other versions of
  /// this program may; the program's own assets may not, since a member that nothing reads is a mistake in them. A
  /// member named "_" or "about" is a comment and always skipped.
  bool skips_unknown_members() const { return skips_unknown_members_; }
  void reject_unknown_members() { skips_unknown_members_ = false; }

  /// The first character of the next value.
  char peek();

  /// Consumes the next value if it is null.
  bool take_null();
  bool flag();
  double real(std::string_view expected = "f64");
  std::uint64_t count(std::uint64_t max, std::string_view expected);
  std::int64_t integer(std::int64_t min, std::int64_t max, std::string_view expected);
  std::string text(std::string_view expected = "a string");
  /// Skips any one value and returns its text.
  std::string_view skip();

  /// An enumeration value, given as its name or as `{"name": null}`: its index in `names`.
  std::size_t variant(std::span<const std::string> names);
  std::size_t variant_named(std::string_view name, std::span<const std::string> names) const;

  /// `for (cursor.begin_array("a sequence"); cursor.next_element();) ...`
  void begin_array(std::string_view expected);
  bool next_element();
  /// `for (cursor.begin_object("a map"); cursor.next_member(key);) ...`
  void begin_object(std::string_view expected);
  bool next_member(std::string& key);

  /// Only white space may be left.
  void finish();

  [[noreturn]] void reject(std::string message) const;
  /// Rejects the next value with "invalid type: <what it is>, expected <expected>".
  [[noreturn]] void reject_type(std::string_view expected);

 private:
  char peek_within(std::string_view container);
  [[noreturn]] void reject_next(std::string message);
  void open(char bracket, std::string_view expected);
  bool next_item(char closing_bracket, std::string_view container);
  void keyword(std::string_view word);
  std::string_view number();
  std::string_view whole_number(std::string_view expected);
  char32_t escaped_char();
  char32_t hex_unit();

  std::string_view text_;
  std::size_t offset_ = 0;
  int depth_ = 0;
  bool just_opened_ = false;
  bool skips_unknown_members_ = true;
};

}  // namespace oxel
