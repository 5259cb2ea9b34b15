#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "habits/approval_overlay.h"
#include "habits/document_summary.h"
#include "habits/vision_gallery.h"

namespace oxel {

/// The `habits` area. Entries are only ever added, and none is saved.
struct HabitState {
  /// Oldest first.
  std::vector<ContextLinkedSummaryCard> ingested_summaries;
  /// Newest first.
  std::vector<VisualEntityNode> visual_entity_nodes = seed_gallery_items();
  std::map<std::string, McpActionOverlay> active_overlays;
  /// How often a summary, a matrix, a gallery or a proposal was built.
  std::uint64_t total_habit_invocations = 0;
};

}  // namespace oxel
