#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/allergens.h"

namespace oxel::steps {
namespace {

/// A longer text is a document or a task, and a food in it is not the user's choice.
constexpr std::size_t kLongestRequest = 2000;

std::optional<std::string> warning_about(std::string_view text, const HardPolicyRule& rule) {
  const auto mention = allergen_asked_for(text, rule.rule_id);
  if (!mention) return std::nullopt;
  const std::string_view kind = rule.category == kIntoleranceCategory ? "intolerance" : "allergy";
  const std::string_view warning = mention->kinship == AllergenKinship::Itself ? "warning" : "kin_warning";
  return kTurnTexts.fill(fmt::format("{}.{}", kind, warning), mention->word, allergen_of_rule(rule.rule_id));
}

/// "Kann ich Reis essen?" after a rule is a question about the rule, also where nothing in it holds the allergen.
std::optional<std::string> answer_about_the_rules(const Turn& turn) {
  if (!turn.message.mentions("allergy.asks_about_food")) return std::nullopt;
  Texts allergens;
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules)
    if (rule.rule_id.starts_with("ALLERGY_")) allergens.push_back(allergen_of_rule(rule.rule_id));
  if (allergens.empty()) return std::nullopt;
  return kTurnTexts.fill("allergy.nothing_known", join(allergens, ", "));
}

/// One warning a rule, about the message or else about the offer that the turn makes.
Texts warnings_of(const Turn& turn) {
  Texts warnings;
  const auto& poll = turn.response.merchant_poll;
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules) {
    auto warning = warning_about(turn.message.text(), rule);
    if (!warning && poll && poll->recommended_offer) warning = warning_about(poll->recommended_offer->item_name, rule);
    if (warning) warnings.push_back(std::move(*warning));
  }
  return warnings;
}

}  // namespace

void warn_of_allergens(Turn& turn) {
  if (turn.message.text().size() > kLongestRequest) return;
  turn.warnings = warnings_of(turn);
  if (turn.warnings.empty()) {
    if (turn.answer_kind != AnswerKind::Placeholder) return;
    if (auto answer = answer_about_the_rules(turn)) {
      turn.answer = std::move(*answer);
      turn.answer_kind = AnswerKind::Personal;
    }
    return;
  }
  turn.acknowledgements.insert(turn.acknowledgements.begin(), turn.warnings.begin(), turn.warnings.end());
  if (turn.answer_kind == AnswerKind::Placeholder) {
    turn.answer.clear();
    turn.answer_kind = AnswerKind::Personal;
  }
  if (auto& poll = turn.response.merchant_poll)
    poll->proactive_suggestion_text = join(turn.warnings, " ") + " " + poll->proactive_suggestion_text;
  // An order waits for the user's leave; the button that gives it says what the order holds.
  for (UiWidget& widget : turn.response.ui_envelope.widgets)
    if (widget.widget_type == WidgetType::ActionButtonOverlay)
      widget.title = kTurnTexts.fill("allergy.order_title", widget.title);
}

}  // namespace oxel::steps
