/*
 * Pins down literal texts and coordinates for chosen inputs, many of them at or beyond a limit.
 * Each table row names a picture by its beginning and sets some parameters; `expect_examples`
 * renders it through `render_visual_widget` and searches the picture and summary as one string.
 * The expected pieces are German output, so decimals have a comma.
 */
#include <gmock/gmock.h>

#include "pimo_math_arena/arena_widgets/visual_widget.h"
#include "support/json.h"
#include "support/text.h"

namespace oxel::testing {
namespace {

// The rows fill the fields by position, and the loop in `expect_examples` unpacks them by position
// too, so their order must not change.
struct Example {
  /// Enough of the kind's beginning to tell it from the others.
  std::string_view kind;
  // Keys left out fall to the picture's defaults. Values may lie outside what makes sense, to show
  // how the picture corrects them.
  PimoWidgetParams params;
  /// Pieces of the picture or its summary.
  Texts shown;
  // May be left out of a row, which then forbids nothing.
  Texts not_shown;
};

void expect_examples(const PictureSet& subject, const std::vector<Example>& examples) {
  for (const auto& [kind, params, shown, not_shown] : examples) {
    // `lower_bound` gives the first kind not sorted before the given beginning. A beginning that
    // no kind has would silently pick the next kind, or the end of the map, which must not be
    // dereferenced.
    const auto render = render_visual_widget(subject.tables().pictures.lower_bound(kind)->first, params);
    // The two halves can write the same sign differently: the picture has "&lt;" where the summary
    // has "<", and the rows for k05_w07 expect both.
    const std::string all = render.svg + render.summary_de;
    // A piece such as ">60<" matches a complete text of the picture, where a bare "60" could also
    // be found in a coordinate.
    for (const std::string& piece : shown)
      EXPECT_TRUE(all.contains(piece)) << kind << to_json(params) << " lacks " << piece;
    for (const std::string& piece : not_shown) EXPECT_FALSE(all.contains(piece)) << kind << " shows " << piece;
  }
}

// Several rows show an input being corrected. 12 balls on the left of 10 become 10 + 0, 14 + 9 is
// cut to 14 + 6 = 20, 75 m is rounded to 80 m, and 3000 - 9000 becomes 3000 - 2900 = 100. "10 +"
// is forbidden where the sum does not go past ten, as in 2 + 3. In 3468 + 2754 each of the three
// lower places adds up to 12 with its carry, hence three carries and 6222.
TEST(WorkedExamples, Grades1To3) {
  const std::vector<Example> examples = {
      {"K01_M1", {{"left_count", 0}, {"right_count", 0}}, {"0 ist gleich 0"}, {"<circle", "<path"}},
      {"K01_M2", {{"total_balls", 10}, {"left_balls", 12}}, {"Schüttelbox 10: 10 + 0 = 10"}},
      {"K01_M3", {{"rhs_target", 15}}, {"rotate(14.0 205 155)", "7 < 15"}},
      {"K01_M4", {{"tens", 2}}, {"20 + 0 = 20"}},
      {"K01_M5", {}, {"8 + 5 = (8 + 2) + 3 = 10 + 3 = 13", "M 296 144 Q 328 72 360 144"}},
      {"K01_M5", {{"start_a", 2}, {"add_b", 3}}, {"2 + 3 = 5."}, {"10 +"}},
      {"K01_M5", {{"start_a", 14}, {"add_b", 9}}, {"14 + 6 = 20."}, {"10 +"}},
      {"K01_M6", {}, {"4 + 4 + 4 = 3 · 4 = 12"}},
      {"K01_M7", {{"tens_a", 90}, {"tens_b", 75}}, {"90 m + 80 m = 170 m", R"(x="575.0" y="62" width="60.0")"}},
      {"K01_M7", {{"currency_mode", 2000}, {"paid_amount", 5}}, {"(Euro): 7 € - 7 € = 0 €"}},
      {"k02_w01", {}, {"34 + 25 = 50 + 9 = 59", "Erst 59 - 20 = 39"}},
      {"k02_w01", {{"ones_a", 5}}, {"35 + 24 = 50 + 9 = 59"}},
      {"k02_w02", {}, {">+4 (zum Zehner)<", ">60<"}},
      {"k02_w02", {{"start", 21}, {"add_tens", 10}}, {">+5<"}, {"(zum Zehner)", ">40<"}},
      {"k02_w06", {{"hour", 0}, {"minute", 2.4}}, {"00:00 Uhr", "Stundenzeiger bei 12", R"(x2="175.0" y2="74.0")"}},
      {"k02_w07", {{"angle_deg", 45}}, {R"(x2="243.0" y2="90.0")", "(nicht senkrecht)"}},
      {"k02_w08", {{"cuboid_edges", -3}}, {"6 Flächen, 12 Kanten und 8 Ecken"}},
      {"k03_w02", {}, {"327 ≈ 330", "327 ≈ 300", R"(cx="135.2" cy="94.4")"}},
      {"k03_w03", {{"hundreds_a", 200}, {"hundreds_b", 300}}, {"200 + 300 = 500 ("}, {"1000 +", ">1000<"}},
      {"k03_w04", {}, {"3468 + 2754 = 6222 (Überträge: Z=1, H=1, T=1)"}},
      {"k03_w05", {{"minuend", 3000}, {"subtrahend", 9000}}, {">0100<", "3000 - 2900 = 100"}},
      {"k03_w07", {{"mult_a", 120}, {"mult_b", 9}}, {"ca. 900<"}},
      {"k03_w07", {{"mult_a", 1500}}, {"ca. 12000<"}},
      {"k03_w08", {}, {">Hinten<"}, {">Oben<"}},
  };
  expect_examples(lower_math_widgets(), examples);
}

// The rows mark where a wording changes. 60 / 8 = 7,50 is exact and gets "=", but 60 / 7 is
// rounded to 8,57 and gets "≈". Sides of 3, 3 and 6 already violate the triangle rule, since 3 + 3
// is not greater than 6. 1/8 is expanded to 125/1000, while 1/3 fits no power of ten and is
// divided. A right side of 0 is raised to 7, which gives x = 1, and the year 4000 is held at 3999.
TEST(WorkedExamples, Grades4To7) {
  const std::vector<Example> examples = {
      {"k04_w02", {{"roman_year", 4000}, {"round_number", 995000}}, {"MMMCMXCIX = 3999", "≈ 1000000 (auf ZT)"}},
      {"k04_w06",
       {{"dividend", 8765}, {"divisor", 37}},
       {"87 H : 37 = 2 H (Rest 13 H)", "136 Z : 37 = 3 Z (Rest 25 Z)", "255 E : 37 = 6 E (Rest 33)",
        "(8765 : 37 = 236 (R 33))"}},
      {"k04_w08", {}, {"A'(7, 4)", "194,127 238,127 216,83"}},
      {"k05_w01", {}, {"2^5 = 2 · 2 · 2 · 2 · 2 = 32", "{ 1, 2, 3, 4, 6, 8, 12, 24 }"}},
      {"k05_w02", {{"rhs_c", 0}}, {"3 · x + 4 = 7", "x = 1."}},
      {"k05_w02", {{"rhs_c", 20}}, {"x = 5,33."}},
      {"k05_w07", {}, {"(90° &lt; α &lt; 180°)<", "(90° < α < 180°))", "β = 45°", R"(x2="115.8" y2="115.8")"}},
      {"k05_w07", {{"angle_alpha", 200}}, {">kein Nebenwinkel (α &gt; 180°)<", ". Kein Nebenwinkel (α > 180°)."}},
      {"k06_w01", {}, {"Durch 3: JA (teilbar durch 3)  •  Durch 9: NEIN", "ggT = 6, kgV = 36"}},
      {"k06_w02", {{"conv_num", 6}, {"conv_den", 8}}, {"(gekürzt 3/4) = 0,75 = 75 %", "·25 → 75/100"}},
      {"k06_w02", {{"conv_num", 1}, {"conv_den", 8}}, {"0,125 = 12,5 %", "·125 → 125/1000", R"(width="35")"}},
      {"k06_w02", {{"conv_num", 1}, {"conv_den", 3}}, {"0,333 = 33,3 %", "1:3 (Division)"}},
      {"k06_w05", {{"side_a", 3}, {"side_b", 3}, {"side_c", 6}}, {"6 cm ≤ c (6 cm)", "verletzt"}},
      {"k06_w05", {{"side_a", 9}, {"side_b", 3}, {"side_c", 5}}, {"12 cm &gt; c (5 cm)", "verletzt"}},
      {"k06_w06", {{"base_g", 7}}, {"A = 17,5 cm²"}},
      {"k06_w08", {{"prop_a", 7}}, {"7 · 8,57 ≈ 60"}},
      {"k06_w08", {{"prop_a", 8}}, {"8 · 7,50 = 60"}},
      {"k07_w01", {{"base_g", 70}, {"rate_p", 7}}, {"W (4,9)", "= 65,10 €"}},
      {"k07_w02", {{"interest_rate", 4.3}, {"months_m", 1}}, {"= 21,50 €", "13.6 300", "≙ 30°"}},
      {"k07_w04", {}, {"= +12 (Gleiche Vorzeichen"}},
      {"k07_w04", {{"mult_a", 0}}, {"(0) · (-4) = 0 (Ein Faktor ist 0 → Ergebnis 0)"}},
      {"k07_w06", {}, {"𝕃 = {5}", "3 · 5 + 5 = 15 + 5", "(9,00)² = 81"}},
      {"k07_w06", {{"eq_b", 25}, {"eq_c", 5}, {"square_area", 82}}, {"3 · -6,67 + 25 ≈ -20 + 25 = 5", "(9,06)² ≈ 82"}},
      {"k07_w07", {}, {"315,175 123,79", "u = 2·π·r ≈ 43,98 cm"}},
  };
  expect_examples(lower_math_widgets(), examples);
}

// Indexes and switches arrive as real numbers, so the rows also pass fractions and values past the
// end: a base of 12 gives the pair for 9, and 0.4 leaves the live camera off.
TEST(WorkedExamples, English) {
  const std::vector<Example> examples = {
      {"english_1066", {{"pair_idx", 5}}, {"cow (Kuh", "(Angeln & Sachsen)"}},
      {"english_numbers", {{"num_base", 7}}, {"seventeen (17) vs. seventy (70)"}},
      {"english_numbers", {{"num_base", 12}}, {"nineteen (19) vs. ninety (90)"}},
      {"english_svo", {{"order_mode", 1.5}, {"example_idx", 2}}, {"Hoppla! 'played The boys football'"}},
      {"english_aspect", {{"camera_live", 0.4}}, {"KALENDER-MODUS"}},
      {"english_time", {{"time_step", 4}}, {"2. Simple Past (Yesterday): sang"}, {"#fbbf24"}},
  };
  expect_examples(english_labs(), examples);
}

// Densities between two known materials and above all of them have answers of their own, as 15,00
// and 200,00 show. Other inputs are held to what the picture can show: 800 kJ of useful energy is
// cut to the 500 kJ supplied, a speed of 1 gives γ = 7,09, which belongs to 0.99, and a lower
// level of 4 under an upper one of 3 becomes 2, as -1,51 + 3,40 = 1,89 eV. A force of 599.9995 N
// still counts as floating, so the comparison has a tolerance.
TEST(WorkedExamples, Physics) {
  const std::vector<Example> examples = {
      {"physics_s1_m01", {}, {"2,70 g/cm³ (✈️ Reines Aluminium"}},
      {"physics_s1_m01", {{"mass_g", 37.5}, {"volume_cm3", 50}}, {"Holz", R"(y="159" width="86" height="51")"}},
      {"physics_s1_m01", {{"mass_g", 1930}, {"volume_cm3", 100}}, {"19,30 g/cm³ (👑 Reines Gold"}},
      {"physics_s1_m01", {{"mass_g", 1500}, {"volume_cm3", 100}}, {"15,00 g/cm³ (🔎 Kein Stoff der Vergleichsliste"}},
      {"physics_s1_m01", {{"mass_g", 2000}, {"volume_cm3", 10}}, {"200,00 g/cm³ (❓ Dichter als jeder Stoff"}},
      {"physics_s4_m03", {}, {"v = 9,38 · 10⁶ m/s", "r = 2,7 cm", "B = 0,002 T: v = 300000 m/s"}},
      {"physics_s4_m03", {{"accel_u_v", 1000}, {"bfield_mt", 10}}, {"v = 18,76 · 10⁶ m/s", "r = 1,1 cm"}},
      {"physics_s1_m04", {{"focal_length_f", -10}}, {"f = 1 cm (Brechkraft D = 100,0 dpt)"}},
      {"physics_s1_m08", {{"displaced_water_n", 599.9995}}, {"(⚖️ Schweben"}},
      {"physics_s2_m04", {{"useful_energy_kj", 800}}, {"500 kJ / 500 kJ = 100,0 %"}},
      {"physics_s2_m07", {}, {"9,0 Ω (I = 1,33 A)", "2,00 Ω (I_ges = 6,00 A)"}},
      {"physics_s2_m08", {{"current_a", 16.01}}, {"SICHERUNG LÖST AUS"}},
      {"physics_s3_m05", {{"turns_n", -200}}, {"|U_ind| = 10,0 V"}},
      {"physics_s3_m08", {{"halflives_k", 2.5}}, {"nach 3 Halbwertszeiten noch N = 100 "}},
      {"physics_s4_m06", {{"photon_ev", 1}}, {"Grenzfrequenz unterschritten", "E_kin,max = 0,00 eV"}},
      {"physics_s4_m07", {{"upper_n", 3}, {"lower_n", 4}}, {"E_3 = -1,51 eV", "ΔE = 1,89 eV"}},
      {"physics_s4_m08", {{"beta_v_c", 1}}, {"γ = 7,09"}},
  };
  expect_examples(physics_labs(), examples);
}

}  // namespace
}  // namespace oxel::testing
