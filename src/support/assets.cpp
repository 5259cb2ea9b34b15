/*
 * Looks up embedded files by binary search in a table sorted by name, and splits text files into
 * named entries. The results are views into the embedded data, which lives as long as the program,
 * so nothing is copied.
 */
#include "support/assets.h"

#include <algorithm>

#include "support/text.h"

extern "C" const oxel::EmbeddedFile oxel_content_assets[];
extern "C" const std::size_t oxel_content_assets_count;

namespace oxel {

// Compares only the first `prefix.size()` characters of each name. Cutting sorted names to one
// length keeps them sorted, which the binary search relies on.
std::span<const EmbeddedFile> assets_under(std::string_view prefix) {
  const auto start_of_name = [&](const EmbeddedFile& file) {
    return std::string_view(file.name).substr(0, prefix.size());
  };
  return std::ranges::equal_range(std::span(oxel_content_assets, oxel_content_assets_count), prefix, {}, start_of_name);
}

// A name sorts before its own extensions, so an exact match can only be the first candidate.
std::string_view asset(std::string_view name) {
  const auto candidates = assets_under(name);
  if (candidates.empty() || candidates.front().name != name) throw std::logic_error(fmt::format("no asset {}", name));
  return candidates.front().content();
}

std::vector<std::pair<std::string_view, std::string_view>> split_named_texts(std::string_view content) {
  constexpr std::string_view kMark = "@@ ";
  // The mark counts only at the start of a line. At the very start of the content no newline
  // precedes it, hence the separate case below.
  std::vector<std::string_view> sections = split(content, "\n@@ ");
  if (content.starts_with(kMark))
    sections.front().remove_prefix(kMark.size());
  else
    sections.erase(sections.begin());

  std::vector<std::pair<std::string_view, std::string_view>> texts;
  for (const std::string_view section : sections) {
    const auto [name, text] = split_once(section, "\n").value_or(std::pair(section, std::string_view()));
    texts.emplace_back(trim(name), trim_end(text, [](char32_t character) { return character == '\n'; }));
  }
  return texts;
}

// Concurrent first calls index the file once; if that throws, the next call tries again.
const TextCatalogue::Entries& TextCatalogue::entries() const {
  std::call_once(indexed_, [this] {
    const auto texts = split_named_texts(asset(asset_name_));
    entries_.emplace(texts.begin(), texts.end());
  });
  return *entries_;
}

std::string_view TextCatalogue::view(std::string_view key) const {
  const auto found = entries().find(key);
  if (found == entries().end()) throw std::logic_error(fmt::format("asset {} has no text {}", asset_name_, key));
  return found->second;
}

}  // namespace oxel
