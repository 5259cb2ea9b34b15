/*
 * Checks the geography labs by the numbers and words they show for given control values. One table
 * covers computed quantities, another the places where a lab moves to its next row of text, and
 * two more tests stay with a single lab each, the climate diagram and the population pyramid. Some
 * rows also expect pieces of SVG, which ties the drawing to the same values as the words.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/picture_sweep.h"

namespace oxel::testing {
namespace {

TEST(GeographyLabs, AreSound) { expect_sound_pictures(geography_labs()); }

// Rounding and bounds decide many of these rows. A scale of 12.5 thousand rounds to 13, and 4 cm ·
// 13 000 is 520 m. A longitude of -7.5° is half a zone of 15° and rounds away from zero to UTC-1,
// while -1° has to read UTC+0 without a minus sign. Latitude -99 stops at 90° S, and month 0
// counts as January. Growth is births less deaths: 26,0 - 9,0 = 17,0 ‰, which is 1,70 %.
TEST(GeographyLabs, ComputeTheirQuantities) {
  expect_shown(
      geography_labs(),
      {
          {"GEO_MAP_SCALE_CONTOUR_LAB", {}, {"4,0 cm auf der Karte ≙ 2000 m = 2,00 km", "(25-fach)"}},
          {"GEO_MAP_SCALE_CONTOUR_LAB", {{"scale_denominator_k", 12.5}}, {"1 : 13 000", "520 m"}},
          {"GEO_COORDINATE_GRID_TIMEZONES",
           {{"latitude_deg", 0}, {"longitude_deg", -7.5}},
           {"0° N, 7,5° W: Zeitzone UTC-1"}},
          {"GEO_COORDINATE_GRID_TIMEZONES",
           {{"latitude_deg", -99}, {"longitude_deg", -1}},
           {"90° S, 1° W: Zeitzone UTC+0"}},
          {"GEO_EARTH_SUN_SEASONS_CORIOLIS", {}, {"Juni: Sommerhalbjahr im Norden", R"(y1="100")", R"(y="94")"}},
          {"GEO_EARTH_SUN_SEASONS_CORIOLIS", {}, {"23,5° N", "16,2 Std. Tag in 50° N", "7,8 Std. Tag in 50° S"}},
          {"GEO_EARTH_SUN_SEASONS_CORIOLIS",
           {{"month_of_year", 12}},
           {"23,5° S (Wendekreis des Steinbocks", R"(y1="164")"}},
          {"GEO_EARTH_SUN_SEASONS_CORIOLIS", {{"month_of_year", 0}}, {"Januar: Winterhalbjahr im Norden", "20,4° S"}},
          {"GEO_EARTH_SUN_SEASONS_CORIOLIS", {{"month_of_year", 9}}, {"September: Tagundnachtgleiche", "12,0 Std."}},
          {"GEO_EARTH_SUN_SEASONS_CORIOLIS",
           {{"axial_tilt_deg", 0}},
           {"Juni: Ohne Neigung der Erdachse gibt es keine Jahreszeiten", "12,0 Std. Tag in 50° N"}},
          {"GEO_HYDROLOGIC_OROGRAPHIC_LAB", {}, {"(500 m): 15,0 °C", "Gipfel 3,0 °C → Lee-Tal 28,0 °C", "+8,0 °C"}},
          {"GEO_HYDROLOGIC_OROGRAPHIC_LAB", {{"mountain_height_m", 300}}, {"Gipfel 15,0 °C", "+0,0 °C"}},
          {"GEO_ATMOSPHERE_GREENHOUSE_LAB", {}, {"30 % • Absorption: 70 %", "+1,75 °C"}},
          {"GEO_DEMOGRAPHIC_TRANSITION_LAB", {}, {"G=26,0 ‰, S=9,0 ‰, Wachstumsrate R=+17,0 ‰ (+1,70 %)"}},
          {"GEO_DEMOGRAPHIC_TRANSITION_LAB", {{"transition_phase", 7}}, {"S=11,5 ‰, Wachstumsrate R=-2,5 ‰ (-0,25 %)"}},
          {"GEO_MEGACITY_URBANIZATION_LAB", {}, {"32 % (4,5 Mio. Menschen)"}},
          {"GEO_AGRICULTURE_ARAL_SEA_LAB", {}, {"Restfläche 28,8 %, Salzgehalt 34,8 g/l"}},
          {"GEO_HDI_GINI_DISPARITIES_LAB", {}, {"HDI = 0,830 (Sehr hohe"}},
          {"GEO_HDI_GINI_DISPARITIES_LAB", {{"life_expectancy_yr", 0}, {"schooling_yr", 0}}, {"HDI = 0,414 (Niedrige"}},
          {"GEO_SPONGE_SMART_CITY_HEAT_LAB", {}, {"Wärmeinsel +3,6 °C, Regenrückhalt 49,5 %"}},
          {"GEO_SPONGE_SMART_CITY_HEAT_LAB",
           {{"green_roof_sponge_pct", 5}},
           {"Wärmeinsel +7,5 °C, Regenrückhalt 10 %"}},
      });
}

// The values lie at or past a change of row, so a moved limit or a different rounding shows up
// here. The tide repeats after 12.4 hours, so 12.4 is low water again and 18.6, half a period
// later, is high water. Clearing 95 % of the forest is held at 90 %, which leaves 10 %. Glacial
// element 0 gives the fourth part and not the first.
TEST(GeographyLabs, ChangeRowsAtTheirThresholds) {
  expect_shown(
      geography_labs(),
      {
          {"GEO_GERMANY_RELIEF_PROFILE", {{"profile_lat_deg", 52.3}}, {"N: 1. Norddeutsches"}},
          {"GEO_GERMANY_RELIEF_PROFILE", {{"profile_lat_deg", 47.9}}, {"N: 4. Deutscher Alpenanteil"}},
          {"GEO_TIDES_COAST_PROTECTION_LAB", {{"tide_phase_hours", 12.4}}, {"EBBE"}},
          {"GEO_TIDES_COAST_PROTECTION_LAB", {{"tide_phase_hours", 18.6}}, {"FLUT"}},
          {"GEO_VOLCANO_EARTHQUAKE_LAB", {{"magma_silica_pct", 58}}, {"Schichtvulkan"}},
          {"GEO_GLACIAL_SERIES_LAB", {}, {"— 2. Endmoräne"}},
          {"GEO_GLACIAL_SERIES_LAB", {{"glacial_element", 0}}, {"— 4. Urstromtal"}},
          {"GEO_HADLEY_ITCZ_PASSAT_LAB", {{"itcz_lat_deg", -5}}, {"-5°): Südsommer"}},
          {"GEO_BIOMES_SAVANNA_DESERT_LAB", {{"humid_months", 1.5}}, {"Dornsavanne"}},
          {"GEO_RAINFOREST_NUTRIENT_CYCLE_LAB", {{"deforestation_pct", 95}}, {"Waldanteil 10 %", "in 2 Jahren"}},
          {"GEO_AGRIBUSINESS_THUENEN_LAB", {{"market_distance_km", 80}}, {"Mittlerer Thünen-Ring"}},
          {"GEO_ENERGY_STRUCTURAL_CHANGE_LAB", {{"ruhr_transformation_stage", 7}}, {"(Stufe 7)", "Tertiärisierung"}},
          {"geography_unknown", {}, {"+1,5 °C, 45 % Kreislaufwirtschaft): Erhöhtes Risiko"}},
      });
}

// A month is humid when its rain in mm exceeds twice its temperature in °C: in month 7, 2 · 19,6 =
// 39,2 mm lies below 86 mm. Humid and arid months add up to twelve, as in 7 + 5. A highlighted
// month of 12.6 would round to 13 and is held at 12.
TEST(GeographyLabs, ClimateDiagramCountsHumidMonths) {
  constexpr std::string_view kDiagram = "GEO_CLIMATE_DIAGRAM_WALTER_LIETH";
  // The drawn numbers depend on each other: a bar that starts at x = 59 and is 18 wide has its
  // centre at 68, the x of the first point of the temperature line. Months follow at steps of 32,
  // so the second point is at 100.
  expect_shown(geography_labs(),
               {
                   {kDiagram,
                    {},
                    {"Ø 10,7 °C, 826 mm/Jahr (12 humide, 0 aride Monate). Monat 7: T=19,6 °C, N=86 mm (HUMID",
                     "39,2 mm", R"(points="68.0,188.8 100.0,186.9 )"}},
                   {kDiagram, {{"station_idx", 2}}, {R"(<rect x="59.0" y="50.0" width="18" height="145.0")"}},
                   {kDiagram,
                    {{"station_idx", 3}},
                    {"Ø 19,0 °C", "7 humide, 5 aride", "(ARID", R"(fill="#f59e0b" stroke="#f8fafc")"}},
                   {kDiagram, {{"station_idx", 4}, {"highlight_month", 12.6}}, {"1 mm/Jahr (0 humide", "Monat 12 (D)"}},
               });
}

// Without a given rate, the shape chooses it: shape 1 brings 5,4 and shape 3 brings 2,1. The
// surplus is the rate less 2,1, so 1,4 gives -0,7, and a rate of 9 is held at 7,0 and gives +4,9.
// The last two rows set a rate against the shape, because the outlook has to follow the rate and
// not the picture chosen.
TEST(GeographyLabs, PyramidTakesTheFertilityOfItsShapeUnlessOneIsGiven) {
  constexpr std::string_view kPyramid = "GEO_DEMOGRAPHIC_PYRAMID_TRANSITION";
  expect_shown(
      geography_labs(),
      {
          {kPyramid, {}, {"Urnenform (", "TFR=1,4", "-0,7 Kinder"}},
          {kPyramid, {{"pyramid_shape", 1}}, {"TFR=5,4", R"(<rect x="85.0" y="178.0" width="140.0")", ">0–19 J.<"}},
          {kPyramid, {{"pyramid_shape", 3}}, {"TFR=2,1", "+0,0 Kinder"}},
          {kPyramid, {{"pyramid_shape", 3}, {"fertility_rate_tfr", 9}}, {"Glockenform", "TFR=7,0", "+4,9 Kinder"}},
          {kPyramid, {{"pyramid_shape", 4}, {"fertility_rate_tfr", 7}}, {"TFR über 2,1 ⟹ jede Generation größer"}},
          {kPyramid, {{"pyramid_shape", 1}, {"fertility_rate_tfr", 1}}, {"TFR unter 2,1 ⟹ jede Generation kleiner"}},
      });
}

}  // namespace
}  // namespace oxel::testing
