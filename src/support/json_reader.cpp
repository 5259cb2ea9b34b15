/*
 * Fills a record from JSON through a table of field readers, so that one routine serves different
 * record types. `read_document` sets up the cursor, runs the reader it is given and turns a thrown
 * cursor error into a failed result; `read_record` picks the object or the array form by the first
 * character. The record is written field by field, so after a failure it may be partly filled.
 */
#include "support/json_reader.h"

#include <algorithm>
#include <bitset>

namespace oxel::detail {
namespace {

/// More than Boost.Describe can list.
constexpr std::size_t kMaxFields = 128;

/// A member that says what a file holds, for its readers: "_" or "about".
bool is_comment(std::string_view key) { return key == "_" || key == "about"; }

void read_object_form(JsonCursor& cursor, void* record, std::span<const FieldReader> fields,
                      std::span<const FieldAlias> aliases) {
  // One bit per entry of `fields`, which must therefore have at most `kMaxFields` entries.
  std::bitset<kMaxFields> seen;
  std::string key;
  for (cursor.begin_object({}); cursor.next_member(key);) {
    // The key is replaced by the field's own name, so an alias and the real name together count as
    // a duplicate, and messages give the real name.
    if (const auto alias = std::ranges::find(aliases, key, &FieldAlias::alias); alias != aliases.end())
      key = alias->field;
    const std::size_t index = std::ranges::find(fields, key, &FieldReader::name) - fields.begin();
    if (index == fields.size()) {
      // Comments are tested only after the lookup, so a record with a field named "about" still
      // gets it read.
      if (!cursor.skips_unknown_members() && !is_comment(key)) cursor.reject(fmt::format("unknown field `{}`", key));
      cursor.skip();
      continue;
    }
    if (seen[index]) cursor.reject(fmt::format("duplicate field `{}`", key));
    seen[index] = true;
    fields[index].read(cursor, record);
  }
  // A field that may be absent keeps the value the record already had.
  for (std::size_t index = 0; index < fields.size(); ++index)
    if (!seen[index] && !fields[index].optional && !fields[index].defaulted)
      cursor.reject(fmt::format("missing field `{}`", fields[index].name));
}

void read_array_form(JsonCursor& cursor, void* record, std::string_view type, std::span<const FieldReader> fields) {
  std::size_t length = 0;
  for (cursor.begin_array({}); cursor.next_element(); ++length) {
    // Elements match fields by position, so one more than there are fields has nowhere to go.
    if (length == fields.size()) cursor.reject("trailing characters");
    fields[length].read(cursor, record);
  }
  // Only the end can be left off. With three fields and the last one defaulted, `[1,2]` passes and
  // `[1]` fails. Being optional is no excuse here, unlike in the object form.
  if (!std::ranges::all_of(fields.subspan(length), &FieldReader::defaulted))
    cursor.reject(fmt::format("invalid length {}, expected struct {} with {} elements", length, type, fields.size()));
}

}  // namespace

void read_record(JsonCursor& cursor, void* record, std::string_view type, std::span<const FieldReader> fields,
                 std::span<const FieldAlias> aliases) {
  switch (cursor.peek()) {
    case '{': return read_object_form(cursor, record, fields, aliases);
    case '[': return read_array_form(cursor, record, type, fields);
    default: cursor.reject_type(fmt::format("struct {}", type));
  }
}

Result<void> read_document(std::string_view text, void* value, ErasedReader read, bool with_position,
                           UnknownMembers unknown) {
  try {
    JsonCursor cursor(text);
    if (unknown == UnknownMembers::Rejected) cursor.reject_unknown_members();
    read(cursor, value);
    // Without this, text after a complete value would go unnoticed.
    cursor.finish();
    return {};
  } catch (const JsonCursor::Error& error) {
    if (!with_position) return fail(error.message);
    const std::string_view before = text.substr(0, error.offset);
    const std::size_t line_start = before.rfind('\n') + 1;  // 0 on the first line.
    return fail("{} at line {} column {}", error.message, std::ranges::count(before, '\n') + 1,
                before.size() - line_start);
  }
}

}  // namespace oxel::detail
