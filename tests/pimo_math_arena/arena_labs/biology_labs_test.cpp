/*
 * Checks the pictures of the biology labs through the texts they show. Each row names a lab, the
 * parameters that differ from its defaults and the texts that must appear. The tests cover
 * soundness in general, computed quantities, very large inputs and the choice of rows and modes.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/picture_sweep.h"

namespace oxel::testing {
namespace {

TEST(BiologyLabs, AreSound) { expect_sound_pictures(biology_labs()); }

// An empty parameter list shows the defaults, such as 70 · 70 = 4900. An unknown lab id must still
// give a picture, here the one with p = 0,80, where 2pq = 2 · 0,8 · 0,2 = 32 %.
TEST(BiologyLabs, ComputeTheirQuantities) {
  expect_shown(
      biology_labs(),
      {
          {"BIO_HEART_DOUBLE_CIRCULATION", {}, {"70 · 70 mL = 4900 mL/min (4,90 L/min)"}},
          {"BIO_PHOTOSYNTHESIS_LEAF_LAB", {{"light_lux", 50}, {"co2_level", 3}}, {"ca. 37 O₂"}},
          {"BIO_PHOTOSYNTHESIS_LEAF_LAB", {{"light_lux", -10}, {"co2_level", 1}}, {"ca. -2 O₂"}},
          {"BIO_ENZYME_INHIBITION_KINETICS_LAB", {}, {"v = 71,4 %"}},
          {"BIO_ENZYME_INHIBITION_KINETICS_LAB", {{"inhibition_mode", 1}}, {"Ungehemmt: 71,4 %", "v = 45,5 %"}},
          {"BIO_ENZYME_INHIBITION_KINETICS_LAB", {{"inhibition_mode", 2}}, {"v = 35,7 %"}},
          {"BIO_LOTKA_VOLTERRA_TROPHIC_LAB", {}, {"10000 kJ ⟶ 1000 kJ ⟶ 100 kJ ⟶ 10 kJ", "3. Kons.: 10 kJ"}},
          {"biology_unknown", {}, {"(p=0,80, q=0,20): p²=64,0 %, 2pq=32,0 %, q²=4,0 %"}},
      });
}

// The results lie outside the 32-bit range. The magnification is first limited to 2147483647 and
// then multiplied by ten, so the product needs a wider type.
TEST(BiologyLabs, ProductsDoNotOverflow) {
  expect_shown(
      biology_labs(),
      {
          {"BIO_HEART_DOUBLE_CIRCULATION", {{"heart_rate", 1e6}, {"stroke_vol", 1e6}}, {"= 1000000000000 mL/min"}},
          {"BIO_MICROSCOPE_CELL_COMPARE", {{"objective_mag", 1e12}}, {"21474836470-fach"}},
          {"BIO_PHOTOSYNTHESIS_LEAF_LAB", {{"light_lux", 2e9}, {"co2_level", -8}}, {"ca. -4000000000 O₂"}},
      });
}

// Angles are rounded before they choose a text: 89.5 counts as 90° and 120.5 as 121°. A stimulus
// of exactly -50 mV already triggers, and an oxygen value of 0.4 counts as none.
TEST(BiologyLabs, ChooseTheirRows) {
  expect_shown(
      biology_labs(),
      {
          {"BIO_VERTEBRATE_THERMO_LAB", {{"class_idx", 6}, {"ambient_temp", 12.5}}, {"Karpfen", "≈ 12,5 °C"}},
          {"BIO_VERTEBRATE_THERMO_LAB", {{"class_idx", 4}, {"ambient_temp", -5}}, {"= -5 °C", "Konstant ca. 40 °C"}},
          {"BIO_SKELETON_ANTAGONIST_ARM", {{"arm_angle", 89.5}}, {"90°: Mittelstellung"}},
          {"BIO_SKELETON_ANTAGONIST_ARM", {{"arm_angle", 120.5}}, {"121°: Arm GESTRECKT"}},
          {"BIO_MENDEL_PUNNETT_SQUARE", {{"cross_mode", 5}}, {"Spaltungsregel", "aa (grün!)"}},
          {"BIO_MENDEL_PUNNETT_SQUARE", {{"cross_mode", 3.5}}, {"Keimzelle aB/ab", "9 : 3 : 3 : 1"}},
          {"BIO_ACTION_POTENTIAL_OSCILLOSCOPE", {{"stimulus_mv", -50}}, {"ausgelöst! | Saltatorische"}},
          {"BIO_ACTION_POTENTIAL_OSCILLOSCOPE", {{"myelin_mode", -1}}, {"ausgelöst! | Kontinuierliche"}},
          {"BIO_ACTION_POTENTIAL_OSCILLOSCOPE", {{"stimulus_mv", -90}}, {"(-68 mV < -50 mV", "klingt passiv ab"}},
          {"BIO_RESPIRATION_ATP_BALANCE_LAB", {{"oxygen_available", 0.4}}, {"Nur 2 ATP"}},
          {"BIO_ECOLOGY_TOLERANCE_NICHE_LAB", {}, {"Mit Konkurrenz"}},
          {"BIO_ECOLOGY_TOLERANCE_NICHE_LAB", {{"competition_on", 2}}, {"Ohne Konkurrenz"}},
      });
}

}  // namespace
}  // namespace oxel::testing
