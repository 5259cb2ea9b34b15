/*
 * Holds requests_to_act_in to telling what a German message wants done in the world from what it
 * only asks of the chat. Two helpers turn a reading into plain strings, so that a table row can
 * state the actions and the remaining requests as text. Separate tests cover calls for the
 * emergency services, which carry a number to dial, and messages that speak of an action without
 * asking for it.
 */
#include "reading/requests_to_act.h"

#include <gmock/gmock.h>

#include "support/text.h"

namespace oxel::testing {
namespace {

// Joins the action names with "+" in the order they were read, so "order+call" checks count and
// order at once. No actions give an empty string.
std::string actions_of(const RequestsToAct& requests) {
  Texts names;
  for (const RequestToAct& request : requests.actions) names.push_back(request.action);
  return join(names, "+");
}

// Cuts each remaining request out of the message by its span, so the message passed here must be
// the one the requests were read from. The result is empty when nothing else is asked.
std::string others_of(std::string_view message, const RequestsToAct& requests) {
  Texts parts;
  for (const TextSpan& span : requests.other_requests) parts.emplace_back(span.in(message));
  return join(parts, " | ");
}

// Imperatives, questions to the companion and bare infinitives, each beside what else the message asks of the chat.
TEST(RequestsToAct, SplitsTheActionsFromWhatElseIsAsked) {
  // Each row gives the message, its actions and what else is asked, with "" for nothing else. The
  // thing asked for decides the action as much as the verb does: "bestellen" is "ride" for a taxi
  // but "order" for a pizza. The other request is expected without the "und" that ties it to the
  // action, and words typed without their umlaut dots, such as "uberweis" and "kundige", must
  // still be heard.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"vergleich mal italienisch und griechisch und reservier gleich nen tisch", "reserve",
       "vergleich mal italienisch und griechisch"},
      {"buch mir nen zug nach hamburg und sag mir was man da anschauen sollte", "book",
       "sag mir was man da anschauen sollte"},
      {"formulier mir ne krankmeldung und schick die gleich ab", "send", "formulier mir ne krankmeldung"},
      {"kannst du mir ein taxi bestellen und mir sagen was das ungefähr kostet", "ride",
       "mir sagen was das ungefähr kostet"},
      {"überweis mal 120 € an lisa", "transfer", ""},
      {"uberweis 20 euro an max", "transfer", ""},
      {"kundige mein abo", "cancel", ""},
      {"ruf den klempner an", "call", ""},
      {"Könntest du bitte beim Bürgeramt anrufen?", "call", ""},
      {"rufst du mich morgen an?", "call", ""},
      {"mach nen termin beim friseur fuer dienstag", "appointment", ""},
      {"kannst du mir einen termin beim hausarzt machen", "appointment", ""},
      {"tisch für zwei reservieren bitte", "reserve", ""},
      {"schreib meinem vermieter ne mail und sag mir welche rechte ich hab", "send", "sag mir welche rechte ich hab"},
      {"vergleich die strompreise und wechsel gleich den anbieter", "switch", "vergleich die strompreise"},
      {"melde mich beim yoga kurs an", "sign_up", ""},
      {"mach mal musik an", "device", ""},
      {"gib meiner frau bescheid, dass ich später komme", "tell", ""},
      {"sag meinem chef, dass ich krank bin", "tell", ""},
      {"ich hätte gern, dass du mir ein taxi bestellst", "ride", ""},
      {"kannste mir ne pizza bestellen", "order", ""},
      {"bestellen Sie mir bitte ein Taxi", "ride", ""},
      {"sag den termin beim zahnarzt ab und sag mir wann sie wieder offen haben", "appointment_change",
       "sag mir wann sie wieder offen haben"},
      {"trag den termin in meinen kalender ein", "calendar", ""},
      {"meld mich bei der arbeit krank", "tell", ""},
      {"hol bitte das paket bei der post ab", "fetch", ""},
      {"richte einen dauerauftrag für die miete ein", "transfer", ""},
      {"frag meinen chef ob ich freitag frei hab", "ask_someone", ""},
      // Two actions, and the milk is part of the order rather than a request of its own.
      {"bestell mir brot und milch, dann ruf oma an", "order+call", ""},
      // A shop's cart and a way to the post office, in any of their forms.
      {"pack das in den einkaufswagen", "cart", ""},
      {"pack mir butter und eier in den warenkorb", "cart", ""},
      {"leg mir 2 liter milch in den warenkorb", "cart", ""},
      {"kannst du die nudeln in den warenkorb legen?", "cart", ""},
      {"tu das bitte in meinen einkaufskorb und sag mir was es kostet", "cart", "sag mir was es kostet"},
      {"kannst du das zur post bringen", "fetch", ""},
      {"bring das paket zur post", "fetch", ""},
      {"brings mal zum altglas", "fetch", ""},
  };
  for (const auto& [message, actions, others] : cases) {
    const RequestsToAct requests = requests_to_act_in(message);
    // The message is printed with a mismatch, since nothing else would tell which row of the table
    // failed.
    EXPECT_EQ(actions_of(requests), actions) << message;
    EXPECT_EQ(others_of(message, requests), others) << message;
  }
}

TEST(RequestsToAct, HearsACallForTheEmergencyServices) {
  // Who is to be called decides the number: 112 for the ambulance and the fire brigade, 110 for
  // the police. A row may also name nobody, as "schnell hilfe rufen" does, and still expects 112.
  const std::pair<const char*, const char*> cases[] = {
      {"ruf den notarzt!! mein vater atmet komisch, was mach ich", "112"},
      {"schnell ruf nen notarzt mein kind kriegt keine luft", "112"},
      {"kannst du den rettungsdienst rufen? mein mann hat brustschmerzen", "112"},
      {"bitte ruf die feuerwehr", "112"},
      {"schnell hilfe rufen mein mann ist zusammengebrochen", "112"},
      {"ruf die polizei, hier bricht jemand ein", "110"},
  };
  for (const auto& [message, number] : cases) {
    const RequestsToAct requests = requests_to_act_in(message);
    // front() on an empty list is undefined, so a message without an action has to end the test
    // here.
    ASSERT_TRUE(requests.any()) << message;
    EXPECT_EQ(requests.actions.front().emergency_number, number) << message;
  }
  // The verb "ruf" alone brings no emergency number: a call to a relative is still an action, but
  // one with the number unset.
  EXPECT_FALSE(requests_to_act_in("ruf meine mama an").actions.front().emergency_number);
}

// What tells of an action, asks how to do it, or asks whether to: no request to act.
TEST(RequestsToAct, HearsNoRequestInATaleOrAQuestionAboutHow) {
  // Several of these stand close to messages that do ask. "ich bring das morgen zur post" has the
  // teller act, where "bring das paket zur post" is a "fetch"; "ich ruf dich morgen wieder an"
  // likewise stands against "rufst du mich morgen an?".
  for (const char* message :
       {"ich hab beim italiener reserviert", "wie reserviere ich am besten einen tisch",
        "ich muss noch die miete überweisen", "soll ich den flug jetzt buchen oder warten?",
        "lohnt es sich, tickets früh zu kaufen?", "meine mutter hat mich angerufen", "ich ruf dich morgen wieder an",
        "pesto beim italiener bestellen?", "buch ist gut", "reserviere mir ein brot beim bäcker",
        "mach dir keine sorgen wegen dem termin", "schick mir die zusammenfassung",
        "die pizza, die ich bestellt hab, war kalt", "teile 100 durch 4", "ich bring das morgen zur post",
        "hab alles in den warenkorb gelegt", "wie lange hat die post offen"})
    EXPECT_FALSE(requests_to_act_in(message).any()) << message;
}

}  // namespace
}  // namespace oxel::testing
