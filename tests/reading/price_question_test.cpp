#include "reading/price_question.h"

#include <gmock/gmock.h>

#include "support/fraction.h"

namespace oxel::testing {
namespace {

TEST(PriceQuestion, ReadsEachKindOfPriceIntoOneSum) {
  const std::pair<const char*, const char*> cases[] = {
      {"mantel 149 euro, heute 25 % rabatt drauf, was muss ich zahlen", "149 * (1 - 25 %)"},
      {"mit 15 prozent nachlass auf 64,90 € was kostet das", "64.9 * (1 - 15 %)"},
      {"nach 20% rabatt kostet die lampe noch 36 euro, was war der originalpreis", "36 / (1 - 20 %)"},
      {"netto 250 euro, wie viel brutto bei 19 %", "250 * (1 + 19 %)"},
      // Beside a price named net, "mit" names the rate that is added.
      {"netto 200 euro mit 19 % mwst, was ist brutto", "200 * (1 + 19 %)"},
      {"brutto 53,50 euro mit 7% mwst, was ist netto", "53.5 / (1 + 7 %)"},
      // "ohne" with the article or the rate between it and the tax, or with the tax named before it.
      {"der fernseher kostet 899 euro brutto, wie viel ohne die 19% mwst", "899 / (1 + 19 %)"},
      {"laptop 1190 € brutto, was ist der preis ohne 19 % mehrwertsteuer", "1190 / (1 + 19 %)"},
      {"handy kostet 595 euro mit mwst, was kostet es ohne die 19 prozent", "595 / (1 + 19 %)"},
      {"wieviel mwst ist in 357 euro", "357 - 357 / (1 + 19 %)"},
      {"netto 400 euro, 5% skonto, danach 19% ust, endbetrag", "400 * (1 - 5 %) * (1 + 19 %)"},
      {"8 stueck a 12,50 netto mit 10% rabatt", "8 * 12.5 * (1 - 10 %)"},
      {"2500 euro zu 2% zinsen fuer 4 jahre mit zinseszins", "2500 * (1 + 2 %)^4"},
      {"ich verdiene 3000, ein drittel geht fuer miete weg, was bleibt", "3000 * (1 - (1/3))"},
      {"von 40 aufgaben hab ich 34 richtig, wieviel prozent", "34 / 40 * 100"},
      {"4 kugeln eis kosten 6,40, was kosten 7", "6.4 * 7 / 4"},
      {"4 pizzen kosten 31,60, was würden 6 kosten", "31.6 * 6 / 4"},
      {"in 3 stunden druckt er 450 seiten, wie viele in 5 stunden", "450 * 5 / 3"},
      {"4 maler brauchen 9 tage, wie lange brauchen 6 maler", "9 * 4 / 6"},
      // Workers, machines and eaters against the time they take or a supply lasts: the more, the shorter.
      {"mit 3 pumpen 8 stunden, wie lang mit 4", "8 * 3 / 4"},
      {"das futter reicht für 12 hühner 30 tage, jetzt kommen 3 dazu", "30 * 12 / (12 + 3)"},
      {"vorrat reicht 4 wochen bei 6 personen, jetzt sind wir 8", "4 * 6 / 8"},
      {"6 maschinen schaffen den auftrag in 10 tagen, 2 fallen aus, wie lange dauert es", "10 * 6 / (6 - 2)"},
      {"der heuvorrat reicht für 10 pferde 60 tage. 2 pferde werden verkauft. wie lange reicht er jetzt",
       "60 * 10 / (10 - 2)"},
      {"in einer kiste sind 24 flaschen für 18 euro, 6 flaschen mehr, was kostet das", "18 * (24 + 6) / 24"},
      // A way or a work done takes the longer the more of it there is.
      {"ein auto braucht 3 stunden für 240 km, wie lange für 400 km", "3 * 400 / 240"},
      // A change is the change, a share paid out is the share.
      {"von 50 auf 53, wie viel prozent", "(53 - 50) / 50 * 100"},
      {"um wie viel prozent ist die zahl der mitglieder gesunken, vorher 80 jetzt 60", "(80 - 60) / 80 * 100"},
      {"letztes jahr 42.000 besucher, dieses jahr 46.200, wie viel prozent mehr", "(46200 - 42000) / 42000 * 100"},
      {"7,5 % provision auf 1.280 €, wie viel krieg ich", "1280 * 7.5 %"},
      {"10 % trinkgeld auf 64 euro, wieviel ist das", "64 * 10 %"},
      {"10 % trinkgeld auf 64 euro, was macht das", "64 * (1 + 10 %)"},
      {"essen 48 euro und 5 % trinkgeld obendrauf", "48 * (1 + 5 %)"},
      // What remains of a whole after the amounts that go from it.
      {"gehalt 3.250 euro, miete 1.180, was bleibt", "3250 - 1180"},
      {"ich verdiene 2400, miete 850, auto 320, essen 400, was bleibt übrig", "2400 - 850 - 320 - 400"},
      // A pack per piece or per unit of its size.
      {"6er pack, 1,5 l flaschen, für 3,54, literpreis", "3.54 / (6 * 1.5)"},
      {"4 x 500 g butter für 9,96 €, kilopreis", "9.96 / (4 * 0.5)"},
      {"16 rollen für 6,49, pro rolle", "6.49 / 16"},
      {"2500 blatt für 19,99, ein blatt in cent", "19.99 / 2500 * 100"},
      // A lump sum at a rate behind "zu" is capital; a saving told is what came off; a card names its discount.
      {"25.000 festgeld zu 3,1 % für 4 jahre, zinsen werden mitverzinst", "25000 * (1 + 3.1 %)^4"},
      {"hab 40 euro gespart weil es 25 % rabatt gab, was war der normalpreis", "40 / 25 %"},
      {"mit der bahncard 25 kostet es 63,75, normalpreis", "63.75 / (1 - 25 %)"},
      {"3.150 € netto, was zahle ich inkl. mehrwertsteuer", "3150 * (1 + 19 %)"},
      {"netto 12,00, restaurant 19 %, mitnehmen 7 %, unterschied im endpreis", "12 * (19 % - 7 %)"},
      {"einkauf 37,45, ich geb nen fuffi, was kriege ich zurück", "50 - 37.45"},
      // Lines of a list, each in its own form: a price each, or a price per unit of an amount.
      {"2 kästen zu je 16,99 und 3 kilo für 11,90 das kilo", "2 * 16.99 + 3 * 11.9"},
      {"500 g hack für 8,90 das kilo und 2 packungen nudeln je 1,29", "0.5 * 8.9 + 2 * 1.29"},
      {"3 kg aepfel zu 2,50 € pro kg und 2 brote zu je 3,20", "3 * 2.5 + 2 * 3.2"},
      {"2 kästen zu je 16,99, 3 kilo für 11,90 das kilo und 1 brot 3,20", "2 * 16.99 + 3 * 11.9 + 3.2"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(PriceQuestion, TakesTheChangeItselfWhereItIsAskedOrGiven) {
  const std::pair<const char*, const char*> cases[] = {
      // The amount of a rise or a cut is asked, not the price it leads to.
      {"ich kriege 4,2 % mehr gehalt, verdiene jetzt 3150 euro, wie viel euro mehr sind das", "3150 * 4.2 %"},
      {"miete 780 euro wird um 3,5 prozent erhöht, um wieviel euro steigt sie", "780 * 3.5 %"},
      {"das abo kostet 12,99 und wird um 15 % teurer, um wieviel euro", "12.99 * 15 %"},
      {"rente 1480 euro steigt um 4,57 prozent wieviel bekomm ich mehr", "1480 * 4.57 %"},
      {"die miete von 920 euro sinkt um 5 prozent, wie viel zahl ich weniger", "920 * 5 %"},
      {"mein stundenlohn von 13,80 steigt um 5 %, was krieg ich dann pro stunde", "13.8 * (1 + 5 %)"},
      {"nach einer preiserhöhung um 8 % zahle ich 54 euro, was hab ich vorher bezahlt", "54 / (1 + 8 %)"},
      {"meine miete 1150 euro wird um 2,5 % angehoben, wie viel muss ich mehr zahlen", "1150 * 2.5 %"},
      // The new price where no change is asked.
      {"das abo kostet 12,99 und wird um 15 % teurer, was kostet es dann", "12.99 * (1 + 15 %)"},
      // The change given after the rate, and the old price asked.
      {"15 % teurer, das sind 3000 euro, was hat das auto vorher gekostet", "3000 / 15 %"},
      {"die miete ist um 5 % gestiegen, das sind 42 euro mehr. wie hoch war die alte miete", "42 / 5 %"},
      {"ich bekomme 3 % mehr, das sind 90 euro, was verdiene ich jetzt", "90 / 3 % + 90"},
      {"20 % billiger, das sind 30 euro weniger, was kostet es jetzt", "30 / 20 % - 30"},
      {"gehalt 3000, 5 % mehr, wie viel hab ich dann mehr im monat", "3000 * 5 %"},
      {"die 84 euro sind schon 20 % weniger, was war der ursprüngliche preis", "84 / (1 - 20 %)"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(question->also.empty()) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

// The words that decide what is asked are marked as read, so that no turn takes them for words left aside.
TEST(PriceQuestion, MarksTheWordsThatDecideWhatIsAsked) {
  using Reader = std::optional<PriceQuestion> (*)(std::string_view);
  const std::tuple<const char*, const char*, Reader> cases[] = {
      {"rente 1480 euro steigt um 4,57 prozent wieviel bekomm ich mehr", "mehr", price_question_in},
      {"die miete von 920 euro sinkt um 5 prozent, wie viel zahl ich weniger", "weniger", price_question_in},
      {"der tank fasst 60 liter und ist zu drei vierteln voll, wie viel passt noch rein", "passt", filled_share_in},
      {"ich will 2000 netto im monat, abzüge 35 %, wie viel brutto brauche ich", "abzüge", pay_after_deductions_in},
      {"ich krieg 12 euro netto die stunde und arbeite 40 stunden, abzüge sind 20 %, was ist das brutto", "die stunde",
       pay_after_deductions_in},
  };
  for (const auto& [message, word, reader] : cases) {
    const auto question = reader(message);
    ASSERT_TRUE(question) << message;
    const std::size_t at = std::string_view(message).rfind(word);
    EXPECT_TRUE(question->reading.has_used({at, at + std::string_view(word).size()})) << message;
  }
}

TEST(PriceQuestion, GivesEachValueThatIsAskedAtOnce) {
  struct Case {
    const char* message;
    std::vector<std::pair<std::string, std::string>> asked;
  };
  const Case cases[] = {
      {"mantel 180 euro, 25 % rabatt, wie viel spare ich und was kostet er dann",
       {{"Ersparnis", "180 * 25 %"}, {"Neuer Preis", "180 * (1 - 25 %)"}}},
      {"kaffeemaschine 249, jetzt 20 % billiger, was kostet die jetzt und wie viel spare ich",
       {{"Ersparnis", "249 * 20 %"}, {"Neuer Preis", "249 * (1 - 20 %)"}}},
      {"schuhe 120 euro reduziert um 35 %, ersparnis und endpreis?",
       {{"Ersparnis", "120 * 35 %"}, {"Neuer Preis", "120 * (1 - 35 %)"}}},
      {"rechnung 357 euro brutto mit 19 % mwst, wie viel ist netto und wie hoch der steuerbetrag",
       {{"Netto", "357 / (1 + 19 %)"}, {"MwSt", "357 - 357 / (1 + 19 %)"}}},
      {"netto 250 euro, wie viel brutto und mwst bei 19 %", {{"Brutto", "250 * (1 + 19 %)"}, {"MwSt", "250 * 19 %"}}},
      {"brutto 59,50 bei 19 %, wie hoch ist die mwst und der nettobetrag",
       {{"MwSt", "59.5 - 59.5 / (1 + 19 %)"}, {"Netto", "59.5 / (1 + 19 %)"}}},
      {"lampe 71,40 € brutto, 19 % mwst, wieviel netto und wieviel steuer",
       {{"Netto", "71.4 / (1 + 19 %)"}, {"MwSt", "71.4 - 71.4 / (1 + 19 %)"}}},
  };
  for (const Case& c : cases) {
    const auto question = price_question_in(c.message);
    ASSERT_TRUE(question) << c.message;
    std::vector<std::pair<std::string, std::string>> asked{{question->label, question->sum}};
    for (const AskedValue& also : question->also) asked.emplace_back(also.label, also.sum);
    EXPECT_EQ(asked, c.asked) << c.message;
    EXPECT_TRUE(unread_parts(c.message, question->reading).empty()) << c.message;
  }
  // A change given and neither price asked: the one before and the one after.
  const auto both = price_question_in("15 % teurer, das sind 3000 euro");
  ASSERT_TRUE(both);
  EXPECT_EQ(both->sum, "3000 / 15 %");
  ASSERT_EQ(both->also.size(), 1u);
  EXPECT_EQ(both->also.front().sum, "3000 / 15 % + 3000");
  // One value asked is one value given.
  const auto saved = price_question_in("fernseher kostet 899 euro, 15 prozent rabatt, wie viel spar ich");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->sum, "899 * 15 %");
  EXPECT_TRUE(saved->also.empty());
}

TEST(PriceQuestion, FillsAWholeToAShareAndGivesWhatIsInItOrTheRoomLeft) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"der tank fasst 60 liter und ist zu drei vierteln voll, wie viel passt noch rein", "60 * (1 - (3/4))", "l"},
      {"der eimer fasst 12 liter, ist zu 2/3 gefüllt, wie viel liter sind drin", "12 * (2/3)", "l"},
      {"der akku ist zu 30 % geladen und hat 4000 mah, wie viel mah fehlen bis voll", "4000 * (1 - 30 %)", "mah"},
  };
  for (const auto& [message, sum, unit] : cases) {
    const auto question = filled_share_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_EQ(question->unit, unit) << message;
    EXPECT_FALSE(question->is_money) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // Neither the room nor the content asked, or no share it is filled to.
  EXPECT_FALSE(filled_share_in("der tank fasst 60 liter und ist zu drei vierteln voll"));
  EXPECT_FALSE(filled_share_in("der tank fasst 60 liter, 3/4 davon sind verbraucht, wie viel ist noch drin"));
}

TEST(PriceQuestion, TakesPayFromGrossToNetOrBackByItsDeductions) {
  const std::pair<const char*, const char*> cases[] = {
      {"ich krieg 12 euro netto die stunde und arbeite 40 stunden, abzüge sind 20 %, was ist das brutto",
       "12 * 40 / (1 - 20 %)"},
      {"stundenlohn 16 euro brutto, 160 stunden, 30 % abzüge, was bleibt netto", "16 * 160 * (1 - 30 %)"},
      {"ich arbeite 25 stunden für 14 euro die stunde, davon gehen 22 % steuern weg, was hab ich raus",
       "14 * 25 * (1 - 22 %)"},
      {"ich will 2000 netto im monat, abzüge 35 %, wie viel brutto brauche ich", "2000 / (1 - 35 %)"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = pay_after_deductions_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // Nothing asked of the other side, a rate that is no deduction, hours without a pay for each.
  for (const char* message : {"stundenlohn 16 euro brutto, 160 stunden, 30 % abzüge",
                              "16 euro brutto die stunde, 160 stunden, 5 % mehr, was netto",
                              "800 euro brutto für 40 stunden, 20 % abzug, was bleibt netto"})
    EXPECT_FALSE(pay_after_deductions_in(message)) << message;
}

TEST(PriceQuestion, WorksOutTheFuelOfATripOrAsksForTheConsumption) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"verbrauch 6,8 l/100km, 520 km, wie viel liter", "6.8 * 520 / 100", "l"},
      {"18 kwh auf 100 km, 350 km, kwh 0,39 €, kosten", "18 * 350 / 100 * 0.39", ""},
      {"der wagen braucht 5,9 liter pro 100 km, wir fahren 640 km, der liter kostet 1,72 €", "5.9 * 640 / 100 * 1.72",
       ""},
  };
  for (const auto& [message, sum, unit] : cases) {
    const auto question = trip_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_EQ(question->unit, unit) << message;
    EXPECT_TRUE(question->missing.empty()) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // A price per litre and a distance give no cost without what the car uses: never km times €/l.
  for (const char* message : {"benzin 1,79 €/l, ich fahre 300 km, was kostet das", "diesel 1,69 € pro liter, 420 km"}) {
    const auto question = trip_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_TRUE(question->sum.empty()) << message;
    EXPECT_THAT(question->missing, ::testing::HasSubstr("Verbrauch")) << message;
  }
  EXPECT_FALSE(trip_question_in("wir sind 300 km gefahren und haben 3 pausen gemacht"));
}

// Expected values worked out with Python's fractions.Fraction.
TEST(PriceQuestion, WorksOutWhatTheWordsAsk) {
  const std::tuple<const char*, std::int64_t, std::int64_t> cases[] = {
      {"laptop kostet 1.299 €, 15 % rabatt, was zahl ich", 22083, 20},
      {"schuhe 2.400 euro, 30 % reduziert", 1680, 1},
      {"jacke 80 euro -40% was kostet sie", 48, 1},
      {"jacke 80 euro, -40 % rabatt", 48, 1},
      {"der tank fasst 60 liter, 25 % sind noch drin, wie viel ist das", 15, 1},
      {"rechnung 119 euro inkl. mwst, was ist netto", 100, 1},
      {"wie viel mwst stecken in 238 euro brutto", 38, 1},
      {"wie viel steuer zahle ich auf 500 euro netto bei 19 %", 95, 1},
      {"netto 200 euro, 7 % ust, davon 12 % rabatt", 4708, 25},
      {"wie viel prozent sind 50 € rabatt auf 699", 5000, 699},
      {"wie viel zinsen bringen 5.000 € bei 3 % nach 2 jahren", 609, 2},
      {"3 t-shirts à 12,99 mit 15 % rabatt", 66249, 2000},
      {"12.000 euro bei 2,5 % zinsen 3 jahre", 206763, 16},
      {"zwei drittel von 4,5 liter", 3, 1},
      {"erst 20 % und dann nochmal 5 % auf 80 euro", 304, 5},
      {"25 % auf alles, schuhe 60 €", 45, 1},
      {"led lampe 9 watt brennt 10 stunden, kosten bei 0,32 euro pro kwh", 18, 625},
      {"föhn 2 kw 40 min, 0,30 € je kwh", 2, 5},
      {"was ist der steueranteil von 84 euro netto bei 19 %", 399, 25},
      {"3/4 von 200 g mehl", 150, 1},
      // Things at a price each, a price per unit, a total shared.
      {"4 pizzen à 8,50 euro, wie viel zusammen", 34, 1},
      {"3 flaschen wasser je 0,89 €", 267, 100},
      {"hack 8,90 € das kilo, ich brauch 600 g", 267, 50},
      {"benzin 1,79 € pro liter, ich tanke 45 liter", 1611, 20},
      {"2 kinokarten für zusammen 23 €, was kostet eine", 23, 2},
      {"wir sind 5 leute, rechnung 137,50, wie viel pro person", 55, 2},
      {"12 eier kosten 3,60 €, was kostet ein ei", 3, 10},
      // The tax itself, asked a few words before it or named as a share of the price.
      {"brutto 1.190 € inkl. 19 % mwst, wie viel ist die mwst", 190, 1},
      {"wieviel sind 19% mwst von 49,99 €", 949810, 100000},
      {"was kostet es netto wenn brutto 238 €", 200, 1},
      // "mit" and "ohne" the tax, spelled out or shortened, given beside the price or asked.
      {"1428 € mit mwst, ohne mwst?", 1200, 1},
      {"357 € m. mwst, wie viel ohne", 300, 1},
      {"600 € ohne mwst, was mit mwst", 714, 1},
      {"600 € o. mwst, brutto?", 714, 1},
      {"1/4 in prozent", 25, 1},
      {"wie viel prozent sind drei viertel", 75, 1},
      {"mein lohn ist um 4,5 % gestiegen, vorher 2.800 €, wieviel jetzt", 2926, 1},
      {"wie lange brauchen 8 bagger wenn 2 bagger 12 tage brauchen", 3, 1},
      {"was kosten 6 dosen cola wenn eine 0,79 kostet", 474, 100},
      {"was ist 15 prozent mehr als 80", 92, 1},
      {"von 1.250 € sind 18 % wie viel", 225, 1},
      {"wie viel sind 3 % zinsen auf 15.000 € im jahr", 450, 1},
      {"wieviel prozent rabatt sind 15 euro bei 60 euro", 25, 1},
      {"ein kasten bier 18,99 € fuer 20 flaschen was kostet 1 flasche", 1899, 2000},
      {"einkauf: 3x butter je 1,99, 2x milch je 1,09", 163, 20},
      {"ich kauf 2 packungen milch für je 1,19 und 3 brote für je 2,49", 197, 20},
      // A count at a price each, a share gone from net pay, simple interest, the word a question mark asks.
      {"ich hab 50 euro, kaufe 3 hefte a 1,20 und einen füller für 12,95, was bleibt", 669, 20},
      {"ich krieg 2400 netto, 35 prozent gehen fuer miete weg, was bleibt mir", 1560, 1},
      {"auf 1000 euro 2% zinsen für 5 jahre ohne zinseszins", 1100, 1},
      {"lebensmittel 7% mwst, netto 23,40 brutto?", 250380, 10000},
      {"ich hab 12.50 bezahlt für 5 stück, was kostet eins", 5, 2},
      {"rechnung 54,80 plus 10 prozent trinkgeld", 1507, 25},
      // The change from the money handed over, less all that was bought.
      {"kaffee 2,80, croissant 1,90, ich zahl mit 10 euro, wie viel bekomm ich raus", 53, 10},
      {"ich zahle 13,47 mit einem 20 euro schein, was krieg ich raus", 653, 100},
      {"ich geb der kassiererin 50 euro für 34,17 euro einkauf, wie viel wechselgeld", 1583, 100},
      {"2 mal 3,49 und 4 mal 0,99 und 1 mal 12,50 was macht das zusammen", 586, 25},
      {"einkauf 37,83 euro, ich geb nen fuffziger, wechselgeld?", 1217, 100},
      {"3 brötchen à 0,45, 2 croissants à 1,20 und ein kaffee für 2,80, was macht das", 131, 20},
      {"4 brötchen je 0,55 und 1 brot für 3,20, wieviel", 27, 5},
      // One change on several prices, a further rate the way of the one before, a count's own unit.
      {"jacke 79,90 und hose 49,90, auf alles 20% rabatt, was zahl ich", 2596, 25},
      {"schuhe 89 euro, 25% rabatt und dann noch 10% mit gutschein, was zahl ich", 2403, 40},
      {"konzertkarten 3 stück für 89,70 zusammen, was kostet eine", 299, 10},
      {"ein auto kostet 24.990 euro, ich zahle 20 % an, wie viel ist die anzahlung", 4998, 1},
  };
  for (const auto& [message, numerator, denominator] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(exact_value_of(question->sum), Fraction::of(numerator, denominator)) << message << ": " << question->sum;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(PriceQuestion, GivesAResultOfAmountsOfMeasureInTheirUnit) {
  const std::tuple<const char*, std::int64_t, std::int64_t, const char*> cases[] = {
      {"ich wiege 80 kg, minus 5 % wären wie viel", 76, 1, "kg"},
      {"der weg ist 12 km, ein drittel davon bin ich gelaufen, wie viel fehlt noch", 8, 1, "km"},
      {"die fahrt dauert 90 minuten, ein drittel ist geschafft, wie lange noch", 60, 1, "min"},
      {"der kuchen wiegt 1,2 kg, ein drittel ist gegessen, wie viel ist übrig", 4, 5, "kg"},
  };
  for (const auto& [message, numerator, denominator, unit] : cases) {
    const auto question = price_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(exact_value_of(question->sum), Fraction::of(numerator, denominator)) << message << ": " << question->sum;
    EXPECT_EQ(question->unit, unit) << message;
    EXPECT_FALSE(question->is_money) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  const auto price = price_question_in("die jacke kostet 80 euro, minus 20 %, was zahl ich");
  ASSERT_TRUE(price);
  EXPECT_TRUE(price->is_money);
}

TEST(PriceQuestion, LeavesWhatIsNoPriceAlone) {
  for (const char* message :
       {"mein handy hat nur noch 5 prozent akku", "akku bei 0,5 prozent", "was ist die hauptstadt von kanada",
        "was sind 15 prozent von 84", "ich bin 40 und fuehl mich wie 20",
        "film läuft 1 std 50 min und vorher 25 min werbung, wie lange sitz ich im kino",
        // A share of one of several prices is no share of them all.
        "erstes kind 300 €, zweites 50 % rabatt, drittes frei, was im monat",
        "3 tickets à 20 €, 10 % rabatt auf meins, gesamt",
        // Money and a count of months are no pair of a rule of three.
        "strom abschlag 85 € im monat, 12 monate, grundgebühr 120 € im jahr, was im jahr",
        // A part of a whole is no pair of a rule of three either.
        "hausmeister kostet 2.400 im jahr, nach qm aufgeteilt, wir haben 90 qm von 600 qm, was ist unser anteil",
        // Things listed one beside the other are no pair of a rule of three.
        "ich kauf 3 hosen und 2 hemden für 25",
        "zahl 1.250 für die miete, 80 für strom und 45 fürs internet, was ist das im monat"})
    EXPECT_FALSE(price_question_in(message)) << message;
  // A price per kilo does not price a count of crates.
  EXPECT_FALSE(price_question_in("2 kästen für 11,90 das kilo und 3 brote je 2,10"));
  // A price that names what it is per is no price of a pack to be divided.
  for (const char* message : {"ich bekomme 250 € kindergeld pro kind für 2 kinder, wie viel im monat",
                              "heizöl 1500 liter, 1,05 € der liter, was kostet das"})
    EXPECT_FALSE(pack_price_in(message)) << message;
  EXPECT_TRUE(pack_price_in("6 rollen für 3,60 €, was kostet eine rolle"));
  // A count asked behind the price of one is no pack.
  EXPECT_FALSE(pack_price_in("ein brot kostet 3,20 was kosten 4 brote"));
}

}  // namespace
}  // namespace oxel::testing

namespace oxel::testing {
namespace {

// Amounts per period and counts of periods, multiplied or divided to what is asked; values by hand.
TEST(PeriodicAmount, TurnsRatesOverPeriodsIntoTheAmountAsked) {
  const std::tuple<const char*, int, int> cases[] = {
      {"miete 850 euro im monat, was ist das im jahr", 10200, 1},
      {"ich krieg 45000 im jahr, wie viel ist das im monat", 3750, 1},
      {"netflix 13,99 im monat, was kostet das im jahr", 16788, 100},
      {"fitnessstudio 349 euro im jahr, wie viel ist das pro monat", 349, 12},
      {"gehalt 3200 brutto im monat, wie viel im jahr", 38400, 1},
      {"3 kinder kriegen je 15 euro taschengeld im monat, wie viel im jahr insgesamt", 540, 1},
      {"stundenlohn 14,50 euro, 38 stunden die woche, 4 wochen, was verdien ich", 2204, 1},
      {"12,80 die stunde und ich arbeite 20 stunden, was verdien ich", 256, 1},
      {"ich bekomme 20 euro die stunde, arbeite 6 stunden am tag und 4 tage die woche, wie viel pro woche", 480, 1},
      {"handy 600 euro in 24 raten, wie hoch ist eine rate", 25, 1},
      {"wie viel zahl ich im monat bei 12000 euro kredit über 4 jahre", 250, 1},
      {"sparplan 100 euro im monat, wie viel nach 2 jahren", 2400, 1},
      {"strom 32 cent pro kwh, verbrauch 3500 kwh im jahr, kosten pro monat", 280, 3},
      {"ich hab 3 jahre lang jeden monat 150 euro gespart, wie viel ist das", 5400, 1},
      {"minijob 12,41 euro stundenlohn, 43 stunden im monat, was verdien ich", 53363, 100},
      {"ferienwohnung 95 euro die nacht, 7 nächte", 665, 1},
      {"der beitrag ist 39,90 monatlich, wie viel im jahr", 2394, 5},
      // Rent is paid by the month where no period is named beside it.
      {"wir zahlen 1.480 € warmmiete, was ist das im jahr", 17760, 1},
      {"miete 950, wie viel in 3 jahren", 34200, 1},
      {"oma kriegt 1.100 € rente, wie viel im jahr", 13200, 1},
      {"sparplan 100 euro im monat, wie viel nach 2 jahren ohne zinsen", 2400, 1},
      {"tv kostet 899, ich zahl 200 an und den rest in 10 raten, wie hoch ist eine rate", 699, 10},
      {"ich arbeite 7,5 stunden am tag an 5 tagen, wie viele stunden pro woche", 75, 2},
      // A day of the week is once a week: the hours of a saturday job over weeks multiply.
      {"sie jobbt samstags 6 stunden für 12,80 die stunde, was verdient sie in 4 wochen", 7680, 25},
      // An amount joined to the next by "und" is one of its own.
      {"stundenlohn 14,50 und 37,5 stunden die woche, was verdiene ich in der woche", 108750, 200},
      // A rent told without its period is a month's: 3 · 80 · 12.
      {"opa hat 3 garagen je 80 euro vermietet, was bekommt er im jahr", 2880, 1},
      {"miete 850, was zahl ich im jahr", 10200, 1},
      // Amounts each of a month or a year, added in the period asked; a tax of more than a hundred is no rate.
      {"versicherung 480 im jahr und kfz steuer 120 im jahr, was im monat", 50, 1},
      {"handy 25 im monat, internet 40 im monat, wie viel im jahr", 780, 1},
      {"gez 18,36 im monat und hausrat 90 im jahr, was im jahr", 31032, 100},
  };
  for (const auto& [message, numerator, denominator] : cases) {
    const auto question = periodic_amount_in(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(exact_value_of(question->sum), Fraction::of(numerator, denominator)) << message << ": " << question->sum;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(PeriodicAmount, LeavesWhatItCannotCloseAlone) {
  for (const char* message :
       {"vorrat reicht 4 wochen bei 6 personen, jetzt sind wir 8",
        "in 8 stunden schafft die maschine 1200 teile, wie viele in 5,5 stunden", "auf 1000 euro 2% zinsen für 5 jahre",
        "ich arbeite 7,5 stunden am tag", "wir waren 4 leute, 3 tage, 120 euro, wie viel pro tag",
        "für 4 stunden arbeit bekomme ich 62 €, wie viel für 7 stunden",
        "wir sind zu dritt, 4 nächte im ferienhaus, 110 € pro nacht und 75 € endreinigung, was kostet das",
        // The whole is asked, not the price of one night.
        "zimmer 89 €, 3 nächte, was kostet das"})
    EXPECT_FALSE(periodic_amount_in(message)) << message;
}

TEST(PeriodicAmount, SaysWhatItTakesForGivenOrAsksForThePeriodOfAnAmount) {
  EXPECT_THAT(periodic_amount_in("ich vermiete 2 zimmer für je 350 euro, was bekomme ich im jahr")->assumed,
              ::testing::HasSubstr("im Monat"));
  EXPECT_EQ(periodic_amount_in("miete 850 im monat, was im jahr")->assumed, "");
  for (const char* message :
       {"3 abos zu je 9,99, was kostet das im jahr", "gehalt 3000, wie viel ist das im jahr",
        "versicherung 480, was ist das monatlich", "zahl 1.250 für die miete und 80 für strom, was ist das im jahr"}) {
    const auto question = periodic_amount_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_THAT(question->missing, ::testing::HasSubstr("Für welchen Zeitraum")) << message;
    EXPECT_EQ(question->sum, "") << message;
  }
  // Prices of things asked per a period are no plain product or sum.
  for (const char* message :
       {"3 abos zu je 9,99, was kostet das im jahr", "opa hat 3 garagen je 80 euro vermietet, was bekommt er im jahr"})
    EXPECT_TRUE(asks_per_untold_period(message)) << message;
  for (const char* message : {"spart 15 € pro monat, wie viel nach 9 monaten",
                              "wie viele tage reicht ein 15 kg sack, wenn der hund 600 g am tag frisst"})
    EXPECT_FALSE(asks_per_untold_period(message)) << message;
}

// A month holds no fixed number of days or weeks: told per the one and asked or counted in the other, the message is
// asked how many, unless it says so.
TEST(UnevenPeriods, AsksHowManyDaysOrWeeksAMonthHoldsUnlessTold) {
  for (const char* message : {"jeden tag 5 km, wie viel in 3 monaten", "er kriegt 5 € die woche, was ist das im monat",
                              "2 mal die woche schwimmen, karte 39 € im monat, was kostet ein besuch",
                              "miete 800 € im monat, wie viel pro tag"}) {
    const auto question = uneven_periods_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_FALSE(question->missing.empty()) << message;
  }
  for (const char* message :
       {"2 mal die woche, karte 39 € im monat, 4 wochen im monat, was kostet ein besuch",
        "er kriegt 5 € die woche, wie viel in 4 wochen", "täglich 2 € für den bus, was kostet das in 3 wochen",
        "450 w, 4 stunden am tag, 0,31 € die kwh, pro monat",
        "ich verdiene 15,50 € die stunde und arbeite 38 stunden die woche, was ist das im monat",
        "3 monate kündigungsfrist ab heute, wann ist schluss"})
    EXPECT_FALSE(uneven_periods_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
