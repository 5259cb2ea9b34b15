#pragma once

/// Habit 3: visual references, shown as tiles that can be chosen by click or by voice. No picture is analysed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "habits/habit_report.h"
#include "support/text.h"

namespace oxel {

struct HabitState;

struct VisualEntityNode {
  std::string visual_node_id;
  std::string title;
  std::string media_source_label;
  Texts detected_entities;
  std::string extracted_ocr_or_telemetry;
  std::string linked_graph_uri;
  std::uint64_t recorded_at_epoch_sec = 0;
};
BOOST_DESCRIBE_STRUCT(VisualEntityNode, (),
                      (visual_node_id, title, media_source_label, detected_entities, extracted_ocr_or_telemetry,
                       linked_graph_uri, recorded_at_epoch_sec))

/// What the user says about a picture.
struct VisualReference {
  std::string title;
  std::optional<std::string> media_source_label;
  std::optional<std::string> extracted_text_hint;
};

std::vector<VisualEntityNode> seed_gallery_items();

/// Shows every entry, after putting `reference` in front of them unless its title is blank.
UserHabitReport build_vision_gallery(HabitState& habits, const VisualReference& reference, std::uint64_t now_epoch_sec);

}  // namespace oxel
