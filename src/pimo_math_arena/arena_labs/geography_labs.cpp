/*
 * Derives the numbers of the geography labs, and for some of them drawing coordinates too. Most
 * derivations apply a short formula to parameters read from the Picture and set the results on it.
 * The climate diagram and the population pyramid also read lists of numbers through series() and
 * add one group of values for each bar. geography_labs() ties the functions to their lab ids in a
 * set that is built on the first call.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "support/text.h"

namespace oxel {
namespace {

/// A row's text that lists numbers, such as a station's twelve temperatures.
std::vector<double> series(const Picture& picture, std::string_view name) {
  // The text is kept in a local, so that views of its words stay valid during the loop.
  const std::string text = picture.text(name);
  std::vector<double> numbers;
  // value() insists on a number: a word that can't be parsed ends the derivation instead of
  // shifting the later entries to wrong places.
  for (const std::string_view word : split_words(text)) numbers.push_back(parse_real(word).value());
  return numbers;
}

void map_scale(Picture& picture) {
  const auto [thousands, map_cm] = picture.reals("scale_denominator_k", "map_distance_cm");
  // Thousands times 1000 gives centimetres in nature, and a hundredth of that metres, hence the
  // factor 10. 4 cm at 1:25 000 are 1000 m.
  const double metres = map_cm * thousands * 10;
  // The area factor compares with a map of 1:10 000: at 1:25 000 a square on the map covers 2.5² =
  // 6.25 times the ground.
  picture.set(
      {{"distance_m", metres}, {"distance_km", metres / 1000}, {"area_factor", (thousands / 10) * (thousands / 10)}});
}

void coordinate_grid(Picture& picture) {
  constexpr double kDegreesPerHour = 15;
  const auto [latitude, longitude] = picture.reals("latitude_deg", "longitude_deg");
  // The signs are dropped from the degrees but not from the offset. This is solar time to the
  // nearest hour and ignores borders: −74 degrees gives −5.
  picture.set({{"latitude", std::abs(latitude)},
               {"longitude", std::abs(longitude)},
               {"utc_offset", std::lround(longitude / kDegreesPerHour)}});
}

/// The sun's zenith on the 21st of the month follows the tilt: over the northern tropic in June, the equator in March
/// and September. The day at 50° of latitude lasts 2/15 · arccos(−tan φ · tan δ) hours.
void seasons(Picture& picture) {
  constexpr double kDegree = std::numbers::pi / 180;
  constexpr double kLatitude = 50 * kDegree;
  const auto [month, tilt] = picture.reals("month_of_year", "axial_tilt_deg");
  const double zenith_latitude = tilt * std::sin(2 * std::numbers::pi * (month - 3) / 12);
  const auto day_hours = [&](double latitude) {
    // The clamp keeps the arccosine defined where the sun doesn't set or rise, so the day then
    // lasts 24 or 0 hours. In June with a tilt of 23.5 degrees the day lasts about 16.2 hours in
    // the north and 7.8 in the south.
    return 2.0 / 15 * std::acos(std::clamp(-std::tan(latitude) * std::tan(zenith_latitude * kDegree), -1.0, 1.0)) /
           kDegree;
  };
  // The sine of September is not exactly zero in floating point, so a small band around the
  // equator counts as the equator. The side carries the sign that the zenith latitude loses below.
  const int side = std::abs(zenith_latitude) < 0.05 ? 0 : zenith_latitude > 0 ? 1 : -1;
  // The equator lies at y = 132 and the northern tropic at 100, since y grows downwards. The value
  // is rounded to one decimal.
  const double ray_y = std::round(10 * (132 - 32 * zenith_latitude / 23.5)) / 10;
  picture.set({{"ray_y", ray_y}, {"label_y", ray_y - 6}, {"zenith_side", side}});
  picture.set({{"zenith_latitude", std::abs(zenith_latitude)},
               {"day_north_h", day_hours(kLatitude)},
               {"day_south_h", day_hours(-kLatitude)}});
}

/// Dry air changes by 1 °C in 100 m; inside the cloud it cools by only 0.6 °C.
void foehn(Picture& picture) {
  constexpr double kCloudBaseMetres = 500;
  const auto [height, valley] = picture.reals("mountain_height_m", "base_temp_c");
  const double cloud = valley - kCloudBaseMetres / 100;
  const double summit = cloud - 0.6 * (height - kCloudBaseMetres) / 100;
  // On the lee side the air warms by the dry rate all the way down. From 20 °C in the valley over
  // 2500 m it goes to 15 at the cloud base, 3 at the summit and 28 behind it, a gain of 8 degrees.
  const double lee = summit + height / 100;
  picture.set({{"cloud_temp_c", cloud}, {"summit_temp_c", summit}, {"lee_temp_c", lee}, {"foehn_gain", lee - valley}});
}

void tides(Picture& picture) {
  constexpr double kHoursBetweenTurns = 6.2;
  // An odd number of turns means flood, so it lasts from about 3.1 to about 9.3 hours, centred on
  // 6.2.
  picture.set("is_flood", std::lround(picture.real("tide_phase_hours") / kHoursBetweenTurns) % 2 == 1);
}

// One centimetre a year is ten kilometres in a million years.
void plate_tectonics(Picture& picture) { picture.set("km_per_million_years", picture.real("drift_speed_cm_yr") * 10); }

void greenhouse(Picture& picture) {
  constexpr double kPreindustrialPpm = 280;
  constexpr double kWarmingPerDoubling = 3;
  const auto [albedo, ppm] = picture.reals("surface_albedo", "co2_ppm");
  // Each doubling of the carbon dioxide adds the same warming: 560 ppm give 3 degrees and 1120 ppm
  // give 6. Below 280 ppm the result is negative. The concentration must be above zero for the
  // logarithm.
  picture.set({{"reflection_pct", albedo * 100},
               {"absorption_pct", (1 - albedo) * 100},
               {"warming", kWarmingPerDoubling * std::log2(ppm / kPreindustrialPpm)}});
}

void climate_diagram(Picture& picture) {
  constexpr std::string_view kInitials = "JFMAMJJASOND";
  constexpr double kBaseLine = 195;
  const std::vector<double> temperatures = series(picture, "temperatures");
  const std::vector<double> precipitation = series(picture, "precipitation");
  // The parameter counts months from 1, the lists from 0; it must lie between 1 and 12 for the
  // lookups at the end.
  const int highlighted = picture.whole("highlight_month") - 1;
  // A month is humid when its rain in millimetres is at least twice its temperature: 40 mm at 15
  // °C is humid, 25 mm is arid.
  const auto is_humid = [&](int month) { return precipitation.at(month) >= 2 * temperatures.at(month); };

  int humid_count = 0;
  for (int month = 0; month < 12; ++month) {
    const double x = 68 + 32 * month;
    // 20 mm of rain and 10 °C both take 26 units of height, so a bar reaches the curve just when
    // the month is humid. The clamp leaves a dry month a visible line and cuts off very wet ones,
    // while the sums below use the full values.
    const double height = std::clamp(precipitation.at(month) / 20 * 26, 1.0, 145.0);
    picture.add("bars.month", {{"x", x},
                               {"left", x - 9},
                               {"top", kBaseLine - height},
                               {"height", height},
                               {"initial", kInitials[month]},
                               {"is_humid", is_humid(month)},
                               {"is_highlighted", month == highlighted}});
    picture.add("curve.point", {{"x", x}, {"y", kBaseLine - temperatures.at(month) / 10 * 26}}, " ");
    if (is_humid(month)) ++humid_count;
  }
  picture.set({{"mean_temp_c", std::accumulate(temperatures.begin(), temperatures.end(), 0.0) / 12},
               {"annual_mm", std::accumulate(precipitation.begin(), precipitation.end(), 0.0)},
               {"humid_count", humid_count},
               {"arid_count", 12 - humid_count},
               {"initial", kInitials[highlighted]},
               {"temp_c", temperatures[highlighted]},
               {"threshold_mm", 2 * temperatures[highlighted]},
               {"rain_mm", precipitation[highlighted]},
               {"is_humid", is_humid(highlighted)}});
}

void rainforest(Picture& picture) { picture.set("forest_pct", 100 - picture.real("deforestation_pct")); }

void demographic_transition(Picture& picture) {
  const auto [births, deaths] = picture.reals("birth_rate", "death_rate");
  const double per_mille = births - deaths;
  // The rates are per thousand people, so a tenth of the difference is the growth in percent: 35
  // births and 10 deaths give 2.5 %. More deaths than births give a negative growth.
  picture.set({{"births", births}, {"deaths", deaths}, {"growth_rate", per_mille}, {"growth_pct", per_mille / 10}});
}

void population_pyramid(Picture& picture) {
  constexpr double kReplacementLevel = 2.1;
  const std::vector<double> widths = series(picture, "bar_widths");
  const std::string age_groups = picture.text("age_groups");
  for (int group = 0; const std::string_view ages : split_words(age_groups)) {
    const double y = 66 + 28 * group;
    // The counter moves on only here, after y has used it. There must be a width for each age
    // group, or at() throws.
    const double width = widths.at(group++);
    // The bars end at x = 225 and grow to the left from there.
    picture.add("bars.group", {{"ages", ages}, {"left", 225 - width}, {"width", width}, {"y", y}, {"label_y", y + 15}});
  }
  picture.set("tfr_gap", picture.real("fertility_rate_tfr") - kReplacementLevel);
}

void megacity(Picture& picture) {
  const auto [millions, informal_pct] = picture.reals("city_pop_millions", "informal_housing_pct");
  picture.set("informal_millions", informal_pct * millions / 100);
}

void aral_sea(Picture& picture) {
  // Even a withdrawal of 100 % leaves 5 % of the water, which keeps the division below defined.
  const double remaining_pct = 100 - 0.95 * picture.real("irrigation_withdrawal_pct");
  // The salt stays while the water goes, so the salinity rises from 10 in inverse proportion: half
  // the water gives 20.
  picture.set({{"remaining_pct", remaining_pct}, {"salinity", 100 / remaining_pct * 10}});
}

/// The geometric mean of health, education and a fixed standard of living.
void human_development(Picture& picture) {
  constexpr double kIncomeIndex = 0.82;
  // A life of 20 years counts as 0 and one of 85 years as 1. With 72 years (0.8) and 12 years of
  // school (0.75) the index is the cube root of 0.492, about 0.79.
  const double health = (picture.real("life_expectancy_yr") - 20) / 65;
  const double education = picture.real("schooling_yr") / 16;
  picture.set("hdi", std::pow(education * health * kIncomeIndex, 1.0 / 3));
}

void sponge_city(Picture& picture) {
  const double green_pct = picture.real("green_roof_sponge_pct");
  // The limits take effect only near the ends of the scale: 50 % green gives 4 degrees and 45 %
  // retention, while no green at all gives 7.5 degrees instead of 8.
  picture.set({{"sealing_pct", 100 - green_pct},
               {"heat_island", std::clamp((100 - green_pct) * 0.08, 0.8, 7.5)},
               {"retention_pct", std::clamp(green_pct * 0.9, 10.0, 85.0)}});
}

}  // namespace

const PictureSet& geography_labs() {
  static const PictureSet labs("geography", {Derivations{
                                                {"GEO_MAP_SCALE_CONTOUR_LAB", map_scale},
                                                {"GEO_COORDINATE_GRID_TIMEZONES", coordinate_grid},
                                                {"GEO_EARTH_SUN_SEASONS_CORIOLIS", seasons},
                                                {"GEO_HYDROLOGIC_OROGRAPHIC_LAB", foehn},
                                                {"GEO_TIDES_COAST_PROTECTION_LAB", tides},
                                                {"GEO_PLATE_TECTONICS_CROSS_SECTION", plate_tectonics},
                                                {"GEO_ATMOSPHERE_GREENHOUSE_LAB", greenhouse},
                                                {"GEO_CLIMATE_DIAGRAM_WALTER_LIETH", climate_diagram},
                                                {"GEO_RAINFOREST_NUTRIENT_CYCLE_LAB", rainforest},
                                                {"GEO_DEMOGRAPHIC_TRANSITION_LAB", demographic_transition},
                                                {"GEO_DEMOGRAPHIC_PYRAMID_TRANSITION", population_pyramid},
                                                {"GEO_MEGACITY_URBANIZATION_LAB", megacity},
                                                {"GEO_AGRICULTURE_ARAL_SEA_LAB", aral_sea},
                                                {"GEO_HDI_GINI_DISPARITIES_LAB", human_development},
                                                {"GEO_SPONGE_SMART_CITY_HEAT_LAB", sponge_city},
                                            }});
  return labs;
}

}  // namespace oxel
