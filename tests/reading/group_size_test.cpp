#include "reading/group_size.h"

#include <gmock/gmock.h>

#include "reading/reading.h"

namespace oxel::testing {
namespace {

TEST(GroupSize, ReadsTheGroupThatSharesACost) {
  const std::tuple<const char*, int, bool> cases[] = {
      {"rechnung 96 euro, wir sind zu viert, wie viel pro person", 4, false},
      {"zu dritt 75 euro teilen, was zahlt jeder", 3, false},
      {"wir sind sechs leute und das essen kostet 141, wie viel muss jeder zahlen", 6, false},
      {"für uns vier kostet das ferienhaus 1360 euro, pro nase?", 4, false},
      {"pizza für 32,50 zu fünft, pro kopf", 5, false},
      {"geschenk für 120 euro, wir sind 8 kollegen, was gibt jeder", 8, false},
      {"wir sind zu zwanzigst, 600 euro für den bus, pro kopf", 20, false},
      {"die kaution ist 2.100 euro, wir sind also 3, was zahlt jeder", 3, false},
      {"der eintritt kostet 12 euro pro person, wir sind zu fünft, was zahlen wir", 5, true},
      {"karten je 11,50 und popcorn 6,90, jeweils für jeden von uns, meine freundin und ich", 2, true},
      {"wir sind zu dritt, jeder kriegt eine pizza für 9,50 und ein getränk für 3,20, was zahlen wir", 3, true},
      {"85 gäste, 68 € menü und 25 € getränke pro kopf, location 1200 miete", 85, true},
      // Those who pay nothing leave the group; the one who writes is counted where they say so.
      {"wir sind 9 inklusive mir, ich zahl nix, rechnung 171 euro, was zahlen die anderen", 8, false},
      {"rechnung 240 € für 6 leute, das geburtstagskind zahlt nichts, wie viel zahlt jeder andere", 5, false},
      {"wir sind zu siebt, 2 davon sind eingeladen und zahlen nicht, rechnung 185 euro, was zahlt jeder", 5, false},
      {"wir waren 10 leute ohne mich, rechnung 220 euro, teilen gleich inklusive mir, wie viel pro person", 11, false},
      // A cost shared out by a number where what each one pays is asked.
      {"143,20 rechnung, wir geben 10% trinkgeld und teilen durch 4, was zahlt jeder", 4, false},
      {"rechnung 60 euro plus 15% trinkgeld, durch 3 geteilt, wie viel pro person", 3, false},
      // The one who writes and those they share with.
      {"mit meinen 3 freunden teile ich 120 € benzin, was zahlt jeder", 4, false},
      {"ich und 3 freunde teilen 120 €, was zahlt jeder", 4, false},
      {"3 kollegen und ich, rechnung 120 €, pro person?", 4, false},
      {"ich teile mit 2 nachbarn die hecke, 90 €, was zahlt jeder", 3, false},
      {"ich teile mir 90 € mit 2 kollegen, wir sind also 3, was zahlt jeder", 3, false},
  };
  for (const auto& [message, people, per_head] : cases) {
    const auto share = group_share_in(message);
    if (!share) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(share->people, people) << message;
    EXPECT_EQ(share->price_is_per_head, per_head) << message;
  }
}

// Beside the prices of each one, what the whole group pays once: a decimal comma does not end the clause.
TEST(GroupSize, KeepsWhatOneGivesOnTopOutOfTheShare) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"rechnung 72 euro, wir sind zu dritt und ich leg noch 4 euro trinkgeld drauf, was zahl ich", 3, "4"},
      {"wir teilen 150 € zu fünft, ich gebe zusätzlich 3,50 trinkgeld, wie viel zahle ich", 5, "3.5"},
      {"wir sind 6 leute, rechnung 180, jeder gibt noch 2 euro trinkgeld, was zahlt jeder", 6, "2"},
  };
  for (const auto& [message, people, extra] : cases) {
    const auto share = group_share_in(message);
    ASSERT_TRUE(share) << message;
    EXPECT_EQ(share->people, people) << message;
    EXPECT_EQ(share->own_extra, extra) << message;
  }
  // A tip for the whole table is shared like the bill.
  const auto shared_tip = group_share_in("wir sind zu dritt, rechnung 87,60 plus 10 euro trinkgeld, was zahlt jeder");
  ASSERT_TRUE(shared_tip);
  EXPECT_FALSE(shared_tip->own_extra);
}

TEST(GroupSize, KeepsCostsOfTheWholeGroupApart) {
  const std::string message = "firmenfeier 40 personen, getränke 12,50 euro pro person und saalmiete 800, kosten?";
  const auto share = group_share_in(message);
  ASSERT_TRUE(share);
  ASSERT_EQ(share->fixed_costs.size(), 1u);
  EXPECT_EQ(share->fixed_costs.front().in(message), "800");
  const auto plain = group_share_in("wir sind 12 leute, pro person 15,50 euro essen, gesamt?");
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->fixed_costs.empty());
}

TEST(GroupSize, FindsNoShareWhereNoneIsAsked) {
  for (const char* message :
       {"für 4 personen 500 g nudeln, wir sind zu sechst", "2 erwachsene à 14 euro und 3 kinder à 8 euro eintritt",
        "vorrat reicht 4 wochen bei 6 personen, jetzt sind wir 8", "was ist 48 geteilt durch 6",
        "treffen um zu acht uhr", "wir sind 2, beide zahlen nichts, rechnung 50 euro, was zahlt jeder",
        "96 euro geteilt durch 4"})
    EXPECT_FALSE(group_share_in(message)) << message;
}

// A group named in words is a number of the message like any other: a result that leaves it aside is not given.
TEST(GroupSize, CountsAsANumberThatMustBeRead) {
  const std::string message = "wir sind zu dritt, 87,60 plus 10 % trinkgeld";
  const auto numbers = numbers_in(message);
  EXPECT_TRUE(std::ranges::any_of(
      numbers, [&](const NumberPart& number) { return number.span.in(message) == "zu dritt" && number.value == 3; }));
}

}  // namespace
}  // namespace oxel::testing
