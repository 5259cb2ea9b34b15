/*
 * Chooses a fixed German reply by looking for words in the lower-cased question, then fills the
 * chosen text with the trimmed question. The greeting test runs the same chooser, so it cannot
 * disagree with the reply that is given.
 */
#include "halvo_bridge/canned_reply.h"

#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kReplies("halvo_bridge/canned_replies.txt");

// The first match wins, so the order of the tests matters: "Hallo, was ist die Strategie?" is a
// greeting, because that test comes before the one for "strategie".
std::string_view reply_name(std::string_view lower) {
  if (contains_all(lower, {"kommentar", "englisch"}))
    return lower.contains("erdnuss") ? "english_comments_and_allergy" : "english_comments";
  if (contains_any(lower, {"quartals-angebot", "crm audit", "firmen-kunden"})) return "company_context";
  if (lower.contains("quanten") && contains_any(lower, {"verschränk", "thermodynamik"})) return "entanglement";
  // "hi " begins a word: "Sushi mit Lachs" greets nobody.
  if (lower == "hi" || contains_word_start(lower, "hi ") || contains_any(lower, {"hallo", "guten morgen", "wie geht"}))
    return "greeting";
  if (contains_any(lower, {"was meinst du", "strategie", "architektur"})) return "thinking_together";
  return "no_checked_facts";
}

}  // namespace

std::string canned_local_reply(std::string_view query) {
  return kReplies.fill(reply_name(to_lower(query)), trim(query));
}

bool canned_reply_greets(std::string_view query) { return reply_name(to_lower(query)) == "greeting"; }

// Compares exact bytes from the first character on, so a leading space or another quotation mark
// is no match.
bool opens_like_canned_reply(std::string_view text) {
  return text.starts_with("Hier ist meine Einschätzung zu „") || text.starts_with("Hey! Schön, dass du da bist.");
}

}  // namespace oxel
