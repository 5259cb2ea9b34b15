import type { Point } from "../Plot";

export interface Formula {
  formula_id: string;
  title_de: string;
  domain_de: string;
  symbolic_equation: string;
  variables_description_de: Record<string, string>;
  variable_si_units: Record<string, string>;
  source_badge: string;
}

export interface MathPreset {
  preset_id: string;
  title_de: string;
  category_badge: string;
  input_expression: string;
  target_variable: string;
  bindings_raw: Record<string, string>;
}

export interface MathReport {
  action_performed: string;
  input_expression: string;
  target_variable: string;
  matched_formula: Formula | null;
  is_valid_and_consistent: boolean;
  solutions: number[];
  result_unit_symbol: string;
  derivation_steps: {
    operation_label_de: string;
    equation_before: string;
    equation_after: string;
    explanation_de: string;
  }[];
  transformation_checks: {
    equation_from: string;
    equation_to: string;
    is_equivalent: boolean;
    diagnostic_de: string;
  }[];
  reverse_proofs: {
    variable: string;
    root_value: number;
    lhs_evaluated: number;
    rhs_evaluated: number;
    verified: boolean;
  }[];
  error_diagnosis_de: string | null;
  formulas_catalog: Formula[];
  presets: MathPreset[];
  controlled_verbalization_de: string;
  engine_v2_report: FormulaEngineReport | null;
}

export interface UncertainResult {
  variable: string;
  nominal: number;
  relative_sigma_pct: number;
  min_worst_case: number;
  max_worst_case: number;
  unit_symbol: string;
  tolerance_warning_de: string | null;
}

export interface Simulation {
  title_de: string;
  differential_equation: string;
  time_unit: string;
  state_variable: string;
  state_unit: string;
  trajectory: { t: number; y: number; y_p5: number; y_p95: number }[];
  critical_threshold: number | null;
}

export interface Room {
  entity_title_de: string;
  room_dims_m: [length: number, width: number, height: number] | null;
  calculated_wall_area_m2: number | null;
  calculated_volume_m3: number | null;
}

export interface GraphNode {
  node_id: string;
  kind: "input" | "formula" | "intermediate" | "output";
  label: string;
  value_badge: string;
  layer_col: number;
}

export interface Visualization {
  sliders: {
    variable: string;
    label_de: string;
    unit: string;
    current_val: number;
    min_val: number;
    max_val: number;
    step_val: number;
  }[];
  probability_cone_points: [t: number, median: number, low80: number, high80: number, low90: number, high90: number][];
  function_plot_points: Point[];
  special_markers: { label_de: string; x: number; y: number }[];
  x_axis_label: string;
  y_axis_label: string;
  dag_nodes: GraphNode[];
  dag_edges: { from_id: string; to_id: string }[];
  phase_space_points: [t: number, y: number, rate: number][];
}

/** A run fills only the members that it is about. */
export interface FormulaEngineReport {
  dimensional_guard: {
    passed: boolean;
    equation_checked: string;
    lhs_dimension_vector: string;
    lhs_quantity_de: string;
    rhs_dimension_vector: string;
    rhs_quantity_de: string;
    missing_quantity_de: string | null;
  } | null;
  uncertain_result: UncertainResult | null;
  multi_hop_chain: { formula_title_de: string; rearranged_equation: string; solved_value: UncertainResult }[];
  monte_carlo_risk: {
    iterations_run: number;
    target_variable: string;
    unit_symbol: string;
    histogram_bins: [string, number][];
  } | null;
  ode_simulation: Simulation | null;
  continuous_stream: { alert_triggered: boolean; proactive_recommendation_de: string } | null;
  bitemporal_comparison: {
    rule_or_law_title_de: string;
    requested_date_a: string;
    parameter_value_a: string;
    result_at_date_a: number;
    requested_date_b: string;
    parameter_value_b: string;
    result_at_date_b: number;
    unit_symbol: string;
  } | null;
  spatial_anchor: Room | null;
  vision_ocr: { raw_ocr_latex: string; healed_expression: string; healing_reason_de: string | null } | null;
  socratic_tutor: {
    solution_withheld: boolean;
    current_hop_index: number;
    total_hops: number;
    guiding_question_de: string;
  } | null;
  llm_proof_audit: {
    proof_is_valid: boolean;
    fallacious_transition: string | null;
    counterexample_assignment: Record<string, number>;
  } | null;
  visualization_suite: Visualization | null;
}
