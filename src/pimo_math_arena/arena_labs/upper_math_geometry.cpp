/*
 * Fills in the derived numbers of the geometry pictures. Each function reads parameters from the
 * Picture it is given, computes in doubles and sets its results back under new names, which the
 * texts of the entry can then use. The functions share no state and do not call one another; the
 * table at the end ties each to the kind of its picture.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pimo_math_arena/arena_labs/upper_math_derivations.h"

namespace oxel {
namespace {

using std::numbers::pi;

double radians(double degrees) { return degrees * (pi / 180); }

void intercept_theorem(Picture& picture) {
  picture.set("image_length", picture.real("ray_ab") * picture.real("scale_k"));
}

// Lengths grow with k but areas with its square: k = 1.5 and an area of 8 give the factor 2.25 and
// the image area 18.
void similar_triangles(Picture& picture) {
  const auto [area, k] = picture.reals("orig_area", "scale_k");
  picture.set({{"area_factor", k * k}, {"image_area", k * k * area}});
}

// The squares are set one by one besides the root, so that a text can show each step: legs 3 and 4
// give 9, 16, 25 and 5.
void pythagoras(Picture& picture) {
  const auto [a, b] = picture.reals("leg_a", "leg_b");
  const double c_squared = a * a + b * b;
  picture.set(
      {{"a_squared", a * a}, {"b_squared", b * b}, {"c_squared", c_squared}, {"hypotenuse", std::sqrt(c_squared)}});
}

// A pyramid holds a third of the prism with the same base and height: 36 · 10 = 360 gives 120.
void pyramid(Picture& picture) {
  const double prism = picture.real("base_ag") * picture.real("height_h");
  picture.set({{"prism_volume", prism}, {"volume", prism / 3}});
}

void composite_solid(Picture& picture) { picture.set("volume", picture.real("vol_cyl") + picture.real("vol_cone")); }

void right_triangle(Picture& picture) {
  // The cosine of a right angle comes out near 6e-17, never as zero.
  constexpr double kZeroCosine = 1e-12;
  const double hypotenuse = picture.real("hyp_c");
  const double angle = radians(picture.real("angle_alpha"));
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  // At 90° the tangent is still set, as a huge finite number, so a text has to go by `has_tangent`
  // before it shows it.
  picture.set({{"sine", sine},
               {"cosine", cosine},
               {"tangent", std::tan(angle)},
               {"has_tangent", std::abs(cosine) >= kZeroCosine},
               {"opposite", hypotenuse * sine},
               {"adjacent", hypotenuse * cosine}});
}

// The frequency multiplies the angle after its conversion: amplitude 2, frequency 3 and 30° give 2
// · sin 90° = 2.
void sine_wave(Picture& picture) {
  const auto [amplitude, frequency, degrees] = picture.reals("amp_a", "freq_b", "deg_angle");
  picture.set({{"radians", radians(degrees)}, {"y", amplitude * std::sin(frequency * radians(degrees))}});
}

void law_of_cosines(Picture& picture) {
  const auto [a, b, gamma] = picture.reals("side_a", "side_b", "angle_gamma");
  const double c_squared = a * a + b * b - 2 * a * b * std::cos(radians(gamma));
  // Rounding can push the square of a nearly flat triangle just below zero, where the root would
  // be NaN; hence the clamp. Sides 3 and 4 with 90° give 25 and 5.
  picture.set({{"c_squared", c_squared}, {"side_c", std::sqrt(std::max(0.0, c_squared))}});
}

void sphere(Picture& picture) {
  const double r = picture.real("sphere_r");
  // `surface_in_pi` is the factor before π: radius 3 gives 36, and 36π ≈ 113.1 as the surface.
  picture.set({{"surface_in_pi", 4 * r * r}, {"surface", 4 * r * r * pi}, {"volume", 4 * pi / 3 * r * r * r}});
}

void vector_length(Picture& picture) {
  const auto [x, y, z] = picture.reals("vx", "vy", "vz");
  const double squared = x * x + y * y + z * z;
  picture.set({{"squared_length", squared}, {"length", std::sqrt(squared)}});
}

void dot_product(Picture& picture) {
  const auto [ax, ay, az, bx, by, bz] = picture.reals("ax", "ay", "az", "bx", "by", "bz");
  const double product = ax * bx + ay * by + az * bz;
  // Products of decimal fractions seldom cancel to exactly zero, so a tolerance decides. A zero
  // vector counts as orthogonal to everything.
  picture.set({{"dot_product", product}, {"is_orthogonal", std::abs(product) < kLabTolerance}});
}

/// (p | 2 | 0) + t · (u | 1 | 3)
void point_on_line(Picture& picture) {
  const auto [p, u, t] = picture.reals("px", "ux", "param_t");
  picture.set({{"x1", p + u * t}, {"x2", 2 + t}, {"x3", 3 * t}});
}

void circle_radius(Picture& picture) { picture.set("radius", std::sqrt(picture.real("rad_sq"))); }

}  // namespace

// Each kind here must also stand in the subject's parameter tables, or constructing the set
// throws.
Derivations geometry_lab_derivations() {
  return {
      {"k08_w02_intercept_theorem_rays_lab", intercept_theorem},
      {"k08_w03_similarity_triangles_and_k2_area", similar_triangles},
      {"k08_w04_pythagoras_squares_and_altitude", pythagoras},
      {"k08_w08_pyramid_cone_one_third_volume", pyramid},
      {"k09_w08_composite_solids_architecture_lab", composite_solid},
      {"k10_w01_right_triangle_trig_ratios", right_triangle},
      {"k10_w02_unit_circle_and_sine_wave_lab", sine_wave},
      {"k10_w03_law_of_sines_and_cosines_lab", law_of_cosines},
      {"k10_w06_archimedes_sphere_cylinder_cone", sphere},
      {"k12_w01_vectors_3d_parallelogram_lab", vector_length},
      {"k12_w02_dot_product_orthogonality_angle", dot_product},
      {"k12_w03_line_parameter_3d_intersection", point_on_line},
      {"k12_w04_circle_sphere_tangent_analytic", circle_radius},
  };
}

}  // namespace oxel
