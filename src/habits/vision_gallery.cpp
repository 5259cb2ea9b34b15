/*
 * Keeps a list of visual references, newest first, and shows all of it as a grid of tiles. A call
 * with a title first puts a new entry in front and drops the oldest one above the limit, then
 * builds the summary and the widget from the resulting list. Positions in that list drive the tile
 * icons, the spoken numbers and the voice shortcuts, so they shift whenever an entry is added.
 */
#include "habits/vision_gallery.h"

#include "habits/habit_state.h"
#include "habits/presentation.h"

namespace oxel {
namespace {

/// By position; the last serves all further tiles.
constexpr std::array kTileIcons{"🖼️", "⚡", "🥖"};

// Fills an entry from the user's words alone, with default texts where a label or hint is missing.
// The number has to be unused, because the node id and the graph address are both made from it.
VisualEntityNode make_entry(const VisualReference& reference, std::size_t number, std::uint64_t now_epoch_sec) {
  const std::string id = fmt::format("vis_node_custom_{}", number);
  return {.visual_node_id = id,
          .title = reference.title,
          .media_source_label = reference.media_source_label.value_or("Drag-&-Drop Foto-Upload"),
          .detected_entities = {"Visuelle Graph-Referenz", "OCR & Objekt-Extraktion: nicht ausgeführt"},
          .extracted_ocr_or_telemetry =
              reference.extracted_text_hint.value_or(kHabitTexts.text("gallery.default_extracted_text")),
          .linked_graph_uri = "halvo://inner_self/visual/" + id,
          .recorded_at_epoch_sec = now_epoch_sec};
}

// The index counts from 0 but the spoken number from 1: the tile at index 0 answers to "Zeig
// Nummer 1". An index of 5 gets the third icon, as the position is capped at 2.
Json gallery_tile(const VisualEntityNode& entry, std::size_t index) {
  return {{"item_id", entry.visual_node_id},
          {"title", entry.title},
          {"subtitle", entry.media_source_label},
          {"category_badge", "Vision-to-Graph"},
          {"price_or_metric", fmt::format("{} Entitäten", entry.detected_entities.size())},
          {"status_badge", "PERSISTED_IN_GRAPH"},
          {"visual_icon", kTileIcons[std::min(index, kTileIcons.size() - 1)]},
          {"graph_node_uri", entry.linked_graph_uri},
          {"primary_action_label", "Im Graphen & Chat inspizieren"},
          {"primary_action_command",
           fmt::format("Analysiere visuelle Referenz {} ({})", entry.visual_node_id, entry.title)},
          {"index", index},
          {"attributes",
           {{"Erkannte Entitäten", join(entry.detected_entities, ", ")},
            {"Extrahierte Daten", entry.extracted_ocr_or_telemetry},
            {"Sprachbefehl", fmt::format("„Zeig Nummer {}“", index + 1)}}}};
}

UiWidget gallery_widget(const std::vector<VisualEntityNode>& entries, std::uint64_t now_epoch_sec) {
  const std::string title = kHabitTexts.text("gallery.widget_title");
  // The items start as an empty array, so an empty gallery still carries a list and the loop can
  // append to it.
  UiWidget widget = make_habit_widget(WidgetType::GridGallery, title,
                                      {{"columns_hint", 3},
                                       {"gallery_id", fmt::format("gallery_vision_{}", now_epoch_sec)},
                                       {"gallery_subtitle", kHabitTexts.text("gallery.widget_subtitle")},
                                       {"gallery_title", title},
                                       {"habit_source", kHabitTexts.text("gallery.habit_source")},
                                       {"items", Json::array()}});
  for (std::size_t index = 0; index < entries.size(); ++index) {
    widget.items_json["items"].push_back(gallery_tile(entries[index], index));
    // Entries with the same lowered title share one shortcut, which ends up at the last of them in
    // the list.
    widget.voice_shortcuts[to_lower(entries[index].title)] = index;
  }
  return widget;
}

}  // namespace

// Reads the asset anew on each call, so every new HabitState starts with a list of its own.
std::vector<VisualEntityNode> seed_gallery_items() {
  return read_asset<std::vector<VisualEntityNode>>("habits/gallery.json");
}

UserHabitReport build_vision_gallery(HabitState& habits, const VisualReference& reference,
                                     std::uint64_t now_epoch_sec) {
  ++habits.total_habit_invocations;
  std::vector<VisualEntityNode>& entries = habits.visual_entity_nodes;
  const bool adds_entry = !is_blank(reference.title);
  if (adds_entry) {
    // The counter is raised first, so with 3 entries made so far the next is vis_node_custom_4. It
    // never goes down, unlike the list size, so an id does not come back after old entries have
    // gone.
    entries.insert(entries.begin(), make_entry(reference, ++habits.gallery_entries_made, now_epoch_sec));
    // Only one entry was added, so one removal is enough, and it takes the oldest because new ones
    // go in front.
    if (entries.size() > kMaxGalleryEntries) entries.pop_back();
  }

  std::string summary = kHabitTexts.fill("gallery.markdown", entries.size());

  // The node id is that of the front entry: the new one if there is one, else the newest already
  // kept.
  return {.habit_id = HabitId::MultimodalGridGallery,
          .habit_title_de = kHabitTexts.text("gallery.title"),
          .summary_markdown_de = std::move(summary),
          .widgets = {gallery_widget(entries, now_epoch_sec)},
          .ingested_graph_node_id = entries.empty() ? std::nullopt : std::optional(entries.front().visual_node_id),
          .example = example_of(kHabitTexts.text(adds_entry ? "gallery.notice" : "gallery.demo_notice"))};
}

}  // namespace oxel
