/*
 * Evaluates school physics formulas for the lab pictures, from density to relativity. A lab reads
 * its inputs from the Picture as reals, applies one or two laws in double arithmetic, and sets the
 * results by name, often again in a second unit. The labs keep no state and do not call each
 * other; what they share are the rounded constants below. physics_derivations ties the labs to
 * their keys, and physics_labs wraps that table in the PictureSet that callers receive.
 */
#include <algorithm>
#include <cmath>

#include "pimo_math_arena/arena_widgets/visual_widget.h"

namespace oxel {
namespace {

// Rounded as in the lessons, whose texts print them.
constexpr double kEarthGravity = 10;            // N/kg
constexpr double kMoonGravity = 1.62;           // N/kg
// Length in metres times kelvin gives the expansion directly in millimetres.
constexpr double kSteelExpansion = 0.012;       // mm/(m·K)
constexpr double kWaterHeatCapacity = 4.2;      // kJ/(kg·K)
// Per microsecond, so that dividing by a wavelength in metres gives megahertz without a further
// factor.
constexpr double kLightSpeed = 300;             // m/µs
// Negative because the electron is bound; energies rise toward 0 at high levels.
constexpr double kHydrogenGroundState = -13.6;  // eV

void density_lab(Picture& picture) {
  const auto [mass, volume] = picture.reals("mass_g", "volume_cm3");
  const double density = mass / volume;
  // The surface rises 65 units per 500 cm³ from y 165, so 100 cm³ gives 152. The height is
  // measured to a floor fixed at 210, which makes it 58.
  const double water_top = std::round(-65 * (volume / 500) + 165);
  // 1 g/cm³ is 1000 kg/m³, hence the factor: 2.7 becomes 2700.
  picture.set({{"density", density}, {"mass_in_kg", mass / 1000}, {"density_si", density * 1000}});
  picture.set({{"water_top", water_top}, {"water_height", 210 - water_top}});
  // A material is named only where the density lies within what a school measurement of it gives.
  picture.set({{"is_water", std::abs(density - 1) <= 0.1}, {"is_aluminium", std::abs(density - 2.7) <= 0.2}});
  // The four bands do not overlap, so at most one material is named; a density of 5 matches none.
  picture.set({{"is_iron", std::abs(density - 7.87) <= 0.3}, {"is_gold", std::abs(density - 19.3) <= 0.5}});
}

void temperature_lab(Picture& picture) {
  const auto [celsius, length] = picture.reals("temp_c", "rod_length_m");
  // Expansion counts from 0 °C: a 2 m rod at 50 °C grows by 1.2 mm, and below zero the value is
  // negative.
  picture.set({{"kelvin", 273 + celsius}, {"expansion_mm", length * kSteelExpansion * celsius}});
}

void pinhole_camera_lab(Picture& picture) {
  const auto [size, distance, depth] = picture.reals("object_g", "dist_g", "box_b");
  // Similar triangles: depth and distance need the same unit, which cancels, and the image has the
  // unit of the object. Size 30, distance 60 and depth 10 give 5.
  picture.set("image_b", depth / distance * size);
}

void mirror_and_lens_lab(Picture& picture) {
  const auto [angle, focal_length] = picture.reals("incident_angle", "focal_length_f");
  // mirror_angle is measured from the surface, not from the normal. The 100 converts a focal
  // length in centimetres, so 50 cm has 2 dioptres.
  picture.set({{"mirror_angle", 90 - angle}, {"power_dpt", 100 / focal_length}});
}

void uniform_motion_lab(Picture& picture) {
  const auto [speed, time] = picture.reals("speed_ms", "time_s");
  picture.set({{"speed_kmh", 3.6 * speed}, {"distance_m", speed * time}});
}

void weight_and_spring_lab(Picture& picture) {
  const auto [mass, stiffness] = picture.reals("mass_kg", "spring_d");
  const double weight = kEarthGravity * mass;
  picture.set({{"weight_earth", weight}, {"weight_moon", mass * kMoonGravity}});
  // The spring is stretched by the weight on Earth: 0.5 kg weighs 5 N, and at 50 N/m that is 0.1 m
  // or 10 cm.
  picture.set({{"extension_m", weight / stiffness}, {"extension_cm", weight / stiffness * 100}});
}

void lever_lab(Picture& picture) {
  const auto [force, left_arm, right_arm] = picture.reals("force_f1", "arm_l1", "arm_l2");
  // Balance needs equal torque on both sides: 20 N at 0.3 m makes 6, which an arm of 0.6 m holds
  // with 10 N.
  picture.set({{"torque", left_arm * force}, {"force_f2", left_arm * force / right_arm}});
}

void pressure_and_buoyancy_lab(Picture& picture) {
  const auto [weight, area, buoyancy] = picture.reals("force_n", "area_m2", "displaced_water_n");
  // Compared with a small tolerance, since computed or decimal doubles rarely match to the last
  // bit.
  picture.set({{"pressure_pa", weight / area}, {"is_balanced", std::abs(buoyancy - weight) < 0.001}});
}

void lifting_work_lab(Picture& picture) {
  const auto [weight, height, time] = picture.reals("force_fg", "height_h", "time_t");
  picture.set({{"work", height * weight}, {"power", height * weight / time}});
}

void roller_coaster_lab(Picture& picture) {
  const auto [mass, speed, height] = picture.reals("mass_kg", "speed_ms", "height_m");
  const double potential = kEarthGravity * mass * height;
  const double kinetic = mass * 0.5 * speed * speed;
  // A mass of 500 kg at 20 m height and 10 m/s has 100,000 J and 25,000 J, in total 125,000 J.
  picture.set({{"e_pot", potential}, {"e_kin", kinetic}, {"e_total", kinetic + potential}});
}

void calorimeter_lab(Picture& picture) {
  const auto [mass, warming] = picture.reals("water_mass_kg", "delta_t_k");
  // The heat capacity is per kilogram in kilojoules, so 0.5 kg warmed by 20 K takes 42 kJ, or
  // 42,000 J.
  const double heat = mass * kWaterHeatCapacity * warming;
  picture.set({{"heat_kj", heat}, {"heat_j", heat * 1000}});
}

void efficiency_lab(Picture& picture) {
  const auto [supplied, useful] = picture.reals("input_energy_kj", "useful_energy_kj");
  // Stays a fraction of 1 for efficiency and is scaled by 100 for efficiency_pct: 80 of 200 kJ is
  // 0.4 or 40 percent, with 120 kJ lost.
  const double ratio = useful / supplied;
  picture.set({{"loss", supplied - useful}, {"efficiency", ratio}, {"efficiency_pct", 100 * ratio}});
}

void charge_and_current_lab(Picture& picture) {
  const auto [charge, time] = picture.reals("charge_c", "time_s");
  picture.set("current", charge / time);
}

void ohms_law_lab(Picture& picture) {
  const auto [voltage, resistance] = picture.reals("voltage_u", "resistance_r");
  // Power is current times voltage: 12 V across 4 ohms drives 3 A and yields 36 W.
  picture.set({{"current", voltage / resistance}, {"power", voltage / resistance * voltage}});
}

void two_resistors_lab(Picture& picture) {
  const auto [first, second, voltage] = picture.reals("r1_ohm", "r2_ohm", "voltage_u");
  const double series = first + second;
  // Product over sum: 6 and 3 ohms make 9 in series but 2 in parallel, less than either alone. At
  // 18 V the currents are 2 A and 9 A.
  const double parallel = first * second / series;
  picture.set({{"r_series", series}, {"r_parallel", parallel}});
  picture.set({{"i_series", voltage / series}, {"i_parallel", voltage / parallel}});
}

void household_power_lab(Picture& picture) {
  const auto [voltage, current, hours] = picture.reals("voltage_v", "current_a", "hours_h");
  const double power = voltage * current;
  // Energy uses kilowatts times hours: 230 V at 10 A is 2.3 kW, so 2 hours use 4.6 kWh.
  picture.set({{"power_w", power}, {"power_kw", power / 1000}, {"energy_kwh", power / 1000 * hours}});
}

void uniform_acceleration_lab(Picture& picture) {
  const auto [acceleration, time] = picture.reals("accel_a", "time_t");
  // Holds for a start from rest: 2 m/s² over 3 s gives 6 m/s and 9 m.
  picture.set({{"velocity", acceleration * time}, {"distance", acceleration * 0.5 * time * time}});
}

void air_track_lab(Picture& picture) {
  const auto [mass, acceleration] = picture.reals("mass_kg", "accel_ms2");
  picture.set("force", mass * acceleration);
}

void collision_lab(Picture& picture) {
  const auto [moving_mass, speed, resting_mass] = picture.reals("m1_kg", "v1_ms", "m2_kg");
  const double momentum = speed * moving_mass;
  // The bodies move on together, so the momentum is shared by both masses: 2 kg at 3 m/s hitting 1
  // kg leaves 2 m/s. The lower limit of 0.1 prevents a division by zero when both masses are 0.
  picture.set({{"momentum", momentum}, {"common_speed", momentum / std::max(0.1, moving_mass + resting_mass)}});
}

void circular_motion_lab(Picture& picture) {
  const auto [mass, speed, radius] = picture.reals("mass_kg", "speed_ms", "radius_m");
  // The speed enters squared, so doubling it takes four times the force: 2 kg at 3 m/s on a radius
  // of 1.5 m needs 12 N.
  picture.set("force", mass * speed * speed / radius);
}

void induction_lab(Picture& picture) {
  const auto [turns, flux_rate] = picture.reals("turns_n", "flux_rate");
  // Only the size of the voltage is given; a falling flux, with a negative rate, yields the same
  // value as a rising one.
  picture.set("voltage", std::abs(turns * flux_rate));
}

void transformer_lab(Picture& picture) {
  const auto [voltage, primary_turns, secondary_turns] = picture.reals("u1_volt", "n1_turns", "n2_turns");
  // The turns are read as reals, so a step down keeps its fraction: 50 / 1000 turns 230 V into
  // 11.5 V.
  picture.set("u2", voltage * (secondary_turns / primary_turns));
}

void wave_lab(Picture& picture) {
  const auto [frequency, wavelength] = picture.reals("frequency_hz", "wavelength_m");
  // The 1000 turns seconds into milliseconds: 50 Hz has a period of 20 ms.
  picture.set({{"wave_speed", wavelength * frequency}, {"period_ms", 1000 / frequency}});
}

void half_life_lab(Picture& picture) {
  const auto [nuclei, half_lives] = picture.reals("initial_n0", "halflives_k");
  // half_lives may be fractional, which pow allows. After 3 of them, 800 nuclei leave 100, and 700
  // have decayed.
  const double remaining = std::pow(0.5, half_lives) * nuclei;
  picture.set({{"remaining", remaining}, {"decayed", nuclei - remaining}});
}

void horizontal_throw_lab(Picture& picture) {
  const auto [speed, time] = picture.reals("v0_ms", "fall_time_s");
  // Sideways and downward motion do not affect each other: 4 m/s for 2 s gives 8 m of range and 20
  // m of drop.
  picture.set({{"range_x", speed * time}, {"drop_y", kEarthGravity / 2 * time * time}});
}

/// An electron accelerated by U_B circles in B with r = m·v / (e·B); a Wien filter of 600 V/m lets v = E / B pass.
void fine_beam_tube_lab(Picture& picture) {
  constexpr double kElectronChargePerMass = 1.75882e11;  // C/kg
  constexpr double kFilterField = 600;                   // V/m
  const auto [voltage, millitesla] = picture.reals("accel_u_v", "bfield_mt");
  const double tesla = millitesla / 1000;
  // From e·U = m·v² / 2, without relativistic correction: 200 V give about 8.39 million m/s.
  const double speed = std::sqrt(2 * kElectronChargePerMass * voltage);
  // speed_mm_s counts millions of metres per second, hence the division by 1e6. The 100 turns
  // metres into centimetres: 200 V and 1 mT give a radius of about 4.77 cm.
  picture.set({{"speed_mm_s", speed / 1e6}, {"radius_cm", 100 * speed / (kElectronChargePerMass * tesla)}});
  // Independent of the voltage: at 1 mT the filter passes 600,000 m/s. The field must not be 0
  // here or in the radius.
  picture.set({{"filter_speed", kFilterField / tesla}, {"bfield_t", tesla}});
}

void capacitor_lab(Picture& picture) {
  const auto [voltage, distance] = picture.reals("voltage_u", "distance_d_m");
  picture.set("field", voltage / distance);
}

void radio_wave_lab(Picture& picture) { picture.set("frequency_mhz", kLightSpeed / picture.real("wavelength_m")); }

void interference_lab(Picture& picture) {
  const auto [wavelength, order] = picture.reals("wavelength_nm", "order_k");
  picture.set("path_difference", order * wavelength);
}

void photoelectric_effect_lab(Picture& picture) {
  const auto [photon, work_function] = picture.reals("photon_ev", "work_func_ev");
  // A photon below the work function frees no electron, so the energy stops at 0 and does not turn
  // negative. 3.1 eV against 2.3 eV leaves 0.8 eV.
  picture.set("e_kin", std::max(0.0, photon - work_function));
}

void hydrogen_levels_lab(Picture& picture) {
  const auto [upper, lower] = picture.reals("upper_n", "lower_n");
  const auto energy = [](double level) { return kHydrogenGroundState / (level * level); };
  // Positive when upper is above lower: levels 3 and 2 have about -1.51 and -3.4 eV, a difference
  // of 1.89 eV. Levels count from 1, as 0 would divide by zero.
  picture.set({{"e_upper", energy(upper)}, {"e_lower", energy(lower)}, {"delta_e", energy(upper) - energy(lower)}});
}

void relativity_lab(Picture& picture) {
  const auto [beta, proper_time] = picture.reals("beta_v_c", "proper_time_s");
  // beta is a fraction of light speed and must stay below 1, where the root reaches 0. At 0.6
  // gamma is 1.25, so 10 s become 12.5 s.
  const double gamma = 1 / std::sqrt(1 - beta * beta);
  picture.set({{"gamma", gamma}, {"dilated_time", gamma * proper_time}});
}

// A new lab needs an entry here, since the functions cannot be reached from other source files.
// The key alone makes the link; position in the list does not follow the numbering.
Derivations physics_derivations() {
  return {
      {"physics_s1_m01_density_archimedes_lab", density_lab},
      {"physics_s4_m03_lorentz_cyclotron_lab", fine_beam_tube_lab},
      {"physics_s1_m02_temperature_particle_lab", temperature_lab},
      {"physics_s1_m03_pinhole_eclipse_lab", pinhole_camera_lab},
      {"physics_s1_m04_optics_reflection_lens_lab", mirror_and_lens_lab},
      {"physics_s1_m05_velocity_motion_lab", uniform_motion_lab},
      {"physics_s1_m06_hooke_gravity_lab", weight_and_spring_lab},
      {"physics_s1_m07_lever_pulley_lab", lever_lab},
      {"physics_s1_m08_pressure_buoyancy_lab", pressure_and_buoyancy_lab},
      {"physics_s2_m01_work_power_crane_lab", lifting_work_lab},
      {"physics_s2_m02_energy_rollercoaster_lab", roller_coaster_lab},
      {"physics_s2_m03_calorimeter_heat_lab", calorimeter_lab},
      {"physics_s2_m04_efficiency_sankey_lab", efficiency_lab},
      {"physics_s2_m05_charge_current_circuit_lab", charge_and_current_lab},
      {"physics_s2_m06_ohms_law_wire_lab", ohms_law_lab},
      {"physics_s2_m07_kirchhoff_circuits_lab", two_resistors_lab},
      {"physics_s2_m08_electric_power_household_lab", household_power_lab},
      {"physics_s3_m01_acceleration_freefall_lab", uniform_acceleration_lab},
      {"physics_s3_m02_newton_laws_airtrack_lab", air_track_lab},
      {"physics_s3_m03_momentum_rocket_collision_lab", collision_lab},
      {"physics_s3_m04_kepler_gravity_orbit_lab", circular_motion_lab},
      {"physics_s3_m05_faraday_induction_lab", induction_lab},
      {"physics_s3_m06_transformer_grid_lab", transformer_lab},
      {"physics_s3_m07_pendulum_wave_lab", wave_lab},
      {"physics_s3_m08_nuclear_halflife_lab", half_life_lab},
      {"physics_s4_m01_projectile_superposition_lab", horizontal_throw_lab},
      {"physics_s4_m02_capacitor_millikan_lab", capacitor_lab},
      {"physics_s4_m04_lc_circuit_hertz_lab", radio_wave_lab},
      {"physics_s4_m05_diffraction_grating_lab", interference_lab},
      {"physics_s4_m06_photoelectric_quantum_lab", photoelectric_effect_lab},
      {"physics_s4_m07_bohr_laser_levels_lab", hydrogen_levels_lab},
      {"physics_s4_m08_relativity_cosmos_lab", relativity_lab},
  };
}

}  // namespace

const PictureSet& physics_labs() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls do not rebuild the table.
  static const PictureSet labs("physics", {physics_derivations()});
  return labs;
}

}  // namespace oxel
