#include "pimo_math_arena/arena_catalogue/answers.h"

#include <gtest/gtest.h>

#include "support/text.h"

namespace oxel::testing {
namespace {

TEST(Answers, NormalisingForgivesTypingHabits) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" 12,50 € ", "12.5"},  {"12,50 Euro", "12.5"}, {"100", "100"},   {"100,00", "100"},
      {"0,0", "0"},           {"1.000", "1"},         {",0", ""},       {"3/4", "3/4"},
      {"1,50/20", "1.50/20"}, {"12 cm2", "12"},       {"12 CM³", "12"}, {"45 °", "45"},
      {"50 %", "50"},         {"Ja?!", "ja"},         {"ja .", "ja"},   {"5. cm", "5"},
      {"1 000", "1000"},      {"1\t0", "1\t0"},       {"!!!", ""},      {"SÓN", "són"},
  };
  for (const auto& [typed, normalised] : cases) EXPECT_EQ(normalize_answer(typed), normalised) << typed;
}

TEST(Answers, EquivalenceIsTextualAndRefusesTheEmptyAnswer) {
  const Texts half = {"1/2", "50 %"};
  for (const char* right : {"0,50", "1/2", "50%"}) EXPECT_TRUE(answers_equivalent(right, "0.5", half)) << right;
  EXPECT_FALSE(answers_equivalent("2/4", "0.5", half));
  EXPECT_FALSE(answers_equivalent("!", "", {}));
  EXPECT_TRUE(answers_challenge("?", {.expected_answer = "%"}));
  EXPECT_FALSE(answers_challenge("", {.expected_answer = "5", .accepted_equivalents = {"%"}}));
}

TEST(Answers, AThousandsPointIsNoDecimalPoint) {
  const Texts newtons = {"20000", "20.000", "20000 N"};
  for (const char* right : {"20000", " 20.000 ", "20 000", "20000 n"})
    EXPECT_TRUE(answers_equivalent(right, "20000", newtons)) << right;
  for (const char* wrong : {"20", "20,000", "20.0"}) EXPECT_FALSE(answers_equivalent(wrong, "20000", newtons)) << wrong;
  EXPECT_FALSE(answers_equivalent("1,5", "1500", Texts{"1.500"}));
  EXPECT_TRUE(answers_equivalent("7,5", "75", Texts{"7.5"}));
}

TEST(Answers, LetterCaseCanBeKept) {
  const Texts genotypes = {"Aa", "aA"};
  for (const char* right : {"Aa", " aA."}) EXPECT_TRUE(answers_equivalent(right, "Aa", genotypes, LetterCase::Kept));
  for (const char* wrong : {"AA", "aa"}) EXPECT_FALSE(answers_equivalent(wrong, "Aa", genotypes, LetterCase::Kept));
}

}  // namespace
}  // namespace oxel::testing
