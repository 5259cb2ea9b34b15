#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

constexpr const char* kQuestion = "Wo ist die nächste Apotheke?";

class ChatGeo : public Conversation {
 protected:
  Json park_question() {
    post(router, "/api/geo/location/reset-unknown");
    return say(kQuestion)["geo_location_prompt"];
  }
  Json parked_question() { return get(router, "/api/geo/state")["pending_geo_query"]; }
};

TEST_F(ChatGeo, ALocalQuestionGetsTheRouteInWordsAndThreeWidgets) {
  say("Wir sind gerade in Dortmund angekommen");
  const Json reply = say(kQuestion);
  EXPECT_THAT(answer_of(reply),
              AllOf(HasSubstr("Dortmund (Innenstadt & Kreuzviertel)"), ::testing::Not(HasSubstr("851fa383fffffff")),
                    HasSubstr(reply["geo_route"]["orientation_chip"]["prose_instruction"].get<std::string>())));
  ASSERT_EQ(widgets_of(reply), (Texts{"orientation_chip", "prose_navigation_route", "traversal_doors"}));
  const Json& widgets = reply["ui_envelope"]["widgets"];
  EXPECT_EQ(widgets[0]["title"], "Orientierung: Löwen-Apotheke am Hansaplatz");
  EXPECT_EQ(widgets[1]["title"], "Prosa-Route nach Löwen-Apotheke am Hansaplatz (346 m, ~5 Min.)");
  EXPECT_EQ(widgets[2]["items_json"], reply["geo_route"]["traversal_doors"]);
}

// A landmark or a place that only another city's map has leads nobody there from where they said they are; named
// with its city, or from that city, it is found.
TEST_F(ChatGeo, APlaceOfAnotherCitysMapIsNoWayFromHere) {
  const struct {
    const char* town;
    const char* question;
    const char* answer;
  } cases[] = {
      {"München", "route zur löwen apotheke",
       "„Löwen-Apotheke am Hansaplatz“ finde ich nur auf meiner Karte für Dortmund"},
      {"München", "ist die apotheke am hansaplatz offen", "„Hansaplatz“ finde ich nur auf meiner Karte für Dortmund"},
      {"Köln", "apotheke am marienplatz", "„Marienplatz“ finde ich nur auf meiner Karte für München"},
      {"Dortmund", "wo ist die schützen apotheke", "„Schützen-Apotheke am Viktualienmarkt“ finde ich nur"},
      {"Dortmund", "ist die apotheke am hansaplatz offen", "Löwen-Apotheke am Hansaplatz — NOTDIENST"},
      {"München", "apotheke am hansaplatz in dortmund", "Löwen-Apotheke am Hansaplatz — NOTDIENST"},
  };
  for (const auto& [town, question, answer] : cases) {
    say(fmt::format("ich bin in {}", town));
    const Json reply = say(question);
    EXPECT_THAT(answer_of(reply), HasSubstr(answer)) << town << ": " << question;
    EXPECT_EQ(reply["geo_route"] == nullptr, std::string_view(answer).contains("finde ich nur")) << question;
  }
}

TEST_F(ChatGeo, TheAnswerAdmitsWhatTheMapCannotGive) {
  for (const char* elsewhere : {"Wo ist der nächste Supermarkt?", "Wo ist eine Apotheke in Leipzig?",
                                "gibt es in koeln ein cafe in der naehe?"}) {
    const Json reply = say(elsewhere);
    EXPECT_EQ(reply["geo_route"], nullptr) << elsewhere;
    EXPECT_THAT(widgets_of(reply), ::testing::IsEmpty()) << elsewhere;
  }
  EXPECT_THAT(answer_of(say("Wo ist der nächste Supermarkt in Dortmund?")),
              HasSubstr("Einen solchen Ort kennt meine Karte für"));
  EXPECT_THAT(answer_of(say("Wo ist eine Apotheke in Leipzig?")), HasSubstr("Für Leipzig habe ich keine Karte"));
  // The stand-in pack of a city in the table holds no real places, so it shows none.
  EXPECT_THAT(answer_of(say("Ich bin in Leipzig, wo ist ein Bäcker?")), HasSubstr("Für Leipzig habe ich keine Karte"));
  for (const char* question : {kQuestion, "Schnell, keine Zeit: Wo ist die nächste Apotheke?"}) {
    const Json reply = say(question);
    EXPECT_THAT(answer_of(reply), HasSubstr("Für Leipzig habe ich keine Karte")) << question;
    EXPECT_EQ(reply["geo_route"], nullptr) << question;
  }

  post(router, "/api/geo/anti-tamper");
  const Json locked = say(kQuestion);
  EXPECT_EQ(locked["geo_route"], nullptr);
  EXPECT_THAT(answer_of(locked), HasSubstr("gesperrt"));
}

TEST_F(ChatGeo, AKindOfPlaceThatTheMapLacksIsSaidToBeMissingWithWhatTheMapHolds) {
  const std::pair<const char*, const char*> questions[] = {
      {"gibts in dortmund nen biergarten?", "Apotheken, Bäckereien, Cafés und Handwerksbetrieben"},
      {"nächste straßenbahnhaltestelle dortmund", "Dortmund"},
      {"ladesäule für mein e-auto in dortmund", "Dortmund"},
      {"wo kann ich in münchen parken", "Bäckereien und Apotheken"},
      {"kaffee in münchen, wo?", "München"},
      {"welche u-bahn fährt in münchen zum hauptbahnhof", "München"},
      {"wo ist das standesamt in dortmund", "Dortmund"},
  };
  for (const auto& [question, kinds] : questions) {
    const Json reply = say(question);
    EXPECT_EQ(reply["geo_route"], nullptr) << question;
    EXPECT_THAT(answer_of(reply), AllOf(HasSubstr("Einen solchen Ort kennt meine Karte für"), HasSubstr(kinds)))
        << question;
  }
  // Where the map has the kind, the answer is the place, the way, its length and whether it is open.
  EXPECT_THAT(answer_of(say("kaffee in dortmund, wo?")), AllOf(HasSubstr("Lindenhof"), HasSubstr(" m (")));
  // Kinds of places told of, not asked for, are no question, and a way's card of the router is no answer.
  for (const char* told : {"am samstag fahren wir nach dortmund ins stadion", "wir gehen heute in münchen ins kino",
                           "mein onkel hat eine bäckerei in dortmund",
                           "die apotheke hat mir gestern falsche tabletten gegeben, ärgerlich"}) {
    const Json reply = say(told);
    EXPECT_EQ(engines_of(reply), "none") << told;
    EXPECT_THAT(answer_of(reply),
                AllOf(::testing::Not(HasSubstr("Einen solchen Ort")), ::testing::Not(HasSubstr("Prosa-Router"))))
        << told;
  }
}

TEST_F(ChatGeo, APlaceQuestionAfterATripOrAMoveIsAnsweredInTheTownAhead) {
  const std::pair<const char*, const char*> conversations[] = {
      {"ich fahr morgen nach bielefeld", "Für Bielefeld habe ich keine Karte"},
      {"nächste woche bin ich in hamburg", "Für Hamburg habe ich keine Karte"},
      {"wir ziehen nächsten monat nach dortmund", "Löwen-Apotheke"},
      {"ich hab morgen ein vorstellungsgespräch in münchen", "Schützen-Apotheke"},
      {"meine eltern wohnen in kiel", "Für Kiel habe ich keine Karte"},
  };
  for (const auto& [plan, answer] : conversations) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router fresh_router = build_router(*fresh);
    post(fresh_router, "/api/interact", Json{{"query", plan}});
    EXPECT_THAT(answer_of(post(fresh_router, "/api/interact", Json{{"query", "gibt es da eine apotheke?"}})),
                HasSubstr(answer))
        << plan;
  }
  // Someone else's town is not where the user is.
  say("meine eltern wohnen in dortmund");
  EXPECT_THAT(answer_of(say("wo ist die nächste apotheke")), HasSubstr("Wo bist du gerade?"));
  // The user stays where they are: only a question that points there is answered in the town ahead.
  post(router, "/api/geo/location/set", Json{{"city_or_plz", "München"}});
  say("am wochenende fahr ich nach dortmund");
  EXPECT_THAT(answer_of(say("wo ist die nächste apotheke")), HasSubstr("München"));
  EXPECT_THAT(answer_of(say("wo ist dort die nächste apotheke")), HasSubstr("Dortmund"));
  EXPECT_EQ(get(router, "/api/geo/state")["current_city_name"], "München");
}

TEST_F(ChatGeo, EverythingThePromptOffersAnswersTheParkedQuestion) {
  install_fake_program("curl", R"(echo '{"status": "success", "city": "Munich", "query": "192.0.2.7"}')");
  const Json prompt = park_question();
  EXPECT_EQ(prompt["pending_query"], kQuestion);
  Texts answers{"Essen", "in Essen bitte", "80331"};
  for (const char* offer : {"suggested_actions", "quick_cities"}) {
    EXPECT_FALSE(prompt[offer].empty());
    answers.insert(answers.end(), prompt[offer].begin(), prompt[offer].end());
  }
  for (const std::string& answer : answers) {
    park_question();
    const Json reply = say(answer);
    const std::string city = reply["geo_location_resolution"]["city_name"];
    if (city == "München" || city == "Dortmund") {
      EXPECT_THAT(answer_of(reply), HasSubstr("NOTDIENST GEÖFFNET")) << answer;
      EXPECT_EQ(widgets_of(reply), (Texts{"orientation_chip", "prose_navigation_route"})) << answer;
    } else {
      EXPECT_THAT(answer_of(reply), HasSubstr(fmt::format("Für {} habe ich keine Karte", city))) << answer;
      EXPECT_THAT(widgets_of(reply), ::testing::IsEmpty()) << answer;
    }
    EXPECT_EQ(parked_question(), nullptr) << answer;
  }
}

TEST_F(ChatGeo, AWayIsShownOnlyInATownTheUserNamed) {
  const Json unnamed = say(kQuestion);
  EXPECT_EQ(unnamed["geo_route"], nullptr);
  EXPECT_EQ(unnamed["geo_location_prompt"]["pending_query"], kQuestion);
  // The latest word of where the user is wins, also over a home named before it.
  const std::pair<const char*, const char*> stays[] = {
      {"Wir sind in Jena angekommen", "Für Jena"},
      {"bin zur kur in bad kissingen", "Für Bad Kissingen"},
      {"ich wohne eigentlich in kassel, bin aber gerade bei meinen eltern in münchen", "München"},
      {"Sind jetzt in Dortmund", "Dortmund"},
  };
  for (const auto& [stay, place] : stays) {
    say(stay);
    EXPECT_THAT(answer_of(say("wo krieg ich ibu")), HasSubstr(place)) << stay;
  }
  const Json set = post(router, "/api/geo/location/set", Json{{"city_or_plz", "80331"}});
  EXPECT_EQ(set["city_name"], "München");
  EXPECT_NE(say("wo ist ein bäcker")["geo_route"], nullptr);
}

TEST_F(ChatGeo, APlaceIsHeardAsAPostcodeADistrictOrATownSaidInPassing) {
  // Each conversation starts where nobody chose a place; the second message asks for one.
  const std::pair<const char*, const char*> conversations[] = {
      {"ich bin in 44147", "Löwen-Apotheke"},
      {"mein standort: 80469", "Schützen-Apotheke"},
      // A district beyond the map of its city gets what the map shows, not distances from a centre far away.
      {"bin grad in schwabing unterwegs", "Meine Karte für München zeigt nur Altstadt & Maxvorstadt"},
      {"bin grad im glockenbachviertel", "Schützen-Apotheke"},
      {"dortmunt", "Löwen-Apotheke"},
      {"ich bin in 79098", "Für 79098 habe ich keine Karte"},
      {"komme aus kiel", "Für Kiel habe ich keine Karte"},
      {"Magdeburg", "Für Magdeburg habe ich keine Karte"},
      {"puh, voll stressig hier in nürnberg", "Für Nürnberg habe ich keine Karte"},
      // Towns beside a city with a map lie in its region, but not on its map of the city centre.
      {"ich bin grad in lünen", "Für Lünen habe ich keine Karte"},
      {"sind heute in schwerte", "Für Schwerte habe ich keine Karte"},
      {"mein bruder wohnt in hamburg", "Wo bist du gerade?"},
      {"morgen fahre ich nach köln", "Für Köln habe ich keine Karte"},
  };
  for (const auto& [place, answer] : conversations) {
    post(router, "/api/geo/location/set", Json{{"city_or_plz", "Dortmund"}});
    post(router, "/api/geo/location/reset-unknown");
    say(place);
    EXPECT_THAT(answer_of(say("apotheke?")), HasSubstr(answer)) << place;
  }
  // A stand-in pack's crossings are made up, so the user is told only where they are taken to be.
  const Json confirmed = say("bin in bad tölz, wo ist ne apotheke");
  EXPECT_THAT(answer_of(confirmed),
              AllOf(HasSubstr("Für Bad Tölz habe ich keine Karte"), ::testing::Not(HasSubstr("Start-Kreuzung"))));
  const Json beside = say("bin in lünen, wo ist ne apotheke");
  EXPECT_THAT(answer_of(beside),
              AllOf(HasSubstr("Für Lünen habe ich keine Karte"), ::testing::Not(HasSubstr("Start-Kreuzung"))));
  EXPECT_EQ(beside["geo_location_resolution"]["auto_executed_route"], nullptr);
  EXPECT_EQ(say("apotheke in lünen")["geo_route"], nullptr);
  EXPECT_THAT(answer_of(say("bin in dortmund")), HasSubstr("Start-Kreuzung"));
  EXPECT_THAT(answer_of(say("wo ist die nächste tankstelle")), HasSubstr("Einen solchen Ort kennt meine Karte"));
  // A place of the map named by its own name is the goal, open or not; a square or a street is none.
  EXPECT_THAT(answer_of(say("wie komm ich zu fuss vom alten markt zur reinoldikirche in dortmund")),
              AllOf(HasSubstr("St. Reinoldikirche — GESCHLOSSEN"), HasSubstr("160 m")));
  EXPECT_THAT(answer_of(say("route zur adler-apotheke in dortmund")), HasSubstr("Adler-Apotheke am Alten Markt — "));
  EXPECT_THAT(answer_of(say("wie komm ich zum hansaplatz in dortmund")),
              HasSubstr("Auf meiner Karte für Dortmund finde ich Wege nur zu"));
  // A town named in full is not the city of the table that shares its first word.
  EXPECT_THAT(answer_of(say("frankfurt oder apotheke")), HasSubstr("Für Frankfurt (Oder) habe ich keine Karte"));
}

TEST_F(ChatGeo, APlaceQuestionIsAnsweredInTheLatestTownTheUserSaidTheyAreIn) {
  struct Conversation {
    std::vector<const char*> told;
    const char* question;
    const char* answer;
    bool has_route;
  };
  const Conversation conversations[] = {
      {{"bin grad aus dem zug gestiegen, münchen hbf"}, "gibts hier ne apotheke", "München", true},
      {{"ich wohn in münchen", "bin wieder daheim in dortmund"}, "wo ist die nächste apotheke", "Dortmund", true},
      // Where the user comes from is not where they are.
      {{"bin aus dortmund aber grad bei meinem freund in frankfurt"},
       "wo ist hier eine apotheke",
       "Für Frankfurt am Main habe ich keine Karte",
       false},
      {{"bin übers wochenende bei meinen eltern in meschede"},
       "mama braucht was aus der apotheke, welche ist am nächsten",
       "Für Meschede habe ich keine Karte",
       false},
      {{"ich bin in dortmund", "bin jetzt bei meiner tante in kassel"},
       "wo gibts hier nen bäcker",
       "Für Kassel habe ich keine Karte",
       false},
      {{"ich bin in dortmund", "bin jetzt für zwei tage in rostock"},
       "wo gibt es hier einen bäcker",
       "Für Rostock habe ich keine Karte",
       false},
      // An island, a lake or a coast is no town of a map; a station or the office lies in the town told before.
      {{"ich bin in dortmund"}, "bin auf sylt, apotheke?", "Für Sylt habe ich keine Karte", false},
      {{"ich bin in dortmund"}, "sind am gardasee, apotheke in der nähe?", "Für Gardasee habe ich keine Karte", false},
      {{"ich bin in dortmund"}, "sind gerade im urlaub, wo ist hier eine apotheke", "Wo bist du gerade?", false},
      {{"ich bin in dortmund"}, "bin am bahnhof, wo ist ne apotheke", "Dortmund", true},
      {{"ich bin in dortmund"}, "bin am verzweifeln, wo ist die nächste apotheke", "Dortmund", true},
      // Where the user is now outweighs their home, and a town that theirs lies beside is neither.
      {{}, "wohn ja in dortmund aber bin grad in bochum auffe arbeit, wo is hier ne apotheke", "Für Bochum", false},
      {{}, "wohn in münchen, bin aber heute bei meiner oma in dachau, apotheke?", "Für Dachau", false},
      {{"wohne in bochum, bin aber grad in der dortmunder city"}, "wo is ne apotheke", "Dortmund", true},
      {{}, "wir wohnen in eichenzell, so n kaff bei fulda, wo is die nächste apotheke", "Für Eichenzell", false},
      {{}, "ich wohn in lünen, das liegt bei dortmund, apotheke?", "Für Lünen", false},
      {{}, "wohn in castrop, das is neben dortmund, wo is ne apotheke", "Für Castrop", false},
      {{"ich wohn in dortmund", "bin heute aber in unna"}, "apotheke?", "Für Unna", false},
      // A home told past a childhood and words of how long; someone else's home, and their question asked there.
      {{"bin in dortmund aufgewachsen aber wohn jetzt schon ewig in münster"},
       "wo is bei mir die nächste apotheke",
       "Für Münster habe ich keine Karte",
       false},
      {{"meine eltern wohnen schon ewig in kiel"}, "wo ist ne apotheke", "Wo bist du gerade?", false},
      {{"meine mutter wohnt in der dortmunder nordstadt"},
       "wo kann sie da zum hausarzt, sie is nich mehr gut zu fuss",
       "116 117",
       false},
  };
  for (const Conversation& conversation : conversations) {
    post(router, "/api/geo/location/set", Json{{"city_or_plz", "Dortmund"}});
    post(router, "/api/geo/location/reset-unknown");
    for (const char* told : conversation.told) say(told);
    const Json reply = say(conversation.question);
    EXPECT_THAT(answer_of(reply), HasSubstr(conversation.answer)) << conversation.question;
    EXPECT_EQ(reply["geo_route"] != nullptr, conversation.has_route) << conversation.question;
  }
  // A sum with the place where it arose, or news of someone there, asks for no way.
  for (const char* message : {"taxi 42,80 + 3 euro trinkgeld durch 4", "ich tanke 42,3 liter zu 1,799, was macht das",
                              "meine schwester arbeitet jetzt in einer apotheke in köln"}) {
    const Json reply = say(message);
    EXPECT_EQ(reply["geo_route"], nullptr) << message;
    EXPECT_EQ(reply["geo_location_prompt"], nullptr) << message;
    EXPECT_EQ(reply["geo_location_resolution"], nullptr) << message;
  }
}

TEST_F(ChatGeo, AWayStartsWhereTheUserSaysTheyStandOrSaysWhyItCannot) {
  const struct {
    std::vector<const char*> told;
    const char* question;
    const char* start;
    const char* answer;
  } cases[] = {
      {{}, "bin am färbergraben, wo ist ne apotheke", "int_muc_neuhauser", "Starte auf Kaufingerstraße"},
      {{"ich bin in dortmund"}, "wo ist ein café von der kampstraße aus", "int_do_kampstrasse", "Hansastraße"},
      // No crossing of the map is called so: the way starts at the map's own start, and the answer says so.
      {{}, "bin grad am dortmunder hbf und brauch ne apotheke", "int_do_reinoldi", "„Hbf“ ist auf meiner Karte kein"},
      {{"ich bin in dortmund"}, "wo ist die nächste apotheke vom hbf aus", "int_do_reinoldi", "„hbf“ ist auf meiner"},
  };
  for (const auto& [told, question, start, answer] : cases) {
    post(router, "/api/geo/location/reset-unknown");
    for (const char* message : told) say(message);
    const Json reply = say(question);
    // The report describes the way that the answer shows, also where the location was set in the same turn.
    ASSERT_NE(reply["geo_route"], nullptr) << question;
    EXPECT_EQ(reply["geo_route"]["start_intersection_id"], start) << question;
    EXPECT_THAT(answer_of(reply),
                AllOf(HasSubstr(answer),
                      HasSubstr(reply["geo_route"]["orientation_chip"]["prose_instruction"].get<std::string>())))
        << question;
  }
}

TEST_F(ChatGeo, APlaceBeyondTheMapOfItsCityGetsWhatTheMapShowsAndNoDistances) {
  const Json there = say("ich bin in schwabing, wo ist ne apotheke");
  EXPECT_THAT(answer_of(there), AllOf(HasSubstr("**Schwabing** in München"),
                                      HasSubstr("Meine Karte für München zeigt nur Altstadt & Maxvorstadt")));
  EXPECT_EQ(there["geo_location_resolution"]["auto_executed_route"], nullptr);
  // The user stays beyond the map until they say otherwise, whatever they ask for.
  for (const char* question : {"wo ist die nächste apotheke", "gibts hier nen bäcker?"}) {
    const Json reply = say(question);
    EXPECT_EQ(reply["geo_route"], nullptr) << question;
    EXPECT_THAT(answer_of(reply), HasSubstr("Schwabing liegt außerhalb davon")) << question;
  }
  // A landmark in the area of the map puts the user there; one beyond it is told the same as a district.
  say("bin jetzt am stachus");
  EXPECT_THAT(answer_of(say("apotheke?")), HasSubstr("Schützen-Apotheke"));
  for (const char* question :
       {"bin an den westfalenhallen, wo ist eine apotheke", "hörde, apotheke?", "apotheke in pasing"}) {
    const Json reply = say(question);
    EXPECT_EQ(reply["geo_route"], nullptr) << question;
    EXPECT_THAT(answer_of(reply), HasSubstr("liegt außerhalb davon")) << question;
  }
  // A name that other towns share counts only beside the city's own; a compound names no landmark.
  EXPECT_THAT(answer_of(say("münchen westend, wo ist ein bäcker")), HasSubstr("Westend liegt außerhalb"));
  // Alone, such a name is the town of its own that bears it.
  EXPECT_THAT(answer_of(say("bin in neuhausen, wo ist eine apotheke")),
              HasSubstr("Für Neuhausen habe ich keine Karte"));
  EXPECT_THAT(answer_of(say("wie komm ich zum u-bahnhof")), ::testing::Not(HasSubstr("finde ich Wege nur zu")));
}

TEST_F(ChatGeo, ATradeIsNoKindOfPlaceAndAPastHomeNoPlaceOfTheUser) {
  for (const char* told : {"ich werd ärztin", "ich werde friseurin, die ausbildung beginnt im august",
                           "meine tochter will tierärztin werden", "ich arbeite als elektriker"})
    EXPECT_THAT(engines_of(say(told)), ::testing::Not(HasSubstr("location"))) << told;
  const std::pair<const char*, const char*> moves[] = {
      {"hab früher in dortmund gewohnt, jetzt wohn ich in kassel. wo ist eine apotheke?", "Für Kassel"},
      {"früher münchen, jetzt leipzig – wo ist die nächste apotheke", "Für Leipzig"},
      {"wohnte bis letztes jahr in münchen, jetzt in nürnberg. wo gibts hier nen bäcker", "Für Nürnberg"},
  };
  for (const auto& [move, town] : moves) {
    const Json reply = say(move);
    EXPECT_EQ(reply["geo_route"], nullptr) << move;
    const Json& located = reply["geo_location_resolution"];
    EXPECT_TRUE(located.is_null() || located["auto_executed_route"].is_null()) << move;
    EXPECT_THAT(answer_of(reply), HasSubstr(town)) << move;
  }
  // A past home or someone else's town alone is no place of the user's: the question waits for one, unless it points
  // there.
  for (const char* elsewhere : {"hab lange in münchen gelebt, wo ist hier eine apotheke",
                                "mein kumpel wohnt in dortmund, wo ist eine apotheke"}) {
    post(router, "/api/geo/location/reset-unknown");
    EXPECT_THAT(answer_of(say(elsewhere)), HasSubstr("Wo bist du gerade?")) << elsewhere;
  }
  EXPECT_THAT(answer_of(say("mein bruder wohnt in dortmund, gibt es da eine apotheke?")), HasSubstr("Löwen-Apotheke"));
  // The way is shown in the town where the user is now, never in the one they left.
  const Json now = say("hab früher in münchen gewohnt, jetzt bin ich in dortmund, wo ist ne apotheke");
  EXPECT_EQ(now["geo_location_resolution"]["auto_executed_route"]["query_resolved_region"],
            "Dortmund (Innenstadt & Kreuzviertel)");
}

TEST_F(ChatGeo, WithoutACityTheQuestionStaysParked) {
  install_fake_program("curl", "exit 7");
  EXPECT_EQ(say("Bitte per IP-Adresse orten")["geo_location_resolution"], nullptr) << "nothing was asked yet";
  park_question();
  for (const char* message : {"Ich bin in Eile", "Was gibt es heute zum Essen?", "Essen ist fertig",
                              "Ich bin in Essenslaune", "Ich will einen Hamburger essen", "Was ist 1010 * 3?"})
    EXPECT_EQ(say(message)["geo_location_resolution"], nullptr) << message;
  EXPECT_THAT(answer_of(say("Bitte per IP-Adresse orten")), HasSubstr("kein Standort gefunden"));
  EXPECT_EQ(parked_question(), kQuestion);
}

// Whatever form the question takes, a town without a map is named, and no way is shown anywhere: a kind of place in a
// compound, a town of someone else's who needs the place, a town that opens a terse question, a word for a part of a
// place, a way between two sights, or a town told in the turn before.
TEST_F(ChatGeo, ATownWithoutAMapIsNamedWhateverFormTheQuestionTakes) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "zürich, notfallapotheke, jetzt grad, wo", "Zürich"},
      {"", "hno-arzt in regensburg wo", "Regensburg"},
      {"", "linz krankenhaus?", "Linz"},
      {"", "mein bruder in bamberg braucht dringend ne apotheke", "Bamberg"},
      {"", "meine oma wohnt in herne und braucht nen hausarzt, wo gibts einen", "Herne"},
      {"", "ich bin in bielefeld, wie komm ich zum klinikum mitte", "Bielefeld"},
      {"", "bin in hamburg, wo ist das krankenhaus eppendorf", "Hamburg"},
      {"", "in dresden von der frauenkirche zum zwinger laufen?", "Dresden"},
      {"bin in köln", "wie lauf ich vom dom zum bahnhof", "Köln"},
      {"wir sind in stuttgart", "wie kommen wir vom schlossplatz zur staatsgalerie", "Stuttgart"},
  };
  for (const auto& [before, question, town] : cases) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router fresh_router = build_router(*fresh);
    if (*before) post(fresh_router, "/api/interact", Json{{"query", before}});
    const Json reply = post(fresh_router, "/api/interact", Json{{"query", question}});
    EXPECT_THAT(answer_of(reply), HasSubstr(fmt::format("Für {} habe ich keine Karte", town))) << question;
    EXPECT_EQ(reply["geo_route"], nullptr) << question;
  }
  // "Meilen" is a town and a unit: an amount converted into it asks for no place.
  EXPECT_THAT(answer_of(say("wie weit sind 5 km in meilen")), ::testing::Not(HasSubstr("Für Meilen")));
}

// A town named in passing, someone else's or the home the user is away from, is not where they ask.
TEST_F(ChatGeo, ATownSaidInPassingIsNotWhereTheUserAsks) {
  EXPECT_THAT(answer_of(say("hab gestern mit meinem bruder in berlin telefoniert. wo ist hier die nächste apotheke?")),
              HasSubstr("Wo bist du gerade?"));
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"bin nach dortmund gezogen und kenn mich null aus. kennst du hier nen hausarzt? mein alter ist ja in bochum "
       "geblieben",
       "Dortmund", "Bochum"},
      {"bin in münchen zu besuch, wohn eigentlich in passau. wo ist hier ein hausarzt", "München", "Passau"},
      {"seit letzter woche wohn ich in münchen, meine freundin ist noch in augsburg. wo ist hier eine apotheke?",
       "München", "Augsburg"},
  };
  for (const auto& [message, here, elsewhere] : cases) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router fresh_router = build_router(*fresh);
    const Json reply = post(fresh_router, "/api/interact", Json{{"query", message}});
    EXPECT_EQ(reply["geo_location_resolution"]["city_name"], here) << message;
    EXPECT_THAT(answer_of(reply), ::testing::Not(HasSubstr(elsewhere))) << message;
  }
}

// On a map, a way between two named places starts where the user said; a goal that the map leads to no way to is
// said to be one, never answered with a place of another kind.
TEST_F(ChatGeo, AWayBetweenNamedPlacesStartsAtTheFirstOrSaysWhatTheMapLacks) {
  // The way named alone, without a verb, is asked too.
  for (const char* question : {"vom hansaplatz zur reinoldikirche laufen?", "vom hansaplatz zur reinoldikirche"}) {
    const Json walk = say(question);
    EXPECT_EQ(walk["geo_route"]["destination_poi"]["name"], "St. Reinoldikirche") << question;
    EXPECT_THAT(answer_of(walk), AllOf(HasSubstr("346 m"), HasSubstr("Starte auf Alter Markt / Hansaplatz")))
        << question;
  }
  EXPECT_THAT(answer_of(say("vom stachus zur nächsten apotheke")), HasSubstr("Schützen-Apotheke"));
  // Home is no town: "von zuhause" names none.
  EXPECT_THAT(answer_of(say("wie komm ich von zuhause zur apotheke")), ::testing::Not(HasSubstr("Zuhause")));
  // Each map says which kinds it leads to: München's has no café.
  for (const auto& [question, kinds] :
       {std::pair{"wie komm ich vom hauptbahnhof zum viktualienmarkt in münchen", "nur zu Bäckereien und Apotheken;"},
        std::pair{"dortmund: wie komm ich vom hbf zum westfalenstadion",
                  "nur zu Apotheken, Bäckereien, Cafés und Handwerksbetrieben;"}}) {
    const Json reply = say(question);
    EXPECT_EQ(reply["geo_route"], nullptr) << question;
    EXPECT_THAT(answer_of(reply), HasSubstr(kinds)) << question;
  }
  // Neither a way out of a mood nor a span of days asks where the user is.
  post(router, "/api/geo/location/reset-unknown");
  for (const char* other : {"wie ich vom frust zur motivation komme, weißt du das?",
                            "vom 3. bis zum 7. mai bin ich weg, wie lange ist das?"})
    EXPECT_EQ(say(other)["geo_location_prompt"], nullptr) << other;
}

// The adjective of a town ("münchner", "dortmunder") and the streets, squares and sights of a map name its city, and
// the way is shown there, never in the other map's city.
TEST_F(ChatGeo, ATownIsNamedByItsAdjectiveOrAPlaceOnItsMap) {
  const std::pair<const char*, const char*> questions[] = {
      {"in der münchner innenstadt ne apotheke?", "München (Altstadt & Maxvorstadt)"},
      {"münchener altstadt, wo hat ne apotheke offen", "München (Altstadt & Maxvorstadt)"},
      {"münchens innenstadt apotheke", "München (Altstadt & Maxvorstadt)"},
      {"stehe vor dem deutschen museum, wo gibts hier ne apotheke", "München (Altstadt & Maxvorstadt)"},
      {"sitz in der uni am geschwister-scholl-platz, wo is die nächste apotheke", "München (Altstadt & Maxvorstadt)"},
      {"bin am petersplatz, brauch kopfschmerztabletten", "München (Altstadt & Maxvorstadt)"},
      {"in der dortmunder city, wo is ne apotheke", "Dortmund (Innenstadt & Kreuzviertel)"},
      {"bin auf der wißstraße, wo krieg ich ne schmerztablette", "Dortmund (Innenstadt & Kreuzviertel)"},
  };
  for (const auto& [question, region] : questions) {
    post(router, "/api/geo/location/reset-unknown");
    const Json reply = say(question);
    // Saying where one stands sets the location, and the way comes with it.
    EXPECT_THAT(answer_of(reply), HasSubstr(std::string("🧭 **") + region)) << question;
    EXPECT_TRUE(reply["geo_route"] != nullptr || reply["geo_location_resolution"]["auto_executed_route"] != nullptr)
        << question;
  }
  // A way between two places of one map's city is asked there, whichever comes first.
  for (const auto& [question, city] :
       {std::pair{"wie weit is der viktualienmarkt vom hbf", "München"},
        std::pair{"wie weit ist der alte markt vom dortmunder hbf", "Dortmund"},
        std::pair{"vom münchner hbf zum deutschen museum, wie lauf ich da", "München"}}) {
    post(router, "/api/geo/location/reset-unknown");
    const std::string answer = answer_of(say(question));
    EXPECT_THAT(answer, HasSubstr(std::string("Auf meiner Karte für ") + city)) << question;
    EXPECT_THAT(answer, ::testing::Not(HasSubstr("keine Karte"))) << question;
  }
}

// A doctor, a dentist or a hospital is on no map: the answer says so, names whom to call, and where a pharmacy helps,
// the one on emergency duty there while its duty holds. In an emergency the call for help comes first.
TEST_F(ChatGeo, ADoctorTheMapLacksIsSaidSoWithWhomToCall) {
  constexpr const char* kNoDoctor = "Ärzte, Praxen und Krankenhäuser kennt meine Karte für";
  constexpr const char* kNoDoctorAnywhere = "Ärzte, Praxen und Krankenhäuser kennt keine meiner Karten";
  constexpr const char* kOnCall = "**116 117**";
  constexpr const char* kDentists = "zahnärztlichen Notdienst";
  constexpr const char* kCallForHelp = "🚨 **Bei einem Notfall ruf sofort selbst die 112 an**";
  constexpr const char* kPharmacy = "Apotheke im Notdienst: **";
  struct Case {
    const char* question;
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
  };
  const Case cases[] = {
      {"zahnarzt in münchen?", {kNoDoctor, kDentists, std::string(kPharmacy) + "Schützen-Apotheke"}, {kOnCall}},
      {"hab zahnschmerzen, bin in dortmund, wo is ein zahnarzt notdienst", {kDentists, "Löwen-Apotheke"}, {}},
      {"gibts in dortmund nen ärztlichen notdienst?", {kNoDoctor, kOnCall, "Löwen-Apotheke"}, {kDentists}},
      {"wo is in dortmund ein krankenhaus", {kNoDoctor}, {kPharmacy, kOnCall, kCallForHelp}},
      {"muss morgen ins klinikum großhadern, wie komm ich vom stachus hin", {kNoDoctor}, {kPharmacy, kCallForHelp}},
      {"notaufnahme münchen wo, mein vater blutet stark", {kCallForHelp, kNoDoctor}, {kPharmacy}},
      {"gibts in der city nen hausarzt", {kNoDoctorAnywhere, kOnCall}, {"Wo bist du gerade"}},
      {"hab mir tief in den finger geschnitten, wo ist die nächste notaufnahme",
       {kCallForHelp, kNoDoctorAnywhere},
       {"Wo bist du gerade"}},
      {"zahnarzt in bochum?", {kDentists, "Für Bochum habe ich keine Karte"}, {"dann suche ich dort"}},
      {"wo finde ich einen psychologen in münchen", {kNoDoctor, "Terminservicestelle"}, {kPharmacy}},
  };
  for (const Case& c : cases) {
    post(router, "/api/geo/location/reset-unknown");
    const Json reply = say(c.question);
    EXPECT_EQ(reply["geo_route"], nullptr) << c.question;
    const std::string answer = answer_of(reply);
    for (const std::string& piece : c.holds) EXPECT_THAT(answer, HasSubstr(piece)) << c.question;
    for (const std::string& piece : c.lacks) EXPECT_THAT(answer, ::testing::Not(HasSubstr(piece))) << c.question;
    if (std::string_view(c.question).contains("notaufnahme")) {
      EXPECT_TRUE(answer.starts_with(kCallForHelp)) << c.question;
    }
  }
  // A pharmacy asked for beside a doctor is still the way there, and a vet is a place like any other.
  EXPECT_NE(say("hab ein rezept vom arzt, wo is in dortmund ne apotheke")["geo_route"], nullptr);
  EXPECT_THAT(answer_of(say("wo ist in dortmund der nächste tierarzt?")), ::testing::Not(HasSubstr(kOnCall)));
  const std::string after_the_duty = answer_of(say("zahnarzt in münchen?", Json{{"now_epoch_sec", 1'950'000'000}}));
  EXPECT_THAT(after_the_duty, AllOf(HasSubstr("Einen solchen Ort kennt meine Karte"), HasSubstr(kDentists),
                                    ::testing::Not(HasSubstr(kPharmacy))));
}

}  // namespace
}  // namespace oxel::testing
