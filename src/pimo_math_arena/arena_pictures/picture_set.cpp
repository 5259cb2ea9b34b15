/*
 * Loads the pictures of a subject and draws them. Construction reads the tables and entries, links
 * every entry to its layout and checks that tables, entries and derivations match, so that a
 * mistake shows at once and not when a picture is asked for. Drawing then picks the entry, reads
 * the parameters, runs the derivation if there is one and fills the texts.
 */
#include "pimo_math_arena/arena_pictures/picture_set.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "pimo_math_arena/arena_pictures/german_numbers.h"
#include "support/assets.h"

namespace oxel {
namespace {

constexpr std::string_view kFolder = "pimo_math_arena/pictures";
/// The layout on which all others rest.
constexpr std::string_view kFrame = "frame";
// The three places take the canvas height, the title line and the body, in this order.
constexpr std::string_view kDocument =
    R"(<svg viewBox="0 0 720 {}" xmlns="http://www.w3.org/2000/svg" )"
    R"(style="width:100%;height:auto;background:#0f172a;border-radius:12px;border:1px solid #334155">)"
    "\n  {}\n  {}\n</svg>";

void require(bool holds, std::string_view problem, std::string_view name) {
  if (!holds) throw std::logic_error(fmt::format("pictures: {}: {}", problem, name));
}

}  // namespace

PictureSet::PictureSet(std::string_view subject, const std::vector<Derivations>& derivations)
    : tables_(read_asset<ParameterTables>(fmt::format("{}/{}/parameters.json", kFolder, subject))) {
  read_entries(asset(fmt::format("{}/layouts.txt", kFolder)));
  for (const EmbeddedFile& file : assets_under(fmt::format("{}/{}/", kFolder, subject)))
    if (std::string_view(file.name).ends_with(".txt")) read_entries(file.content());
  // Linking needs every entry to be read, since a layout may stand in a later file. The links
  // point into `entries_`, whose map nodes stay where they are.
  link_layouts();

  for (const auto& [kind, derive] : derivations | std::views::join) {
    require(tables_.pictures.contains(kind), "derivation without a picture", kind);
    derivations_.emplace(kind, derive);
  }
  for (const std::string& kind : tables_.pictures | std::views::keys)
    require(entries_.contains(kind), "picture without an entry", kind);
  // A second name must lead straight to a picture, because `picture_for` follows only one step.
  for (const std::string& kind : tables_.second_names | std::views::values)
    require(tables_.pictures.contains(kind), "second name of no picture", kind);
  require(tables_.pictures.contains(tables_.fallback), "unknown fallback", tables_.fallback);
}

void PictureSet::read_entries(std::string_view file) {
  for (const auto& [name, content] : split_named_texts(file))
    require(entries_.emplace(name, parse_picture_entry(content)).second, "entry given twice", name);
}

void PictureSet::link_layouts() {
  for (auto& [name, entry] : entries_) {
    // The frame gets no layout and so ends the search through the layouts.
    if (name == kFrame) continue;
    std::string_view layout = tables_.pictures.contains(name) ? std::string_view(tables_.layout) : kFrame;
    // Only a `layout` text outside the conditional rows counts here, as no values exist yet to
    // test conditions with.
    if (entry.texts.contains("layout")) layout = entry.texts.at("layout");
    require(entries_.contains(layout), "unknown layout", layout);
    entry.layout = &entries_.at(layout);
  }
}

std::string_view PictureSet::picture_for(std::string_view kind) const {
  if (tables_.pictures.contains(kind)) return kind;
  const auto second_name = tables_.second_names.find(kind);
  return second_name == tables_.second_names.end() ? tables_.fallback : second_name->second;
}

PimoWidgetRender PictureSet::render(std::string_view kind, const PimoWidgetParams& params) const {
  kind = picture_for(kind);
  Picture picture(entries_.at(kind), read_widget_params(tables_.pictures.find(kind)->second, params));
  // Derivations run before any text is filled, since the texts and row conditions use what they
  // set.
  if (derivations_.contains(kind)) derivations_.at(kind)(picture);
  // The commas come last: until here numbers have to keep their points to be parsed and compared.
  return {german_numbers_in_markup(
              fmt::format(kDocument, picture.text("canvas_height"), picture.text("title_line"), picture.text("body"))),
          german_number_forms(picture.text("summary"))};
}

}  // namespace oxel
