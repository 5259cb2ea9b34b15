/*
 * Derives the numbers of the chemistry labs, from gas volumes and electron shells to cell voltages
 * and pH values. The functions in the table read parameters from a Picture and set results on it;
 * some use simple school models with fixed limits instead of full calculations. galvanic_cell()
 * goes through set_electrode() once for each side, and titration() leaves its curve to
 * titration_ph(). chemistry_labs() builds the table on its first call and hands out the same set
 * from then on.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {
namespace {

void particle_states(Picture& picture) { picture.set("kelvin", picture.real("temp_c") + 273); }

void equation_balancer(Picture& picture) {
  const auto [hydrogen, water] = picture.wholes("coeff_left", "coeff_right");
  // Two hydrogen atoms belong to each molecule on both sides, so the counts agree just when the
  // two coefficients do.
  picture.set({{"left_hydrogen", 2 * hydrogen}, {"right_hydrogen", 2 * water}});
}

void combustion(Picture& picture) { picture.set("other_gases_pct", 100 - picture.real("oxygen_pct")); }

void water_electrolysis(Picture& picture) {
  const auto [volts, minutes] = picture.reals("voltage_v", "time_min");
  // At least 2 mL are shown, even at zero volts or minutes. 12 V for 10 minutes give 30 mL of
  // oxygen, and twice as much hydrogen, as water holds two atoms of it for one of oxygen.
  const double oxygen_ml = std::max(2.0, volts * minutes * 0.25);
  picture.set({{"oxygen_ml", oxygen_ml}, {"hydrogen_ml", 2 * oxygen_ml}});
}

void nucleus(Picture& picture) { picture.set("mass_number", picture.whole("protons_z") + picture.whole("neutrons_n")); }

/// Up to calcium, a shell is begun when the one before it holds these many electrons.
void electron_shells(Picture& picture) {
  int electrons = picture.whole("atomic_z");
  for (const auto& [shell, capacity] : {std::pair{"k_shell", 2}, {"l_shell", 8}, {"m_shell", 8}, {"n_shell", 8}}) {
    // The remainder turns negative once the electrons are used up, and the clamp makes that an
    // empty shell. Sodium with 11 electrons gets 2, 8, 1 and 0.
    picture.set(shell, std::clamp(electrons, 0, capacity));
    electrons -= capacity;
  }
}

void stoichiometry(Picture& picture) {
  constexpr double kLitresPerMole = 22.4;
  const auto [moles, molar_mass] = picture.reals("moles_n", "molar_mass");
  // A row's text takes no decimals until it is set as a number.
  picture.set({{"molar_mass", molar_mass}, {"mass", molar_mass * moles}, {"gas_volume", moles * kLitresPerMole}});
}

void ph_scale(Picture& picture) {
  constexpr double kScaleLeft = 44;
  constexpr double kScaleWidth = 632;
  const double ph = picture.real("ph_val");
  const double poh = 14 - ph;
  // The two exponents are powers of ten and add up to −14. The marker maps pH 0 to 14 onto x from
  // 44 to 676, so that pH 7 stands at 360.
  picture.set({{"poh", poh},
               {"oxonium_exponent", -ph},
               {"hydroxide_exponent", -poh},
               {"marker_x", std::round(ph / 14 * kScaleWidth + kScaleLeft)}});
}

/// The rate doubles with every ten degrees above 20 °C.
void kinetics(Picture& picture) { picture.set("rate_factor", std::pow(2.0, (picture.real("temp_c") - 20) / 10)); }

/// A rule of thumb that shows the two trends; it is no equilibrium calculation.
void ammonia_yield(Picture& picture) {
  const auto [bar, celsius] = picture.reals("pressure_bar", "temp_c");
  // At 300 bar and 500 °C this gives 45 %; more pressure raises it and more heat lowers it. Below
  // 300 °C the temperature no longer counts, which also keeps the divisor above zero. The result
  // stays between 5 and 68 %.
  picture.set("yield_pct", std::clamp(500 / std::max(celsius, 300.0) * (bar / 300 * 45), 5.0, 68.0));
}

void alkanes(Picture& picture) {
  const auto [carbon, unbranched, lowered_by] = picture.wholes("carbon_n", "unbranched_boiling_point", "lowered_by");
  picture.set({{"hydrogen_atoms", 2 * carbon + 2}, {"boiling_point", unbranched - lowered_by}});
}

// An alkyl group has one hydrogen atom less than its alkane: two carbon atoms carry five.
void alcohols(Picture& picture) { picture.set("alkyl_hydrogen", 2 * picture.whole("chain_n") + 1); }

/// Sets `{role}_metal` and its like from the row of `electrode`, and gives its standard potential.
double set_electrode(Picture& picture, std::string_view role, int electrode) {
  // This has to come first, since it selects the row that the reads below take their values from.
  // A second call selects another row, so the values are stored under names with the role in
  // front.
  picture.set("electrode", electrode);
  for (const std::string_view column : {"metal", "ion", "electrons"})
    picture.set(fmt::format("{}_{}", role, column), picture.text(column));
  const double potential = picture.real("potential");
  picture.set(fmt::format("{}_potential", role), potential);
  return potential;
}

/// The less noble metal is the anode, whichever side it was chosen for.
void galvanic_cell(Picture& picture) {
  // A lower index stands for a less noble metal, so the rows must be ordered by rising potential
  // for the voltage not to be negative. The same index on both sides gives 0 V.
  const auto [less_noble, nobler] = std::ranges::minmax(picture.wholes("anode_idx", "cathode_idx"));
  const double anode = set_electrode(picture, "anode", less_noble);
  const double cathode = set_electrode(picture, "cathode", nobler);
  picture.set("voltage", cathode - anode);
}

void nernst_and_faraday(Picture& picture) {
  constexpr double kZincVolts = -0.76;
  // This is 0.059 V divided by the two electrons of a zinc ion. A concentration of 0.01, with the
  // logarithm −2, gives −0.76 − 0.059 = −0.819 V.
  constexpr double kVoltsPerDecade = 0.0295;
  constexpr double kCopperGramsPerMole = 63.55;
  // Depositing one mole of copper takes two moles of electrons. 1 A over the 1800 seconds gives
  // about 0.59 g.
  constexpr double kCoulombsPerMole = 2 * 96485;
  constexpr double kSeconds = 1800;
  const auto [decades, amperes] = picture.reals("log_c_anode", "current_a");
  picture.set({{"potential", kZincVolts + kVoltsPerDecade * decades},
               {"copper_g", amperes * kCopperGramsPerMole * kSeconds / kCoulombsPerMole}});
}

/// 20 mL of acetic acid after `added_ml` of equally concentrated lye.
double titration_ph(double added_ml) {
  constexpr double kAcidPk = 4.75;
  constexpr double kEquivalenceMl = 20;
  constexpr double kNearMl = 0.6;
  // Half way to equivalence, acid and salt are equally concentrated, so the pH equals the pK. The
  // whole range of 0.6 mL around 10 mL snaps to that value.
  if (std::abs(added_ml - kEquivalenceMl / 2) < kNearMl) return kAcidPk;
  // The bound of 19.5 keeps the divisor above zero. 5 mL give 4.75 + log10(5 / 15), about 4.27.
  // Before any lye is added the logarithm is minus infinity, which the clamp turns into 2.8.
  if (added_ml < 19.5) return std::clamp(kAcidPk + std::log10(added_ml / (kEquivalenceMl - added_ml)), 2.8, 6.8);
  // From 19.5 mL to about 20.6 mL the pH is that of the equivalence point, and beyond it one fixed
  // alkaline value.
  return std::abs(added_ml - kEquivalenceMl) <= kNearMl ? 8.72 : 12.3;
}

void titration(Picture& picture) { picture.set("ph", titration_ph(picture.real("naoh_ml"))); }

void enzyme_activity(Picture& picture) {
  const double celsius = picture.real("temp_c");
  // The activity rises in proportion up to 37 °C, and the clamp below holds it at 100 % until 40
  // °C. Then each degree costs 8 points: 45 °C leaves 60 %, and from 52.5 °C nothing is left.
  const double percent = celsius <= 40 ? celsius / 37 * 100 : 100 - 8 * (celsius - 40);
  picture.set("activity_pct", std::clamp(percent, 0.0, 100.0));
}

}  // namespace

const PictureSet& chemistry_labs() {
  static const PictureSet labs("chemistry", {Derivations{
                                                {"CHE_PARTICLE_STATES_LAB", particle_states},
                                                {"CHE_EQUATION_BALANCER_LAB", equation_balancer},
                                                {"CHE_COMBUSTION_OXIDE_LAB", combustion},
                                                {"CHE_HOFFMANN_WATER_LAB", water_electrolysis},
                                                {"CHE_RUTHERFORD_ATOM_LAB", nucleus},
                                                {"CHE_PERIODIC_SHELL_LAB", electron_shells},
                                                {"CHE_STOICHIOMETRY_MOLE_LAB", stoichiometry},
                                                {"CHE_PH_INDICATOR_LAB", ph_scale},
                                                {"CHE_KINETICS_CATALYST_LAB", kinetics},
                                                {"CHE_EQUILIBRIUM_HABER_LAB", ammonia_yield},
                                                {"CHE_ALKANE_ISOMER_LAB", alkanes},
                                                {"CHE_ALCOHOL_POLARITY_LAB", alcohols},
                                                {"CHE_DANIELL_CELL_LAB", galvanic_cell},
                                                {"CHE_NERNST_ELECTROLYSIS_LAB", nernst_and_faraday},
                                                {"CHE_TITRATION_BUFFER_LAB", titration},
                                                {"CHE_BIOCHEM_ENZYME_LAB", enzyme_activity},
                                            }});
  return labs;
}

}  // namespace oxel
