/*
 * Checks how the legal tools read a question and how openly they answer when they cannot match it.
 * Citations are first tested alone; the later tests send free text, dates and pleadings through
 * the routes and look at the norm shown, the notice and the flags. The rule running through them
 * is that a substitute answer carries a notice naming what was not found. The last test follows
 * the call counter that the routes share in legal.
 */
#include "legal/citations.h"
#include "legal_routes.h"

namespace oxel::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(NormCitations, AreFoundAsLawyersWriteThem) {
  // Paragraph, sentence and number are dropped, so the 3 in "Abs. 1, 3, 281" is no section of its
  // own. A code written once at the end applies to the sections before it, a letter as in 475d
  // belongs to the section, and a bare number counts when a code follows it. Years, dates, sums
  // and docket numbers are not citations.
  const std::pair<const char*, const char*> cases[] = {
      {"§ 823 Abs. 1 S. 2 BGB", "§ 823 BGB"},
      {"§§ 280 Abs. 1, 3, 281 BGB", "§ 280 BGB; § 281 BGB"},
      {"§ 437 Nr. 1–3 i.V.m. 439 I BGB und § 377 HGB", "§ 437 BGB; § 439 BGB; § 377 HGB"},
      {"Was regelt §475d?", "§ 475d"},
      {"StGB § 263", "§ 263 StGB"},
      {"823 bgb", "§ 823 BGB"},
      {"Art. 14 GG", "Art. 14 GG"},
      {"§ 1 ProdHaftG", "§ 1 ProdHaftG"},
      {"Vertrag von 2021, § 439 BGB", "§ 439 BGB"},
      {"Kauf vom 18.11.2021 über 5000 Euro, Az. 12 O 434/21", ""},
      {"§ § Abs. , BGB", ""},
  };
  for (const auto& [text, expected] : cases) {
    Texts found;
    for (const NormCitation& citation : find_norm_citations(text)) found.push_back(citation.text());
    EXPECT_EQ(join(found, "; "), expected) << text;
  }
}

TEST_F(LegalRoutes, ResearchToolsSayWhenTheyShowAnotherNorm) {
  struct Case {
    const char *tool, *query, *norm_key, *notice;
  };
  // A null notice means that the reply must not have one. The first cited norm that the tool knows
  // is shown, and another it lacks is still reported, as with 280 and 823. Numbers match whole, so
  // 1437 is not 437, and the code counts too: 439 ZPO shows the purchase chain but says so. Each
  // tool knows its own words: "Nacherfüllung" is found by norm-chain and not by savigny.
  const Case cases[] = {
      {"norm-chain", "§§ 280, 281 BGB", "BGB § 280", nullptr},
      {"norm-chain", "", "BGB § 280", nullptr},
      {"norm-chain", "Schadensersatz", "BGB § 280", nullptr},
      {"norm-chain", "439", "BGB § 437", nullptr},
      {"norm-chain", "NACHERFÜLLUNG", "BGB § 437", nullptr},
      {"norm-chain", "§§ 437, 280 BGB", "BGB § 437", nullptr},
      {"norm-chain", "§ 823 BGB", "BGB § 280", "§ 823 BGB ist in diesem Werkzeug nicht eingebaut"},
      {"norm-chain", "§ 1437 BGB", "BGB § 437", "§ 1437 BGB ist"},
      {"norm-chain", "§ 439 ZPO", "BGB § 437", "§ 439 ZPO ist"},
      {"norm-chain", "§ 280 und § 823 BGB", "BGB § 280", "§ 823 BGB ist"},
      {"norm-chain", "§ 280 beim Kauf", "BGB § 437", "Angezeigt wird nicht § 280"},
      {"norm-chain", "Mietminderung", "BGB § 280", "Zu dieser Anfrage ist keine passende Norm"},
      {"precedents", "§ 439 BGB", "BGB § 437", nullptr},
      {"precedents", "Kaufrecht", "BGB § 280", nullptr},
      {"precedents", "§ 280 StGB", "BGB § 280", "§ 280 StGB ist"},
      {"savigny", "Kaufpreis", "BGB § 437 / § 434", nullptr},
      {"savigny", "Nacherfüllung", "BGB § 280", "Zu dieser Anfrage"},
      {"savigny", "Art. 280 AEUV", "BGB § 280", "Art. 280 AEUV ist"},
      {"bitemporal", "BGB § 439 Abs. 3", "BGB § 439", nullptr},
      {"bitemporal", "§ 434 BGB", "BGB § 439", "§ 434 BGB ist in diesem Werkzeug nicht eingebaut"},
  };
  for (const auto& [tool, query, norm_key, notice] : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", tool, query));
    // The text goes out under both names because norm-chain reads "query" and bitemporal reads
    // "norm".
    const Json reply = ask(std::string("de/") + tool, {{"query", query}, {"norm", query}});
    EXPECT_EQ(JsonView(reply).first_of("norm_key", "primary_norm_key").text(), norm_key);
    // ASSERT ends the test here on a mismatch, as the lines below read the notice or rely on its
    // absence.
    ASSERT_EQ(reply.contains("notice_de"), notice != nullptr);
    if (!notice) continue;
    // Takes the three digits after the prefix, "437" from "BGB § 437 / § 434". The sign § is two
    // bytes in UTF-8, and strlen counts them just as substr does.
    const std::string shown_section = std::string(norm_key).substr(std::strlen("BGB § "), 3);
    EXPECT_THAT(reply["notice_de"].get<std::string>(), AllOf(StartsWith(notice), HasSubstr(shown_section)));
  }
}

TEST_F(LegalRoutes, TheDateChoosesTheVersion) {
  // The old version holds through the last day of 2021. A leap day and a date followed by a time
  // are accepted, and the date is echoed as it was sent.
  const std::pair<const char*, bool> cases[] = {
      {"2018-01-01", true}, {"2020-02-29", true}, {"2021-12-31T23:59", true}, {"2022-01-01", false}};
  for (const auto& [date, is_historical] : cases) {
    Json reply = ask("de/bitemporal", {{"as_of_date", date}});
    EXPECT_EQ(reply["requested_as_of_date"], date);
    EXPECT_EQ(reply["is_historical_version"], is_historical) << date;
    EXPECT_EQ(reply["version_in_force_on_date"]["version_id"],
              is_historical ? "bgb_439_v2018_2021" : "bgb_439_v2022_current");
    // Today's version does not depend on the date asked for; it is the second entry of the
    // timeline even when the first one applied.
    EXPECT_EQ(reply["current_version_today"], reply["all_timeline_versions"][1]);
    EXPECT_FALSE(reply.contains("notice_de"));
  }
}

TEST_F(LegalRoutes, NoVersionIsClaimedForADateOutsideTheTimeline) {
  // An empty date is refused like a malformed one and not replaced by a default; 29 February 2021
  // fails because that day does not exist.
  const std::pair<const char*, const char*> cases[] = {{"2017-12-31", "vor dem 01.01.2018"},
                                                       {"31.12.2019", "JJJJ-MM-TT"},
                                                       {"2021-02-29", "JJJJ-MM-TT"},
                                                       {"2022", "JJJJ-MM-TT"},
                                                       {"", "JJJJ-MM-TT"}};
  for (const auto& [date, reason] : cases) {
    const Json reply = ask("de/bitemporal", {{"norm", "§ 434 BGB"}, {"as_of_date", date}});
    // The member must be present and null: at() throws if it is absent.
    EXPECT_EQ(reply.at("version_in_force_on_date"), nullptr) << date;
    // The norm is unknown to the tool as well, so one notice has to carry both reasons.
    EXPECT_THAT(reply.value("notice_de", ""), AllOf(HasSubstr(reason), HasSubstr("§ 434 BGB")));
    EXPECT_EQ(reply.at("all_timeline_versions").at(0).at("norm_key"), "BGB § 439");
  }
}

TEST_F(LegalRoutes, AChainKeepsTheOrderOfTheExamination) {
  // The raw text is compared, since the order of the members shows only there.
  const std::string body = router.route_request("POST", "/api/legal/de/norm-chain", R"({"query":"Kauf"})").body;
  EXPECT_THAT(body, StartsWith(R"({"chain_id":"chain_bgb_437_439_kaufrecht","primary_norm_key")"));
  Json pleas = (*parse_json(body))["stage_4_peremptory_pleas"];
  // Needed before pleas[1]: on a shorter array that access would append nulls instead of failing.
  ASSERT_EQ(pleas.size(), 2);
  EXPECT_EQ(pleas[1]["role"], "peremptory_plea");
  EXPECT_EQ(pleas[1]["dejure_url"], "https://dejure.org/gesetze/BGB/438.html");
}

TEST_F(LegalRoutes, APleadingIsScannedForItsElements) {
  // A null text brings in the built-in sample, an empty one is scanned as it is. The claim is
  // conclusive only with contract, breach, deadline and sum together; evidence is not required.
  // Pleading "Nichtwissen" is flagged beside one's own signature, not beside defects.
  const std::pair<Json, const char*> cases[] = {
      {nullptr, "has_breach has_contract has_deadline has_quantum has_sapuz_evidence is_schluessig"},
      {"", ""},
      {"BESTELLUNG defekt, Nachfrist, 10 Euro", "has_breach has_contract has_deadline has_quantum is_schluessig"},
      {"Vertrag, Schadensersatz, 10 €", "has_breach has_contract has_quantum"},
      {"Mängel für 10 EUR, mit Nichtwissen bestritten", ""},
      {"Ob er unterschrieben hat: Nichtwissen", "inadmissible_nichtwissen_138_iv_zpo"},
      // What the text denies it does not plead: there is no contract here, and no deadline.
      {"Es gab keinen Vertrag, ohne jede Frist; Mangel für 10 €", "has_breach has_quantum"},
      {"Kein schriftlicher Vertrag, aber ein Kauf per Handschlag", "has_contract"},
  };
  for (const auto& [text, expected] : cases) {
    const Json reply = ask("de/zpo-relation", {{"pleading_text", text}});
    Texts flags;
    // Only a boolean true counts as a flag. Members come sorted by name, which fixes the order of
    // the expected text.
    for (const auto& member : reply.items())
      if (member.value() == true) flags.push_back(member.key());
    EXPECT_EQ(join(flags, " "), expected) << text;
  }
}

TEST_F(LegalRoutes, TheStatusShowsTheDefaultsAndCountsEveryCall) {
  const Json status = get(router, "/api/legal/de");
  // The status calls three tools for its samples. With the three calls below and three more for
  // the second status, the counter reaches 9. A body that is not JSON is answered with the
  // defaults and counted too.
  EXPECT_EQ(status["total_queries"], 3);
  EXPECT_EQ(status["sample_norm_chain"], ask("de/norm-chain"));
  EXPECT_EQ(status["sample_precedents"], ask("de/precedents"));
  EXPECT_EQ(status["sample_bitemporal"], post_text(router, "/api/legal/de/bitemporal", "not JSON"));
  EXPECT_EQ(get(router, "/api/legal/de/status")["total_queries"], 9);

  const std::tuple<const char*, double, int> cases[] = {{"de/savigny", 0, 1},
                                                        {"de/zpo-relation", 0, 1},
                                                        {"de/calculators/rvg-gkg", 0, 1},
                                                        {"citizen-de/witness-jveg", 0, 1},
                                                        {"citizen-de/claimant-amtsgericht", 0, 2},
                                                        {"citizen-de/defendant-yellow-envelope", 500, 1},
                                                        {"citizen-de/defendant-yellow-envelope", 501, 2}};
  for (const auto& [tool, principal, calls] : cases) {
    // The lock lives only for this statement, so the route can take it in the call that follows.
    legal.lock()->calls = 0;
    ask(tool, {{"principal_claim_eur", principal}});
    EXPECT_EQ(legal.lock()->calls, calls) << tool;
  }
}

}  // namespace
}  // namespace oxel::testing
