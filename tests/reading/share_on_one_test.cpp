#include "reading/share_on_one.h"

#include <gmock/gmock.h>

#include "reader_cases.h"

namespace oxel::testing {
namespace {

TEST(ShareOnOne, TakesTheShareOffOrOnOneOfSeveralPricesAlone) {
  // The values worked out apart, with python3's fractions.
  const ReaderCase cases[] = {
      {"zugticket für 3, 39,90 pro person, 25 % rabatt nur auf meins", "4389/40", ""},
      {"4 eintrittskarten à 15 €, 50 % ermäßigung nur für eine, gesamt", "105/2", ""},
      {"2 karten zu 40 €, 10 % aufschlag nur auf eine, was kostet das", "84", ""},
      {"3 tickets à 20 €, 10 % rabatt auf meins, gesamt", "58", ""},
      // The first at the price, the second with the share; a price per month asked for a year.
      {"kita: erstes kind 320 € im monat, fürs zweite 50 % geschwisterrabatt, was im jahr", "5760", ""},
      {"musikschule erstes kind 80 € im monat, zweites kind 25 % günstiger, was kostet das im monat", "140", ""},
      {"2 kinder, erstes kind 250 € im monat, zweites 20 % günstiger, was im jahr", "5400", ""},
  };
  expect_read_as(share_on_one_in, cases, &PriceQuestion::unit);
}

TEST(ShareOnOne, LeavesASharedShareAndWhatOnePaysToOthers) {
  for (const char* message : {
           "3 tickets à 39,90 mit 25 % rabatt auf alle, was kostet das",
           "zugticket für 3, 39,90 pro person, 25 % rabatt nur auf meins, was zahl ich",
           "3 tickets zu 10 €, 20 % rabatt und 10 % aufschlag nur auf eins",
           "3 tickets zu 10 €, 20 % nur auf eins",
           // "auf eine" without "nur" may name anything; a third child is a story of its own.
           "3 tickets zu 10 €, 20 % rabatt auf eine bestellung",
           "erstes kind 300 €, zweites 50 % rabatt, drittes frei, was im monat",
           // A week is no fixed share of a month.
           "erstes kind 200 € im monat, zweites 20 % rabatt, was in der woche",
       })
    EXPECT_FALSE(share_on_one_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
