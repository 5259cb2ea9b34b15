#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/example_mark.h"
#include "ui_protocol/widget.h"

namespace oxel {

/// The result of every habit flow.
struct UserHabitReport {
  std::string habit_id;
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
