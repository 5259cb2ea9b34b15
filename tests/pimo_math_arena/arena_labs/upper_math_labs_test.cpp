/*
 * Runs the upper maths labs on worked examples and compares the results as they are printed. The
 * first table takes ordinary values, the second the cases where an equation has no single answer,
 * and the third negative, fractional and very large inputs. Together they fix the arithmetic as
 * well as its notation: decimal commas, brackets around negative bases, and the sign ≈ where a
 * power is cut short.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/picture_sweep.h"

namespace oxel::testing {
namespace {

TEST(UpperMathLabs, AreSound) { expect_sound_pictures(upper_math_labs()); }

// Many rows start from the defaults, so changing a default in a lab means working out its row
// again. The lab for the pq formula shows how the texts hang together: with p = -6 and q = 8, D =
// 3² - 8 = 1, the solutions are 3 ± 1, their sum 6 is -p and their product 8 is q.
TEST(UpperMathLabs, WorkTheirExamples) {
  // Some rows show how inputs are made usable first. A radicand of -4 becomes 0, so the sum is 0 +
  // 4. A leading denominator of 0 becomes 0,5, which avoids a division by zero and gives 6 / 0,5 =
  // 12. Choosing 7 out of 5 is held at 5 out of 5, and 20 is held at 12, whose factorial is
  // 479001600. For 2.5 steps the stairs round up to 3, and 3 · 4 / 2 = 6.
  expect_shown(
      upper_math_labs(),
      {
          {"k08_w01_binomial_square_area_lab", {}, {"25 + 30 + 9 = 64", "25 - 9 = 16"}},
          {"k08_w02_intercept_theorem_rays_lab", {}, {"A'B' = 12,0 cm"}},
          {"k08_w03_similarity_triangles_and_k2_area", {}, {"A' = 9 · 10 cm² = 90 cm²"}},
          {"k08_w04_pythagoras_squares_and_altitude", {}, {"36 + 64 = 100 ⇒ Hypotenuse c = 10,00"}},
          {"k08_w05_proportional_slope_triangle", {}, {"f(4) = 12,0"}},
          {"k08_w06_linear_function_mx_plus_n_lab", {}, {"x₀ = -(-6,0) / 2,0 = 3,00"}},
          {"k08_w07_fractional_equation_multiplier", {}, {">2x + x = 18<", "3x = 18 ⇒ x = 6."}},
          {"k08_w08_pyramid_cone_one_third_volume", {}, {"V_Prisma = 180 cm³", "V = 60,0 cm³"}},
          {"k09_w01_real_numbers_diagonal_sqrt_lab", {{"rad_a", -4}}, {"√0 = 0,00, √16 = 4,00, Summe = 4,00"}},
          {"k09_w02_exponent_laws_and_scientific_scale", {{"exp_m", -3}, {"exp_n", 1}}, {"2^-3 · 2^1 = 2^-2 = 0,25"}},
          {"k09_w02_exponent_laws_and_scientific_scale",
           {{"base_a", 10}, {"exp_m", -3}, {"exp_n", 0}},
           {"10^-3 · 10^0 = 10^-3 = 0,001"}},
          {"k09_w02_exponent_laws_and_scientific_scale",
           {{"base_a", 3}, {"exp_m", -5}, {"exp_n", 0}},
           {"3^-5 ≈ 0,0041"}},
          {"k09_w03_nth_root_and_fractional_power_lab", {}, {"8^(2/3) = (2,00)^2 = 4,00"}},
          {"k09_w04_linear_system_intersection_lab", {}, {"Schnittpunkt S(2,0 | 5,0)"}},
          {"k09_w05_parabola_vertex_shift_lab", {}, {"f(5) = 6,0"}},
          {"k09_w06_pq_formula_and_discriminant_lab",
           {},
           {"D = 1,00, Lösungen x₁ = 2,00, x₂ = 4,00", "6,0 = -p, x₁·x₂ = 8,0"}},
          {"k09_w07_power_functions_parabola_hyperbola", {{"exp_n", -1}}, {"Punktsymmetrisch", "f(3) = 0,67"}},
          {"k09_w07_power_functions_parabola_hyperbola", {{"exp_n", 2}}, {"Achsensymmetrisch", "f(3) = 18,00"}},
          {"k09_w08_composite_solids_architecture_lab", {}, {"V_ges = 160 m³"}},
          {"k10_w01_right_triangle_trig_ratios",
           {},
           {"0,500  •  cos(30°) = 0,866", "0,577", "a = 5,00 cm, Ankathete b = 8,66"}},
          {"k10_w02_unit_circle_and_sine_wave_lab", {}, {"(1,57 rad): y = 4,00"}},
          {"k10_w03_law_of_sines_and_cosines_lab", {}, {"c² = 49,00 ⇒ c = 7,00"}},
          {"k10_w04_exponential_growth_doubling_lab", {}, {"f(3) = 800,0"}},
          {"k10_w05_logarithm_mirror_curve_lab", {}, {"log_2(32) = 5,00  ⇔  2^5,00 = 32"}},
          {"k10_w06_archimedes_sphere_cylinder_cone", {{"sphere_r", 2}}, {"16·π ≈ 50,27 cm², Volumen V ≈ 33,51"}},
          {"k10_w07_probability_tree_path_rules", {}, {"P = 0,60 · 0,50 = 0,300", "P = 30,0 %"}},
          {"k10_w08_function_modeling_comparison_lab", {{"eval_x", 5}}, {"5² = 75,0", "f(5) = 96,0"}},
          {"k11_w01_sequences_gauss_induction_stairs", {{"n_steps", 2.5}}, {"s_3 = 3·(4)/2 = 6."}},
          {"k11_w02_combinatorics_pascal_triangle",
           {{"comb_n", 20}, {"comb_k", 6}},
           {"(12 über 6) = 924", "479001600"}},
          {"k11_w02_combinatorics_pascal_triangle", {{"comb_k", 7}}, {"(5 über 5) = 1 "}},
          {"k11_w03_epsilon_tube_limit_convergence", {{"den_lead", 0}}, {"g = 6 / 0,5 = 12,00"}},
          {"k11_w04_secant_to_tangent_derivative_lab", {}, {"P(4,0 | 16,0)", "m_t = 8,0"}},
          {"k11_w05_derivative_rules_machine_lab", {}, {"f(2,0) = 2,0  •  f''(2,0) = 12,0", "f'(2,0) = 9,0"}},
          {"k11_w06_curve_sketching_extrema_inflection", {}, {"Tiefpunkt T(3,0 | -4,0)"}},
          {"k11_w07_antiderivative_family_curves", {{"const_c", 5}}, {"F(3,0) = 32,0"}},
          {"k12_w01_vectors_3d_parallelogram_lab", {{"vz", 12}}, {"√169 = 13,00"}},
          {"k12_w02_dot_product_orthogonality_angle", {}, {"10,0 (Nicht orthogonal"}},
          {"k12_w02_dot_product_orthogonality_angle", {{"bz", -5}}, {"0,0 (Orthogonal"}},
          {"k12_w03_line_parameter_3d_intersection", {}, {"Punkt X(7,0 | 5,0 | 9,0)"}},
          {"k12_w04_circle_sphere_tangent_analytic", {}, {"r = √25 = 5,00"}},
          {"k12_m08", {}, {"(1/3)·3³ = 9,00 FE"}},
      });
}

// A degenerate case has to be named in words, not shown as the result of a division by zero. With
// slope 0 the intercept decides: -6 leaves no zero, and 0 makes each x a zero. Lines of equal
// slope 2 are parallel, unless both intercepts are 1 and they coincide. With q = 10 the
// discriminant is 9 - 10 = -1, and at 90° the adjacent side vanishes, so the tangent is undefined.
TEST(UpperMathLabs, SayWhenThereIsNoSingleResult) {
  // Texts between > and < must fill a whole text element of the picture, whereas those ending in a
  // full stop belong to a sentence. Expecting both keeps the two places in agreement.
  expect_shown(
      upper_math_labs(),
      {
          {"k08_w06_linear_function_mx_plus_n_lab",
           {{"slope_m", 0}},
           {">keine Nullstelle<", "-6,0, keine Nullstelle."}},
          {"k08_w06_linear_function_mx_plus_n_lab",
           {{"slope_m", 0}, {"intercept_n", 0}},
           {">jedes x ist Nullstelle<", ", jedes x ist Nullstelle."}},
          {"k09_w04_linear_system_intersection_lab",
           {{"m2", 2}},
           {"— keine Lösung (parallel)<", ">keine Lösung (parallel)<", ": keine Lösung (parallel)."}},
          {"k09_w04_linear_system_intersection_lab", {{"m2", 2}, {"n2", 1}}, {">unendlich viele Lösungen<"}},
          {"k09_w06_pq_formula_and_discriminant_lab",
           {{"coef_q", 10}},
           {">keine reelle Lösung<", "D = -1,00, keine reelle Lösung."}},
          {"k10_w01_right_triangle_trig_ratios", {{"angle_alpha", 90}}, {"tan(90°) = a / b = nicht definiert"}},
      });
}

// The equation has to be rebuilt from the denominator in use. A value of 4 becomes 6, and 6 · 5 =
// 30 gives x = 10. With 12 the terms are 12 / 3 = 4 and 12 / 6 = 2, so 6x = 36. An integral may be
// negative, but the area beside it is shown without the sign: -8,0 and 8,0.
TEST(UpperMathLabs, StayTrueForUnusualValues) {
  // The last three rows go beyond the range of int. Both sides of the square are held at
  // -2147483648, so their sum is -2^32 and its square 2^64, one more than the largest unsigned
  // 64-bit number. The exponents add up to 4000000000, which a 32-bit int could not hold. The
  // number of stairs is not held at the int limit: 1e12 · (1e12 + 1) / 2 is printed with its
  // digits written out.
  expect_shown(
      upper_math_labs(),
      {
          {"k08_w07_fractional_equation_multiplier",
           {{"hn_val", 4}, {"rhs_val", 5}},
           {"Hauptnenner 6 multipliziert: 3x = 30 ⇒ x = 10."}},
          {"k08_w07_fractional_equation_multiplier", {{"hn_val", 12}}, {"4x + 2x = 36", "6x = 36   | : 6", ">x = 6<"}},
          {"k08_w01_binomial_square_area_lab", {{"bin_a", -2.5}}, {"= (-3)² + 2·-3·3 + 3²"}},
          {"k09_w02_exponent_laws_and_scientific_scale", {{"base_a", -2}, {"exp_m", 0}}, {">(-2)^2 = 4,00"}},
          {"k10_w04_exponential_growth_doubling_lab", {{"base_a", -2}}, {"100 · (-2,00)^3"}},
          {"k11_w08_riemann_sum_and_fundamental_theorem", {{"upper_b", -2}}, {"dx = -8,0", "Flächeninhalt A = 8,0"}},
          {"k12_w07_trig_calculus_phase_shift_lab", {{"wave_amp", -1.5}}, {"dx = -3,0", "Flächeninhalt A = 3,0"}},
          {"k08_w01_binomial_square_area_lab", {{"bin_a", -1e12}, {"bin_b", -1e12}}, {"= 18446744073709551616<"}},
          {"k09_w02_exponent_laws_and_scientific_scale", {{"exp_m", 2e9}, {"exp_n", 2e9}}, {"2^4000000000 = inf"}},
          {"k11_w01_sequences_gauss_induction_stairs", {{"n_steps", 1e12}}, {"= 500000000000500000000000."}},
      });
}

}  // namespace
}  // namespace oxel::testing
