/*
 * Checks that age_story_in turns a message about one or two people's ages into a sum, and that it
 * gives nothing for messages with more to them. A case passes when the sum has the expected exact
 * value and the reading leaves no part of the message over.
 */
#include "reading/ages.h"

#include <gmock/gmock.h>

#include "support/fraction.h"

namespace oxel::testing {
namespace {

// By hand: 48 + (30 − 19) = 59; 15 + 7 = 22; 82 − 25 = 57; 31 − 3 = 28; 56 − 29 = 27; 12 + 3 = 15; 30 + 5 = 35.
TEST(Ages, ReadsAgesDifferencesAndTheAgeAtWhichAnotherIsAsked) {
  const std::pair<const char*, const char*> cases[] = {
      {"mein vater ist 48, ich bin 19, wie alt ist er, wenn ich 30 bin", "59"},
      {"tom ist 7 jahre älter als lisa. lisa ist 15. wie alt ist tom", "22"},
      {"meine oma ist 82 und ich bin 25, wie groß ist der altersunterschied", "57"},
      {"mein bruder ist 3 jahre jünger als ich, ich bin 31, wie alt ist er", "28"},
      {"wie alt war meine mutter bei meiner geburt, sie ist 56 und ich bin 29", "27"},
      {"ich bin 12 und meine schwester ist 3 jahre älter, wie alt ist sie", "15"},
      {"anna ist 30, wie alt ist sie in 5 jahren", "35"},
  };
  for (const auto& [message, years] : cases) {
    const auto question = age_story_in(message);
    // A message that is not read is reported and skipped, so the other cases still run and the
    // empty result is not dereferenced.
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    const auto value = exact_value_of(question->sum);
    ASSERT_TRUE(value) << question->sum;
    EXPECT_EQ(value->fraction_text(), years) << message << ": " << question->sum;
    // A right sum alone is not enough: words or numbers that the reading does not account for fail
    // the case too.
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(Ages, LeavesStoriesOfMorePeopleOrOtherNumbersAlone) {
  for (const char* message :
       {"tom ist 7, lisa ist 9 und max ist 12, wie alt ist tom", "wie alt ist ein hund mit 7 jahren in menschenjahren",
        "ich bin 30 und verdiene 3000 euro, wie alt bin ich"})
    EXPECT_FALSE(age_story_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
