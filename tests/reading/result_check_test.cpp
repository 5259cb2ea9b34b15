#include "reading/result_check.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(ResultCheck, ReadsTheSumAndTheResultGot) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ich hab 4,2 + 0,85 + 1 gerechnet und komme auf 6,05, stimmt das?", "4,2 + 0,85 + 1", "6,05"},
      {"bei 96 durch 8 krieg ich 11 raus, richtig?", "96 durch 8", "11"},
      {"7 * 8 = 54, oder?", "7 * 8", "54"},
  };
  for (const auto& [message, sum, result] : cases) {
    const auto check = result_check_in(message);
    ASSERT_TRUE(check) << message;
    EXPECT_EQ(check->sum.in(message), sum) << message;
    EXPECT_EQ(check->result.in(message), result) << message;
  }
  // No check asked, numbers that are no sum, or a second result: nothing to hold one result to.
  for (const char* message : {"ich hab 4,2 + 0,85 gerechnet und komme auf 5,05",
                              "3 äpfel, 5 birnen, 4 euro, stimmt das?", "3 + 4 = 7 und 7 * 2 = 14, richtig?"})
    EXPECT_FALSE(result_check_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
