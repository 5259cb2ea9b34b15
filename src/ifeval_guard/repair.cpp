/*
 * Repairs a draft by running over its constraints in a fixed sequence of passes, rewriting the
 * text wherever a constraint is broken at that moment. The audits are opened before the first
 * pass, note the rewrites during the passes, and are closed on the final text.
 */
#include "ifeval_guard/repair.h"

#include "ifeval_guard/check.h"
#include "ifeval_guard/rewrite.h"
#include "ifeval_guard/texts.h"

namespace oxel {
namespace {

using namespace ifeval;

// Each set of kinds gives a function of the same type, so the passes can sit in one array and be
// called alike.
template <class... Kinds>
bool is_among(const Constraint& constraint) {
  return (std::holds_alternative<Kinds>(constraint) || ...);
}

/// Which constraints each pass repairs; within a pass they keep the order of their list.
constexpr std::array kPasses{
    is_among<IncludeKeywords, ForbiddenWords>,
    is_among<TwoResponsesSeparatedByAsterisks, NumberBulletLists, NumberParagraphs, NthParagraphFirstWord,
             MultipleSections>,
    is_among<TitleAngularBrackets>,
    is_among<RepeatPromptFirst>,
    is_among<Postscript>,
    is_among<NumberWords, NumberSentences>,
    is_among<ExactEndPhrase>,
    is_among<JsonFormat>,
    is_among<NoComma>,
    is_among<DoubleQuotationWrap>,
};

bool asks_for_asterisk_divider(const Constraint& constraint) {
  const auto* paragraphs = std::get_if<NumberParagraphs>(&constraint);
  return paragraphs && paragraphs->use_asterisk_divider;
}

// The id is taken from the list's size before the entry is added: the first gets `ifeval_01`, the
// twelfth `ifeval_12`.
std::vector<IfevalConstraintAudit> open_audits(std::string_view text, const IfevalConstraints& constraints) {
  std::vector<IfevalConstraintAudit> audits;
  for (const Constraint& constraint : constraints)
    audits.push_back({.constraint_id = fmt::format("ifeval_{:02}", audits.size() + 1),
                      .constraint_spec = constraint,
                      .passed_before_repair = constraint_satisfied(text, constraint)});
  return audits;
}

}  // namespace

// A load of up to 4 gets the full 1048576 bytes, and a load of 8 gets half, 524288. A single
// keyword rule with 320 keywords has a load of 1 + 320 / 32 = 11, which gives 381300. Fewer than
// 32 keywords add nothing.
std::size_t guarded_text_limit(const IfevalConstraints& constraints) {
  // Looking for one keyword is far cheaper than checking and repairing one constraint.
  constexpr std::size_t kKeywordsPerConstraint = 32;
  constexpr std::size_t kConstraintsAtFullSize = 4;

  std::size_t load = constraints.size();
  for (const Constraint& constraint : constraints)
    if (const auto* rule = std::get_if<IncludeKeywords>(&constraint))
      load += rule->keywords.size() / kKeywordsPerConstraint;
  // The lower bound on the load also avoids a division by zero when there are no constraints.
  return kMaxGuardedTextBytes * kConstraintsAtFullSize / std::max(load, kConstraintsAtFullSize);
}

RepairedDraft repair_draft_under_constraints(std::string_view draft, const IfevalConstraints& constraints) {
  std::string text(is_blank(draft) ? kTexts.view("filler.draft") : trim(draft));
  auto audits = open_audits(text, constraints);
  // A draft already longer than the limit may keep its own size, so rewrites that do not lengthen
  // it still go through.
  const std::size_t size_limit = std::max(guarded_text_limit(constraints), text.size());
  // Taken from the whole list, because a rewrite sees just one constraint and could otherwise undo
  // the divider that another one asks for.
  const bool wants_asterisk_divider = std::ranges::any_of(constraints, asks_for_asterisk_divider);

  for (const auto belongs_to_pass : kPasses) {
    for (IfevalConstraintAudit& audit : audits) {
      // Tested on the current text rather than by `passed_before_repair`, since an earlier rewrite
      // may have broken or already met this constraint.
      if (!belongs_to_pass(audit.constraint_spec) || constraint_satisfied(text, audit.constraint_spec)) continue;
      // Without a result both the text and the audit stay as they were, and the next constraint
      // works on the same text.
      if (auto rewrite = rewrite_to_obey({text, size_limit, wants_asterisk_divider}, audit.constraint_spec)) {
        text = std::move(rewrite->text);
        audit.repair_action_taken = std::move(rewrite->action);
      }
    }
  }

  // This waits until the passes are over, because a later rewrite can change the outcome for an
  // earlier constraint.
  for (IfevalConstraintAudit& audit : audits)
    audit.passed_after_repair = constraint_satisfied(text, audit.constraint_spec);
  return {std::move(text), std::move(audits)};
}

}  // namespace oxel
