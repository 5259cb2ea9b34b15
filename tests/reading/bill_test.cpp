#include "reading/bill.h"

#include <gmock/gmock.h>

#include "reader_cases.h"
#include "support/fraction.h"

namespace oxel::testing {
namespace {

// Totals by hand: 38,40 + 4 · 3,50 = 52,40; 2 · 2,90 + 14,50 = 20,30; 5 · 0,40 + 2 · 0,90 = 3,80; a line
// "2 x schnitzel = 29,00" is the price of both.
TEST(Bill, AddsThingsAndCountsAtAPriceEachWithATipAndASharing) {
  const std::pair<const char*, const char*> cases[] = {
      {"pizza für 38,40 und 4 getränke à 3,50, was macht das", "52.4"},
      {"2x cola je 2,90, 1 schnitzel 14,50", "20.3"},
      {"einkauf:\nmilch 1,19\nbrot 2,49\n3 joghurt je 0,59\nwas kostet alles", "5.45"},
      {"tomaten 1,99 gurke 0,79 und 4 paprika a 0,89 wieviel zusammen", "6.34"},
      {"fünf brötchen zu je 40 cent und zwei brezeln je 0,90 euro", "3.8"},
      {"tisch 7: 3 bier je 4,20, 1 wein 5,90, dazu 5 euro trinkgeld, was kommt raus", "23.5"},
      {"2 burger je 11,90 und 2 cola je 3,40, plus 10 % trinkgeld", "33.66"},
      {"3 döner a 6,50 und 3 ayran a 1,80 - teilen durch 3, was zahlt jeder", "8.3"},
      {"2 x schnitzel = 29,00, 2 x bier = 8,40, summe?", "37.4"},
      {"was kostet 3 mal 2,50 plus 4,80", "12.3"},
      {"78,50 € rechnung + 5 % trinkgeld", "82.425"},
      {"2 erwachsene à 12, 3 kinder à 6,50, oma zahlt seniorenpreis 9, was kostet das zusammen", "52.5"},
      // What was taken in, less the fee: 23 · 2 + 9 · 5 − 15 = 76; a fee where nothing earned is asked is paid too.
      {"23 teile zu 2 €, 9 zu 5 €, standgebühr 15 €, was hab ich verdient", "76"},
      {"10 bücher je 3 euro, 4 spiele je 6 euro, platzmiete 12 euro, gewinn?", "42"},
      {"2 karten je 30 euro, vorverkaufsgebühr 4 euro, was zahle ich", "64"},
      // A count that the prices after it name one by one is no more of them: 9,50 + 11,90 + 2,90.
      {"2 pizzen bestellt, eine für 9,50 und eine für 11,90, lieferung 2,90, zusammen?", "24.3"},
      {"2 bier, eins für 4,50 und eins für 3,90, zusammen", "8.4"},
      {"ich kauf 3 hosen, eine für 39,90, eine für 49,90 und eine für 29,90, versand 4,90, was macht das", "124.6"},
      {"3 sachen gekauft, 5,99 und 12,49 und 3,20, wieviel hab ich bezahlt", "21.68"},
      // A whole number behind a word of its price is a price, whatever joins it to the next thing.
      {"die jacke kostet 23 und die hose 12, was zusammen", "35"},
      {"das buch kostet 23, das heft 4,50, was kostet beides zusammen", "27.5"},
      {"der eine kostet 23 und der andere 12 was kostet beides", "35"},
      // Money paid for a thing named behind it; standing costs asked for a month where no period is told.
      {"zahl 1.250 für die miete, 80 für strom und 45 fürs internet, was ist das im monat", "1375"},
      {"miete 1.250, strom 80, internet 45, was ist das im monat", "1375"},
      {"zahl 1.250 für die miete und 80 strom, was ist das zusammen", "1330"},
  };
  for (const auto& [message, total] : cases) {
    const auto bill = bill_in(message);
    if (!bill) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(bill->missing, "") << message;
    const auto value = exact_value_of(bill->sum);
    ASSERT_TRUE(value) << bill->sum;
    EXPECT_EQ(*value, *Fraction::from_decimal(total)) << message << ": " << bill->sum;
    EXPECT_TRUE(unread_parts(message, bill->reading).empty()) << message;
  }
}

TEST(Bill, NamesAThingWithoutPriceOrACountWhosePriceCouldBeForAll) {
  const auto unpriced = bill_in("pizza 12,50 und 3 getränke, was macht das");
  ASSERT_TRUE(unpriced);
  EXPECT_THAT(unpriced->missing, ::testing::HasSubstr("„3 getränke“ fehlt mir der Preis"));
  const auto unclear = bill_in("schnitzel 14,50 und 3 bier 12,60");
  ASSERT_TRUE(unclear);
  EXPECT_THAT(unclear->missing, ::testing::HasSubstr("„3 bier 12,60“"));
  // Two prices do not name three things.
  const auto short_list = bill_in("3 pizzen bestellt, eine für 9,50 und eine für 11,90, zusammen?");
  ASSERT_TRUE(short_list);
  EXPECT_THAT(short_list->missing, ::testing::HasSubstr("„3 pizzen bestellt“"));
}

TEST(Bill, LeavesSumsComparisonsAndChangeToTheirReaders) {
  for (const char* message : {"500 g für 2,49 oder 1 kg für 4,29", "100 euro durch 7", "2y plus 3 gleich 11",
                              "7 äpfel kosten 3,50 € – was kosten 12", "gehalt 3.250 euro, miete 1.180, was bleibt",
                              "schnitzel 14,50 und 2 radler à 3,90, ich zahl mit 30 euro, was krieg ich zurück",
                              "verkaufspreis 120 euro, einkaufspreis 90 euro, handelsspanne in prozent",
                              "der zug fährt um 6.48 uhr ab und ist um 9.12 uhr da", "pizza 9,50",
                              "zug faehrt 13.52 ab und kommt 17.09 an wie lang is die fahrt", "2,50 + 4,80",
                              // A month's costs asked for a year are more than their sum.
                              "miete 1.250, strom 80, internet 45, was ist das im jahr"})
    EXPECT_FALSE(bill_in(message)) << message;
}

// What one of them pays of their own, with their share of the tip: 15 + 6 / 2 = 18; 12 + 9 / 3 = 15; 14,90 · 1,1.
TEST(Bill, GivesOnesOwnAmountWithAShareOfTheTip) {
  const ReaderCase cases[] = {
      {"lisa hatte essen für 15 euro, ich für 12 euro, 6 euro trinkgeld teilen wir, was zahlt lisa", "18", ""},
      {"jeder zahlt sein essen plus anteil am trinkgeld: ich 12, lisa 15, max 18, trinkgeld 9 euro. was zahle ich",
       "15", ""},
      {"ich hatte ein schnitzel für 14,90, anna pasta für 11,50, 10 % trinkgeld, was zahle ich", "1639/100", ""},
      // The group they make up, named beside them.
      {"wir sind zu dritt, jeder zahlt seins: ich 16, ben 21, mia 13, 9 euro trinkgeld teilen wir, was zahle ich", "19",
       ""},
  };
  expect_read_as([](const char* message) { return own_share_in(message); }, cases, &PriceQuestion::missing);
  EXPECT_FALSE(own_share_in("wir sind zu zweit: ich 16, ben 21, mia 13, 9 euro trinkgeld teilen wir, was zahle ich"));
  // Nobody asked about, someone asked who paid nothing, or no tip: no share.
  for (const char* message : {"lisa 15, ich 12, trinkgeld 6, was macht das zusammen",
                              "lisa 15, ich 12, trinkgeld 6, was zahlt tom", "lisa 15, ich 12, was zahlt lisa"})
    EXPECT_FALSE(own_share_in(message)) << message;
}

// A bill rounded up with the tip: 50 − 47,30 = 2,70, and 2,70 of 47,30 ≈ 5,7082 %.
TEST(Bill, TipsWhatTheBillIsRoundedUpBy) {
  const auto tip = rounded_up_tip_in("rechnung 47,30, ich runde auf 50 auf, wie viel trinkgeld ist das");
  ASSERT_TRUE(tip);
  EXPECT_EQ(exact_value_of(tip->sum), Fraction::from_decimal("2.7"));
  const auto rate = rounded_up_tip_in("47,30 mit trinkgeld aufgerundet auf 50, wie viel prozent trinkgeld");
  ASSERT_TRUE(rate);
  EXPECT_TRUE(rate->is_percent);
  EXPECT_EQ(exact_value_of(rate->sum), Fraction::of(2700, 473));
  // Rounded down, or to a number that is no amount rounded to: no tip of that kind.
  for (const char* message : {"rechnung 47,30, ich runde auf 45 ab, wie viel trinkgeld",
                              "rechnung 47,30, runde das trinkgeld auf, 3 euro, wie viel"})
    EXPECT_FALSE(rounded_up_tip_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
