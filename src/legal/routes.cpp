/*
 * Connects the legal web routes with the engines that answer them. For a POST, the handler takes
 * the lock, and an answer function reads the body, puts defaults in place of missing fields,
 * raises the counter and calls the engine; the result becomes JSON. An answer that refuses its
 * input returns before it counts. The two GET paths share one handler for the start view.
 */
#include "legal/routes.h"

#include <cmath>

#include "legal/citizen_guides.h"
#include "legal/fees.h"
#include "legal/interpretation.h"
#include "legal/norm_chains.h"
#include "legal/norm_versions.h"
#include "legal/pleading.h"
#include "legal/precedents.h"
#include "legal/status_view.h"
#include "legal/texts.h"

namespace oxel {
namespace {

// Each answer adds the runs of the legal engines that it takes to the area's counter.

auto answer_versions(std::uint64_t& calls, JsonView body) {
  ++calls;
  return norm_version_as_of(body["norm"].text_or(kSampleVersionedNorm), body["as_of_date"].text_or(kSampleAsOfDate));
}

// The engine is a template argument, so one body serves the three research routes.
template <auto research>
auto answer_query(std::uint64_t& calls, JsonView body) {
  ++calls;
  return research(body["query"].text_or(kSampleNormQuery));
}

auto answer_pleading(std::uint64_t& calls, JsonView body) {
  ++calls;
  return analyze_pleading_relation(body["pleading_text"].text_or(kLegalTexts.view("sample_pleading")));
}

auto answer_fees(std::uint64_t& calls, JsonView body) {
  ++calls;
  // An omitted pre-trial flag counts as true here, although LawsuitCourse itself starts with
  // false.
  return lawyer_and_court_fee(body["streitwert_eur"].real().value_or(15000),
                              {.include_pre_trial_gg = body["include_pre_trial_gg"].flag().value_or(true),
                               .include_settlement = body["include_settlement"].flag().value_or(false)});
}

/// A claim of nothing has no court, and no fee.
Result<ClaimantGuide> answer_claimant(std::uint64_t& calls, JsonView body) {
  const double amount = body["amount_eur"].real().value_or(1850);
  // The negated comparison also catches NaN, which is not greater than anything; infinity needs
  // the second test. The message shows a decimal comma, so -12.5 reads -12,5.
  if (!(amount > 0) || !std::isfinite(amount))
    return fail(kLegalTexts.fill("amount_not_positive", replace_all(plain_number(amount), ".", ",")));
  calls += kClaimantGuideRuns;
  return claimant_court_guide(body["claim_category"].text_or("mietkaution_mietminderung"), amount);
}

/// No trip on earth is longer than half its circumference.
Result<WitnessGuide> answer_witness(std::uint64_t& calls, JsonView body) {
  constexpr double kLongestTripKm = 20'000;
  const double distance = body["distance_km_one_way"].real().value_or(28);
  // Written as a negated range so that NaN fails as well; 0 and 20,000 both pass.
  if (!(distance >= 0 && distance <= kLongestTripKm))
    return fail(kLegalTexts.fill("distance_impossible", replace_all(plain_number(distance), ".", ",")));
  ++calls;
  return witness_compensation({.summoning_authority = body["summoning_authority"].text_or("police"),
                               .has_prosecutor_mandate = body["has_prosecutor_mandate"].flag().value_or(false),
                               .distance_km_one_way = distance,
                               .duration_hours = body["duration_hours"].real().value_or(3.5),
                               .gross_hourly_wage_eur = body["gross_hourly_wage_eur"].real().value_or(24)});
}

auto answer_defendant(std::uint64_t& calls, JsonView body) {
  const double principal = body["principal_claim_eur"].real().value_or(45);
  // The number of runs depends on the principal claim, so it is asked for with the same value that
  // is then checked.
  calls += collection_check_runs(principal);
  return check_collection_costs(principal, body["claimed_inkasso_costs_eur"].real().value_or(78.5));
}

}  // namespace

void mount_legal_routes(Router& router, GuardedView<LegalArea> legal) {
  for (const std::string_view path : {"/api/legal/de", "/api/legal/de/status"})
    router.get(path, [legal](const Request&) {
      const auto area = legal.lock();
      // Raised before the view is built, so the number shown includes this request's own runs.
      area->calls += kStatusViewRuns;
      return json_reply(legal_status_view(area->calls));
    });

  const auto mount = [&](std::string_view path, auto answer) {
    // What lock() returns is a temporary that lives until the whole expression is done, so the
    // area stays locked while the engine runs and the reply is built. The lambda keeps copies,
    // since the arguments of mount are gone when a request comes.
    router.post(path, [=](const Request& request) { return json_reply(answer(legal.lock()->calls, request.body())); });
  };
  mount("/api/legal/de/bitemporal", answer_versions);
  mount("/api/legal/de/norm-chain", &answer_query<build_norm_chain>);
  mount("/api/legal/de/precedents", &answer_query<lookup_precedents>);
  mount("/api/legal/de/savigny", &answer_query<interpret_norm_four_canons>);
  mount("/api/legal/de/zpo-relation", answer_pleading);
  mount("/api/legal/de/calculators/rvg-gkg", answer_fees);
  mount("/api/legal/citizen-de/claimant-amtsgericht", answer_claimant);
  mount("/api/legal/citizen-de/witness-jveg", answer_witness);
  mount("/api/legal/citizen-de/defendant-yellow-envelope", answer_defendant);
}

}  // namespace oxel
