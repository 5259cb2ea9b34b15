#include "legal/fees.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "legal/texts.h"
#include "support/assets.h"

namespace oxel {
namespace {

// The items of the schedule to the RVG, and of that to the GKG, as multiples of the 1.0 fee.
constexpr Ratio kProceduralFee{13, 10};
constexpr Ratio kTermFee{12, 10};
constexpr Ratio kBusinessFee{13, 10};
constexpr Ratio kBusinessFeeCredit{65, 100};
constexpr Ratio kCourtFeesWithJudgment{3};

constexpr std::int64_t kExpensesPerMatter = 20;
constexpr Ratio kWithValueAddedTax{119, 100};
constexpr double kLeastAmountInDispute = 500;
/// § 22 Abs. 2 RVG and § 39 Abs. 2 GKG: the value of one matter counts with at most 30 million euros.
constexpr double kMostAmountInDispute = 30'000'000;

/// The 1.0 fees, in whole euros, for an amount up to `up_to` euros.
struct SingleFees {
  std::int64_t up_to = 0;
  std::int64_t lawyer = 0;
  std::int64_t court = 0;
};
BOOST_DESCRIBE_STRUCT(SingleFees, (), (up_to, lawyer, court))

/// What every started `step` adds to the 1.0 fees, from the end of the band before; the last band has no end.
struct FeeBand {
  std::optional<std::int64_t> up_to;
  std::int64_t step = 0;
  std::int64_t lawyer = 0;
  std::int64_t court = 0;
};
BOOST_DESCRIBE_STRUCT(FeeBand, (), (up_to, step, lawyer, court))

struct FeeTable {
  SingleFees base;
  std::vector<FeeBand> bands;
};
BOOST_DESCRIBE_STRUCT(FeeTable, (), (base, bands))

struct Fees {
  Money lawyer;
  Money court;
};

/// How many steps of `step` euros the `span` begins; nothing when the span is out of range.
std::optional<std::int64_t> steps_begun(Money span, std::int64_t step) {
  const std::optional<std::int64_t> cents = span.in_cents();
  const std::int64_t width = *Money::euros(step).in_cents();
  if (!cents) return std::nullopt;
  return *cents / width + (*cents % width != 0 ? 1 : 0);
}

Fees single_fees(Money amount) {
  static const auto table = read_asset<FeeTable>("legal/fee_table.json");
  Fees fees{Money::euros(table.base.lawyer), Money::euros(table.base.court)};
  Money lower = Money::euros(table.base.up_to);
  for (const FeeBand& band : table.bands) {
    if (amount <= lower) break;
    const Money upper = band.up_to ? std::min(amount, Money::euros(*band.up_to)) : amount;
    const std::optional<std::int64_t> steps = steps_begun(upper - lower, band.step);
    if (!steps) return {Money::of(HUGE_VAL), Money::of(HUGE_VAL)};
    fees.lawyer = fees.lawyer + Money::euros(band.lawyer).times({*steps});
    fees.court = fees.court + Money::euros(band.court).times({*steps});
    lower = upper;
  }
  return fees;
}

Money gross_lawyer_fees(Money single_fee, LawsuitCourse course) {
  Money net;
  if (course.include_pre_trial_gg) net = single_fee.times(kBusinessFee) - single_fee.times(kBusinessFeeCredit);
  net = net + single_fee.times(kProceduralFee) + single_fee.times(kTermFee);
  if (course.include_settlement) net = net + single_fee;
  net = net + Money::euros(kExpensesPerMatter * (course.include_pre_trial_gg ? 2 : 1));
  return net.times(kWithValueAddedTax);
}

}  // namespace

FeeRisk lawyer_and_court_fee(double amount_in_dispute, LawsuitCourse course) {
  const double amount = std::max(amount_in_dispute, kLeastAmountInDispute);
  const bool is_capped = amount > kMostAmountInDispute;
  const Fees single = single_fees(Money::of(std::min(amount, kMostAmountInDispute), {}, ToCent::Up));
  const Money own = gross_lawyer_fees(single.lawyer, course);
  const Money opposing = gross_lawyer_fees(single.lawyer, {.include_settlement = course.include_settlement});
  const Money court = course.include_settlement ? single.court : single.court.times(kCourtFeesWithJudgment);
  return {.court_fees_gkg_eur = court,
          .gkg_single_fee_1_0_eur = single.court,
          .opposing_attorney_gross_eur = opposing,
          .own_attorney_gross_eur = own,
          .rates_in_use_de = kLegalTexts.text("rates_for_lawsuits") +
                             (is_capped ? " " + kLegalTexts.text("value_capped") : std::string()),
          .rvg_single_fee_1_0_eur = single.lawyer,
          .streitwert_eur = amount,
          .total_first_instance_risk_gross_eur = opposing + own + court};
}

}  // namespace oxel
