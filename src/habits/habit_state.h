#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "habits/approval_overlay.h"
#include "habits/document_summary.h"
#include "habits/vision_gallery.h"

namespace oxel {

/// The cards and gallery entries that are kept; beyond these the oldest go.
inline constexpr std::size_t kMaxSummaryCards = 200;
inline constexpr std::size_t kMaxGalleryEntries = 200;
/// The overlays that are kept; beyond these a decided one goes, and only when none is decided the first pending one.
inline constexpr std::size_t kMaxOverlays = 500;

/// The `habits` area. None of it is saved.
struct HabitState {
  /// Oldest first.
  std::vector<ContextLinkedSummaryCard> ingested_summaries;
  /// Newest first.
  std::vector<VisualEntityNode> visual_entity_nodes = seed_gallery_items();
  /// How many cards, entries and overlays were ever made: their numbers go on counting after the oldest have gone.
  std::size_t summary_cards_made = 0;
  std::size_t gallery_entries_made = visual_entity_nodes.size();
  std::size_t overlays_made = 0;
  std::map<std::string, McpActionOverlay> active_overlays;
  /// How often a summary, a matrix, a gallery or a proposal was built.
  std::uint64_t total_habit_invocations = 0;
};

}  // namespace oxel
