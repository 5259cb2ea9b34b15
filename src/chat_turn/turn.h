#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chat_turn/pasted_table.h"
#include "chat_turn/posed_task.h"
#include "chat_turn/request.h"
#include "chat_turn/turn_areas.h"
#include "entropy/routing_report.h"
#include "llm_verbalizer/turn_payload.h"
#include "openai_gateway/audit_trail.h"
#include "policy/chat_prompt.h"
#include "policy/message.h"
#include "reading/requests_to_act.h"
#include "support/assets.h"

namespace oxel {

struct DemonstratorReport;
struct OxelAppInteractionResponse;

inline constinit const TextCatalogue kTurnTexts("chat_turn/texts.txt");

/// How good the answer is that a turn holds so far. A step that has a better one replaces it.
enum class AnswerKind {
  /// The admission that nothing is known.
  Placeholder,
  /// A fixed reply, such as the greeting.
  Canned,
  /// From a language model, a fact or a merchant.
  Drafted,
  /// About the user's own goals, worries or rules.
  Personal,
  /// Computed by an engine. The first engine that answers keeps the word.
  Computed,
};

/// One chat turn on its way through the steps.
struct Turn {
  const TurnAreas& areas;
  const OxelAppInteractionRequest& request;
  /// Steps that fill it in include "chat_turn/interaction.h".
  OxelAppInteractionResponse& response;
  PosedTask posed_task = posed_task_of(Message(request.query));
  /// Without a pasted table, whose cells state no allergy, worry or wish of the user's.
  Message message{posed_task == PosedTask::Table ? words_around_table(request.query) : request.query};
  /// What the message asks to be done outside the chat, which the turn declines, and what else it asks beside.
  RequestsToAct requests_to_act = requests_to_act_in(message.text());
  Stopwatch stopwatch;

  /// The matched nodes that are knowledge, which a canned fall-back is not.
  std::vector<LocalGraphNode> facts;
  /// The user told of a loss in the last weeks; thanks, a greeting or the funeral are heard as part of it.
  bool grieving = false;
  /// ... in the last days, in which whatever they tell is heard so.
  bool just_bereaved = false;
  /// Whom the user mourns in those days, as said to them: "deiner Mama", "eurem Hund".
  std::optional<std::string> mourned;
  /// Today is the funeral that the user told of in those days, of the one named here ("deiner Oma"), or of one whom
  /// the user named not (empty).
  std::optional<std::string> farewell_today;
  /// What the turn has to say about the user's own matters when no model says it better.
  Texts acknowledgements;
  /// What to say of a matter of the user's whose time has come, where nothing else answers the message: "und, wie ist
  /// es gelaufen?".
  std::optional<std::string> word_on_a_due_matter;
  /// The title of a matter of the user's whose time comes later today, which a greeting in the morning wishes luck for.
  std::optional<std::string> matter_of_the_day;
  /// The title of a matter that the user fears and whose time is still to come, which a greeting asks after.
  std::optional<std::string> matter_ahead;
  /// What the user must read before anything else in the answer, such as an allergen in what they ask for.
  Texts warnings;
  /// Help that the user must see first whatever else the turn answers, such as where to find it in a crisis.
  std::optional<std::string> urgent;
  /// What the message asks for beside its request and the turn declines, said after the answer.
  Texts declined;
  /// A step has noted a rule or a matter of the user's that must outlast the process.
  bool remembers = false;
  CompiledChatPrompt prompt;
  /// The cluster of knowledge that the message names.
  std::optional<ScoredCandidate> topic;
  /// An engine puts its proof for the verbalizer here; `verbalize` fills in the rest.
  TurnFindings findings;

  std::string answer;
  AnswerKind answer_kind = AnswerKind::Placeholder;
  /// For the audit trail.
  std::string answered_by = "G_Fact_Local_Vault";
  AuditTicket audit_ticket = AuditTicket::None;

  bool is_computed() const { return answer_kind == AnswerKind::Computed; }
  /// An engine has answered, or the message poses the task of a later one. Every other engine then stands back.
  bool is_taken() const { return is_computed() || posed_task != PosedTask::None; }

  void answer_from_engine(std::string engine, std::string text) {
    answered_by = std::move(engine);
    answer = std::move(text);
    answer_kind = AnswerKind::Computed;
  }

  /// `verified` is false when the engine's own report shows a failure; the report then does not claim to be verified.
  void answer_from_demonstrator(DemonstratorReport report, bool verified);
};

}  // namespace oxel
