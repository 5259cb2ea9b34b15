/*
 * Sets the controls of the chemistry labs to chosen values and expects exact German texts, with a
 * comma as decimal sign. A row gives the lab's name, the values set and the texts to find. A
 * control left out keeps its default, so empty braces test a lab as it first appears.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/picture_sweep.h"

namespace oxel::testing {
namespace {

TEST(ChemistryLabs, AreSound) { expect_sound_pictures(chemistry_labs()); }

// Rounded numbers on show must not feed further results: 2.44 mol appears as 2,4, yet 2.44 · 18,0
// = 43,92 gives 43,9 g. Values past the end of a control are held at a bound: atomic number 25
// draws calcium, whose shells 2 + 8 + 8 + 2 hold 20 electrons. An unknown name still draws a lab,
// which uses the value given.
TEST(ChemistryLabs, ComputeTheirQuantities) {
  expect_shown(
      chemistry_labs(),
      {
          {"CHE_PARTICLE_STATES_LAB", {{"temp_c", 0}}, {"(273 K): Eisgitter"}},
          {"CHE_EQUATION_BALANCER_LAB", {}, {"Perfekt ausgeglichen"}},
          {"CHE_EQUATION_BALANCER_LAB",
           {{"coeff_left", 3}, {"coeff_right", 3}},
           {"6 H-Atome & 2 O", "6 H-Atome & 3 O", "unausgeglichen"}},
          {"CHE_HOFFMANN_WATER_LAB", {}, {"30,0 mL H₂, Anode liefert 15,0"}},
          {"CHE_COMBUSTION_OXIDE_LAB", {{"oxygen_pct", 0}}, {"Ohne Sauerstoff keine Verbrennung", "100 % andere"}},
          {"CHE_COMBUSTION_OXIDE_LAB", {{"oxygen_pct", 21}}, {"SINKT nach unten", "79 % andere Gase"}},
          {"CHE_HOFFMANN_WATER_LAB", {{"voltage_v", 1}, {"time_min", 1}}, {"4,0 mL H₂"}},
          {"CHE_RUTHERFORD_ATOM_LAB", {{"protons_z", 18}, {"neutrons_n", 22}}, {"^40_18X"}},
          {"CHE_PERIODIC_SHELL_LAB", {{"atomic_z", 2}}, {"K(2)) und 8. Hauptgruppe (2 Außen"}},
          {"CHE_PERIODIC_SHELL_LAB", {{"atomic_z", 25}}, {"Calcium", "K(2) – L(8) – M(8) – N(2)"}},
          {"CHE_STOICHIOMETRY_MOLE_LAB",
           {{"moles_n", 2.44}},
           {"M = 18,0 g/mol", "n = 2,4 mol  ⇔  m = 43,9 g", "54,7 L"}},
          {"CHE_PH_INDICATOR_LAB", {}, {"cx=\"134\"", "10^(-2,0)", "10^(-12,0)", "leuchtend rot"}},
          {"CHE_PH_INDICATOR_LAB", {{"ph_val", 7.5}}, {"(Neutral (c"}},
          {"CHE_KINETICS_CATALYST_LAB", {{"temp_c", 37}, {"catalyst_on", 0}}, {"3,2×, E_A = 78"}},
          {"CHE_EQUILIBRIUM_HABER_LAB", {}, {"~33 %"}},
          {"CHE_EQUILIBRIUM_HABER_LAB", {{"pressure_bar", 300}, {"temp_c", 100}}, {"~68 %"}},
          {"CHE_ALCOHOL_POLARITY_LAB", {{"chain_n", 12}}, {"Octan-1-ol (C_8H_17OH): Langer"}},
          {"CHE_DANIELL_CELL_LAB",
           {{"anode_idx", 4}, {"cathode_idx", 2}},
           {"Anode (-) ist Zn", "(+0,34 V) − (-0,76 V) = 1,10 V"}},
          {"CHE_NERNST_ELECTROLYSIS_LAB", {}, {"-0,819 V | m(Cu) = 1,19 g"}},
          {"chemistry_unknown", {{"temp_c", 42}}, {"84 % (⚠️"}},
          {"CHE_BIOCHEM_ENZYME_LAB", {{"temp_c", 5}}, {"27 %"}},
          {"CHE_BIOCHEM_ENZYME_LAB", {{"temp_c", 70}}, {"60 °C: 0 %"}},
      });
}

// The points sit on both sides of the places where the curve changes its rule. With equivalence at
// 20 mL, 11 mL fits 4,75 + log10(11 / 9) = 4,84, while 10.6 mL still shows the plain 4,75 of the
// half-way point.
TEST(ChemistryLabs, TitrationFollowsItsCurve) {
  const std::pair<double, std::string> curve[] = {{0, "2,80"},    {1, "3,47"},    {10.6, "4,75"}, {11, "4,84"},
                                                  {19.4, "6,26"}, {19.5, "8,72"}, {20.5, "8,72"}, {20.6, "12,30"}};
  for (const auto& [added_ml, ph] : curve)
    expect_shown(chemistry_labs(), {{"CHE_TITRATION_BUFFER_LAB", {{"naoh_ml", added_ml}}, {"pH ≈ " + ph}}});
}

TEST(ChemistryLabs, AgreeWithTheDataBook) {
  expect_shown(
      chemistry_labs(),
      {
          {"CHE_ALKANE_ISOMER_LAB", {}, {"Butan (C_4H_10)", "ca. -1 °C"}},
          {"CHE_ALKANE_ISOMER_LAB", {{"branched", 1}}, {"Verzweigtes Isomer (Butan): Siedepunkt T_S ≈ -12 °C"}},
          {"CHE_ALKANE_ISOMER_LAB", {{"carbon_n", 3}, {"branched", 1}}, {"n-Alkan (Propan): Siedepunkt T_S ≈ -42 °C"}},
          {"CHE_DANIELL_CELL_LAB",
           {{"anode_idx", 0}, {"cathode_idx", 9}},
           {"Mg²⁺ (aq) + 2 e⁻<", "Ag⁺ (aq) + e⁻ ⟶ Ag", "3,16 V"}},
          {"CHE_OXIDATION_CHAIN_LAB", {{"alcohol_class", 2}}, {"Sek. Alkohol (0)"}},
          {"CHE_PH_INDICATOR_LAB",
           {{"ph_val", 8.1}, {"indicator_idx", 2}},
           {"Schwach alkalisch", "Phenolphthalein färbt sich farblos"}},
          {"CHE_PH_INDICATOR_LAB", {{"ph_val", 8.2}, {"indicator_idx", 2}}, {"rosa-pink"}},
      });
}

}  // namespace
}  // namespace oxel::testing
