#include "reading/body_mass.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(BodyMass, PairsEachWeightWithItsHeightInTheOrderTyped) {
  const auto read = body_mass_of_people("ich wieg 68 kg bei 1,70, mein mann 95 kg bei 188 cm, welchen bmi haben wir");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->people.size(), 2u);
  EXPECT_EQ(read->people[0].kilograms, 68);
  EXPECT_EQ(read->people[0].metres, 1.7);
  EXPECT_EQ(read->people[1].kilograms, 95);
  EXPECT_EQ(read->people[1].metres, 1.88);
  // One person is the formula's; a weight without its height, or a number of no such kind, is no pair.
  EXPECT_FALSE(body_mass_of_people("ich wiege 61 kg bei 1,68 m, bmi"));
  EXPECT_FALSE(body_mass_of_people("ich 68 kg, mein mann 95 kg bei 1,88, bmi"));
  EXPECT_FALSE(body_mass_of_people("ich 68 kg bei 1,70, er 95 kg bei 1,88 und 40 jahre, bmi"));
  EXPECT_FALSE(body_mass_of_people("ich wieg 68 kg bei 1,70, mein mann 95 kg bei 1,88"));
}

}  // namespace
}  // namespace oxel::testing
