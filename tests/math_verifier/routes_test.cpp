#include "math_verifier/routes.h"

#include <gmock/gmock.h>

#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class MathRoutes : public ::testing::Test {
 protected:
  MathRoutes() { mount_math_routes(router_, math_); }

  Json act(const Json& body, int status = 200) { return post(router_, "/api/demo/math", body, status); }
  Json ingest(const Json& body, int status = 200) { return post(router_, "/api/demo/math/ingest", body, status); }
  Json example(std::string_view id) { return act({{"action", "load_preset"}, {"preset_id", id}}); }
  static std::string prose(const Json& report) { return report.at("controlled_verbalization_de"); }

  Guarded<MathDemoState> math_{LockRank::Demos, build_default_math_state()};
  Router router_;
};

TEST_F(MathRoutes, EveryExampleAnswersAndBecomesTheCurrentReport) {
  const Json first = get(router_, "/api/demo/math");
  EXPECT_EQ(first["solutions"], Json::array({4.0}));
  EXPECT_EQ(first["ingested_formulas_count"], 14);
  EXPECT_EQ(first["engine_v2_report"]["monte_carlo_risk"]["iterations_run"], 10'000);

  const std::tuple<const char*, bool, const char*> cases[] = {
      {"linear_proof", true, "`x = 4`"},
      {"quadratic_roots", true, "`x = 3`, `x = 4`"},
      {"student_error_trap", false, "Umformungsfehler in Schritt #1 → #2"},
      {"physics_kinetic_units", true, "`E = 300000 J`"},
      {"unit_contradiction_trap", false, "Dimensions-Widerspruch"},
      {"multi_hop_tolerances", true, "`K_strom = 1.104 EUR`"},
      {"5b_anything", true, "`4 Hops`"},
      {"bidirectional_cable_aq", true, "**Worst-Case `6.3093 V`** und überschreitet"},
      {"dimensional_guard_block", false, "fehlt der Faktor **Geschwindigkeit**"},
      {"llm_proof_auditor", false, "Schritt 3 → 4"},
      {"ode_thermal_stream", true, "**`15.42 °C`** (Unterschreitung der Komfortschwelle `18.5 °C` nach `3.5 h`)"},
      {"spatial_bitemporal_vault", true, "Heizlast: **`4054.5 W`**"},
      {"vision_socratic_tutor", true, R"(Startwerte {"R": "46 Ohm", "U": "230 V"} an)"},
  };
  for (const auto& [id, valid, text] : cases) {
    const Json report = example(id);
    EXPECT_EQ(report["is_valid_and_consistent"], valid) << id;
    EXPECT_EQ(report["error_diagnosis_de"].is_null(), valid) << id;
    EXPECT_THAT(prose(report), HasSubstr(text));
    EXPECT_EQ(get(router_, "/api/demo/math"), report);
  }
}

// 0.5 * 4 kg * (13.9 m/s)^2 = 386.42 J, and 2 * 1.5 = 3, by hand.
// A check mark needs values of the dimension that the formula gives them; the contradiction proof heads only what
// is one; an equation that this solver cannot do is said to be unsolved (3 / x = 2 has x = 1.5, x³ - 4x = 0 has three
// roots).
TEST_F(MathRoutes, ClaimsAProofOrAContradictionOnlyWhereThereIsOne) {
  const std::tuple<Json, std::string_view, std::string_view> cases[] = {
      {{{"input_expression", "v = s / t"}, {"target_variable", "v"}, {"bindings", {{"s", "100 kg"}, {"t", "10 s"}}}},
       "🛑",
       "`s = 100 kg` ist Masse (`kg`), die Formel `v = s / t` erwartet für `s` aber Länge / Strecke (`m`)"},
      {{{"input_expression", "v = s / t"}, {"target_variable", "t"}, {"bindings", {{"s", "100 kg"}, {"v", "10 m/s"}}}},
       "🛑",
       "Dimensions-Widerspruch"},
      {{{"input_expression", "v = s / t"}, {"target_variable", "v"}, {"bindings", {{"s", "100 m"}, {"t", "10 s"}}}},
       "✅",
       "`v = 10 m/s`"},
      {{{"input_expression", "3 / x = 2"}}, "⚠️ **Nicht gelöst", "kein Widerspruchs-Beweis"},
      {{{"input_expression", "x^3 - 4*x = 0"}}, "⚠️ **Nicht gelöst", "kein Widerspruchs-Beweis"},
      {{{"input_expression", "x = 5 kgg"}}, "⚠️ **Nicht gelöst", "'kgg'"},
      {{{"input_expression", "x^2 + 1 = 0"}},
       "🛑 **Mathematischer / Physikalischer Widerspruchs-Beweis",
       "Δ = -4 < 0"},
      {{{"input_expression", "x + 1 = x + 2"}}, "🛑 **Mathematischer / Physikalischer Widerspruchs-Beweis", "L = {}"},
  };
  for (const auto& [body, opening, detail] : cases) {
    const std::string text = prose(act(body));
    EXPECT_THAT(text, StartsWith(opening)) << body;
    EXPECT_THAT(text, HasSubstr(detail)) << body;
  }
}

TEST_F(MathRoutes, ReadsGermanDecimalCommasAsTheChatDoes) {
  const Json kinetic = act({{"input_expression", "E = 0,5 * m * v^2"},
                            {"target_variable", "E"},
                            {"bindings", {{"m", "4 kg"}, {"v", "13,9 m/s"}}}});
  EXPECT_EQ(kinetic["is_valid_and_consistent"], true) << prose(kinetic);
  EXPECT_EQ(kinetic["solutions"], Json::array({386.42}));
  const Json plain = act({{"input_expression", "x = 2 * 1,5"}});
  EXPECT_EQ(plain["solutions"], Json::array({3.0})) << prose(plain);
}

TEST_F(MathRoutes, TheCostChainHasNoDetourAndAPlausibleRisk) {
  const Json showcase = act({{"action", "multi_hop_chain"}})["engine_v2_report"];
  std::string variables;
  for (const Json& hop : showcase["multi_hop_chain"])
    variables += to_json(hop["hop_index"]) + to_json(hop["solved_variable"]);
  EXPECT_EQ(variables, R"(1"I"2"P"3"E"4"K_strom")");
  EXPECT_EQ(showcase["multi_hop_chain"][2]["solved_value"]["unit_symbol"], "kWh");
  EXPECT_EQ(showcase["visualization_suite"]["dag_nodes"].size(), 4 + 4 + 4);
  EXPECT_EQ(showcase["visualization_suite"]["probability_cone_points"][12],
            Json({12, 4.416, 3.771, 5.061, 3.584, 5.248}));

  // Three times 5 % and once 2 % add up to 8.9 %; the quantiles are those of the normal distribution.
  const Json& risk = showcase["monte_carlo_risk"];
  const double sigma = 1.104 * 0.0889;
  EXPECT_NEAR(risk["std_dev"], sigma, 1e-3);
  EXPECT_NEAR(risk["p5_optimistic_or_low"], 1.104 - 1.645 * sigma, 0.01);
  EXPECT_NEAR(risk["p90_value"], 1.104 + 1.282 * sigma, 0.01);
  EXPECT_NEAR(risk["risk_above_threshold_pct"], 6.8, 1);
  int binned = 0;
  for (const Json& bin : risk["histogram_bins"]) binned += bin[1].get<int>();
  EXPECT_NEAR(binned, 9000, 1);
}

TEST_F(MathRoutes, ShowcasesInventNoResultOnceTheirFormulaIsReplaced) {
  for (const char* id : {"energy_cost", "heating_load_room", "voltage_drop_cable"})
    ingest({{"formula_id", id}, {"symbolic_equation", "y = 2 * z"}});
  for (const char* id :
       {"multi_hop_tolerances", "spatial_bitemporal_vault", "vision_socratic_tutor", "bidirectional_cable_aq"}) {
    const Json report = example(id);
    EXPECT_EQ(report["is_valid_and_consistent"], false) << id;
    EXPECT_THAT(prose(report), ::testing::AnyOf(StartsWith("Keine mehrstufige"), StartsWith("Unbekannte Variable")));
    EXPECT_TRUE(report["engine_v2_report"]["uncertain_result"].is_null());
    EXPECT_TRUE(report["engine_v2_report"]["monte_carlo_risk"].is_null());
  }
}

TEST_F(MathRoutes, IngestGivesTheDragDefaultsToTheDragFormulaAlone) {
  const Json drag = ingest(Json::object());
  EXPECT_NEAR(drag["solutions"][0], 356.4, 1e-9);
  EXPECT_THAT(prose(drag), HasSubstr(R"(`{"A": "m^2", "F_w": "N", "c_w": "1")"));
  EXPECT_EQ(ingest(Json::object())["engine_v2_report"]["kaac_manifest"]["formulas_count"], 15);

  const Json own = ingest({{"formula_id", "double"}, {"symbolic_equation", "y = 2 * v"}, {"bindings", {{"v", "4"}}}});
  EXPECT_EQ(own["solutions"][0], 8);
  EXPECT_EQ(own["matched_formula"]["title_de"], "y = 2 * v");
  EXPECT_EQ(own["matched_formula"]["variable_si_units"], Json::object());

  const Json blocked = ingest({{"formula_id", "wrong"}, {"variable_si_units", {{"F_w", "N"}}}});
  EXPECT_EQ(blocked["action_performed"], "ingest_formula_blocked_by_dimensional_guard");
  EXPECT_EQ(blocked["ingested_formulas_count"], 16);
}

TEST_F(MathRoutes, ARefusedRequestChangesNothing) {
  const Json before = act({{"expression", "x = 7"}});
  EXPECT_EQ(act({{"action", "load_preset"}, {"preset_id", "ode_and_continuous_stream"}}, 400)["error"],
            "Unbekanntes Math-Preset: 'ode_and_continuous_stream'");
  act({{"bindings", {{"v", 50}}}}, 400);
  ingest({{"bindings", {{"v", 50}}}}, 400);
  ingest({{"variable_si_units", "N"}}, 400);
  ingest({{"symbolic_equation", "y = 2"}}, 400);
  post_text(router_, "/api/demo/math/ingest", "{", 400);
  EXPECT_EQ(get(router_, "/api/demo/math"), before);
}

}  // namespace
}  // namespace oxel::testing
