#pragma once

/// What a message asks the companion to do in the world outside the chat, which it cannot: to call someone, to
/// order, book, reserve, buy, pay, transfer money, send, fax, cancel, sign, sign up, place an ad or prescribe, to put
/// something into a shop's cart or take it to the post office. "buch
/// mir nen zug nach hamburg und sag mir was man da anschauen sollte" asks for a booking and for a piece of advice;
/// "ruf den notarzt!!" calls for help that cannot wait. Only a request counts: an imperative ("bestell mir", "ruf …
/// an", "schick … ab"), a question to the companion ("kannst du … reservieren?", "bestellst du …", "… dass du mir ein
/// taxi bestellst", "bestellen Sie …", and "… und gibst die gleich bei der zeitung auf?" behind a clause that asks
/// it) or a bare infinitive ("tisch für zwei reservieren bitte"). "ich hab beim italiener reserviert" tells, "wie
/// reserviere ich am besten" asks how: neither is one. The words are data in assets/reading/action_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

struct RequestToAct {
  /// The action's name in the lexicon: "call", "order", "book", "reserve", "transfer", "send" …
  std::string action;
  /// How a German sentence names it: "Anrufen", "Bestellen", "Termine ausmachen".
  std::string label;
  /// The clause that asks for it: "reservier gleich nen tisch".
  TextSpan span;
  /// For a call for the emergency services, the number to call at once: "112", "110".
  std::optional<std::string> emergency_number;
  /// The clause holds a number in digits: "überweis 50 euro", or "kauf 2 zahl 1" in a sum.
  bool with_numbers = false;
};

struct RequestsToAct {
  /// In the order of the message, at most one a clause.
  std::vector<RequestToAct> actions;
  /// The clauses beside them that ask something of the chat itself: "sag mir was man da anschauen sollte".
  std::vector<TextSpan> other_requests;

  bool any() const { return !actions.empty(); }
};

/// Nothing in `actions` where the message asks for no action outside the chat; `other_requests` are then left empty
/// too.
RequestsToAct requests_to_act_in(std::string_view message);

/// The clauses of `message` that ask something of the chat itself, each on its own: "sag mir ob das zu warm ist" in
/// "stell die heizung auf 22 grad und sag mir ob das zu warm ist".
std::vector<TextSpan> clauses_asking_the_chat(std::string_view message);

/// `message` with a blank in place of each clause that asks for an action: what else it says, at the same places.
std::string outside_actions(std::string_view message, const RequestsToAct& requests);

}  // namespace oxel
