/*
 * Builds the data for a showcase page by reading a base suite from an asset and appending computed
 * points and graph parts. The probability cone is added every time, and the curve is either the
 * simulated trajectory or a sample parabola. The hops must come in solving order, because each one
 * looks for nodes that earlier hops have left in the suite.
 */
#include "math_engine_v2/visualization.h"

#include "support/assets.h"

namespace oxel {
namespace {

/// The cost of electricity over twelve hours.
void add_probability_cone(VisualizationSuite& suite) {
  for (int hour = 0; hour <= 12; ++hour) {
    const double t = hour, median = 0.368 * t, sigma = 0.042 * t;
    // 1.28 sigmas to each side enclose about 80 %, 1.65 about 90 %. At hour 10 the median is 3.68
    // and sigma 0.42, so the wider band runs from 2.987 to 4.373. At hour 0 all edges meet in
    // zero.
    const auto edge = [&](double sigmas) { return round_to(std::max(median + sigmas * sigma, 0.0), 3); };
    suite.probability_cone_points.push_back({t, edge(0), edge(-1.28), edge(1.28), edge(-1.65), edge(1.65)});
  }
}

void plot_parabola(VisualizationSuite& suite) {
  // Steps of 0.5 from 0 to 10 hit both roots, 3 and 4, and the lowest point, -0.25 at 3.5.
  for (int step = 0; step <= 20; ++step) {
    const double x = 0.5 * step;
    suite.function_plot_points.push_back({x, round_to(x * x - 7 * x + 12, 2)});
  }
}

void plot_trajectory(VisualizationSuite& suite, const OdeSimulationReport& simulation) {
  for (const OdeTrajectoryPoint& point : simulation.trajectory) {
    suite.function_plot_points.push_back({point.t, point.y});
    suite.phase_space_points.push_back({point.t, point.y, point.dy_dt});
  }
}

/// The hop's new inputs go into `column`, its formula and its result into the next two.
void add_to_graph(VisualizationSuite& suite, const ChainHop& hop, std::uint64_t column, bool is_last) {
  const std::string formula_id = "fn_" + hop.formula_id, output_id = "var_" + hop.solved_variable;
  for (const auto& [name, value] : hop.input_bindings_used) {
    const std::string input_id = "var_" + name;
    // A variable that an earlier hop solved or used already has its node. It keeps that node's
    // column and badges, and only the edge is new.
    if (std::ranges::count(suite.dag_nodes, input_id, &DagNode::node_id) == 0)
      suite.dag_nodes.push_back({input_id, DagNodeKind::Input, name, value, "Eingangsgröße", column});
    suite.dag_edges.push_back({input_id, formula_id, name});
  }
  const UncertainResult& result = hop.solved_value;
  suite.dag_nodes.push_back({formula_id, DagNodeKind::Formula, hop.formula_title_de, hop.rearranged_equation,
                             "Δ=" + scientific_number(hop.reverse_verification_delta, 0), column + 1});
  suite.dag_nodes.push_back({output_id, is_last ? DagNodeKind::Output : DagNodeKind::Intermediate, hop.solved_variable,
                             format_number(result.nominal) + " " + result.unit_symbol,
                             fmt::format("±{:.1f}%", result.relative_sigma_pct), column + 2});
  suite.dag_edges.push_back({formula_id, output_id, hop.solved_variable});
}

}  // namespace

VisualizationSuite build_visualization_suite(const std::vector<ChainHop>& hops,
                                             const std::optional<OdeSimulationReport>& simulation,
                                             const std::optional<DimensionedEntityBinding>& overlay) {
  // Read afresh on each call, since the suite is changed below.
  auto suite = read_asset<VisualizationSuite>("math_engine_v2/visualization.json");
  add_probability_cone(suite);
  simulation ? plot_trajectory(suite, *simulation) : plot_parabola(suite);
  for (std::size_t index = 0; index < hops.size(); ++index)
    add_to_graph(suite, hops[index], index, index + 1 == hops.size());
  suite.spatial_overlay = overlay;
  return suite;
}

}  // namespace oxel
