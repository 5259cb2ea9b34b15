#pragma once

/// The content under `assets/`, which is built into the executable. Names are relative to that folder.
///
/// A missing or malformed asset is a mistake in this program and not in its input, so it throws `std::logic_error`.
/// Keep what is parsed in a function-local static, which makes start-up pay only for what it uses:
///
///     const Lexicon& lexicon() {
///       static const auto lexicon = read_asset<Lexicon>("puzzle_solver/lexicon.json");
///       return lexicon;
///     }

#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_reader.h"
#include "support/text_template.h"

namespace oxel {

/// A row of a table that `oxel_embed` (cmake/targets.cmake) generates; tables are sorted by name.
struct EmbeddedFile {
  const char* name;
  const char* data;
  std::size_t size;

  std::string_view content() const { return {data, size}; }
};

std::string_view asset(std::string_view name);

/// The assets whose names begin with `prefix`, sorted by name.
std::span<const EmbeddedFile> assets_under(std::string_view prefix);

/// A JSON asset as a record, a container of records or a `Json`. A member that its record has no field for is a
/// mistake in the asset, as a missing one is.
template <class T>
T read_asset(std::string_view name) {
  Result<T> value = read_json_exactly<T>(asset(name));
  if (!value) throw std::logic_error(fmt::format("asset {}: {}", name, value.error()));
  return std::move(*value);
}

/// Named texts and templates in a file that needs no escaping:
///
///     What stands before the first name is a comment.
///
///     @@ greeting
///     Hallo {}, ein Text darf "alles" enthalten
///     und über mehrere Zeilen gehen.
///
/// A text is its lines as they stand, without the empty lines at its end. Constructing a catalogue costs nothing, so
/// it can be a namespace-scope constant; the file is indexed on first use.
class TextCatalogue {
 public:
  constexpr explicit TextCatalogue(std::string_view asset_name) : asset_name_(asset_name) {}

  std::string_view view(std::string_view key) const;
  std::string text(std::string_view key) const { return std::string(view(key)); }
  bool contains(std::string_view key) const { return entries().contains(key); }

  /// See `fill_template`.
  template <class... Values>
  std::string fill(std::string_view key, const Values&... values) const {
    return fill_template(view(key), values...);
  }

  /// See `fill_named`.
  std::string fill_named(std::string_view key, const NamedValues& values) const {
    return oxel::fill_named(view(key), values);
  }

 private:
  using Entries = std::map<std::string_view, std::string_view>;
  const Entries& entries() const;

  std::string_view asset_name_;
  mutable std::once_flag indexed_;
  mutable std::optional<Entries> entries_;
};

/// The texts of `content`, which has the form of a `TextCatalogue`, in their order.
std::vector<std::pair<std::string_view, std::string_view>> split_named_texts(std::string_view content);

}  // namespace oxel
