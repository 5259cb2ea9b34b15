/*
 * Answers a comparison question with one of two matrices read from assets, wrapped in a report
 * with a markdown summary and a side-by-side widget. Keywords in the lowered query decide both the
 * matrix and the example notice. Each asset is read on first use and then shared as a constant, so
 * a request changes only its own copy. The habit state is touched just to count the call.
 */
#include "habits/reasoning_matrix.h"

#include "habits/habit_state.h"
#include "habits/presentation.h"

namespace oxel {
namespace {

struct DecisionOption {
  std::string option_id;
  std::string option_title;
  std::string subtitle_badge;
  std::string provenance_badge;
  Texts pros;
  Texts cons;
  bool is_recommended = false;
  std::uint8_t overall_score_pct = 0;
};
// Reflection sees the members listed here and no others, so a new member has to be added to the
// list as well.
BOOST_DESCRIBE_STRUCT(DecisionOption, (),
                      (option_id, option_title, subtitle_badge, provenance_badge, pros, cons, is_recommended,
                       overall_score_pct))

struct DecisionCriterionRow {
  std::string criterion_label;
  std::string weight_label;
  Texts values_per_option;
  std::uint64_t winner_option_index = 0;
};
BOOST_DESCRIBE_STRUCT(DecisionCriterionRow, (), (criterion_label, weight_label, values_per_option, winner_option_index))

struct DecisionMatrix {
  std::string matrix_id;
  std::string matrix_title;
  std::string enriched_local_context_note;
  std::string routing_tier_used;
  std::uint64_t recommended_option_index = 0;
  std::string recommendation_rationale_de;
  std::vector<DecisionOption> options;
  std::vector<DecisionCriterionRow> criteria_rows;
};
BOOST_DESCRIBE_STRUCT(DecisionMatrix, (),
                      (matrix_id, matrix_title, enriched_local_context_note, routing_tier_used,
                       recommended_option_index, recommendation_rationale_de, options, criteria_rows))

const DecisionMatrix& energy_matrix() {
  static const auto matrix = read_asset<DecisionMatrix>("habits/energy_matrix.json");
  return matrix;
}

const DecisionMatrix& ai_architecture_matrix() {
  static const auto matrix = read_asset<DecisionMatrix>("habits/ai_architecture_matrix.json");
  return matrix;
}

UiWidget comparison_widget(const DecisionMatrix& matrix) {
  UiWidget widget = make_habit_widget(WidgetType::SideBySideComparison, matrix.matrix_title, to_value(matrix));
  // Adds a shortcut from each lowered option title to its position: the first option gets 0, the
  // second 1. A title equal to a shortcut already there takes its place.
  for (std::uint64_t index = 0; const DecisionOption& option : matrix.options)
    widget.voice_shortcuts[to_lower(option.option_title)] = index++;
  return widget;
}

}  // namespace

UserHabitReport build_reasoning_matrix(HabitState& habits, std::string_view query, std::uint64_t now_epoch_sec) {
  ++habits.total_habit_invocations;
  const std::string lowered = to_lower(query);
  const bool is_about_energy = contains_any(lowered, {"wärmepumpe", "heizung", "pv", "energie"});
  const bool is_about_ai = contains_any(lowered, {"cloud", "raas", "llm", "inferenz"});

  // Energy wins when both groups match: a query with "heizung" and "cloud" gets the energy matrix.
  // The copy is needed because the id is set per request while the asset is shared.
  DecisionMatrix matrix = is_about_energy ? energy_matrix() : ai_architecture_matrix();
  matrix.matrix_id = fmt::format("cmp_matrix_{}", now_epoch_sec);

  std::string summary = kHabitTexts.fill("matrix.markdown", matrix.matrix_title, matrix.routing_tier_used,
                                         matrix.enriched_local_context_note, matrix.recommendation_rationale_de);
  // A query on neither topic still gets the AI matrix, but with the other notice. An empty query
  // counts as answered.
  const bool answers_the_question = query.empty() || is_about_energy || is_about_ai;

  return {.habit_id = HabitId::ReasoningDecisionMatrix,
          .habit_title_de = kHabitTexts.text("matrix.title"),
          .summary_markdown_de = std::move(summary),
          .widgets = {comparison_widget(matrix)},
          .example = example_of(kHabitTexts.text(answers_the_question ? "matrix.demo_notice" : "matrix.notice"))};
}

std::string_view demo_comparison_query() { return kHabitTexts.view("matrix.default_query"); }

}  // namespace oxel
