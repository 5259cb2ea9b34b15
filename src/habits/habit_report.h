#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/example_mark.h"
#include "ui_protocol/widget.h"

namespace oxel {

/// The habit flow that answered: a document summary, a decision matrix, a gallery, or an action overlay that is
/// proposed or then resolved.
BOOST_DEFINE_ENUM_CLASS(HabitId, BitemporalSummarization, ReasoningDecisionMatrix, MultimodalGridGallery,
                        McpActionOverlay, McpActionResolution)
constexpr auto json_names(HabitId) {
  return std::array{"habit_1_bitemporal_summarization", "habit_2_reasoning_decision_matrix",
                    "habit_3_multimodal_grid_gallery", "habit_4_mcp_action_overlay", "habit_4_mcp_action_resolution"};
}

/// The result of every habit flow.
struct UserHabitReport {
  HabitId habit_id{};
  std::string habit_title_de;
  std::string summary_markdown_de;
  std::vector<UiWidget> widgets;
  std::optional<std::string> ingested_graph_node_id;
  std::optional<std::string> pending_overlay_id;
  ExampleMark example;
};
BOOST_DESCRIBE_STRUCT(UserHabitReport, (),
                      (habit_id, habit_title_de, summary_markdown_de, widgets, ingested_graph_node_id,
                       pending_overlay_id, example))

}  // namespace oxel
