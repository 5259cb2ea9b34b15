/*
 * Picks a habit for a chat message by keywords. The message is lowered once and tested in a fixed
 * order, and the first group that matches decides which flow runs on HabitState. The two public
 * predicates use the same keyword groups, so a caller can tell beforehand what a message will lead
 * to.
 */
#include "habits/chat_habit.h"

#include "habits/presentation.h"
#include "habits/reasoning_matrix.h"

namespace oxel {
namespace {

bool asks_for_summary(std::string_view lowered) {
  // "fasse" has to begin a word, so "erfasse" does not count. "pdf" alone is too weak and needs a
  // note or a meeting beside it.
  return contains_word_start(lowered, "fasse") || contains_any(lowered, {"zusammenfass", "tl;dr"}) ||
         (lowered.contains("pdf") && contains_any(lowered, {"notiz", "meeting"}));
}

bool asks_for_comparison(std::string_view lowered) {
  // "vs" is found inside other words too, so it counts only together with one of the topics:
  // "Pellet vs Gas" matches, "Tee vs Kaffee" does not.
  return contains_any(lowered, {"vergleiche", "entscheidungsmatrix", "side by side", "wärmepumpe"}) ||
         (lowered.contains("vs") && contains_any(lowered, {"cloud", "raas", "pellet"}));
}

bool asks_for_gallery(std::string_view lowered) {
  return contains_any(lowered, {"galerie", "grid_gallery", "visuelle referenz", "typenschild", "whiteboard"});
}

bool asks_for_action(std::string_view lowered) {
  return contains_any(lowered,
                      {"reserviere", "action_button_overlay", "smart home", "heizung auf", "freigabe-overlay"});
}

}  // namespace

// Must name the groups that run_habit_for_message tests before the action. "Vergleiche Pellet und
// Gas und reserviere ein Brot" is true here and leads to the matrix.
bool asks_for_flow_before_an_action(std::string_view message) {
  const std::string lowered = to_lower(message);
  return asks_for_summary(lowered) || asks_for_comparison(lowered) || asks_for_gallery(lowered);
}

// Also true when an earlier flow will take the message; asks_for_flow_before_an_action tells the
// two cases apart.
bool asks_for_an_approved_action(std::string_view message) { return asks_for_action(to_lower(message)); }

std::optional<UserHabitReport> run_habit_for_message(HabitState& habits, std::string_view message,
                                                     std::uint64_t now_epoch_sec) {
  const std::string lowered = to_lower(message);
  if (asks_for_summary(lowered)) {
    // The message is both the content and the focus. The source type stays blank and so falls back
    // to the demonstration's.
    const DocumentDrop drop{.source_title = kHabitTexts.text("summary.chat_source_title"),
                            .raw_content = std::string(message),
                            .focus_hint = std::string(message)};
    return summarize_document_drop(habits, drop, now_epoch_sec);
  }
  if (asks_for_comparison(lowered)) return build_reasoning_matrix(habits, message, now_epoch_sec);
  if (asks_for_gallery(lowered)) return build_vision_gallery(habits, {}, now_epoch_sec);
  if (asks_for_action(lowered)) return propose_mcp_overlay(habits, {.command = std::string(message)}, now_epoch_sec);
  return std::nullopt;
}

}  // namespace oxel
