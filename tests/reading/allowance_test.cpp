/*
 * Checks that allowance_asked finds the one percentage put on top of an amount and gives nothing
 * where there is none or more than one.
 */
#include "reading/allowance.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(Allowance, ReadsTheShareOnTopAndTheWordsThatAskForIt) {
  // The third column has one fixed form, whatever was typed: "verschnitt 15 prozent" comes back as
  // "15 % verschnitt", number first and with the sign.
  const std::tuple<const char*, double, const char*> cases[] = {
      {"zimmer 4,2 x 3,6 m, wie viel m² laminat mit 10 % verschnitt", 10, "10 % verschnitt"},
      {"fliesen für 12 qm, verschnitt 15 prozent", 15, "15 % verschnitt"},
      {"terrasse 5 x 3 m, wieviel m² platten wenn ich 8 % mehr nehme", 8, "8 % mehr"},
  };
  for (const auto& [message, percent, shown] : cases) {
    const auto allowance = allowance_asked(message);
    ASSERT_TRUE(allowance) << message;
    EXPECT_EQ(allowance->percent, percent) << message;
    EXPECT_EQ(allowance->shown, shown) << message;
  }
  // A percent that no word puts on top is some other share.
  EXPECT_FALSE(allowance_asked("15 % rabatt auf 80 euro"));
  // Two shares on top are refused, neither added up to 15 % nor cut down to the first.
  EXPECT_FALSE(allowance_asked("10 % verschnitt und 5 % reserve auf 20 m²"));
}

}  // namespace
}  // namespace oxel::testing
