/*
 * Checks the money side of the legal tools: lawyer and court fees, the risk of a first instance,
 * the competent court, witness pay and the cap on collection costs. Each test runs a table of
 * requests through the routes mounted by the fixture and compares the named amounts of the reply
 * with exact euro values. Rows are mostly placed on both sides of a limit, since a fee jumps
 * there.
 */
#include "legal_routes.h"

namespace oxel::testing {
namespace {

using Amounts = std::vector<double>;

// Amounts come back in the order of names, so they can be compared with a list. A missing or
// non-numeric member throws and fails the test instead of passing as 0.
Amounts amounts(const Json& reply, std::initializer_list<const char*> names) {
  Amounts found;
  for (const char* name : names) found.push_back(reply.at(name));
  return found;
}

// Anlage 2 to the RVG and Anlage 2 to the GKG, as of 2021.
TEST_F(LegalRoutes, SingleFeesMatchTheStatutoryTables) {
  // Each row holds the value in dispute, the lawyer's fee and the court's fee. A step includes its
  // upper limit, so one cent more costs the next step. From 50,000 to 200,000 € a step is 15,000 €
  // wide: 110,000 € is four steps up, 1279 + 4 * 94 = 1655 and 601 + 4 * 132 = 1129.
  const std::array<double, 3> rows[] = {{-1, 49, 38},         {500, 49, 38},           {500.01, 88, 58},
                                        {2000, 166, 98},      {2000.01, 222, 119},     {10000, 614, 266},
                                        {10000.01, 666, 295}, {25000, 874, 411},       {25000.01, 955, 449},
                                        {50000, 1279, 601},   {50000.01, 1373, 733},   {65000, 1373, 733},
                                        {110000, 1655, 1129}, {200000, 2219, 1921},    {200000.01, 2351, 2119},
                                        {500000, 3539, 3901}, {500000.01, 3704, 4099}, {1000000, 5189, 5881}};
  for (const auto& [amount, lawyer, court] : rows) {
    const Json reply = ask("de/calculators/rvg-gkg", {{"streitwert_eur", amount}});
    // The reply shows the value after it was raised to the minimum of 500 €, so -1 comes back as
    // 500.
    EXPECT_EQ(amounts(reply, {"streitwert_eur", "rvg_single_fee_1_0_eur", "gkg_single_fee_1_0_eur"}),
              (Amounts{std::max(amount, 500.0), lawyer, court}));
  }
}

TEST_F(LegalRoutes, TheRiskAddsBothLawyersAndTheCourt) {
  // The text "99" and the number 0 for a flag are of the wrong type and leave the defaults in
  // force, with single fees of 718 and 324. Each lawyer gets (2.5 * 718 + 20) * 1.19 = 2159.85;
  // the pre-trial work adds (0.65 * 718 + 20) * 1.19 on the own side. A settlement adds one fee
  // per lawyer and cuts the court from three fees to one. The number 0 is read and charged as 500
  // €.
  const std::pair<Json, Amounts> cases[] = {
      {{{"streitwert_eur", "99"}, {"include_pre_trial_gg", 0}}, {2739.02, 2159.85, 972, 5870.87}},
      {{{"include_settlement", true}}, {3593.44, 3014.27, 324, 6931.71}},
      {{{"include_pre_trial_gg", false}}, {2159.85, 2159.85, 972, 5291.7}},
      {{{"streitwert_eur", 0}}, {231.28, 169.58, 114, 514.86}},
  };
  for (const auto& [body, expected] : cases)
    EXPECT_EQ(
        amounts(ask("de/calculators/rvg-gkg", body), {"own_attorney_gross_eur", "opposing_attorney_gross_eur",
                                                      "court_fees_gkg_eur", "total_first_instance_risk_gross_eur"}),
        expected)
        << body;
}

// § 22 Abs. 2 RVG and § 39 Abs. 2 GKG: one matter counts with at most 30 million euros. By the tables, 3,539 € and
// 3,901 € at 500,000 € grow by 165 € and 198 € for each of the 590 steps of 50,000 € up to 30 million.
TEST_F(LegalRoutes, AValueAboveThirtyMillionIsChargedAsThirtyMillion) {
  // 1e300 fits no integer type, so the cap has to apply before steps are counted in one.
  for (const double amount : {30'000'000.0, 30'000'001.0, 1e12, 1e300}) {
    const Json reply = ask("de/calculators/rvg-gkg", {{"streitwert_eur", amount}});
    EXPECT_EQ(amounts(reply, {"rvg_single_fee_1_0_eur", "gkg_single_fee_1_0_eur"}), (Amounts{100889, 120721}))
        << amount;
    // Unlike a value below the minimum, one above the cap is reported as it was asked; only the
    // fees are held down.
    EXPECT_EQ(reply["streitwert_eur"], amount);
    EXPECT_EQ(reply.value("rates_in_use_de", "").contains("§ 22 Abs. 2 RVG"), amount > 30'000'000) << amount;
  }
}

TEST_F(LegalRoutes, NoClaimAndNoTripOnEarthGetAGermanErrorRatherThanAFee) {
  // Here 0 is refused, although the fee calculator accepts it. The message prints 1e9 in full
  // digits, without an exponent.
  const std::tuple<std::string, Json, const char*> cases[] = {
      {"citizen-de/claimant-amtsgericht", {{"amount_eur", 0}}, "Der Betrag von 0 € ist keine Forderung"},
      {"citizen-de/claimant-amtsgericht", {{"amount_eur", -3}}, "Der Betrag von -3 € ist keine Forderung"},
      {"citizen-de/witness-jveg", {{"distance_km_one_way", 1e9}}, "Eine einfache Entfernung von 1000000000 km"},
      {"citizen-de/witness-jveg", {{"distance_km_one_way", -1}}, "Eine einfache Entfernung von -1 km"},
  };
  for (const auto& [tool, body, error] : cases) {
    const Json reply = post(router, "/api/legal/" + tool, body, 400);
    EXPECT_THAT(reply.value("error", ""), ::testing::StartsWith(error)) << body;
    // A refusal must not carry a result that a reader could take for an answer.
    EXPECT_FALSE(reply.contains("competent_court") || reply.contains("travel_reimbursement_eur")) << body;
  }
}

TEST_F(LegalRoutes, TheCourtFollowsFromCategoryAndAmount) {
  // A missing category is treated as a tenancy, which stays at the Amtsgericht above 5,000 €; a
  // purchase moves to the Landgericht from the first cent above. The last two amounts are half and
  // three times the court fee, such as 98 / 2 = 49 and 98 * 3 = 294.
  const std::tuple<Json, double, const char*, Amounts> cases[] = {
      {nullptr, 1850, "Amtsgericht (§ 23 Nr. 2a", {1850, 49, 294}},
      {"miete", 6000, "Amtsgericht (§ 23 Nr. 2a", {6000, 91, 546}},
      {"kauf", 5000, "Amtsgericht (§ 23 Nr. 1", {5000, 80.5, 483}},
      {"kauf", 5000.01, "Landgericht", {5000.01, 91, 546}},
  };
  for (const auto& [category, amount, court, expected] : cases) {
    const Json reply = ask("citizen-de/claimant-amtsgericht", {{"claim_category", category}, {"amount_eur", amount}});
    EXPECT_THAT(reply.value("competent_court", ""), ::testing::StartsWith(court));
    // The std::string makes this a comparison of text and not of two pointers.
    EXPECT_EQ(reply["mandatory_lawyer_required"], court == std::string("Landgericht"));
    EXPECT_EQ(amounts(reply, {"amount_eur", "mahnbescheid_0_5_gkg_eur", "klageschrift_3_0_gkg_eur"}), expected);
  }
}

TEST_F(LegalRoutes, AWitnessIsPaidWithinTheStatutoryLimits) {
  // Travel is paid both ways at 0.35 € per km: 2 * 100 * 0.35 = 70. Time is capped at ten hours
  // and 25 € an hour, so 12.2 hours at 40 € give 250. No hours and a negative wage still give 4 €.
  const std::tuple<Json, bool, Amounts> cases[] = {
      {{{"summoning_authority", "POLICE"}}, false, {19.6, 96, 115.6}},
      {{{"has_prosecutor_mandate", true},
        {"distance_km_one_way", 100},
        {"duration_hours", 12.2},
        {"gross_hourly_wage_eur", 40}},
       true,
       {70, 250, 320}},
      {{{"summoning_authority", "court"},
        {"distance_km_one_way", 0},
        {"duration_hours", 0},
        {"gross_hourly_wage_eur", -5}},
       true,
       {0, 4, 4}},
  };
  for (const auto& [body, must_appear, expected] : cases) {
    const Json reply = ask("citizen-de/witness-jveg", body);
    EXPECT_EQ(reply["must_appear_in_person"], must_appear) << body;
    EXPECT_EQ(amounts(reply, {"travel_reimbursement_eur", "time_compensation_eur", "total_witness_compensation_eur"}),
              expected);
  }
}

TEST_F(LegalRoutes, CollectionCostsAreHeldAgainstTheCap) {
  // The cap is 0.9 of a fee plus 20 % for expenses, at most 20 €: 49 * 0.9 * 1.2 = 52.92, but 1279
  // * 0.9 + 20 = 1171.10. An excess of 0.50 € is still tolerated and 0.51 € is not; claims below
  // the cap give 0, not a negative excess.
  const std::tuple<double, double, Amounts, bool> cases[] = {
      {45, 78.5, {32.4, 46.1}, true}, {50, 32.9, {32.4, 0.5}, false}, {50, 32.91, {32.4, 0.51}, true},
      {50.01, 10, {52.92, 0}, false}, {500, 60, {52.92, 7.08}, true}, {1000, 0, {95.04, 0}, false},
      {50000, 0, {1171.1, 0}, false}};
  for (const auto& [principal, claimed, expected, is_excessive] : cases) {
    const Json reply = ask("citizen-de/defendant-yellow-envelope",
                           {{"principal_claim_eur", principal}, {"claimed_inkasso_costs_eur", claimed}});
    EXPECT_EQ(amounts(reply, {"statutory_regular_cap_0_9_eur", "illegal_overcharge_eur"}), expected);
    EXPECT_EQ(reply["is_inkasso_excessive"], is_excessive) << principal << " " << claimed;
  }
}

}  // namespace
}  // namespace oxel::testing
