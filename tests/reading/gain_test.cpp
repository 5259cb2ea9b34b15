/*
 * Checks that a count bought at a price, set against the price now or the money won, is read as a
 * gain or a loss. Expected values are exact fractions written as text.
 */
#include "reading/gain.h"

#include <gmock/gmock.h>

#include "reader_cases.h"

namespace oxel::testing {
namespace {

// For the shares, 25 * (91.75 - 84.20) = 188.75 = 755/4. Where gain or loss is left open the sign
// stays: 5 - 4 * 3 = -7.
TEST(Gain, SetsWhatWasPaidAgainstThePriceNowOrWhatWasWon) {
  // The values worked out by hand; a loss asked alone is the amount lost.
  const ReaderCase cases[] = {
      {"12 aktien zu 30,50 gekauft, heute 33, wie viel gewinn", "30", ""},
      {"25 anteile für je 84,20 gekauft, jetzt stehen sie bei 91,75, gewinn?", "755/4", ""},
      {"8 aktien à 40 gekauft, heute 35, wie viel verlust", "40", ""},
      {"lotto 3 scheine à 2,50 gespielt, 12 euro gewonnen, wie viel plus", "9/2", ""},
      {"4 lose je 3 euro gekauft, 5 euro gewonnen, gewinn oder verlust", "-7", ""},
  };
  expect_read_as(gain_in, cases, &PriceQuestion::unit);
}

// The rows lack, in order, a later price or winnings, the number of shares, and a question.
TEST(Gain, LeavesABillAndAPriceWithoutItsCountAlone) {
  for (const char* message : {
           "3 brötchen à 0,45 gekauft und ein kaffee 2,10, was macht das",
           "aktien zu 62 gekauft, heute 70,40, gewinn?",
           "12 aktien zu 30,50 gekauft, heute 33",
       })
    EXPECT_FALSE(gain_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
