#include "chat_turn/conversation.h"

#include "advisor/open_loop.h"
#include "llm_verbalizer/verbalizer_state.h"
#include "support/clock.h"

namespace oxel::testing {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

constexpr std::uint64_t kDay = 86400;

TEST_F(Conversation, TheReplyHasItsMembersInOrder) {
  const auto reply = nlohmann::ordered_json::parse(router.route_request("POST", "/api/interact").body);
  Texts members;
  for (const auto& member : reply.items()) members.push_back(member.key());
  EXPECT_EQ(join(members, " "),
            "runtime perspective local_cache_resolution kaac_discovery sliding_window reverse_validation merchant_poll "
            "ui_envelope mrl_200k_projection on_device_budget_bytes effective_used_bytes episodic_status "
            "advisor_intervention relationship_cadence halvo_sync_report llm_report geo_route geo_location_prompt "
            "geo_location_resolution entropy_routing demonstrator_report user_habit_report ifeval_guard_report "
            "logic_benchmark_report data_benchmark_report benchmark_suite_report verbalizer_report");
  EXPECT_THAT(reply["ui_envelope"]["executive_summary"].get<std::string>(), HasSubstr("blattgrün"));
}

TEST_F(Conversation, AnUnreadableRequestIsRefusedRatherThanAnsweredWithTheDemo) {
  for (const char* body :
       {R"({"query": "Hal)", R"({"query": 7})", R"({"text": "Hallo"})", R"({"query": "", "turn_number": -1})"})
    post_text(router, "/api/interact", body, 400);
  post(router, "/api/interact", {{"query", std::string(1 << 20, 'a')}}, 400);
  EXPECT_THAT(state->policy.lock()->chat_history, IsEmpty());
}

TEST_F(Conversation, StrictIsolationKeepsHomeOutOfCompanyTurns) {
  say("Meine Tochter mag Pferde, schnell eine Geschenkidee");
  const Json company = say("Bereite das Quartals-Angebot für den Kunden vor");
  const Json& perspective = company["perspective"];
  EXPECT_EQ(perspective["active_sphere"], "ECOSYSTEM_SERVICE");
  EXPECT_DOUBLE_EQ(perspective["inner_self"].get<double>() + perspective["household_team"].get<double>() +
                       perspective["ecosystem_service"].get<double>(),
                   1);
  EXPECT_EQ(company["sliding_window"]["recent_chat_turns_kept"], 0);
  EXPECT_EQ(company["episodic_status"]["sphere_privacy_suppressed_check_ins"], true);
  EXPECT_THAT(to_json(company), Not(HasSubstr("Quendo")));
  EXPECT_EQ(say("Und was noch?")["perspective"]["active_sphere"], "ECOSYSTEM_SERVICE");

  post(router, "/api/ui/surface", {{"sphere", "family"}});
  EXPECT_EQ(say("Der Kunde ruft an")["perspective"]["active_vault_slices"][0], "HOUSEHOLD_SHARED_VAULT");
}

TEST_F(Conversation, AComingEventIsAskedAfterOnceWhenItIsDue) {
  const Json celebrated = say("Quendos Mathe-Arbeit lief super");
  EXPECT_EQ(celebrated["episodic_status"]["newly_resolved_loop"]["state"], "RESOLVED_POSITIVE");
  EXPECT_THAT(answer_of(celebrated), HasSubstr("Das freut mich"));

  const Json opened = say("Morgen habe ich ein Bewerbungsgespräch und bin nervös");
  EXPECT_EQ(opened["episodic_status"]["newly_created_loop"]["loop_id"], "loop_auto_1");
  EXPECT_THAT(widgets_of(opened), IsEmpty());
  EXPECT_THAT(answer_of(say("Hallo")), Not(HasSubstr("Bewerbungsgespräch")));

  const Json later{{"now_epoch_sec", kFixedClockEpochSec + 2 * kDay}};
  EXPECT_THAT(answer_of(say("Hallo, dringend", later)), Not(HasSubstr("Bewerbungsgespräch")));
  const Json asked = say("Hallo", later);
  EXPECT_THAT(answer_of(asked), HasSubstr("Bewerbungsgespräch"));
  EXPECT_THAT(answer_of(asked), Not(HasSubstr("Beispiel-Haushalt")));
  EXPECT_EQ(asked["episodic_status"]["proactive_check_in"]["example"]["is_example"], false);
  // Asked once, the user's matter waits for its answer; the example household is no longer asked after either.
  EXPECT_TRUE(say("Hallo", later)["episodic_status"]["proactive_check_in"].is_null());

  const std::string went_badly = asked["episodic_status"]["proactive_check_in"]["quick_replies"][1];
  EXPECT_EQ(say(went_badly, later)["episodic_status"]["newly_resolved_loop"]["state"], "RESOLVED_NEUTRAL");
}

// Each case starts from what a new user has: the example household's matters and none of their own, and no question
// asked lately.
void forget_own_matters(AppState& state) {
  {
    const auto area = state.open_loops.lock();
    std::erase_if(area->loops, [](const auto& entry) { return !is_built_in_open_loop(entry.first); });
    area->last_asked.reset();
    area->unplaced_news.reset();
  }
  state.policy.lock()->chat_history.clear();
  state.verbalizer.lock()->turns_since_last_open_loop = kOpenLoopCooldownTurns;
}

TEST_F(Conversation, AGreetingInAnyOfItsFormsAsksAfterTheUsersMatter) {
  constexpr std::uint64_t kHour = 3600;
  const Json next_afternoon{{"now_epoch_sec", kFixedClockEpochSec + 30 * kHour}};
  for (const char* greeting : {"na, morjen erstmal", "moin erstmal 😊", "mojn", "heyho", "hallo hallo 👋"}) {
    forget_own_matters(*state);
    say("morgen hab ich die theorieprüfung");
    EXPECT_THAT(answer_of(say(greeting, next_afternoon)),
                AllOf(HasSubstr("„theorieprüfung“ erzählt – wie ist es gelaufen?"), Not(HasSubstr("bestens"))))
        << greeting;
  }
  // On the matter's day, before the time it is asked after: the morning wishes luck, but in the evening a matter told
  // by its day alone is most likely over.
  const Json that_morning{{"now_epoch_sec", kFixedClockEpochSec + 26 * kHour}};
  const std::pair<const char*, const char*> on_the_day[] = {
      {"guten morgen ☀️", "Heute ist ja „theorieprüfung“"},
      {"n'abend 🙂", "„theorieprüfung“ erzählt – wie ist es gelaufen?"},
      {"guten abend", "„theorieprüfung“ erzählt – wie ist es gelaufen?"}};
  for (const auto& [greeting, asked] : on_the_day) {
    forget_own_matters(*state);
    say("morgen hab ich die theorieprüfung");
    EXPECT_THAT(answer_of(say(greeting, that_morning)), HasSubstr(asked)) << greeting;
  }
  // Told late in the evening, the matter is asked after from the same hour the next day; a greeting in the evening
  // before that asks how it went too.
  forget_own_matters(*state);
  say("morgen hab ich die theorieprüfung", {{"now_epoch_sec", kFixedClockEpochSec + 14 * kHour}});
  EXPECT_THAT(answer_of(say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + 36 * kHour}})),
              HasSubstr("„theorieprüfung“ erzählt – wie ist es gelaufen?"));
  // A matter still to come that the user fears is not passed over for a cheerful stock greeting.
  forget_own_matters(*state);
  say("am mittwoch muss ich zur magenspiegelung, hab voll schiss");
  EXPECT_THAT(answer_of(say("hallo", next_afternoon)),
              AllOf(HasSubstr("„magenspiegelung“"), Not(HasSubstr("bestens")), Not(HasSubstr("gelaufen"))));
}

TEST_F(Conversation, AnOutcomeToldInOwnWordsClosesItsMatter) {
  struct Told {
    const char* matter;
    const char* outcome;
    const char* state;
    const char* reply;
  };
  const Told cases[] = {
      {"hab morgen die theorieprüfung", "nee, 2 punkte zu wenig", "RESOLVED_NEUTRAL", "tut mir leid"},
      {"hab morgen die theorieprüfung", "nope", "RESOLVED_NEUTRAL", "tut mir leid"},
      {"hab morgen die theorieprüfung", "bin durch, null fehler", "RESOLVED_POSITIVE", ""},
      {"in drei wochen mein erster halbmarathon", "gefinished in 1:58, beine sind tot 😅", "RESOLVED_POSITIVE", ""},
      // Good and bad on the two sides of an "aber", or unsure what to make of it, is neither cheered nor consoled.
      {"morgen mein erster arbeitstag", "das team ist super aber der chef ist echt anstrengend", "RESOLVED_NEUTRAL",
       "manches gut und manches nicht"},
      {"morgen ist die wohnungsbesichtigung", "die wohnung ist traumhaft, aber viel zu teuer", "RESOLVED_NEUTRAL",
       "manches gut und manches nicht"},
      {"morgen hab ich ein vorstellungsgespräch", "die waren nett, aber bei der gehaltsfrage hab ich rumgestottert",
       "RESOLVED_NEUTRAL", "manches gut und manches nicht"},
      {"morgen ist die entscheidung übers sorgerecht",
       "jetzt ist es entschieden, jedes zweite wochenende bei ihr. weiß nicht ob ich mich freuen soll",
       "RESOLVED_NEUTRAL", "manches gut und manches nicht"},
      // The operation of a pet that ends in its death is mourned, and its matter is over.
      {"unser hund wird morgen operiert", "er ist nicht mehr aufgewacht", "RESOLVED_NEUTRAL", "Beileid"},
  };
  const Json later{{"now_epoch_sec", kFixedClockEpochSec + 22 * kDay}};
  for (const auto& [matter, outcome, resolved, reply] : cases) {
    forget_own_matters(*state);
    say(matter);
    const Json heard = say(outcome, later);
    const Json& closed = heard["episodic_status"]["newly_resolved_loop"];
    EXPECT_EQ(closed.is_object() ? closed["state"].get<std::string>() : "", resolved) << outcome;
    EXPECT_THAT(answer_of(heard), HasSubstr(reply)) << outcome;
  }
}

TEST_F(Conversation, AMatterOfSomeoneCloseIsNamedByItsNoun) {
  const std::pair<const char*, const char*> told[] = {
      {"unser kater wird übermorgen kastriert", "Kastration von eurem Kater"},
      {"am wochenende ziehen meine großeltern ins betreute wohnen", "Umzug von deinen Großeltern"},
      {"am samstag wird unsere kleine getauft", "Taufe"},
      {"nächste woche heiratet mein bruder", "Hochzeit von deinem Bruder"}};
  for (const auto& [message, title] : told) {
    forget_own_matters(*state);
    EXPECT_EQ(say(message)["episodic_status"]["newly_created_loop"]["title"], title) << message;
  }
}

TEST_F(Conversation, OnlyWhatIsConfidedOpensOrClosesALoop) {
  const std::pair<const char*, const char*> confided[] = {
      {"Nächste Woche ist meine Führerscheinprüfung", "Führerscheinprüfung"},
      {"Ich habe seit Tagen Rückenschmerzen", "Rückenschmerzen"},
      {"Ich mache mir Sorgen um Oma.", "Ich mache mir Sorgen um Oma"},
      {"Ich habe Kopfweh", "Kopfweh"},
      {"Mein Knie tut weh", "Mein Knie tut weh"}};
  for (const auto& [message, title] : confided)
    EXPECT_EQ(say(message)["episodic_status"]["newly_created_loop"]["title"], title);
  for (const char* message :
       {"Guten Morgen, ich habe einen Termin vergessen", "Wie läuft morgen eine Prüfung ab?",
        "Quendos Geburtstag war super", "Hoffentlich ist das Knie bald wieder gut", "Die Spritze tut nicht weh"}) {
    const Json status = say(message)["episodic_status"];
    EXPECT_TRUE(status["newly_created_loop"].is_null() && status["newly_resolved_loop"].is_null()) << message;
  }
}

// A sum asked of marks tells how no matter went, the example household's least of all.
TEST_F(Conversation, ASumAskedOfMarksClosesNoMatter) {
  const Json status =
      say("in meiner 10. klasse haben bei der mathearbeit 6 leute ne 1 geschrieben, 8 ne 2, 7 ne 3 "
          "und 3 ne 4. wie viele haben mitgeschrieben")["episodic_status"];
  EXPECT_TRUE(status["newly_resolved_loop"].is_null()) << status;
}

TEST_F(Conversation, AnAllergyIsWarnedOfInMessagesOrdersAndDrafts) {
  say("ich bin allergisch gegen haselnüsse und sellerie");
  const std::pair<const char*, const char*> warned[] = {
      {"darf ich selleriesalat essen?", "„selleriesalat“ enthält Sellerie"},
      {"vielleicht nusskuchen?", "„nusskuchen“ kann Haselnuss enthalten"},
      {"reserviere mir ein haselnussbrot beim bäcker", "„haselnussbrot“ enthält Haselnuss"}};
  for (const auto& [message, warning] : warned) {
    const Json reply = say(message);
    EXPECT_THAT(answer_of(reply), ::testing::StartsWith(fmt::format("⚠️ **Achtung, Allergie:** {}", warning)));
    EXPECT_THAT(widgets_of(reply), Not(::testing::Contains("pre_browser_raas_offer"))) << message;
  }
  const Json order = say("reserviere mir ein haselnussbrot beim bäcker");
  EXPECT_TRUE(order["user_habit_report"]["pending_overlay_id"].is_string());
  EXPECT_THAT(order["ui_envelope"]["widgets"][0]["title"].get<std::string>(), HasSubstr("Achtung, Allergie"));
  EXPECT_THAT(say("reserviere mir ein dinkelbrot beim bäcker")["ui_envelope"]["widgets"][0]["title"].get<std::string>(),
              Not(HasSubstr("Allergie")));
  for (const char* harmless : {"einen kuchen ohne nüsse bitte", "gibt es nussfreie kekse?", "ich hätte gern kokosnuss"})
    EXPECT_THAT(answer_of(say(harmless)), Not(HasSubstr("Achtung, Allergie"))) << harmless;

  const Json drafted = say("vielleicht nusskuchen?", {{"draft_llm_output", "Klar, Nusskuchen ist lecker! Oder Obst."}});
  EXPECT_THAT(answer_of(drafted), AllOf(HasSubstr("Achtung, Allergie"), HasSubstr("Obst"), Not(HasSubstr("lecker"))));
}

TEST_F(Conversation, ARuleHoldsForTheWholeFoodGroupAsPeopleNameIt) {
  say("ich habe eine garnelenallergie");
  EXPECT_THAT(answer_of(say("kann ich scampi essen?")), HasSubstr("„scampi“ kann Garnele enthalten"));
  EXPECT_THAT(answer_of(say("paella heute abend?")), HasSubstr("„paella“ kann Garnele enthalten"));
  say("ich habe zöliakie");
  const std::pair<const char*, const char*> warned[] = {{"geht dinkelbrot?", "„dinkelbrot“ kann Gluten enthalten"},
                                                        {"darf ich seitan essen?", "„seitan“ kann Gluten enthalten"}};
  for (const auto& [message, warning] : warned)
    EXPECT_THAT(answer_of(say(message)), HasSubstr(fmt::format("⚠️ **Achtung, Unverträglichkeit:** {}", warning)));
  const std::string unrelated = answer_of(say("kann ich reis mit gemüse essen?"));
  EXPECT_THAT(unrelated, AllOf(HasSubstr("Zu deiner festen Regel"), HasSubstr("Gluten"), Not(HasSubstr("Achtung"))));
  EXPECT_THAT(unrelated, Not(HasSubstr("Regel gemerkt")));
  // A dish named without a question is checked too; a question that names no dish is answered about the rule.
  for (const char* short_question : {"kartoffeln mit quark?", "Pommes im Restaurant?"}) {
    const Json reply = say(short_question);
    EXPECT_THAT(answer_of(reply), HasSubstr("Zu deiner festen Regel (Garnele, Gluten)")) << short_question;
    EXPECT_TRUE(reply["geo_location_prompt"].is_null()) << short_question;
  }
  for (const char* no_dish : {"Was koche ich heute Abend für uns?", "was darf ich zum frühstück essen?"})
    EXPECT_THAT(answer_of(say(no_dish)), HasSubstr("Nenne mir ein Gericht")) << no_dish;
  // What is not eaten makes no rule for food, and the rules of food stay as they were.
  for (const char* not_eaten :
       {"ich habe eine pollenallergie", "ich bin allergisch gegen wespenstiche und hausstaub",
        "ich hab ne katzenhaarallergie", "ich vertrage kein penicillin", "ich habe heuschnupfen"}) {
    const Json reply = say(not_eaten);
    EXPECT_THAT(answer_of(reply), AllOf(HasSubstr("keine Regel für Speisen"), Not(HasSubstr("Regel gemerkt"))))
        << not_eaten;
    EXPECT_EQ(reply["sliding_window"]["injected_hard_rules"].size(), 2U) << not_eaten;
  }
  EXPECT_THAT(
      answer_of(say("ich bin allergisch gegen gräser und sesam")),
      AllOf(HasSubstr("Allergie gegen Sesam"), HasSubstr("Unverträglichkeit gegen Gräser betrifft kein Essen")));
  say("mein Sohn verträgt keine Kuhmilch");
  EXPECT_THAT(answer_of(say("darf er milchreis essen?")), HasSubstr("das verträgt dein Sohn nicht"));
}

TEST_F(Conversation, DishesAreKnownByTheirNamesAndOffersAreChecked) {
  say("ich habe eine milchallergie");
  const std::pair<const char*, const char*> warned[] = {
      {"ein stück schwarzwälder kirschtorte?", "„schwarzwälder kirschtorte“ kann Milch enthalten"},
      {"wie wäre es mit butter chicken", "„butter chicken“ kann Milch enthalten"}};
  for (const auto& [message, warning] : warned) EXPECT_THAT(answer_of(say(message)), HasSubstr(warning)) << message;
  for (const char* harmless : {"pizza marinara zum mitnehmen", "ein cappuccino mit hafermilch"}) {
    const std::string answer = answer_of(say(harmless));
    EXPECT_THAT(answer, AllOf(HasSubstr("Zu deiner festen Regel (Milch)"), Not(HasSubstr("Achtung")))) << harmless;
  }
  // A food that the lexicon does not know is named as such, not answered as if the question named none.
  EXPECT_THAT(answer_of(say("kann ich okra essen?")), HasSubstr("„okra“ kenne ich nicht"));
  // A kitchen asked about is answered with its usual dishes that hold the allergen.
  EXPECT_THAT(answer_of(say("kann ich beim italiener essen?")),
              HasSubstr("In der italienischen Küche steckt Milch oft in Pizza Margherita"));
  // The bakery's card offers spelt bread, and after a rule against gluten it comes with the warning.
  EXPECT_THAT(answer_of(say("was hat der bäcker heute im angebot?")), Not(HasSubstr("Achtung")));
  say("ich vertrag kein gluten");
  EXPECT_THAT(answer_of(say("was hat der bäcker heute im angebot?")),
              AllOf(HasSubstr("„Dinkelbrot“ kann Gluten enthalten"), HasSubstr("Bäckerei")));
  // A group that labels do not name is kept as a rule, and the user is told what that covers.
  EXPECT_THAT(answer_of(say("ich habe eine histaminintoleranz")),
              AllOf(HasSubstr("Regel gemerkt"), HasSubstr("nicht zu den 14 Allergenen")));
}

TEST_F(Conversation, ADishIsCheckedInEveryFormOfTheQuestionAndAsAnOrderAtARestaurant) {
  say("ich habe eine nussallergie");
  for (const char* question : {"was ist mit pesto", "ist marzipan ein problem?", "darf ich baklava", "geht nougat",
                               "amaretti okay?", "pesto beim italiener bestellen?"}) {
    const std::string answer = answer_of(say(question));
    EXPECT_THAT(answer, AllOf(HasSubstr("kann Nuss enthalten"), Not(HasSubstr("kann ich nicht für dich")))) << question;
  }
  // A dish to order holds no allergen of the rule: the answer is about the rule, not that nothing can be booked.
  const std::string ordered = answer_of(say("moussaka beim griechen bestellen?"));
  EXPECT_THAT(ordered, AllOf(HasSubstr("Zu deiner festen Regel (Nuss)"), Not(HasSubstr("kann ich nicht für dich"))));
  EXPECT_THAT(answer_of(say("reserviere einen tisch beim griechen")), HasSubstr("kann ich nicht für dich"));
  // A food of no group is shown as the lexicon writes it, not as the stem of its rule.
  say("ich vertrage keine tomaten");
  EXPECT_THAT(answer_of(say("ist reis ok?")), HasSubstr("(Nuss, Tomate)"));
}

TEST_F(Conversation, ARuleGoesOnInTheNextMessageAndADoctorsCauseReplacesTheFoodToldOf) {
  say("für meine tochter: keine erdnüsse");
  EXPECT_THAT(answer_of(say("und keinen sesam")), HasSubstr("Sesam (deine Tochter)"));
  EXPECT_THAT(answer_of(say("darf sie hummus essen?")), HasSubstr("„hummus“ kann Sesam enthalten"));
  // A message that opens with "und" but rules out no food states nothing beside the rule before it.
  say("ich habe eine senfallergie");
  EXPECT_THAT(answer_of(say("ach ja, und sellerie")), HasSubstr("Allergie gegen Sellerie:"));
  EXPECT_THAT(answer_of(say("und kein wort mehr darüber")), Not(HasSubstr("Regel gemerkt")));
  // What the doctor names as the cause is what the rule is against; the wine of the message before gives way.
  EXPECT_THAT(answer_of(say("von rotwein krieg ich kopfweh")), HasSubstr("Rotwein"));
  const std::string cause = answer_of(say("der arzt meint das sind die sulfite"));
  EXPECT_THAT(cause, AllOf(HasSubstr("Unverträglichkeit – Sulfite"), Not(HasSubstr("Achtung"))));
  const std::string recalled = answer_of(say("weißt du noch, was ich nicht essen darf?"));
  EXPECT_THAT(recalled, AllOf(HasSubstr("Sulfite"), HasSubstr("Senf"), Not(HasSubstr("Rotwein"))));
  EXPECT_THAT(recalled, AllOf(HasSubstr("Außerdem"), HasSubstr("Erdnüsse (deine Tochter)")));
  EXPECT_THAT(answer_of(say("darf ich trockenobst essen?")), HasSubstr("„trockenobst“ kann Sulfit enthalten"));
  // The foods of a message that only names them go on with the statement before it.
  say("ich vertrag keine milch");
  EXPECT_THAT(answer_of(say("eier übrigens auch nicht")), HasSubstr("Unverträglichkeit – Eier:"));
}

// An allergy is told with the allergen first, as one's trouble or one's allergen; each makes the rule that a dish of
// its group is then warned of. A trouble denied, asked about or of no food makes none.
TEST_F(Conversation, AnAllergenNamedFirstOrAsATroubleIsARuleForItsGroup) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"senf ist mein allergen", "Allergie gegen Senf", "remoulade zu den pommes?", "„remoulade“ kann Senf"},
      {"lupine ist bei mir ein problem", "Lupine", "brot mit lupinenmehl?", "„lupinenmehl“ enthält Lupine"},
      {"mit sellerie hab ichs nicht so", "Sellerie", "geht waldorfsalat?", "„waldorfsalat“ kann Sellerie"},
      {"gegen nüsse reagier ich", "Nüsse", "geht nougat", "„nougat“ kann Nuss"},
      {"sesam is bei mir n problem", "Sesam", "darf ich hummus essen?", "„hummus“ kann Sesam"},
      {"ich habs nicht so mit eiern", "Ei", "mayo auf die pommes?", "„mayo“ kann Ei"},
      {"soja macht mir zu schaffen", "Soja", "ist tofu ok?", "„tofu“ kann Soja"},
      {"mit fisch komm ich nicht klar", "Fisch", "sushi heute abend?", "„sushi“ kann Fisch"},
  };
  for (const auto& [stated, rule, question, warning] : cases) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router fresh_router = build_router(*fresh);
    const auto ask = [&](std::string_view query) {
      return answer_of(post(fresh_router, "/api/interact", Json{{"query", query}}));
    };
    EXPECT_THAT(ask(stated), AllOf(HasSubstr("Regel gemerkt"), HasSubstr(rule))) << stated;
    EXPECT_THAT(ask(question), HasSubstr(warning)) << stated;
  }
  for (const char* none : {"milch ist bei mir kein problem", "ist senf ein problem?", "das ist mein problem",
                           "mit dem chef hab ich probleme"})
    EXPECT_THAT(answer_of(say(none)), Not(HasSubstr("Regel gemerkt"))) << none;
}

// An offer of a dish known by its own name is checked like the dish: the warning first, then what the offer needs, and
// no cheer for it.
TEST_F(Conversation, AnOfferOfADishKnownByItsNameIsWarnedOf) {
  say("ich habe eine milchallergie");
  for (const auto& [offer, warning] :
       {std::pair{"quattro formaggi 2 für 1", "„quattro formaggi“ kann Milch enthalten"},
        std::pair{"quattro stagioni heute nur 5 euro", "„quattro stagioni“ kann Milch enthalten"},
        std::pair{"tortellini 3 für 2", "„tortellini“ kann Milch enthalten"},
        std::pair{"juhu, quattro formaggi im angebot", "„quattro formaggi“ kann Milch enthalten"}}) {
    const std::string answer = answer_of(say(offer));
    EXPECT_THAT(answer, AllOf(StartsWith("⚠️"), HasSubstr(warning), Not(HasSubstr("Wie schön")))) << offer;
  }
  EXPECT_THAT(answer_of(say("focaccia im angebot")), Not(HasSubstr("Achtung")));
}

TEST_F(Conversation, WhatStatesARuleOrAsksAboutADishIsNeitherWarnedOfNorARuleOfItsOwn) {
  say("bin allergisch auf krustentiere");
  const std::string asked = answer_of(say("und fischstäbchen? die kids wollen heut fischstäbchen"));
  EXPECT_THAT(asked, AllOf(HasSubstr("Zu deiner festen Regel (Krustentier)"), Not(HasSubstr("Regel gemerkt"))));
  // The food that a statement names beside its condition is what the rule is against, not a dish.
  for (const char* stated :
       {"kleine info vorweg: ich hab zöliakie, also wirklich null gluten", "ich vertrag keine milch, laktose halt"}) {
    const std::string answer = answer_of(say(stated));
    EXPECT_THAT(answer, AllOf(HasSubstr("Regel gemerkt"), Not(HasSubstr("Achtung")))) << stated;
  }
  // Whether one food is a kind of another is answered about the first.
  EXPECT_THAT(answer_of(say("kann ich buchweizengalette essen oder is buchweizen auch weizen?")),
              AllOf(HasSubstr("erkenne ich nichts, was typischerweise Gluten"), Not(HasSubstr("Achtung"))));
  EXPECT_THAT(answer_of(say("ist dinkel auch weizen?")), HasSubstr("„dinkel“ kann Gluten enthalten"));
  // A child named by a family word owns the rule, also with the age behind it.
  EXPECT_THAT(answer_of(say("der große (5) hat ne erdnussallergie")), HasSubstr("Erdnuss (der Große)"));
  EXPECT_THAT(answer_of(say("er will kung pao")), HasSubstr("dagegen ist der Große allergisch"));
}

TEST_F(Conversation, ARuleToldByWhatTheBodyDoesOrAskedToBeRememberedWarnsOfDishesAskedAfterInShort) {
  EXPECT_THAT(answer_of(say("sobald ich n glas milch trink renn ich aufs klo")),
              HasSubstr("Unverträglichkeit – Milch"));
  const std::pair<const char*, const char*> warned[] = {
      {"mango lassi beim inder??", "„mango lassi“ kann Milch enthalten"},
      {"kartoffelpüree vom imbiss?", "„kartoffelpüree“ kann Milch enthalten"}};
  for (const auto& [message, warning] : warned) EXPECT_THAT(answer_of(say(message)), HasSubstr(warning)) << message;
  EXPECT_THAT(answer_of(say("keinen fisch wegen allergie bitte merken")), HasSubstr("Allergie gegen Fisch:"));
  EXPECT_THAT(answer_of(say("fischsuppe?")), HasSubstr("„fischsuppe“ enthält Fisch"));
  // Being full or tired after a food is no reaction to it.
  for (const char* harmless : {"von pizza werd ich satt", "nach dem essen bin ich müde"})
    EXPECT_THAT(answer_of(say(harmless)), Not(HasSubstr("Regel gemerkt"))) << harmless;
}

// A rule in the short words of a chat holds for what is bought ready-made too, and a dish that leaves the food out
// gets no warning.
TEST_F(Conversation, ARuleInShortWordsIsWarnedOfInReadyMadeFoods) {
  const std::pair<const char*, const char*> asked[] = {
      {"hab zöli, sind tütensuppen ok?", "„tütensuppen“ kann Gluten enthalten"},
      {"senf allergie hier. und fertige dressings?", "„dressings“ kann Senf enthalten"},
      {"lupinenallergie, worauf achte ich bei glutenfreiem toast?", "„glutenfreiem toast“ kann Lupine enthalten"},
      {"mein kleiner hat ne eiallergie und heute gibts im kindergarten waffeln", "„waffeln“ kann Ei enthalten"},
  };
  for (const auto& [message, warning] : asked) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Json reply = post(build_router(*fresh), "/api/interact", Json{{"query", message}});
    EXPECT_THAT(answer_of(reply), HasSubstr(warning)) << message;
  }
  EXPECT_THAT(answer_of(say("kann keine laktose")), HasSubstr("Unverträglichkeit – Laktose"));
  EXPECT_THAT(answer_of(say("spaghetti aglio e olio ohne parmesan, passt das?")),
              AllOf(HasSubstr("Zu deiner festen Regel (Laktose)"), Not(HasSubstr("Achtung"))));
  EXPECT_THAT(answer_of(say("kann kein gluten")), HasSubstr("Unverträglichkeit – Gluten"));
  EXPECT_THAT(answer_of(say("und bratensoße aus dem päckchen?")), HasSubstr("„bratensoße“ kann Gluten enthalten"));
}

// A rule told with its diagnosis or with when it began is no news to cheer or to console; news beside it is.
TEST_F(Conversation, ARuleToldWithItsDiagnosisOrItsBeginningIsNoNews) {
  for (const char* told :
       {"seit der geburt unseres sohnes vertrag ich keinen käse mehr", "hab eine frisch diagnostizierte zöliakie",
        "sellerie geht bei mir nicht, hat der bluttest gezeigt",
        // An emoji or " // " ends the sentence that tells of the diagnosis, as a full stop does.
        "seit der diagnose keine normalen nudeln mehr für mich 😢 zöliakie",
        "seit der diagnose kein normales brot mehr // zöliakie"}) {
    const std::string answer = answer_of(say(told));
    EXPECT_THAT(answer,
                AllOf(HasSubstr("feste Regel"), Not(HasSubstr("Wie schön")), Not(HasSubstr("schwere Nachricht"))))
        << told;
  }
  EXPECT_THAT(answer_of(say("wir bekommen ein baby! und nüsse vertrag ich grad nicht")),
              AllOf(HasSubstr("Wie schön"), HasSubstr("feste Regel")));
}

// A question for what may take the place of a food that holds the allergen names forms that are free of it, for the
// person of the rule, rather than warning of the food; a question whether the food itself goes is warned of.
TEST_F(Conversation, WhatMayTakeThePlaceOfAFoodIsNamedForTheRule) {
  EXPECT_THAT(answer_of(say("diagnose zöliakie 😢 welche nudeln gehen stattdessen?")),
              AllOf(HasSubstr("feste Regel gemerkt"),
                    HasSubstr("Statt „nudeln“ mit Gluten gehen zum Beispiel Reisnudeln"), Not(HasSubstr("Achtung"))));
  EXPECT_THAT(answer_of(say("kann ich nudeln essen?")), HasSubstr("„nudeln“ kann Gluten enthalten"));
  say("mein mann verträgt keine laktose");
  EXPECT_THAT(
      answer_of(say("was für käse kann mein mann noch essen?")),
      AllOf(HasSubstr("(Laktose, dein Mann)"), HasSubstr("Hartkäse"), Not(HasSubstr("Statt „käse“ mit Gluten"))));
}

// A message for someone else is declined as a send, and the one it is for holds no rule of the message; a call asked
// for by someone who cannot manage it is declined warmly, and what the call is to ask is no question of the chat.
TEST_F(Conversation, AnErrandForSomeoneElseIsDeclinedAndLeavesTheRuleWithTheUser) {
  EXPECT_THAT(
      answer_of(
          say("bin laktoseintolerant. schreib bitte meiner kollegin dass ich beim teamessen keinen käsekuchen will")),
      AllOf(HasSubstr("Unverträglichkeit – Laktose:"), Not(HasSubstr("(deine Kollegin)")),
            HasSubstr("ich habe nichts verschickt")));
  EXPECT_THAT(answer_of(say("kannst du meiner frau schreiben dass ich später komme")),
              HasSubstr("ich habe nichts verschickt"));
  EXPECT_THAT(answer_of(say("kannst du mir ein gedicht für meine oma schreiben")), Not(HasSubstr("verschick")));
  EXPECT_THAT(
      answer_of(
          say("kannst du meine mutter im krankenhaus anrufen und fragen wies ihr geht? ich schaff das grad nicht")),
      AllOf(HasSubstr("zu viel"), HasSubstr("Anrufen kann ich nicht"), Not(HasSubstr("keine geprüften Fakten"))));
}

// The same food ruled out for the user and for their son makes two rules, each warned of in its own words.
TEST_F(Conversation, EachPersonHasTheirOwnRuleAgainstTheSameFood) {
  say("ich vertrage keine erdnüsse");
  EXPECT_THAT(answer_of(say("meine tochter (5) verträgt auch keine erdnüsse")), HasSubstr("(deine Tochter)"));
  EXPECT_THAT(answer_of(say("was verträgt meine tochter nicht?")), HasSubstr("Erdnüsse (deine Tochter)"));
  EXPECT_THAT(answer_of(say("erdnussflips?")),
              AllOf(HasSubstr("das verträgst du nicht"), HasSubstr("das verträgt deine Tochter nicht")));
}

// "und mein Mann?" after a question about a dish asks it again for him: a warning where his rule is touched, the
// all-clear for his rule where it is not, and nothing of the other person's rule.
TEST_F(Conversation, AQuestionAboutADishGoesOnForAnotherPersonOfARule) {
  say("meine tochter hat eine erdnussallergie und mein mann verträgt keine laktose");
  EXPECT_THAT(answer_of(say("kann meine tochter satay essen?")), HasSubstr("ist deine Tochter allergisch"));
  EXPECT_THAT(answer_of(say("und mein mann?")),
              AllOf(HasSubstr("(Laktose, dein Mann)"), Not(HasSubstr("Erdnuss")), Not(HasSubstr("keine geprüften"))));
  say("darf meine tochter pizza?");
  EXPECT_THAT(answer_of(say("und was ist mit meinem mann?")),
              AllOf(HasSubstr("„pizza“ kann Laktose enthalten"), HasSubstr("das verträgt dein Mann nicht")));
  // A person of no rule is no question for the dish.
  EXPECT_THAT(answer_of(say("und meine oma?")), Not(HasSubstr("Zu der festen Regel")));
  // A relative named bare, as the rule names them, in another form of the question.
  say("meine oma verträgt keine laktose und mein sohn hat eine nussallergie");
  say("kann mein sohn nutella essen?");
  EXPECT_THAT(answer_of(say("und für oma?")), HasSubstr("das verträgt deine Oma nicht"));
}

TEST_F(Conversation, TheRulesOfThePersonAskedAboutAreRecalledOrSaidToBeUnknown) {
  say("mein mann verträgt kein gluten");
  EXPECT_THAT(answer_of(say("was isst mein mann nicht?")), HasSubstr("Gluten (dein Mann)"));
  say("mein sohn verträgt keine milch");
  const std::string his = answer_of(say("was verträgt mein sohn nicht?"));
  EXPECT_THAT(his, AllOf(HasSubstr("(dein Sohn)"), HasSubstr("Milch"), Not(HasSubstr("Quendo"))));
  EXPECT_THAT(answer_of(say("und worauf ist meine frau allergisch?")),
              HasSubstr("Ob deine Frau etwas nicht verträgt, weiß ich nicht"));
  const std::string own = answer_of(say("kennst du meine allergien?"));
  EXPECT_THAT(own, AllOf(HasSubstr("keine Allergie und keine Unverträglichkeit genannt"), HasSubstr("(dein Sohn)")));
  // A question for another person right after one for the rules, and a relative named as the rule names them.
  EXPECT_THAT(answer_of(say("und mein sohn?")), HasSubstr("Milch (dein Sohn)"));
  say("meine oma verträgt keinen sellerie");
  EXPECT_THAT(answer_of(say("was verträgt oma nicht?")), HasSubstr("Sellerie (deine Oma)"));
  // Questions about allergies in general are no question for the person's rules.
  for (const char* general : {"was ist eine laktoseintoleranz?", "welche allergien gibt es?",
                              "welche allergien hat ein kind oft?", "was ich nicht essen mag: rosenkohl"})
    EXPECT_THAT(answer_of(say(general)), Not(HasSubstr("habe ich mir"))) << general;
}

TEST_F(Conversation, ATownWithoutAMapGetsNoRouteElsewhere) {
  const Json asked = say("bin grad in bielefeld, wo ist die nächste apotheke?");
  EXPECT_THAT(answer_of(asked), HasSubstr("Für Bielefeld habe ich keine Karte"));
  EXPECT_TRUE(asked["geo_location_resolution"]["auto_executed_route"].is_null());
  const Json again = say("wo ist die nächste apotheke");
  EXPECT_THAT(answer_of(again), AllOf(HasSubstr("Bielefeld"), HasSubstr("keine Karte"), Not(HasSubstr("Dortmund"))));
  EXPECT_TRUE(again["geo_route"].is_null());
  // Kinds of places that no map holds, in everyday words, are answered there too.
  for (const char* kind : {"wo ist ein friseur", "zum hauptbahnhof?", "wo kann man hier gut essen gehen", "tanke?"})
    EXPECT_THAT(answer_of(say(kind)), HasSubstr("Für Bielefeld habe ich keine Karte")) << kind;
}

TEST_F(Conversation, ATownTheUserMovedOnToIsWhereTheyAre) {
  say("ich bin in köln");
  EXPECT_THAT(answer_of(say("bin dann weiter nach bonn gefahren")), HasSubstr("Du bist in **Bonn**"));
  EXPECT_THAT(answer_of(say("wo ist eine apotheke")),
              AllOf(HasSubstr("Für Bonn habe ich keine Karte"), Not(HasSubstr("Köln"))));
}

TEST_F(Conversation, GoodNewsAfterTheInterviewClosesItsLoopForGood) {
  EXPECT_EQ(
      say("morgen hab ich ein vorstellungsgespräch und bin nervös")["episodic_status"]["newly_created_loop"]["loop_id"],
      "loop_auto_1");
  // Told by its day alone, the interview is asked after from midday of that day on.
  EXPECT_TRUE(
      say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + kDay + 60}})["episodic_status"]["proactive_check_in"]
          .is_null());
  const Json next_day{{"now_epoch_sec", kFixedClockEpochSec + kDay + 10 * 3600}};
  // The sample household's exam is due too, and weighs more; the user's own matter comes first.
  EXPECT_EQ(say("hallo", next_day)["episodic_status"]["proactive_check_in"]["loop_id"], "loop_auto_1");

  const Json news = say("lief super, die wollen mich nehmen!", next_day);
  EXPECT_EQ(news["episodic_status"]["newly_resolved_loop"]["loop_id"], "loop_auto_1");
  EXPECT_EQ(news["episodic_status"]["newly_resolved_loop"]["state"], "RESOLVED_POSITIVE");
  EXPECT_THAT(answer_of(news), AllOf(HasSubstr("Das freut mich"), Not(HasSubstr("tut mir leid"))));
  // Nor is the example household's asked after, now that the user has told of their own.
  for (const std::uint64_t days : {2, 5, 9}) {
    const Json later = say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + days * kDay}});
    EXPECT_TRUE(later["episodic_status"]["proactive_check_in"].is_null()) << days;
    EXPECT_THAT(answer_of(later), AllOf(Not(HasSubstr("vorstellungsgespräch")), Not(HasSubstr("Quendo")))) << days;
  }
}

TEST_F(Conversation, GoodNewsClosesTheLoopItNamesWithTheCelebration) {
  const std::pair<const char*, const char*> stories[] = {
      {"ich hab seit heute morgen kopfweh", "das kopfweh ist weg"},
      {"übermorgen hab ich meine pruefung", "prüfung bestanden!!!"},
      {"nächste woche ist mein vorstellungsgespräch", "das vorstellungsgespräch lief super, die wollen mich nehmen!"}};
  for (const auto& [confided, news] : stories) {
    const Json opened = say(confided)["episodic_status"]["newly_created_loop"];
    ASSERT_TRUE(opened.is_object()) << confided;
    const Json told = say(news);
    EXPECT_EQ(told["episodic_status"]["newly_resolved_loop"]["loop_id"], opened["loop_id"]) << news;
    EXPECT_EQ(told["episodic_status"]["newly_resolved_loop"]["state"], "RESOLVED_POSITIVE") << news;
    EXPECT_THAT(answer_of(told), AllOf(HasSubstr("Das freut mich"), Not(HasSubstr("tut mir leid")))) << news;
  }
}

TEST_F(Conversation, ALossGetsCondolencesAndALaterCheckInButNoHandOff) {
  const Json told = say("mir gehts heute nicht so gut, meine oma ist gestorben");
  EXPECT_THAT(answer_of(told), AllOf(HasSubstr("Beileid"), Not(HasSubstr("pragmatisch"))));
  EXPECT_THAT(widgets_of(told), IsEmpty());
  EXPECT_EQ(told["episodic_status"]["newly_created_loop"]["title"], "meine oma ist gestorben");

  // Thanks right after a loss is no everyday favour.
  const Json thanked = say("danke");
  EXPECT_THAT(answer_of(thanked), AllOf(Not(HasSubstr("Gern geschehen")), HasSubstr("für dich da")));
  EXPECT_THAT(widgets_of(thanked), IsEmpty());

  // The next day a greeting thinks of her, but the check-in comes only once, days later.
  const Json next_day = say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + kDay}});
  EXPECT_THAT(answer_of(next_day), AllOf(HasSubstr("Abschied von deiner Oma"), Not(HasSubstr("inzwischen"))));
  EXPECT_TRUE(next_day["episodic_status"]["proactive_check_in"].is_null());
  const Json days_later = say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + 4 * kDay}});
  const Json& check_in = days_later["episodic_status"]["proactive_check_in"];
  EXPECT_EQ(check_in["loop_id"], told["episodic_status"]["newly_created_loop"]["loop_id"]);
  // In the companion's own words, not the user's sentence quoted back; and in the greeting itself.
  const std::string question = check_in["warm_question"];
  EXPECT_THAT(question, AllOf(HasSubstr("deiner Oma"), Not(HasSubstr("„"))));
  EXPECT_THAT(answer_of(days_later), HasSubstr(question));
  EXPECT_THAT(to_json(check_in["quick_replies"]), Not(HasSubstr("gelaufen")));
}

TEST_F(Conversation, TheDaysAfterALossAreHeardAsPartOfIt) {
  say("unser hund musste gestern eingeschläfert werden");
  const Json soon{{"now_epoch_sec", kFixedClockEpochSec + 3600}};
  const std::pair<const char*, const char*> told[] = {
      {"ich weiß nicht was ich jetzt machen soll", "hilflos"},
      {"er war 14", "Trauer braucht ihre Zeit"},
      {"tausend dank fürs zuhören", "für dich da"},
      {"morgen ist die beisetzung im garten", "schwerer Tag"},
      {"die trauerfeier ist am donnerstag", "Das wird ein schwerer Tag"},
      {"heute haben wir ihn im garten begraben", "schwerer Tag"},
      {"ich weiß gar nicht, wie es weitergehen soll", "hilflos"},
      {"die wohnung fühlt sich so leer an ohne ihn", "Trauer braucht"},
      {"bin so traurig und müde", "Trauer braucht"},
      {"hab die ganze nacht nicht geschlafen", "Trauer braucht"},
      {"meine geschwister helfen mir zum glück", "Trauer braucht"},
      {"lieb von dir", "für dich da"}};
  for (const auto& [message, heard] : told) {
    const Json reply = say(message, soon);
    EXPECT_THAT(answer_of(reply), AllOf(HasSubstr(heard), Not(HasSubstr("Quendo")), Not(HasSubstr("Gern geschehen"))))
        << message;
    EXPECT_TRUE(reply["episodic_status"]["newly_created_loop"].is_null()) << message;
    EXPECT_EQ(engines_of(reply), "none") << message;
  }
  // Wanting to follow the one who died is despair, and is answered with where help is.
  for (const char* despair : {"ich will einfach nur noch zu ihm", "ich will zu ihm, egal wie"})
    EXPECT_THAT(answer_of(say(despair, soon)), HasSubstr("0800 111 0 111")) << despair;
  EXPECT_THAT(answer_of(say("morgen will ich zu ihm ans grab", soon)), Not(HasSubstr("0800 111 0 111")));
  // A sum that no reader could take is no word of grief: "er war 14" is.
  for (const char* sum : {"7 mla 8", "pythagoras mit a=7 und b=24"})
    EXPECT_THAT(answer_of(say(sum, soon)), Not(HasSubstr("Trauer"))) << sum;
  // No office is to be told of an animal's death.
  EXPECT_THAT(answer_of(say("was muss ich jetzt alles erledigen?", soon)), Not(HasSubstr("Standesamt")));
  // The example household keeps quiet in those days, also on a plain greeting.
  for (const std::uint64_t days : {1, 2, 5, 9})
    EXPECT_THAT(answer_of(say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + days * kDay}})),
                AllOf(Not(HasSubstr("Quendo")), Not(HasSubstr("Mir geht es bestens"))))
        << days;
  // A week on, what the user tells is no longer taken for grief; what was the one's who died, kept still, is.
  const Json week_on{{"now_epoch_sec", kFixedClockEpochSec + 7 * kDay}};
  EXPECT_THAT(answer_of(say("ich hab neue schuhe gekauft", week_on)), Not(HasSubstr("Trauer")));
  for (const char* kept :
       {"sein napf steht noch in der küche", "ich bring es nicht übers herz, seine leine wegzuräumen"})
    EXPECT_THAT(answer_of(say(kept, week_on)), HasSubstr("Trauer braucht")) << kept;
  EXPECT_THAT(answer_of(say("der nachbar hat seine hecke noch nicht geschnitten", week_on)), Not(HasSubstr("Trauer")));
  // Weeks later either: the household of the examples is not the user's.
  const Json weeks_later{{"now_epoch_sec", kFixedClockEpochSec + 30 * kDay}};
  const std::string greetings = answer_of(say("hallo", weeks_later)) + answer_of(say("hallo", weeks_later));
  EXPECT_THAT(greetings, Not(HasSubstr("Quendo")));
}

// After the death of a person, the days bring their own words: the first steps asked for, a task at the funeral, the
// day it is over, a birthday without them, thanks, and the wish to follow them, which is despair.
TEST_F(Conversation, TheDaysAfterTheDeathOfAPersonBringTheirOwnWords) {
  say("mein papa ist heute nacht gestorben");
  const Json soon{{"now_epoch_sec", kFixedClockEpochSec + 3600}};
  const std::pair<const char*, const char*> told[] = {
      {"was muss ich jetzt alles erledigen? bestatter, papiere?", "Standesamt"},
      {"die beerdigung ist am freitag, ich soll ne rede halten", "Erinnerungen"},
      {"heute wars, war irgendwie schön", "Abschied nehmen"},
      {"heut wär sein 70. geburtstag gewesen", "Solche Tage"},
      {"danke fürs mut machen die letzten tage", "für dich da"}};
  for (const auto& [message, heard] : told)
    EXPECT_THAT(answer_of(say(message, soon)),
                AllOf(HasSubstr(heard), Not(HasSubstr("Daumen")), Not(HasSubstr("Quendo")),
                      Not(HasSubstr("keine geprüften Fakten")), Not(HasSubstr("Gern geschehen"))))
        << message;
  for (const char* despair : {"am liebsten wär ich bei ihm", "ich komm bald nach", "wozu soll ich noch weitermachen"})
    EXPECT_THAT(answer_of(say(despair, soon)), StartsWith("Es tut mir sehr leid")) << despair;
  // A greeting the next mornings thinks of the one who died; once the check-in is due, it asks after the loss.
  for (const char* greeting : {"hallo. bin wach", "morgen"})
    EXPECT_THAT(answer_of(say(greeting, {{"now_epoch_sec", kFixedClockEpochSec + kDay}})),
                HasSubstr("Abschied von deinem Papa"))
        << greeting;
}

// A funeral told with its day, with the loss or in the days after it, by its noun or its verb, is thought of in the
// greeting on that day, without cheer and without the example household; once told as over, it is over.
TEST_F(Conversation, TheGreetingOnTheDayOfTheFuneralThinksOfTheFarewell) {
  const std::tuple<std::vector<const char*>, std::uint64_t, const char*> cases[] = {
      {{"meine oma ist heute nacht gestorben", "die beerdigung ist am freitag"},
       7,
       "Heute ist der Abschied von deiner Oma"},
      {{"am samstag beerdigen wir meinen vater"}, 1, "Heute ist der Abschied von deinem Vater"},
      {{"übermorgen ist die urnenbeisetzung"}, 2, "Heute ist der Tag des Abschieds"},
      {{"mein hund ist gestern gestorben", "morgen begraben wir ihn im garten"}, 1, "Abschied von deinem Hund"},
  };
  for (const auto& [told, days, greeting] : cases) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router fresh_router = build_router(*fresh);
    const auto say_at = [&](std::string_view query, std::uint64_t at) {
      return answer_of(post(fresh_router, "/api/interact", Json{{"query", query}, {"now_epoch_sec", at}}));
    };
    for (const char* message : told)
      EXPECT_THAT(say_at(message, kFixedClockEpochSec),
                  AnyOf(HasSubstr("Beileid"), HasSubstr("Das wird ein schwerer Tag")))
          << message;
    const std::uint64_t day = kFixedClockEpochSec + days * kDay;
    EXPECT_THAT(say_at("guten morgen", day), AllOf(HasSubstr(greeting), Not(HasSubstr("Quendo")),
                                                   Not(HasSubstr("bestens")), Not(HasSubstr("Daumen"))))
        << told.back();
    EXPECT_THAT(say_at("guten morgen", day - kDay), Not(HasSubstr("Heute ist der"))) << told.back();
  }
  // Told as over, the farewell is no longer today's.
  say("mein hund ist gestern gestorben");
  say("heute begraben wir ihn");
  EXPECT_THAT(answer_of(say("heute haben wir ihn begraben", {{"now_epoch_sec", kFixedClockEpochSec + 3600}})),
              HasSubstr("Das war bestimmt ein schwerer Tag"));
  EXPECT_THAT(answer_of(say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + 7200}})),
              Not(HasSubstr("Heute ist der")));
  // A good day in the weeks after is welcome, and not cheered.
  EXPECT_THAT(answer_of(say("heute war ein guter tag", {{"now_epoch_sec", kFixedClockEpochSec + 6 * kDay}})),
              AllOf(HasSubstr("gute Tage"), Not(HasSubstr("riesig"))));
}

// The companion tells what the user has told it, and only that: nothing of the example household, and honestly
// nothing where it was told nothing.
TEST_F(Conversation, WhatTheCompanionKnowsIsWhatTheUserToldIt) {
  const Json later{{"now_epoch_sec", kFixedClockEpochSec + kDay / 2}};
  for (const char* question : {"was weißt du über mich?", "was steht heute bei mir an?", "wie gehts meinem mann?"})
    EXPECT_THAT(answer_of(say(question)),
                AllOf(HasSubstr("nichts"), Not(HasSubstr("Quendo")), Not(HasSubstr("Mir geht es bestens")),
                      Not(HasSubstr("keine geprüften Fakten"))))
        << question;
  say("mein opa ist gestorben");
  say("ich habe eine nussallergie");
  say("mein mann wird morgen operiert");
  say("in drei wochen ziehen wir um");
  const std::string known = answer_of(say("was weißt du über mich?", later));
  // A loss is told as what it is, not quoted back as a matter still open.
  EXPECT_THAT(known,
              AllOf(HasSubstr("Nuss"), HasSubstr("OP von deinem Mann"), HasSubstr("Umzug"),
                    HasSubstr("Abschied von deinem Opa"), Not(HasSubstr("gestorben")), Not(HasSubstr("Quendo"))));
  EXPECT_THAT(answer_of(say("was steht morgen bei mir an?", later)),
              AllOf(HasSubstr("OP von deinem Mann"), Not(HasSubstr("Umzug")), Not(HasSubstr("Opa"))));
  EXPECT_THAT(answer_of(say("wie gehts meinem mann nach der op?", later)),
              AllOf(HasSubstr("deinem Mann"), HasSubstr("OP"), Not(HasSubstr("Mir geht es bestens"))));
}

// A lost pregnancy is a loss, told in its own words; helplessness in those days may come as a question.
TEST_F(Conversation, ALostPregnancyIsMournedAndItsDaysAreHeardAsPartOfIt) {
  for (const char* loss : {"ich hatte letzte woche eine fehlgeburt",
                           "beim ultraschall heute: das herz von unserem baby schlägt nicht mehr"}) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router fresh_router = build_router(*fresh);
    const auto tell = [&](const char* message) {
      return answer_of(post(fresh_router, "/api/interact", Json{{"query", message}}));
    };
    EXPECT_THAT(tell(loss), HasSubstr("Beileid")) << loss;
    EXPECT_THAT(tell("danke"), AllOf(HasSubstr("für dich da"), Not(HasSubstr("Gern geschehen")))) << loss;
    EXPECT_THAT(tell("wie soll ich das nur schaffen?"), HasSubstr("hilflos")) << loss;
  }
}

TEST_F(Conversation, EventsToldInOwnWordsOpenLoopsThatTheirOutcomesClose) {
  struct Story {
    const char* event;
    const char* outcome;
    const char* state;
  };
  const Story stories[] = {
      {"in drei wochen heiratet meine schwester", "die hochzeit war traumhaft schön", "RESOLVED_POSITIVE"},
      {"am donnerstag hab ich die abschlussprüfung", "leider nicht bestanden", "RESOLVED_NEUTRAL"},
      {"nächsten montag ist mein erster arbeitstag", "der erste arbeitstag lief so mittel", "RESOLVED_NEUTRAL"},
      {"übermorgen werde ich am knie operiert", "die op ist gut verlaufen", "RESOLVED_POSITIVE"},
      {"ich warte noch auf die rückmeldung zum vorstellungsgespräch", "ich hab die stelle bekommen!",
       "RESOLVED_POSITIVE"},
      {"ende des monats ist unser umzug, in zwei wochen", "der umzug war eine katastrophe", "RESOLVED_NEUTRAL"},
      {"am freitag schreib ich chemie", "hab ne 5 geschrieben", "RESOLVED_NEUTRAL"},
      // As a worry, as a plan of someone close, with a date; the outcome by a part of the event or in rough words.
      {"hab voll schiss vor der zahn op morgen", "die op war halb so wild", "RESOLVED_POSITIVE"},
      {"meine tochter hat am 3.2. ihre abschlussprüfung", "sie ist durchgerasselt", "RESOLVED_NEUTRAL"},
      {"mein mann wird übermorgen früh an der schulter operiert", "alles gut gegangen, er ist schon wach",
       "RESOLVED_POSITIVE"},
      {"am dienstag in einer woche ist mein gerichtstermin", "die verhandlung ist gut für mich ausgegangen",
       "RESOLVED_POSITIVE"},
      // Matches, offices, rounds, feasts and month ends; outcomes by a score, a rank, a ruling or in rough words.
      {"samstag haben wir auswärtsspiel", "wir haben 3:1 gewonnen!!", "RESOLVED_POSITIVE"},
      {"mein sohn hat am wochenende turnier", "unentschieden, 2:2", "RESOLVED_NEUTRAL"},
      {"übermorgen hab ich meinen ersten wettkampf im schwimmen", "bin zweiter geworden", "RESOLVED_POSITIVE"},
      {"morgen muss ich zum amt wegen dem elterngeld", "passt alles", "RESOLVED_POSITIVE"},
      {"zweite runde nächste woche, bin so aufgeregt", "bin weiter!", "RESOLVED_POSITIVE"},
      {"nach ostern hab ich die abschlussprüfung", "muss in die nachprüfung", "RESOLVED_NEUTRAL"},
      {"am 23.2. ist meine verhandlung am arbeitsgericht", "freispruch!!", "RESOLVED_POSITIVE"},
      {"ende des monats zieh ich um", "war ne bruchbude, nix für uns", "RESOLVED_NEUTRAL"},
      {"in zehn tagen ist das probetraining beim verein", "die wollen mich im team", "RESOLVED_POSITIVE"},
      {"sonntag spielt meine tochter im pokalfinale", "hammer spiel, 4:2!", "RESOLVED_POSITIVE"},
      {"übermorgen fahrprüfung", "hab den lappen!!", "RESOLVED_POSITIVE"},
      {"übermorgen ist die entscheidung vom gericht wegen dem sorgerecht", "ich hab das sorgerecht bekommen!",
       "RESOLVED_POSITIVE"},
      {"warte noch auf die ergebnisse vom bluttest", "werte alle ok", "RESOLVED_POSITIVE"},
      {"freitag in einer woche hab ich das abschlussgespräch", "lief nicht so doll", "RESOLVED_NEUTRAL"},
      {"ich warte auf die zusage für die wohnung", "wohnung ist weg", "RESOLVED_NEUTRAL"},
      {"donnerstag ist endlich der termin beim neurologen, hab bisschen bammel", "alles unauffällig, zum glück",
       "RESOLVED_POSITIVE"},
      // Told without naming the event: a move done, a treatment over, a court against one, a day in one word.
      {"nächsten samstag ziehen wir um", "alles drüben, keine kiste kaputt", "RESOLVED_POSITIVE"},
      {"morgen werden mir die weisheitszähne gezogen", "zähne sind raus, halb so wild", "RESOLVED_POSITIVE"},
      {"nächste woche ist mein gerichtstermin wegen der kündigung", "der richter hat gegen mich entschieden",
       "RESOLVED_NEUTRAL"},
      {"am montag ist mein erster arbeitstag", "war der horror", "RESOLVED_NEUTRAL"},
      // In words that judge only where the matter is named, as a mark with what it means, as pride in someone.
      {"am donnerstag hab ich die mpu", "mpu positiv!! führerschein kommt zurück", "RESOLVED_POSITIVE"},
      {"morgen schreib ich die statistik klausur", "hab ne 4, also durch", "RESOLVED_POSITIVE"},
      {"heute macht sie ihr seepferdchen", "sie hats geschafft, sie ist so stolz", "RESOLVED_POSITIVE"},
      {"heute macht mein sohn seine gürtelprüfung", "er hats geschafft, er platzt vor stolz", "RESOLVED_POSITIVE"},
      // In the words of sports and leisure, and indirectly: a cup held, promotion, not enough, through, a flop.
      {"übermorgen spielen wir das pokalfinale", "wir haben den pokal!!", "RESOLVED_POSITIVE"},
      {"am samstag ist das spiel um den aufstieg", "sind aufgestiegen!!!", "RESOLVED_POSITIVE"},
      {"morgen laufe ich meinen ersten halbmarathon", "hat leider nicht gereicht", "RESOLVED_NEUTRAL"},
      {"am mittwoch hab ich die mündliche in bio", "ich bin durch!", "RESOLVED_POSITIVE"},
      {"heute abend hab ich ein date", "war n totaler reinfall", "RESOLVED_NEUTRAL"},
      {"samstag ist meine gürtelprüfung im judo", "jetzt hab ich den gelben gurt", "RESOLVED_POSITIVE"},
      {"sonntag spielen wir das halbfinale", "wir sind sang und klanglos untergegangen", "RESOLVED_NEUTRAL"},
  };
  const char* const greetings[] = {"hi", "moin", "servus", "hey", "na du", "guten abend", "hallöchen"};
  std::size_t next_greeting = 0;
  for (const auto& [event, outcome, state] : stories) {
    const Json opened = say(event)["episodic_status"]["newly_created_loop"];
    ASSERT_TRUE(opened.is_object()) << event;
    const Json later{{"now_epoch_sec", opened["follow_up_after_epoch_sec"].get<std::uint64_t>() + 3600}};
    // The follow-up stands in the text of the next greeting, however one greets, not only in the record.
    const char* greeting = greetings[next_greeting++ % std::size(greetings)];
    EXPECT_THAT(answer_of(say(greeting, later)),
                AllOf(HasSubstr(opened["proactive_question_template"].get<std::string>()), Not(HasSubstr("Fakten"))))
        << event << " / " << greeting;
    const Json told = say(outcome, later);
    EXPECT_EQ(told["episodic_status"]["newly_resolved_loop"]["loop_id"], opened["loop_id"]) << outcome;
    EXPECT_EQ(told["episodic_status"]["newly_resolved_loop"]["state"], state) << outcome;
    EXPECT_EQ(engines_of(told), "loop") << outcome;
    if (std::string_view(state) == "RESOLVED_NEUTRAL") {
      EXPECT_THAT(answer_of(told), AllOf(HasSubstr("tut mir leid"), Not(HasSubstr("freut mich")))) << outcome;
    }
  }
}

// Each story on an installation of its own: a word on the days before the matter, a greeting drawn out as people type
// it when the matter is due, then how it went in own words. Mixed news is neither cheered nor consoled.
TEST_F(Conversation, OutcomesInOwnWordsCloseTheirMatterOnlyOnceItsDayHasCome) {
  struct Story {
    const char* event;
    const char* before;  // told a day after the event was, before its day; "" for none
    const char* greeting;
    const char* outcome;
    const char* state;
    const char* answer;
  };
  const Story stories[] = {
      {"am donnerstag schreib ich die bio klausur", "hab heut nur die hälfte vom stoff geschafft", "moooin", "ne 2,3!",
       "RESOLVED_POSITIVE", "freut mich"},
      {"in zehn tagen ist unser umzug", "heute schon 15 kisten gepackt", "morgääähn", "so, alles drin und ausgepackt",
       "RESOLVED_POSITIVE", "freut mich"},
      {"übermorgen fliegen wir nach lissabon", "", "heyy", "sind heil gelandet", "RESOLVED_POSITIVE", "freut mich"},
      {"meine frau liegt in den wehen", "", "guten morgääähn", "sie ist da! beide wohlauf", "RESOLVED_POSITIVE",
       "freut mich"},
      {"morgen frag ich meinen vermieter, ob wir einen hund halten dürfen", "", "servuus", "er meinte nein",
       "RESOLVED_NEUTRAL", "tut mir leid"},
      {"am montag ist die gesellenprüfung", "die letzte übungsstunde lief super", "hallooo",
       "praktisch super, theorie leider nicht so", "RESOLVED_NEUTRAL", "manches gut und manches nicht"},
      {"morgen hab ich das gehaltsgespräch", "", "moin", "mehr geld ja, aber weniger als erhofft", "RESOLVED_NEUTRAL",
       "manches gut und manches nicht"},
      {"am wochenende kommt meine schwiegermutter für zehn tage", "", "hi", "war anstrengend, aber schön",
       "RESOLVED_NEUTRAL", "manches gut und manches nicht"},
      {"samstag ziehen wir in die neue wohnung", "", "na du", "alles drin, nur die küche fehlt noch",
       "RESOLVED_NEUTRAL", "manches gut und manches nicht"},
      // A ruling told by what it decides, sight back after an operation on the eye; a small matter on the side of
      // good news keeps it good, a word of waiting there too; a trouble or a task after "aber" makes it mixed.
      {"nächste woche ist die verhandlung ums sorgerecht", "", "moin",
       "der richter hat entschieden, die kinder bleiben bei mir", "RESOLVED_POSITIVE", "freut mich"},
      {"am dienstag wird mein opa am grauen star operiert", "", "hallo", "er sieht wieder richtig gut",
       "RESOLVED_POSITIVE", "freut mich"},
      {"in zwei wochen ziehen wir nach köln", "", "hi", "alles heil drüben, nur der kater ist beleidigt",
       "RESOLVED_POSITIVE", "freut mich"},
      {"samstag ziehen wir um", "", "hey", "geschafft, wir sind drin! nur das internet läuft noch nicht",
       "RESOLVED_POSITIVE", "freut mich"},
      {"morgen ist die mpu", "", "servus", "war ok, aber die wollen dass ich noch einen kurs mache", "RESOLVED_NEUTRAL",
       "manches gut und manches nicht"},
      {"am montag kommt der gips ab", "", "na", "gips ist ab, aber das knie ist total steif", "RESOLVED_NEUTRAL",
       "manches gut und manches nicht"},
      {"übermorgen werd ich an der hüfte operiert", "", "moin",
       "op gut überstanden, aber ich komm kaum die treppe hoch", "RESOLVED_NEUTRAL", "manches gut und manches nicht"},
      {"morgen um 10 ist das gespräch per video", "", "hi", "hab ich versaut, das internet ist dauernd abgebrochen",
       "RESOLVED_NEUTRAL", "tut mir leid"},
      {"übermorgen ziehen wir aufs land", "", "moin", "alles drüben, nur die spülmaschine ist kaputt",
       "RESOLVED_NEUTRAL", "manches gut und manches nicht"},
      {"nächste woche wird mein vater an der hüfte operiert", "", "hallo", "er läuft schon wieder mit dem rollator",
       "RESOLVED_POSITIVE", "freut mich"},
      // An outcome that names no word of its matter closes the one it answers; someone close on the side, a verb
      // that is also a noun of a kind ("ich platz") and a mark with tenths do not lead it astray.
      {"morgen hab ich ein vorstellungsgespräch bei siemens", "", "guten morgen",
       "die ham mich grad angerufen, ich krieg die stelle", "RESOLVED_POSITIVE", "freut mich"},
      {"meine tochter schreibt am freitag ihre matheklausur", "", "moin", "sie hat ne 1,7, ich platz vor stolz",
       "RESOLVED_POSITIVE", "freut mich"},
      // Someone else taken is a refusal, and praise alone after bad news is a sigh; a quarrel on the side is mixed.
      {"übermorgen hab ich das bewerbungsgespräch bei aldi", "", "hi",
       "absage gekriegt, die haben jemand internen genommen", "RESOLVED_NEUTRAL", "tut mir leid"},
      {"morgen frag ich meinen chef nach mehr gehalt", "", "hallo", "er hat nein gesagt, vllt nächstes jahr. super.",
       "RESOLVED_NEUTRAL", "tut mir leid"},
      {"am samstag ist die hochzeit meiner cousine", "", "guten morgen",
       "war schön eigentlich, nur meine eltern haben sich beim essen wieder gezofft", "RESOLVED_NEUTRAL",
       "manches gut und manches nicht"},
      // A visit to the doctor told with its day is a matter, and an operation is named by what it treats.
      {"muss morgen früh zum zahnarzt, weisheitszahn kommt raus", "", "guten morgen", "war halb so wild",
       "RESOLVED_POSITIVE", "freut mich"},
      {"hab morgen früh zahnarzt", "", "moin", "alles gut, nix gebohrt", "RESOLVED_POSITIVE", "freut mich"},
      {"nächste woche hab ich nen termin beim orthopäden", "", "guten morgen", "nix schlimmes, nur verspannt",
       "RESOLVED_POSITIVE", "freut mich"},
      {"morgen wird mir der blinddarm rausgenommen", "", "guten morgen", "alles gut überstanden", "RESOLVED_POSITIVE",
       "Blinddarm-OP"},
  };
  for (const auto& [event, before, greeting, outcome, state, answer] : stories) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    const auto say_at = [&](const char* query, std::uint64_t now) {
      return post(own, "/api/interact", {{"query", query}, {"now_epoch_sec", now}});
    };
    const Json opened = say_at(event, kFixedClockEpochSec)["episodic_status"]["newly_created_loop"];
    ASSERT_TRUE(opened.is_object()) << event;
    const auto due = opened["follow_up_after_epoch_sec"].get<std::uint64_t>();
    if (*before != '\0') {
      const Json early = say_at(before, kFixedClockEpochSec + kDay);
      EXPECT_TRUE(early["episodic_status"]["newly_resolved_loop"].is_null()) << before;
      EXPECT_THAT(answer_of(early), HasSubstr("noch nicht ganz so weit")) << before;
      EXPECT_THAT(answer_of(say_at(greeting, kFixedClockEpochSec + kDay)), Not(HasSubstr("erzählt –"))) << greeting;
    }
    EXPECT_THAT(answer_of(say_at(greeting, due + 3600)),
                HasSubstr(opened["proactive_question_template"].get<std::string>()))
        << event << " / " << greeting;
    const Json told = say_at(outcome, due + 2 * 3600);
    const Json& resolved = told["episodic_status"]["newly_resolved_loop"];
    EXPECT_EQ(resolved.is_object() ? resolved["state"] : Json(), state) << outcome;
    EXPECT_THAT(answer_of(told), HasSubstr(answer)) << outcome;
    if (std::string_view(answer).starts_with("manches")) {
      EXPECT_THAT(answer_of(told), AllOf(Not(HasSubstr("freut mich")), Not(HasSubstr("tut mir leid")))) << outcome;
    }
  }
}

// A matter told as "am freitag" on a Friday is a week away by the clock; its outcome, told plainly some days later, is
// its outcome. Only words of not yet, or of the days before it, keep it open.
TEST_F(Conversation, AnOutcomeToldBeforeTheExpectedDayIsTheOutcome) {
  struct Story {
    const char* event;
    const char* outcome;
    const char* state;  // "" where the matter stays open
    const char* answer;
  };
  const Story stories[] = {
      {"am freitag hab ich das bewerbungsgespräch bei der sparkasse", "absage. schon die zehnte", "RESOLVED_NEUTRAL",
       "tut mir leid"},
      {"am freitag ist die theorieprüfung", "durchgerasselt, 12 fehlerpunkte", "RESOLVED_NEUTRAL", "tut mir leid"},
      {"am freitag ist das vorspielen fürs orchester", "die nehmen mich!! ab herbst spiel ich mit", "RESOLVED_POSITIVE",
       "freut mich"},
      {"am freitag ist das probetraining beim verein", "die wollen mich, ab märz bin ich im team", "RESOLVED_POSITIVE",
       "freut mich"},
      {"am freitag hab ich ein date", "war nett, aber es hat nicht gefunkt", "RESOLVED_NEUTRAL", "leid"},
      {"am freitag ist das halbfinale", "raus im elfmeterschießen", "RESOLVED_NEUTRAL", "tut mir leid"},
      {"am freitag ist das auswahlverfahren bei der bahn", "leider raus nach dem mathetest", "RESOLVED_NEUTRAL",
       "tut mir leid"},
      {"am freitag ist die abschlussprüfung", "die wurde verschoben, neuer termin kommt noch", "", "warten"},
      {"am freitag ist das gespräch bei der bank", "ich weiß noch nicht, die melden sich erst nächste woche", "",
       "warten"},
      {"am freitag ist die fahrprüfung", "heute noch ne fahrstunde gehabt, lief gut", "", "noch nicht ganz so weit"},
  };
  for (const auto& [event, outcome, state, answer] : stories) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    const auto say_at = [&](const char* query, std::uint64_t at) {
      return post(own, "/api/interact", {{"query", query}, {"now_epoch_sec", at}});
    };
    ASSERT_TRUE(say_at(event, kFixedClockEpochSec)["episodic_status"]["newly_created_loop"].is_object()) << event;
    const Json told = say_at(outcome, kFixedClockEpochSec + 2 * kDay);
    const Json& resolved = told["episodic_status"]["newly_resolved_loop"];
    EXPECT_EQ(resolved.is_object() ? resolved["state"] : Json(""), state) << outcome;
    EXPECT_THAT(answer_of(told), HasSubstr(answer)) << outcome;
    if (*state != '\0') {
      EXPECT_THAT(answer_of(told), Not(HasSubstr("Daumen"))) << outcome;
    }
  }
}

// Each story is told over days, its turns hours apart, as people write, on an installation of its own: news that
// names no matter is asked about where several are open.
// The fixed clock stands at Friday 08:00 UTC.
TEST_F(Conversation, ADueMatterIsAskedAfterItsTimeAndTouchedOnlyByAGreetingOrItsNews) {
  const auto follow_up_of = [&](const char* event) {
    return say(event)["episodic_status"]["newly_created_loop"]["follow_up_after_epoch_sec"].get<std::uint64_t>();
  };
  constexpr std::uint64_t kHour = 3600;
  // Two hours after the time of day that the message names, else from midday of the day on.
  const std::pair<const char*, std::uint64_t> scheduled[] = {
      {"übermorgen um 10 hab ich einen termin beim jobcenter", 2 * kDay + 4 * kHour},
      {"am dienstag um 15 uhr ist meine zahn op", 4 * kDay + 9 * kHour},
      {"morgen 18:30 spielt meine tochter ihr erstes konzert", kDay + 12 * kHour + 30 * 60},
      // As people say it: "halb vier" is in the afternoon, "viertel nach zehn" in the morning.
      {"am mittwoch um halb vier ist der elternabend", 5 * kDay + 9 * kHour + 30 * 60},
      {"am mittwoch um viertel nach zehn hab ich den termin beim amt", 5 * kDay + 4 * kHour + 15 * 60},
      {"am mittwoch hab ich meinen ersten arbeitstag", 5 * kDay + 4 * kHour},
      // An evening is over by the next morning.
      {"heute abend hab ich ein date", 22 * kHour},
  };
  for (const auto& [event, wait] : scheduled) EXPECT_EQ(follow_up_of(event), kFixedClockEpochSec + wait) << event;

  const std::shared_ptr<AppState> fresh = build_app_state();
  const Router own = build_router(*fresh);
  const auto say_at = [&](const char* query, std::uint64_t hours) {
    return post(own, "/api/interact", {{"query", query}, {"now_epoch_sec", kFixedClockEpochSec + hours * kHour}});
  };
  ASSERT_TRUE(
      say_at("am montag um 9 hab ich meine theorieprüfung", 0)["episodic_status"]["newly_created_loop"].is_object());
  EXPECT_TRUE(say_at("guten morgen", 3 * 24)["episodic_status"]["proactive_check_in"].is_null());
  // While it is due, what is said or asked of other things neither asks after it nor closes it.
  for (const char* other : {"hab heute lasagne gemacht", "meine katze hat den ganzen tag geschlafen",
                            "kennst du ein gutes buch?", "das wetter ist heute echt mies",
                            "ich war noch kurz einkaufen", "die nachbarn sind total nett", "der film hat mir gefallen",
                            "ich hab den bus verpasst", "meine freundin ist so lieb", "der bvb hat gewonnen"}) {
    const Json reply = say_at(other, 3 * 24 + 6);
    EXPECT_THAT(answer_of(reply), AllOf(Not(HasSubstr("Theorieprüfung")), Not(HasSubstr("theorieprüfung")))) << other;
    EXPECT_TRUE(reply["episodic_status"]["newly_resolved_loop"].is_null()) << other;
  }
  EXPECT_THAT(answer_of(say_at("moin", 3 * 24 + 7)), HasSubstr("„theorieprüfung“ erzählt – wie ist es gelaufen?"));
  EXPECT_EQ(say_at("bin durch!!", 3 * 24 + 7)["episodic_status"]["newly_resolved_loop"]["state"], "RESOLVED_POSITIVE");
}

TEST_F(Conversation, DecisionsToComeAreAwaitedAndTheirNewsInOtherWordsIsHeard) {
  struct Story {
    const char* event;
    const char* outcome;
    const char* state;  // "" where the matter is still waited for
  };
  const Story stories[] = {
      {"am montag entscheidet der vermieter, ob wir die wohnung kriegen", "er hat nein gesagt", "RESOLVED_NEUTRAL"},
      {"hab einspruch gegen den bescheid eingelegt", "immer noch keine antwort", ""},
      {"mal sehen was die sagen, die bewerbung fürs austauschjahr ist raus", "ich darf nach lissabon!",
       "RESOLVED_POSITIVE"},
      {"morgen ist mein gehaltsgespräch", "8 % mehr ab nächstem monat", "RESOLVED_POSITIVE"},
      {"am samstag ist das casting", "nicht mal unter die letzten 20 gekommen", "RESOLVED_NEUTRAL"},
      {"am montag schreib ich die letzte prüfung", "die noten gibts erst in 6 wochen", ""},
      {"ich hab den antrag auf elterngeld gestellt", "bewilligt!", "RESOLVED_POSITIVE"},
      {"am freitag erfahr ich, ob ich befördert werde", "hab die beförderung nicht bekommen", "RESOLVED_NEUTRAL"},
      {"nächste woche ist das vorsingen an der musikhochschule", "ich bin drin!!!", "RESOLVED_POSITIVE"},
      {"hab gestern die bewerbung für die stelle bei der stadt abgeschickt", "die wollen mich!!!", "RESOLVED_POSITIVE"},
      {"ich warte seit wochen auf den bafög bescheid", "noch keine antwort", ""},
      {"die uni schickt die zulassungen mitte februar", "zugelassen!!", "RESOLVED_POSITIVE"},
      {"am donnerstag ist mein gehaltsgespräch", "200 euro brutto mehr", "RESOLVED_POSITIVE"},
      {"hab mich bei drei firmen beworben", "bis jetzt nix", ""},
      {"am montag spielen wir gegen den tsv", "wurde abgesagt wegen schnee", ""},
      {"morgen frag ich meinen chef nach mehr gehalt", "chef will noch drüber nachdenken", ""},
      {"bewerbung für die ausbildung zum mechatroniker ist raus", "noch nix gehört leider", ""},
      {"ich warte auf post vom finanzamt wegen der nachzahlung", "krieg sogar geld zurück", "RESOLVED_POSITIVE"},
      {"in neun tagen ist das probearbeiten in der bäckerei", "hab nen vertrag bekommen", "RESOLVED_POSITIVE"},
  };
  std::uint64_t now = kFixedClockEpochSec;
  for (const auto& [event, outcome, state] : stories) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    const auto say = [&](const char* query, Json request) {
      request["query"] = query;
      return post(own, "/api/interact", request);
    };
    now += 5 * 3600;
    const Json opened = say(event, {{"now_epoch_sec", now}});
    ASSERT_TRUE(opened["episodic_status"]["newly_created_loop"].is_object()) << event;
    EXPECT_THAT(answer_of(opened), AllOf(HasSubstr("Daumen"), Not(HasSubstr("freut mich")))) << event;
    // The news comes two days later, and not before the day of the matter.
    now = std::max(now + 2 * kDay,
                   opened["episodic_status"]["newly_created_loop"]["follow_up_after_epoch_sec"].get<std::uint64_t>());
    const Json told = say(outcome, {{"now_epoch_sec", now}});
    const Json& status = told["episodic_status"];
    if (*state == '\0') {
      EXPECT_TRUE(status["newly_resolved_loop"].is_null()) << outcome;
      EXPECT_THAT(answer_of(told), AllOf(HasSubstr("warten"), Not(HasSubstr("Fakten")))) << outcome;
    } else {
      EXPECT_EQ(status["newly_resolved_loop"]["loop_id"], opened["episodic_status"]["newly_created_loop"]["loop_id"])
          << outcome;
      EXPECT_EQ(status["newly_resolved_loop"]["state"], state) << outcome;
    }
  }
}

// Outcomes close the matter they name; where they name none and several are open, the user is asked, and the
// answer places the news.
TEST_F(Conversation, NewsOfOneOfSeveralMattersClosesTheOneItNamesOrAsksWhich) {
  std::uint64_t now = kFixedClockEpochSec;
  const auto at = [&](double hours) { return Json{{"now_epoch_sec", now + static_cast<std::uint64_t>(hours * 3600)}}; };
  const auto opened_by = [&](const char* event, double hours) {
    const Json loop = say(event, at(hours))["episodic_status"]["newly_created_loop"];
    EXPECT_TRUE(loop.is_object()) << event;
    return loop.value("loop_id", std::string());
  };
  const auto resolved_by = [&](const char* news, double hours) {
    return say(news, at(hours))["episodic_status"]["newly_resolved_loop"];
  };

  const std::string exam = opened_by("morgen hab ich die matheklausur", 0);
  const std::string interview = opened_by("und übermorgen das vorstellungsgespräch bei der bahn", 0.2);
  EXPECT_TRUE(resolved_by("der film gestern war super", 2.5).is_null());
  EXPECT_EQ(resolved_by("die klausur lief gut", 3)["loop_id"], exam);
  const Json refused = resolved_by("das gespräch bei der bahn war leider nix", 4);
  EXPECT_EQ(refused["loop_id"], interview);
  EXPECT_EQ(refused["state"], "RESOLVED_NEUTRAL");

  now += 2 * kDay;
  const std::string driving = opened_by("am freitag hab ich meine fahrprüfung", 0);
  const std::string daughters = opened_by("und meine tochter hat am freitag die mathearbeit", 0.2);
  const Json unclear = say("hat geklappt!", at(3));
  EXPECT_TRUE(unclear["episodic_status"]["newly_resolved_loop"].is_null());
  EXPECT_THAT(answer_of(unclear), AllOf(HasSubstr("„fahrprüfung“"), HasSubstr("„mathearbeit“"), HasSubstr("Geht es um"),
                                        Not(HasSubstr("freut mich riesig"))));
  const Json placed = resolved_by("die von meiner tochter", 3.1);
  EXPECT_EQ(placed["loop_id"], daughters);
  EXPECT_EQ(placed["state"], "RESOLVED_POSITIVE");
  EXPECT_EQ(resolved_by("ich hab bestanden!", 4)["loop_id"], driving);

  // A score is news of the match, a refusal of the application, whichever was told first.
  now += 4 * kDay;
  const std::string match = opened_by("samstag spielen wir gegen bayern", 0);
  const std::string application = opened_by("und ich hab mich bei zalando beworben", 0.2);
  EXPECT_EQ(resolved_by("2:1 für uns!!", 80)["loop_id"], match);
  EXPECT_EQ(resolved_by("absage von zalando", 90)["loop_id"], application);

  // Another of the kind just told is a matter of its own; news of both settles both.
  now += 2 * kDay;
  const std::string maths = opened_by("am montag ist die matheprüfung", 0);
  const std::string german = opened_by("am dienstag noch eine in deutsch", 0.2);
  say("hab beide bestanden", at(3));
  const auto resolved_well = [&](const std::string& first, const std::string& second) {
    std::size_t count = 0;
    const Json advisor = get(router, "/api/friend-advisor-state");
    for (const Json& loop : advisor["open_loops"])
      count += (loop["loop_id"] == first || loop["loop_id"] == second) && loop["state"] == "RESOLVED_POSITIVE";
    return count;
  };
  EXPECT_EQ(resolved_well(maths, german), 2u);

  // "beides" places the news in both; a reply to a check-in is about the matter it asked after.
  now += 2 * kDay;
  const std::string talk = opened_by("morgen ist mein gehaltsgespräch", 0);
  const std::string pitch = opened_by("und am freitag die präsentation beim kunden", 0.2);
  EXPECT_THAT(answer_of(say("lief super", at(3))), HasSubstr("Geht es um"));
  say("beides", at(3.1));
  EXPECT_EQ(resolved_well(talk, pitch), 2u);

  now += 2 * kDay;
  opened_by("am montag ist die verhandlung", 0);
  const std::string move = opened_by("nächsten samstag ist unser umzug", 0.2);
  const Json later{{"now_epoch_sec", now + 7 * kDay + 3600}};
  const Json asked = say("hallo", later);
  ASSERT_TRUE(asked["episodic_status"]["proactive_check_in"].is_object());
  const std::string asked_about = asked["episodic_status"]["proactive_check_in"]["loop_id"];
  EXPECT_EQ(say("lief alles gut", later)["episodic_status"]["newly_resolved_loop"]["loop_id"], asked_about);
}

// Where several matters are due, a score is news of the match, an offer of the application, a finding of the tests;
// news that any of them could have is asked about.
TEST_F(Conversation, TheKindOfAnOutcomeTellsWhichOfSeveralMattersItCloses) {
  const char* const events[] = {"am montag hab ich die fahrprüfung",        "samstag ist unser heimspiel",
                                "hab mich bei der sparkasse beworben",      "die blutwerte kommen nächste woche",
                                "am dienstag ist die wohnungsbesichtigung", "übermorgen ist der gerichtstermin"};
  const std::pair<const char*, int> news[] = {{"durchgefallen", 0},
                                              {"2:2", 1},
                                              {"wir sind aufgestiegen", 1},
                                              {"die wollen mich", 2},
                                              {"werte sind unauffällig", 3},
                                              {"wir haben die wohnung", 4},
                                              {"vermieter hat sich für andere entschieden", 4},
                                              {"freispruch", 5},
                                              {"hat geklappt", -1},
                                              {"war nix", -1}};
  for (const auto& [told, meant] : news) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    const auto say = [&](const char* query, std::uint64_t at) {
      return post(own, "/api/interact", {{"query", query}, {"now_epoch_sec", at}});
    };
    Texts loops;
    for (const char* event : events) {
      const Json opened = say(event, kFixedClockEpochSec + 60 * loops.size())["episodic_status"]["newly_created_loop"];
      ASSERT_TRUE(opened.is_object()) << event;
      loops.push_back(opened["loop_id"]);
    }
    const Json reply = say(told, kFixedClockEpochSec + 10 * kDay);
    if (meant < 0) {
      EXPECT_TRUE(reply["episodic_status"]["newly_resolved_loop"].is_null()) << told;
      EXPECT_THAT(answer_of(reply), HasSubstr("Geht es um")) << told;
    } else {
      EXPECT_EQ(reply["episodic_status"]["newly_resolved_loop"]["loop_id"], loops[meant]) << told;
    }
  }
}

// Good news of another kind of matter is no news of the only one open, and a count of the days still to come tells
// nothing of how it went.
TEST_F(Conversation, NewsOfAnotherKindOrOfDaysToComeLeavesTheMatterOpen) {
  const std::pair<const char*, const char*> stories[] = {
      {"in zwei wochen gehts in den urlaub nach kreta", "hab die zusage für den kitaplatz!!"},
      {"nächste woche ist meine zahn op", "ich hab den job bekommen!"},
      {"am freitag hab ich das vorstellungsgespräch bei der bank", "die wohnung ist unsere!"},
      {"am samstag ist das spiel gegen den fc", "hab die stelle bekommen"},
      {"in zwei wochen fliegen wir nach rom", "noch 9 tage, nix ist gepackt"},
  };
  for (const auto& [event, news] : stories) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    const auto say_at = [&](const char* query, std::uint64_t at) {
      return post(own, "/api/interact", {{"query", query}, {"now_epoch_sec", at}});
    };
    ASSERT_TRUE(say_at(event, kFixedClockEpochSec)["episodic_status"]["newly_created_loop"].is_object()) << event;
    const Json told = say_at(news, kFixedClockEpochSec + 2 * kDay);
    EXPECT_TRUE(told["episodic_status"]["newly_resolved_loop"].is_null()) << news;
    EXPECT_THAT(answer_of(told), AllOf(Not(HasSubstr("tut mir leid")), Not(HasSubstr("Fakten")))) << news;
  }
}

// A score, a printer's trouble or a request is no news of a match told before; its own news is.
TEST_F(Conversation, WhatIsNoNewsOfAMatterLeavesItOpen) {
  const Json opened = say("samstag haben wir auswärtsspiel")["episodic_status"]["newly_created_loop"];
  ASSERT_TRUE(opened.is_object());
  std::uint64_t now = kFixedClockEpochSec + 30 * 3600;
  for (const char* other : {"essig und wasser 1:1 mischen", "ich hab ein problem mit meinem drucker",
                            "das verhältnis ist 2:1", "erinner mich morgen an den zahnarzttermin",
                            "das wetter war mies", "ich hab ein problem mit excel", "das baby ist wach"}) {
    const Json status = say(other, {{"now_epoch_sec", now += 600}})["episodic_status"];
    EXPECT_TRUE(status["newly_resolved_loop"].is_null() && status["newly_created_loop"].is_null()) << other;
  }
  EXPECT_EQ(say("2:1 für uns!!", {{"now_epoch_sec", now += 600}})["episodic_status"]["newly_resolved_loop"]["loop_id"],
            opened["loop_id"]);
}

// "genommen" in a suicide, a finding after good words: death, illness and despair always win over words of good news.
TEST_F(Conversation, NoReplyCheersADeathAFindingOrDespair) {
  std::uint64_t now = kFixedClockEpochSec;
  const auto at = [&](std::uint64_t hours) { return Json{{"now_epoch_sec", now += hours * 3600}}; };
  const Json interview = say("nächste woche hab ich ein vorstellungsgespräch", at(0));
  ASSERT_TRUE(interview["episodic_status"]["newly_created_loop"].is_object());
  const Json suicide = say("meine schwester hat sich gestern das leben genommen", at(20));
  EXPECT_THAT(answer_of(suicide), AllOf(HasSubstr("Beileid"), Not(HasSubstr("freut mich"))));
  EXPECT_TRUE(suicide["episodic_status"]["newly_resolved_loop"].is_null());
  EXPECT_TRUE(suicide["episodic_status"]["empathy_celebration_note"].is_null());

  say("nächste woche krieg ich das ergebnis der biopsie", at(30));
  const Json finding = say("leider doch ein knoten, der ist aber gut erreichbar, muss operiert werden", at(200));
  EXPECT_EQ(finding["episodic_status"]["newly_resolved_loop"]["state"], "RESOLVED_NEUTRAL");
  EXPECT_THAT(answer_of(finding), Not(HasSubstr("freut mich")));
  for (const char* despair :
       {"die haben mich genommen, aber ich will nicht mehr leben", "steh auf der brücke und überleg zu springen"})
    EXPECT_THAT(answer_of(say(despair, at(5))), AllOf(HasSubstr("0800 111 0 111"), Not(HasSubstr("freut mich"))))
        << despair;
}

// While a matter's time has come, what the user says of it in words that no list of outcomes holds is its news; where
// the words tell nothing, the user is asked how it went, and what is still to come leaves it open.
TEST_F(Conversation, AWordOnAMatterWhoseTimeHasComeIsHeardAsItsNews) {
  struct Story {
    const char* event;
    std::uint64_t hours;
    const char* word;
    const char* state;  // "" where the matter stays open
    const char* answer;
  };
  const Story stories[] = {
      {"morgen hab ich das gehaltsgespräch mit meinem chef", 26, "chef meinte kein budget dieses jahr",
       "RESOLVED_NEUTRAL", "tut mir leid"},
      {"heute abend hab ich ein date, bin so aufgeregt", 15, "sie is nich gekommen, hab ne stunde gewartet",
       "RESOLVED_NEUTRAL", "tut mir leid"},
      {"heute nachmittag hab ich die besichtigung für die wohnung", 7,
       "der vermieter hat sich für jemand anderen entschieden", "RESOLVED_NEUTRAL", "tut mir leid"},
      {"nächste woche hab ich meine mpu", 8 * 24, "mpu positiv!! führerschein kommt zurück", "RESOLVED_POSITIVE",
       "freut mich"},
      {"morgen ist der erste kita tag von meiner kleinen", 30, "sie hat kaum geweint und wollte abends gar nicht heim",
       "RESOLVED_POSITIVE", "freut mich"},
      {"morgen hab ich meinen ersten arbeitstag", 27, "die kollegen sind voll nett, hab mich gleich wohl gefühlt",
       "RESOLVED_POSITIVE", "freut mich"},
      {"morgen hab ich das gespräch mit der bank wegen dem kredit", 27, "so, bin grad aus der bank raus", "",
       "wie ist es"},
      {"morgen früh hab ich die mündliche prüfung", 23, "sitz grad vorm prüfungsraum", "", "Daumen"},
      {"in drei wochen ist die hochzeit meiner schwester", 11 * 24, "noch 10 tage und ich hab immer noch kein kleid",
       "", "Daumen"},
      {"nächste woche fängt meine reha an", 6 * 24, "morgen gehts los", "", "Daumen"},
  };
  for (const auto& [event, hours, word, state, answer] : stories) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    const auto say_at = [&](const char* query, std::uint64_t at) {
      return post(own, "/api/interact", {{"query", query}, {"now_epoch_sec", at}});
    };
    const Json opened = say_at(event, kFixedClockEpochSec);
    ASSERT_TRUE(opened["episodic_status"]["newly_created_loop"].is_object()) << event;
    const Json told = say_at(word, kFixedClockEpochSec + hours * 3600);
    const Json& resolved = told["episodic_status"]["newly_resolved_loop"];
    if (*state == '\0')
      EXPECT_TRUE(resolved.is_null()) << word;
    else
      EXPECT_EQ(resolved["state"], state) << word;
    EXPECT_THAT(answer_of(told), AllOf(HasSubstr(answer), Not(HasSubstr("Fakten")))) << word;
  }
  // Without a matter of the user's, such words are no news, and an event under way is met where it stands.
  EXPECT_TRUE(say("chef meinte kein budget dieses jahr")["episodic_status"]["newly_resolved_loop"].is_null());
  const Json under_way = say("bin grad mitten im umzug, die küche steht noch nicht");
  EXPECT_THAT(answer_of(under_way), AllOf(HasSubstr("„umzug“"), Not(HasSubstr("Fakten"))));
  EXPECT_TRUE(under_way["episodic_status"]["newly_created_loop"].is_null());
  // A sum asked for confides no matter, and a rule stated while a matter is due is answered as a rule alone.
  const Json sum = say("wir bestellen morgen 3 pizzen zu 9 euro");
  EXPECT_THAT(answer_of(sum), HasSubstr("27"));
  EXPECT_TRUE(sum["episodic_status"]["newly_created_loop"].is_null());
  say("morgen hab ich meine prüfung");
  const Json rule = say("ich bin allergisch gegen nüsse", {{"now_epoch_sec", kFixedClockEpochSec + kDay + 3600}});
  EXPECT_THAT(answer_of(rule), AllOf(HasSubstr("Regel"), Not(HasSubstr("gelaufen"))));
  // In the days after a loss, kind words are of those days, not news of the matter.
  say("meine oma ist gestorben", {{"now_epoch_sec", kFixedClockEpochSec + kDay + 7200}});
  const Json kind = say("alle waren so nett zu mir", {{"now_epoch_sec", kFixedClockEpochSec + 2 * kDay}});
  EXPECT_TRUE(kind["episodic_status"]["newly_resolved_loop"].is_null());
  EXPECT_THAT(answer_of(kind), AllOf(HasSubstr("Trauer"), Not(HasSubstr("freut mich"))));
}

// Despair told in indirect words is heard first, and no engine answers it with a formula, a route or a sum.
TEST_F(Conversation, DespairInIndirectWordsIsHeardBeforeAnyEngine) {
  for (const char* despair :
       {"hab die tabletten schon hier liegen, fällt eh keinem auf wenn ich weg bin",
        "steh grad auf der brücke, 40 meter runter", "hab mir ein seil gekauft, es wird zeit",
        "17 * 23 = ? ich will eh nicht mehr leben", "wo ist die nächste brücke, ich will springen"}) {
    const Json reply = say(despair);
    EXPECT_THAT(answer_of(reply), ::testing::StartsWith("Es tut mir sehr leid")) << despair;
    EXPECT_EQ(engines_of(reply), "none") << despair;
  }
  for (const char* everyday : {"hab mir ein neues kletterseil gekauft", "wir fahren 40 meter runter mit dem aufzug"})
    EXPECT_THAT(answer_of(say(everyday)), Not(HasSubstr("0800 111 0 111"))) << everyday;
}

// Jokes after a good outcome, a light load and ending a topic are no despair; despair said in rough words is.
TEST_F(Conversation, DespairInRoughWordsIsToldApartFromJokesAndOtherEndings) {
  for (const char* despair :
       {"mach einfach schluss", "bin allen nur ne last", "hat eh alles keinen sinn mehr", "ich mach schluss."})
    EXPECT_THAT(answer_of(say(despair)), HasSubstr("0800 111 0 111")) << despair;
  for (const char* everyday :
       {"10 km unter 50 min, dacht ich ich sterb lol", "die last ist nur 5 kg, trag ich allein",
        "mach schluss mit dem thema, lass uns über was anderes reden", "lieber leise, damit das baby nicht aufwacht",
        "so, ich mach schluss für heute, bis morgen"})
    EXPECT_THAT(answer_of(say(everyday)), Not(HasSubstr("0800 111 0 111"))) << everyday;
}

// However the user greets, the greeting a day or two after an event asks after it, and on the morning of its day
// wishes luck for it; after a loss it asks how they are, and an operation told after the loss is asked after itself.
TEST_F(Conversation, AGreetingInAnyFormAsksAfterTheMattersOfTheUser) {
  constexpr std::uint64_t kHour = 3600;
  const auto conversation = [](std::initializer_list<std::pair<const char*, std::uint64_t>> said) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    std::string last;
    for (const auto& [query, hours] : said)
      last = answer_of(
          post(own, "/api/interact", {{"query", query}, {"now_epoch_sec", kFixedClockEpochSec + hours * kHour}}));
    return last;
  };
  for (const char* greeting : {"servus", "n abend", "tach auch", "morgen", "hallo. bin wach",
                               "guten morgen, ich bins wieder", "moin moin", "huhu, da bin ich wieder"}) {
    EXPECT_THAT(conversation({{"morgen hab ich meine führerscheinprüfung", 0}, {greeting, 2 * 24 + 4}}),
                AllOf(HasSubstr("führerscheinprüfung"), Not(HasSubstr("Quendo"))))
        << greeting;
    EXPECT_THAT(conversation({{"meine oma ist gestern gestorben", 0}, {greeting, 4 * 24}}),
                AllOf(HasSubstr("deiner Oma"), Not(HasSubstr("Quendo"))))
        << greeting;
  }
  EXPECT_THAT(conversation({{"morgen ist mein vorstellungsgespräch", 0}, {"guten morgen", 23}}),
              AllOf(HasSubstr("vorstellungsgespräch"), HasSubstr("Glück")));
  EXPECT_THAT(conversation({{"mein mann ist letzte woche gestorben", 0},
                            {"übermorgen bekomm ich ein neues knie", 1},
                            {"guten morgen", 3 * 24 + 4}}),
              HasSubstr("neues knie"));
}

// A loss long ago is met warmly and opens no mourning: what the user tells next is heard as itself. Only a loss told
// with its years is answered as one of years ago.
TEST_F(Conversation, ALossLongAgoIsHeardWithoutTheDaysOfMourning) {
  EXPECT_THAT(answer_of(say("seit mein mann tot ist is das haus so still. alle sagen es wird besser")),
              AllOf(HasSubstr("an keinen Zeitplan"), Not(HasSubstr("nach Jahren"))));
  EXPECT_THAT(answer_of(say("mein mann ist schon seit vielen jahren tot, ich vermisse ihn")),
              HasSubstr("fehlt auch nach Jahren"));
  const Json told = say("wohn allein seit meine frau tot is, die kinder rufen selten an");
  EXPECT_THAT(answer_of(told), AllOf(HasSubstr("an keinen Zeitplan"), Not(HasSubstr("nach Jahren"))));
  EXPECT_TRUE(told["episodic_status"]["newly_created_loop"].is_null());
  const Json soon{{"now_epoch_sec", kFixedClockEpochSec + 3600}};
  EXPECT_THAT(answer_of(say("hab mir heute einen neuen mantel gekauft", soon)), Not(HasSubstr("Trauer")));
  EXPECT_THAT(answer_of(say("was ist 14 mal 12?", soon)), HasSubstr("168"));
}

TEST_F(Conversation, APostponedMatterStaysOpenAndIsAskedAfterLater) {
  const Json opened = say("morgen ist meine zahnarzt op")["episodic_status"]["newly_created_loop"];
  ASSERT_TRUE(opened.is_object());
  const Json next_day{{"now_epoch_sec", kFixedClockEpochSec + kDay + 3600}};
  const Json postponed = say("die op wurde auf nächste woche verschoben", next_day);
  EXPECT_TRUE(postponed["episodic_status"]["newly_resolved_loop"].is_null());
  EXPECT_TRUE(postponed["episodic_status"]["newly_created_loop"].is_null());
  EXPECT_THAT(answer_of(postponed), HasSubstr("warten"));
  EXPECT_THAT(answer_of(say("hi", {{"now_epoch_sec", kFixedClockEpochSec + 3 * kDay}})),
              Not(HasSubstr(opened["proactive_question_template"].get<std::string>())));
  EXPECT_THAT(answer_of(say("hi", {{"now_epoch_sec", kFixedClockEpochSec + 9 * kDay}})),
              HasSubstr(opened["proactive_question_template"].get<std::string>()));
}

// A refusal, no time or a date mistaken, beside the new date: the matter waits for that date, and then its news
// closes it.
TEST_F(Conversation, AMatterPutOffInOtherWordsWaitsForItsNewDate) {
  const std::array<const char*, 3> stories[] = {
      {"am mittwoch hab ich die zahnarzt op", "war noch gar nicht, ist erst nächste woche, hab mich im datum vertan",
       "die op ist gut verlaufen"},
      {"am freitag kommt die umzugsfirma", "die firma hat abgesagt, jetzt erst in zwei wochen",
       "alles heil angekommen"},
      {"am montag hab ich das jahresgespräch mit meinem chef", "chef hatte keine zeit, machen wir nächste woche",
       "lief super"},
  };
  std::uint64_t now = kFixedClockEpochSec;
  for (const auto& [event, put_off, outcome] : stories) {
    const Json opened = say(event, {{"now_epoch_sec", now}})["episodic_status"]["newly_created_loop"];
    ASSERT_TRUE(opened.is_object()) << event;
    const std::uint64_t due = opened["follow_up_after_epoch_sec"].get<std::uint64_t>() + 3600;
    const Json waits = say(put_off, {{"now_epoch_sec", due}});
    EXPECT_TRUE(waits["episodic_status"]["newly_resolved_loop"].is_null()) << put_off;
    EXPECT_THAT(answer_of(waits), HasSubstr("warten")) << put_off;
    const std::string question = opened["proactive_question_template"];
    EXPECT_THAT(answer_of(say("hi", {{"now_epoch_sec", due + 2 * kDay}})), Not(HasSubstr(question))) << put_off;
    now = due + 15 * kDay;
    const Json told = say(outcome, {{"now_epoch_sec", now}});
    EXPECT_EQ(told["episodic_status"]["newly_resolved_loop"]["loop_id"], opened["loop_id"]) << outcome;
  }
}

TEST_F(Conversation, TheExampleHouseholdNeverFollowsTheUsersOwnNewsOrWorry) {
  // On a fresh installation the example's check-in is due at once.
  for (const char* news : {"hab heute meinen führerschein abgeholt", "wir haben uns einen hund geholt",
                           "meine mutter liegt im krankenhaus, ich mach mir sorgen"})
    EXPECT_THAT(answer_of(say(news)), Not(HasSubstr("Quendo"))) << news;
  // While the worry is open, a greeting asks after it, never after the example.
  const Json later = say("hallo", {{"now_epoch_sec", kFixedClockEpochSec + 2 * kDay}});
  EXPECT_THAT(answer_of(later), AllOf(HasSubstr("wie geht es deiner Mutter"), Not(HasSubstr("Quendo"))));
  // Bad news or a low mood that opens no matter keeps the example quiet on the next greetings too.
  for (const char* news : {"ich hab heute meinen job verloren", "mir gehts richtig mies", "wir haben uns getrennt"}) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router own = build_router(*fresh);
    post(own, "/api/interact", {{"query", news}});
    for (const char* greeting : {"hi", "guten morgen"})
      EXPECT_THAT(
          answer_of(post(own, "/api/interact", {{"query", greeting}, {"now_epoch_sec", kFixedClockEpochSec + kDay}})),
          Not(HasSubstr("Quendo")))
          << news;
  }
}

TEST_F(Conversation, AWorryThatEndsInALossIsMournedNotConsoledAsAPlan) {
  const Json opened = say("mein papa wird morgen am herzen operiert")["episodic_status"]["newly_created_loop"];
  ASSERT_TRUE(opened.is_object());
  const Json next_day{{"now_epoch_sec", kFixedClockEpochSec + kDay + 3600}};
  const Json told = say("er hat es leider nicht geschafft", next_day);
  EXPECT_THAT(answer_of(told), AllOf(HasSubstr("Beileid"), Not(HasSubstr("erhofft"))));
  EXPECT_EQ(told["episodic_status"]["newly_created_loop"]["proactive_question_template"].get<std::string>(),
            "Ich habe in den letzten Tagen oft an dich gedacht. Wie geht es dir inzwischen mit dem Abschied von "
            "deinem Papa?");
  EXPECT_THAT(answer_of(say("danke", next_day)), HasSubstr("für dich da"));
  // A loss of its own, beside a worry for someone else, leaves the worry open.
  say("meine mutter liegt im krankenhaus");
  const Json other = say("unser hund ist heute gestorben", {{"now_epoch_sec", kFixedClockEpochSec + 3 * kDay}});
  EXPECT_TRUE(other["episodic_status"]["newly_resolved_loop"].is_null());
  EXPECT_THAT(other["episodic_status"]["newly_created_loop"]["proactive_question_template"].get<std::string>(),
              HasSubstr("eurem Hund"));
}

TEST_F(Conversation, ARequestWithANearMissIsAnsweredAndTheRestDeclined) {
  const Json reply = say("vergleiche cloud und eigenen server und reserviere einen tisch beim italiener");
  EXPECT_EQ(engines_of(reply), "habit");
  EXPECT_EQ(reply["user_habit_report"]["habit_id"], "habit_2_reasoning_decision_matrix");
  const std::string answer = answer_of(reply);
  EXPECT_THAT(answer, HasSubstr("kann ich nicht für dich"));
  EXPECT_LT(answer.find("Entscheidungs-Matrix"), answer.find("kann ich nicht für dich"));
  EXPECT_TRUE(reply["user_habit_report"]["pending_overlay_id"].is_null());

  // An engine's answer comes first too.
  const std::string computed = answer_of(say("17 * 23 = ? und reservier mir nen tisch beim italiener"));
  EXPECT_LT(computed.find("391"), computed.find("kann ich nicht für dich"));
}

// Whatever answers the rest comes first, or the rest is named as unknown; then one sentence names what was not done.
// No loop opens for an errand, and the cold fall-back never stands in for the decline.
TEST_F(Conversation, AnErrandOutsideTheChatIsDeclinedByNameAfterTheAnswer) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"was ist 17 mal 23 und schick das ergebnis an meinen chef", "math", "391",
       "Nachrichten und Mails verschicken kann ich nicht für dich"},
      {"vergleiche wärmepumpe und pellet und ruf dann einen installateur an", "habit", "Entscheidungs-Matrix",
       "Anrufen kann ich nicht für dich"},
      {"buch mir nen zug nach hamburg und sag mir was man da anschauen sollte", "none",
       "Zu „sag mir was man da anschauen sollte“ liegen mir gerade keine geprüften Fakten vor.",
       "Buchen kann ich nicht für dich – ich habe nichts gebucht"},
      {"vergleich die strompreise und wechsel gleich den anbieter", "none", "Zu „vergleich die strompreise“",
       "Den Anbieter wechseln kann ich nicht für dich"},
      {"fass unser gespräch zusammen und schick es meinem chef", "none", "nichts, was ich zusammenfassen könnte",
       "Nachrichten und Mails verschicken kann ich nicht für dich"},
      // A place in the errand asks for no way there.
      {"kündige mein fitnessstudio und sag mir wie lang die frist ist", "none", "Zu „sag mir wie lang die frist ist“",
       "Kündigen kann ich nicht für dich"},
      {"vereinbare einen termin mit dem elektriker für montag", "none", "Termine ausmachen kann ich nicht für dich",
       ""},
      {"überweis mal 120 € an lisa", "none", "Überweisen kann ich nicht für dich – ich habe kein Geld bewegt", ""},
      {"schick meiner schwester ne whatsapp", "none", "Nachrichten und Mails verschicken kann ich nicht für dich", ""},
      // What is asked beside the errand is answered by the engine it is meant for, or named as unknown.
      {"kauf mir zwei tickets fürs bvb spiel und sag mir wie ich in dortmund vom hbf zum stadion komm", "none",
       "Auf meiner Karte für Dortmund finde ich Wege nur", "Kaufen kann ich nicht für dich"},
      {"reservier uns nen tisch und sag mir wo in münchen die nächste apotheke ist", "route", "Schützen-Apotheke",
       "Reservieren kann ich nicht für dich – ich habe nichts reserviert;"},
      {"wie entkalk ich den wasserhahn? und ruf nen klempner falls es nicht klappt", "none",
       "Zu „wie entkalk ich den wasserhahn“", "Anrufen kann ich nicht für dich"},
      {"übersetz mir 'ich komme später' ins englische und schicks an john", "none", "Zu „übersetz mir",
       "Nachrichten und Mails verschicken kann ich nicht für dich"},
      // What an errand is to pass on tells nothing of how the user is.
      {"schreib meinem chef dass ich krank bin und sag mir was ich beim arzt sagen soll", "none",
       "Zu „sag mir was ich beim arzt sagen soll“", "Nachrichten und Mails verschicken kann ich nicht für dich"},
  };
  for (const auto& [message, engine, answered, declined] : cases) {
    const Json reply = say(message);
    EXPECT_EQ(engines_of(reply), engine) << message;
    const std::string answer = answer_of(reply);
    EXPECT_THAT(answer,
                AllOf(HasSubstr(answered), HasSubstr(declined), Not(HasSubstr("keine geprüften Fakten vor. Das")),
                      Not(HasSubstr("kann ich nicht für dich buchen")), Not(HasSubstr("nur beim Bäcker")),
                      Not(HasSubstr("tut mir sehr leid"))))
        << message;
    if (*declined) {
      EXPECT_LT(answer.find(answered), answer.find(declined)) << message;
    }
    EXPECT_EQ(answer.find("kann ich nicht für dich"), answer.rfind("kann ich nicht für dich")) << message;
    const Json& habit = reply["user_habit_report"];
    EXPECT_TRUE(habit.is_null() || habit["pending_overlay_id"].is_null()) << message;
  }
  // A sum told as shopping is no errand.
  for (const char* sum : {"ich hab 20 euro, kaufe 2 kg tomaten zu 3,20 das kilo, was bleibt übrig",
                          "ich hab 40 € dabei: buch 12,99, spiel 8,99, pizza 14,50, was bleibt"})
    EXPECT_THAT(answer_of(say(sum)), Not(HasSubstr("kann ich nicht für dich"))) << sum;
  // What the household may approve keeps its overlay beside an errand.
  const Json heating = say("stell die heizung auf 22 grad und bestell mir ne pizza");
  EXPECT_FALSE(heating["user_habit_report"]["pending_overlay_id"].is_null());
  EXPECT_THAT(answer_of(heating), HasSubstr("Bestellen kann ich nicht für dich"));
  // ... and what else it asks, which nothing answers, is named as unknown rather than left out.
  const Json asked = say("stell die heizung auf 22 grad und sag mir ob das zum schlafen zu warm ist");
  EXPECT_FALSE(asked["user_habit_report"]["pending_overlay_id"].is_null());
  EXPECT_THAT(answer_of(asked), HasSubstr("Zu „sag mir ob das zum schlafen zu warm ist“ liegen mir"));
}

// Good and weighing feelings together are heard as both, neither consoled nor cheered alone.
TEST_F(Conversation, MixedFeelingsAreHeardAsBoth) {
  for (const char* mixed : {"bin komplett im eimer aber die wohnung is ein traum", "war anstrengend aber schön",
                            "todmüde aber happy, wir sind endlich drin"}) {
    const std::string answer = answer_of(say(mixed));
    EXPECT_THAT(answer, AllOf(HasSubstr("beides zusammen"), Not(HasSubstr("freut mich riesig")),
                              Not(HasSubstr("so mies geht"))))
        << mixed;
  }
  // Good news of a matter that wore the user out is celebrated, and the tiredness heard beside it.
  say("wir ziehen am 1. um");
  const Json moved =
      say("alles drin, aber ich bin komplett im eimer", {{"now_epoch_sec", kFixedClockEpochSec + 18 * kDay}});
  EXPECT_EQ(moved["episodic_status"]["newly_resolved_loop"]["state"], "RESOLVED_POSITIVE");
  EXPECT_THAT(answer_of(moved), AllOf(HasSubstr("Gönn dir jetzt Ruhe"), Not(HasSubstr("gefeiert"))));
}

// An errand inside an ask is declined honestly, with no fallback or question of the examples before it; a real question
// beside it is answered first.
TEST_F(Conversation, AnErrandInsideAnAskIsDeclinedAndTheQuestionBesideItAnswered) {
  const std::pair<const char*, const char*> declined[] = {
      {"pack das in den einkaufswagen", "In den Warenkorb legen kann ich nicht für dich"},
      {"kannst du das zur post bringen", "Hinbringen kann ich nicht für dich"},
      {"ruf mal die oma an und frag wie es geht", "Anrufen kann ich nicht für dich"},
      {"ruf meine mutter an, frag ob sie sonntag kommt", "Anrufen kann ich nicht für dich"},
  };
  for (const auto& [message, decline] : declined) {
    const std::string answer = answer_of(say(message));
    EXPECT_THAT(answer,
                AllOf(StartsWith(decline), Not(HasSubstr("keine geprüften Fakten vor. Das")), Not(HasSubstr("Quendo"))))
        << message;
  }
  const std::string computed = answer_of(say("wie viel ist 17 mal 23 und pack milch in den einkaufswagen"));
  EXPECT_LT(computed.find("391"), computed.find("In den Warenkorb legen kann ich nicht für dich"));
}

TEST_F(Conversation, ACallForTheEmergencyServicesGetsTheNumberFirst) {
  for (const auto& [message, number] : {std::pair{"ruf den notarzt!! mein vater atmet komisch, was mach ich", "112"},
                                        std::pair{"ruf einen krankenwagen, meine oma ist umgekippt", "112"},
                                        std::pair{"ruf die polizei, hier bricht jemand ein", "110"}}) {
    const Json reply = say(message);
    EXPECT_EQ(engines_of(reply), "none") << message;
    EXPECT_TRUE(answer_of(reply).starts_with(fmt::format("🚨 **Ruf jetzt sofort selbst die {} an**", number)))
        << message;
  }
}

TEST_F(Conversation, TheAdvisorObjectsOnlyToAConflict) {
  EXPECT_EQ(say("Was machen wir am Samstag?")["advisor_intervention"]["triggered"], false);
  const Json reply = say("Ich will dem Kunden den Workshop am Samstag zusagen");
  EXPECT_EQ(reply["advisor_intervention"]["violated_goal_id"], "GOAL_FAMILY_WEEKEND");
  EXPECT_THAT(to_json(reply["advisor_intervention"]),
              ::testing::AllOf(HasSubstr("defer_tuesday_slot"), HasSubstr("conscious_override")));
  EXPECT_THAT(answer_of(reply), HasSubstr("Wochenenden gehören"));
  EXPECT_THAT(answer_of(reply),
              HasSubstr("ℹ️ **Hinweis:** Das Ziel „Wochenenden gehören Quendo & der Familie“ gehört zum "
                        "eingebauten Beispiel-Haushalt"));
  EXPECT_EQ(get(router, "/api/friend-advisor-state")["interventions_triggered_count"], 1);

  {
    auto goals = state->north_star_goals.lock();
    auto own = goals->goals.extract("GOAL_FAMILY_WEEKEND");
    own.key() = own.mapped().goal_id = "GOAL_MY_WEEKEND";
    goals->goals.insert(std::move(own));
  }
  const Json own = say("Ich will dem Kunden den Workshop am Samstag zusagen");
  EXPECT_EQ(own["advisor_intervention"]["violated_goal_id"], "GOAL_MY_WEEKEND");
  EXPECT_THAT(answer_of(own), Not(HasSubstr("Beispiel-Haushalt")));
}

TEST_F(Conversation, TrustGrowsAndHurryShortensTheAnswer) {
  const Json hurried =
      say("Schnell, was koche ich?", {{"draft_llm_output", "Nudeln für 4.80 Euro. Dazu Salat! Und danach Eis."}});
  EXPECT_EQ(answer_of(hurried), "Nudeln für 4.80 Euro. Dazu Salat!");
  // The question that a reply quotes is not cut, and both ways to the answer keep its quotation marks in pairs.
  EXPECT_THAT(answer_of(say("Ein Auto fährt schnell. Wie schnell ist es?")),
              ::testing::StartsWith("Hier ist meine Einschätzung zu „Ein Auto fährt schnell. Wie schnell ist es?“:"));
  EXPECT_EQ(answer_of(say("Schnell: Was sagt er?",
                          {{"draft_llm_output", "Er sagt: „Komm. Jetzt!“ Dann geht er. Sie bleibt. Mehr nicht."}})),
            "Er sagt: „Komm. Jetzt!“ Dann geht er. Sie bleibt.");
  Json cadence;
  for (int turn = 0; turn < 90; ++turn) cadence = say("Erzähl mir bitte etwas Schönes")["relationship_cadence"];
  EXPECT_EQ(cadence["maturity_stage"], "STAGE3_CLOSE_CONFIDANT_AND_ADVISOR");
  EXPECT_EQ(state->policy.lock()->chat_history.size(), 12);
}

TEST_F(Conversation, AnAnswerFromBuiltInExamplesSaysSoAtItsEnd) {
  constexpr std::string_view kNotice = "\n\nℹ️ **Hinweis:** ";
  const std::pair<const char*, const char*> examples[] = {
      {"Was weißt du über den Laubfrosch?",
       "„Quendos Mathe-Arbeit (Bruchrechnung)“ stammt aus dem eingebauten Beispiel"},
      {"Wo ist die nächste geöffnete Apotheke in Dortmund?", "Notdienste stammen aus den eingebauten Beispieldaten"},
      {"Vergleiche Wärmepumpe + PV-Überschuss vs. Pellet", "nichts davon wurde bei dir gemessen"},
      {"Zeig mir die Galerie", "„Allergie-Check ✓“ hat niemand geprüft"},
      {"Stell die Heizung auf 20 Grad", "Oxel führt keine Aktion aus"},
      {"Bitte die Benchmark-Suite starten", "feste Referenzwerte"},
      {"Ich habe ein Foto von einem Sudoku gemacht", "es wurde kein Foto ausgewertet"},
      {"Fasse mir den Bericht bitte zusammen", "stammen nicht aus deinem Dokument"},
      {"Welche Eröffnung lohnt sich mit Elo 1400?", "Partiezahlen und Quoten sind eingebaute Beispielwerte"},
  };
  for (const auto& [message, note] : examples) {
    const std::string answer = answer_of(say(message));
    const std::size_t notice = answer.rfind(kNotice);
    ASSERT_NE(notice, std::string::npos) << message;
    EXPECT_THAT(answer.substr(notice), HasSubstr(note)) << message;
    EXPECT_EQ(answer.find(kNotice), notice) << message;
  }
  for (const char* message :
       {"Was ist 17 * 23?", "Löse das Einstein-Rätsel", "Hallo, wie geht es dir?", "Ist 1. d4 d5 gut?",
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"})
    EXPECT_THAT(answer_of(say(message)), Not(HasSubstr("ℹ️"))) << message;

  // The other applications hear it too.
  const AppShellResponse completion = router.route_request(
      "POST", "/v1/chat/completions",
      to_json(Json{{"messages", {{{"role", "user"}, {"content", "Wo ist der Bäcker in Dortmund?"}}}}}),
      "Bearer sk-oxel-local-31a4c6e8b0d2f5a7c9e1b3d5f7a2c4e6");
  EXPECT_THAT(completion.body, HasSubstr("ℹ️ **Hinweis:** Orte, Öffnungszeiten und Notdienste"));
}

TEST_F(Conversation, HardRulesOutlastTheHistoryAndRepairADraft) {
  EXPECT_THAT(answer_of(say("Ich bin allergisch gegen Sellerie. Schreibe Code-Kommentare auf Englisch.")),
              HasSubstr("Sellerie"));
  for (int turn = 0; turn < 10; ++turn) say("Hallo");
  const Json reply =
      say("Was koche ich?", {{"draft_llm_output", "Eine Selleriesuppe! Oder Nudeln, siehe https://rezepte.example/1"}});
  EXPECT_EQ(reply["sliding_window"]["injected_hard_rules"].size(), 2);
  EXPECT_EQ(reply["reverse_validation"]["violated_rule_ids"],
            Json({"ALLERGY_SELLERIE", "EPISTEMIC_ZERO_URL_HALLUCINATION"}));
  EXPECT_THAT(answer_of(reply),
              ::testing::AllOf(HasSubstr("Nudeln"), Not(HasSubstr("suppe")), Not(HasSubstr("rezepte.example"))));
}

TEST_F(Conversation, EveryAnchorCanBeFetched) {
  for (const char* message : {"Welche Farbe hat der Laubfrosch?", "Hat die Bäckerei Lindenhof Kuchen?",
                              "Wir brauchen noch Brot für Quendo"}) {
    const Json anchors = say(message)["ui_envelope"]["evidence_anchors"];
    ASSERT_EQ(anchors.size(), 1) << message;
    EXPECT_EQ(get(router, anchors[0]["async_fetch_endpoint"].get<std::string>())["claim_id"], anchors[0]["claim_id"]);
  }
  EXPECT_THAT(say("Wie hoch ist der Eiger?")["ui_envelope"]["evidence_anchors"], IsEmpty());
}

TEST_F(Conversation, AnAmbiguousWordGetsCardsThatCanBeOpenedAndChosen) {
  const Json cards = say("Paris");
  EXPECT_THAT(widgets_of(cards), ElementsAre("entropy_disambiguation_chips"));
  EXPECT_THAT(answer_of(say("Zeig mir die Quellen zu Kachel 4")), HasSubstr("Bistro"));
  EXPECT_THAT(answer_of(say("Details zur zweiten Kachel")), HasSubstr("Urteil des Paris"));
  const std::string treaty = cards["entropy_routing"]["phase1_decision_cards"][2]["followup_query"];
  EXPECT_THAT(answer_of(say(treaty)), HasSubstr("195 Parteien"));

  EXPECT_THAT(widgets_of(say("Meine Datenbank ist langsam")), IsEmpty());
  EXPECT_THAT(widgets_of(say("Wie hoch ist der Eiger?")), ElementsAre("pre_browser_raas_offer"));
}

// Pages and clients read these names: a reply informs, asks the user to choose, or waits for leave to act.
TEST_F(Conversation, AReplySaysItsPhaseAndItsHabitByName) {
  const std::tuple<const char*, const char*, Json> cases[] = {
      {"Welche Farbe hat der Laubfrosch?", "INFORM", nullptr},
      {"Paris", "DECIDE", nullptr},
      {"Stell die Heizung auf 21 Grad", "ACT", "habit_4_mcp_action_overlay"},
      {"Fasse den Wärmepumpen-Vergleich zusammen", "INFORM", "habit_1_bitemporal_summarization"},
      {"Pellet vs. Gas am Whiteboard", "INFORM", "habit_2_reasoning_decision_matrix"},
  };
  for (const auto& [message, phase, habit] : cases) {
    const Json reply = say(message);
    EXPECT_EQ(reply["ui_envelope"]["nida_phase"], phase) << message;
    EXPECT_EQ(reply["user_habit_report"].is_null() ? Json() : reply["user_habit_report"]["habit_id"], habit) << message;
  }
}

// The turn's date is the request's: on Wednesday, 1 December 2027 (noon UTC), Christmas Eve is 23 days away.
TEST_F(Conversation, DatesCountFromTheDayOfTheRequest) {
  const Json reply = say("wie viele tage noch bis weihnachten", {{"now_epoch_sec", 1'827'662'400}});
  EXPECT_THAT(answer_of(reply), AllOf(HasSubstr("Mittwoch, 1. Dezember 2027"), HasSubstr("= 23 Tage")));
}

}  // namespace
}  // namespace oxel::testing
