#pragma once

/// Habit 1: a dropped document becomes a summary card. The card quotes the document's beginning; its takeaways, links
/// and tasks are fixed examples, and the report says so.

#include <cstdint>
#include <string>
#include <vector>

#include "habits/habit_report.h"
#include "halvo_bridge/node_map.h"
#include "support/text.h"

namespace oxel {

struct HabitState;

/// How a document bears on the user's own world: on what the household owns, on a meeting, or on a goal.
BOOST_DEFINE_ENUM_CLASS(ContextRelation, ImpactsHouseholdAsset, RelatesToEpisodicMeetingNote, SupportsNorthStarGoal)
constexpr auto json_spelling(ContextRelation) { return Spelling::ScreamingSnake; }

struct PersonalContextLink {
  std::string link_id;
  ContextRelation relation_type{};
  std::string target_node_id;
  std::string target_node_title;
  std::string sphere_badge;
  std::string personal_relevance_explanation_de;
};
BOOST_DESCRIBE_STRUCT(PersonalContextLink, (),
                      (link_id, relation_type, target_node_id, target_node_title, sphere_badge,
                       personal_relevance_explanation_de))

struct ContextLinkedSummaryCard {
  std::string document_id;
  std::string source_title;
  std::string source_type;
  std::string bitemporal_ingest_node_id;
  std::string valid_from_iso;
  std::string recorded_at_iso;
  std::string executive_tldr_de;
  Texts key_takeaways;
  std::vector<PersonalContextLink> personal_context_links;
  Texts extracted_action_items;
};
BOOST_DESCRIBE_STRUCT(ContextLinkedSummaryCard, (),
                      (document_id, source_title, source_type, bitemporal_ingest_node_id, valid_from_iso,
                       recorded_at_iso, executive_tldr_de, key_takeaways, personal_context_links,
                       extracted_action_items))

/// A blank member stands for that of the demonstration document.
struct DocumentDrop {
  std::string source_title;
  std::string source_type;
  std::string raw_content;
  std::string focus_hint;
};

const std::string& demo_document_title();

/// Adds the card to `habits`, and nothing to the graph.
UserHabitReport summarize_document_drop(HabitState& habits, const DocumentDrop& drop, std::uint64_t now_epoch_sec);

/// Also stores the summary as a fact in `graph`. Facts outlive a restart and cards do not, so the card's number skips
/// those that earlier documents have taken.
UserHabitReport ingest_document_drop(HabitState& habits, GraphNodeMap& graph, const DocumentDrop& drop,
                                     std::uint64_t now_epoch_sec);

}  // namespace oxel
