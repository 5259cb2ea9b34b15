#pragma once

// The run that several readers' tests share: each message with the exact value its sum must have and one member of
// the reading beside it, and every number of the message read.

#include <gmock/gmock.h>

#include <span>
#include <string>
#include <tuple>

#include "reading/reading.h"
#include "support/fraction.h"

namespace oxel::testing {

using ReaderCase = std::tuple<const char*, const char*, const char*>;

/// `value` is the sum's exact value as a fraction text ("25/3", "15"); `member` is compared with the third column.
template <typename Reader, typename Question>
void expect_read_as(Reader read, std::span<const ReaderCase> cases, std::string Question::*member) {
  for (const auto& [message, value, expected] : cases) {
    const auto question = read(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    const auto computed = exact_value_of(question->sum);
    ASSERT_TRUE(computed) << question->sum;
    EXPECT_EQ(computed->fraction_text(), value) << message << ": " << question->sum;
    EXPECT_EQ((*question).*member, expected) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

}  // namespace oxel::testing
