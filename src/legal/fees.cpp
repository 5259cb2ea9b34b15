#include "legal/fees.h"

#include <algorithm>

#include "support/assets.h"

namespace oxel {
namespace {

// The items of the schedule to the RVG, and of that to the GKG, as multiples of the 1.0 fee.
constexpr double kProceduralFee = 1.3;
constexpr double kTermFee = 1.2;
constexpr double kBusinessFee = 1.3;
constexpr double kBusinessFeeCredit = 0.65;
constexpr double kCourtFeesWithJudgment = 3;

constexpr double kExpensesPerMatter = 20;
constexpr double kWithValueAddedTax = 1.19;

/// The 1.0 fees for an amount up to `up_to`.
struct SingleFees {
  double up_to = 0;
  double lawyer = 0;
  double court = 0;
};
BOOST_DESCRIBE_STRUCT(SingleFees, (), (up_to, lawyer, court))

/// What every started `step` adds to the 1.0 fees, from the end of the band before.
struct FeeBand {
  double up_to = std::numeric_limits<double>::infinity();
  double step = 0;
  double lawyer = 0;
  double court = 0;

  static constexpr std::array kDefaulted{"up_to"};
};
BOOST_DESCRIBE_STRUCT(FeeBand, (), (up_to, step, lawyer, court))

struct FeeTable {
  SingleFees base;
  std::vector<FeeBand> bands;
};
BOOST_DESCRIBE_STRUCT(FeeTable, (), (base, bands))

SingleFees single_fees(double amount) {
  static const auto table = read_asset<FeeTable>("legal/fee_table.json");
  SingleFees fees = table.base;
  for (const FeeBand& band : table.bands) {
    if (amount <= fees.up_to) break;
    const double reached = std::min(amount, band.up_to);
    const double steps = std::ceil((reached - fees.up_to) / band.step);
    fees = {reached, fees.lawyer + steps * band.lawyer, fees.court + steps * band.court};
  }
  return fees;
}

double gross_lawyer_fees(double single_fee, LawsuitCourse course) {
  const auto item = [single_fee](double rate) { return round_to_cent(rate * single_fee); };
  double net = course.include_pre_trial_gg ? item(kBusinessFee) - item(kBusinessFeeCredit) : 0;
  net += item(kProceduralFee);
  net += item(kTermFee);
  if (course.include_settlement) net += single_fee;
  net += kExpensesPerMatter * (course.include_pre_trial_gg ? 2 : 1);
  return round_to_cent(net * kWithValueAddedTax);
}

}  // namespace

FeeRisk lawyer_and_court_fee(std::uint64_t& calls, double amount_in_dispute, LawsuitCourse course) {
  ++calls;
  const SingleFees single = single_fees(amount_in_dispute);
  const double own = gross_lawyer_fees(single.lawyer, course);
  const double opposing = gross_lawyer_fees(single.lawyer, {.include_settlement = course.include_settlement});
  const double court = course.include_settlement ? single.court : kCourtFeesWithJudgment * single.court;
  return {.court_fees_gkg_eur = court,
          .gkg_single_fee_1_0_eur = single.court,
          .opposing_attorney_gross_eur = opposing,
          .own_attorney_gross_eur = own,
          .rvg_single_fee_1_0_eur = single.lawyer,
          .streitwert_eur = single.up_to,
          .total_first_instance_risk_gross_eur = round_to_cent(opposing + own + court)};
}

}  // namespace oxel
