"""What the fee calculator and the citizen guides must answer, in exact decimal arithmetic.

Reads a JSON list of {"route": ..., "body": ...} from standard input and writes, for each, the money members of the
reply as decimal texts ("4108.48", "49"). Numbers are read as the decimals they were written as. The tables are typed
in here from the statutes, independently of the program's own copy.
"""

import json
import math
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

# § 13 Abs. 1 RVG and § 34 Abs. 1 GKG as of 1 January 2021: the fee up to the first bound, then for every started
# further `step` up to `up_to` the `rise`. The last band has no end.
RVG = (49, [(2_000, 500, 39), (10_000, 1_000, 56), (25_000, 3_000, 52), (50_000, 5_000, 81),
            (200_000, 15_000, 94), (500_000, 30_000, 132), (None, 50_000, 165)])
GKG = (38, [(2_000, 500, 20), (10_000, 1_000, 21), (25_000, 3_000, 29), (50_000, 5_000, 38),
            (200_000, 15_000, 132), (500_000, 30_000, 198), (None, 50_000, 198)])
FIRST_BOUND = 500
# § 22 Abs. 2 RVG and § 39 Abs. 2 GKG: the value of one matter counts with at most 30 million euros.
MOST_VALUE = Decimal(30_000_000)
# Half the earth's circumference: no trip is longer.
LONGEST_TRIP_KM = Decimal(20_000)
REFUSED = {"status": Decimal(400)}


def single_fee(table, value):
    fee, bands = table
    lower = FIRST_BOUND
    for up_to, step, rise in bands:
        if value <= lower:
            break
        upper = value if up_to is None else min(value, up_to)
        fee += rise * math.ceil(Fraction(upper - lower) / step)
        lower = upper if up_to is None else up_to
    return Decimal(fee)


def cent(value):
    """To the cent, a half away from zero."""
    return Decimal(value).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def text(value):
    """The shortest decimal text of an amount, as a JSON number prints: "49", "0.5", "4108.48"."""
    value = Decimal(value).normalize()
    return format(value, "f") if value != 0 else "0"


def number(body, name, default):
    value = body.get(name, default)
    return value if isinstance(value, Decimal) else Decimal(default)


def fee_risk(body):
    amount = max(number(body, "streitwert_eur", "15000"), Decimal(500))
    pre_trial = body.get("include_pre_trial_gg", True) is not False
    settlement = body.get("include_settlement", False) is True
    d, c = single_fee(RVG, min(amount, MOST_VALUE)), single_fee(GKG, min(amount, MOST_VALUE))
    procedural, term = cent(Decimal("1.3") * d), cent(Decimal("1.2") * d)
    settlement_fee = d if settlement else 0
    opposing_net = procedural + term + settlement_fee + 20
    if pre_trial:
        business, credit = procedural, cent(Decimal("0.65") * d)
        own_net = business - credit + procedural + term + settlement_fee + 40
    else:
        own_net = opposing_net
    own, opposing = cent(own_net * Decimal("1.19")), cent(opposing_net * Decimal("1.19"))
    court = c if settlement else 3 * c
    return {"court_fees_gkg_eur": court, "gkg_single_fee_1_0_eur": c, "opposing_attorney_gross_eur": opposing,
            "own_attorney_gross_eur": own, "rvg_single_fee_1_0_eur": d, "streitwert_eur": amount,
            "total_first_instance_risk_gross_eur": cent(opposing + own + court)}


def claimant(body):
    amount = number(body, "amount_eur", "1850")
    if amount <= 0:
        return REFUSED
    court_fee = single_fee(GKG, min(max(amount, Decimal(500)), MOST_VALUE))
    return {"amount_eur": max(amount, Decimal(0)), "klageschrift_3_0_gkg_eur": cent(max(3 * court_fee, 114)),
            "mahnbescheid_0_5_gkg_eur": cent(max(court_fee / 2, 36))}


def witness(body):
    distance = number(body, "distance_km_one_way", "28")
    if not 0 <= distance <= LONGEST_TRIP_KM:
        return REFUSED
    hours = min(max(math.ceil(number(body, "duration_hours", "3.5")), 1), 10)
    rate = min(max(number(body, "gross_hourly_wage_eur", "24"), Decimal(4)), Decimal(25))
    # § 5 Abs. 2 S. 1 Nr. 1 JVEG: 0.35 € for every kilometre, there and back; §§ 19 to 22 JVEG for the time.
    travel, time = cent(Decimal("0.35") * 2 * distance), cent(rate * hours)
    return {"time_compensation_eur": time, "total_witness_compensation_eur": cent(travel + time),
            "travel_reimbursement_eur": travel}


def collection(body):
    principal = number(body, "principal_claim_eur", "45")
    claimed = number(body, "claimed_inkasso_costs_eur", "78.5")
    # § 13 Abs. 2 RVG since 1 October 2021: 30 € up to 50 €; then the table; 0.9 of it by Nr. 2300 VV RVG.
    single = Decimal(30) if principal <= 50 else single_fee(RVG, min(max(principal, Decimal(FIRST_BOUND)), MOST_VALUE))
    basis = Decimal("0.9") * single
    cap = cent(min(Decimal("0.2") * basis, 20) + basis)
    overcharge = cent(max(claimed - cap, 0))
    return {"claimed_inkasso_costs_eur": claimed, "illegal_overcharge_eur": overcharge,
            "is_inkasso_excessive": overcharge > Decimal("0.5"), "principal_claim_eur": principal,
            "statutory_regular_cap_0_9_eur": cap}


ROUTES = {"/api/legal/de/calculators/rvg-gkg": fee_risk, "/api/legal/citizen-de/claimant-amtsgericht": claimant,
          "/api/legal/citizen-de/witness-jveg": witness,
          "/api/legal/citizen-de/defendant-yellow-envelope": collection}

cases = json.load(sys.stdin, parse_float=Decimal, parse_int=Decimal)
answers = [ROUTES[case["route"]](case["body"]) for case in cases]
json.dump([{name: value if isinstance(value, bool) else text(value) for name, value in answer.items()}
           for answer in answers], sys.stdout)
