#include "reading/area_price.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

/// `text` with each run of blanks as one.
std::string squeezed(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

TEST(AreaPrice, ReadsThePriceOfAnAreaAndLeavesTheClausesOfTheSizes) {
  const std::tuple<const char*, double, const char*, const char*> cases[] = {
      {"flur 6,40 m lang und 1,30 breit, fliesen kosten 24,50 pro m², was kostet das", 24.5, "m²",
       "flur 6,40 m lang und 1,30 breit, , , wie viel m²"},
      {"küche 3,5 x 2,8 m, vinyl 21,90 € den quadratmeter", 21.9, "m²", "küche 3,5 x 2,8 m, , wie viel m²"},
      {"bad 2 x 1,5 m, 30 €/qm", 30, "m²", "bad 2 x 1,5 m, , wie viel m²"},
  };
  for (const auto& [message, price, unit, sizes] : cases) {
    const auto read = area_price_in(message);
    ASSERT_TRUE(read) << message;
    EXPECT_EQ(read->price, price) << message;
    EXPECT_EQ(read->unit->symbol, unit) << message;
    // Every clause kept stands where it was typed.
    ASSERT_EQ(read->sizes.substr(0, std::string_view(message).find(',')),
              std::string_view(message).substr(0, std::string_view(message).find(',')));
    EXPECT_EQ(squeezed(read->sizes), sizes) << message;
  }
  // Another number beside the price, or no size told apart from it, is more than the price of an area.
  EXPECT_FALSE(area_price_in("fliesen 24,50 pro m² und 10 m² brauche ich"));
  EXPECT_FALSE(area_price_in("laminat kostet 18,90 pro m², was kostet es"));
  EXPECT_FALSE(area_price_in("kabel 2,40 pro meter, 15 m"));
}

}  // namespace
}  // namespace oxel::testing
