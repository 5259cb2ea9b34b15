// The members of a chat turn's reply that the page reads.

import type { ExampleMark } from "@kit";
import type { ChessReport } from "@views/ChessConsult";
import type { MathReport } from "@views/math/MathView";
import type { PuzzleReport } from "@views/Puzzle";
import type { ReasoningReport } from "@views/Reasoning";
import type { SuiteReport } from "@views/Scorecard";
import type { SudokuReport } from "@views/Sudoku";
import type { TableTaskReport } from "@views/TableTask";
import type { Reading, SidePanels } from "@views/widgets/Readings";
import type { UiWidget } from "@views/widgets/Widget";

export interface EvidenceReference {
  badge_label: string;
  confidence: number;
  async_fetch_endpoint: string;
}

export interface CheckIn {
  loop_id: string;
  title: string;
  warm_question: string;
  quick_replies: string[];
  example: ExampleMark;
}

export interface Intervention {
  triggered: boolean;
  violated_goal_title: string | null;
  trade_off_options: { option_id: string; label: string; action_directive: string; recommended: boolean }[];
  example: ExampleMark;
}

export interface MerchantOffer {
  merchant_name: string;
  item_name: string;
  price_eur: number;
  distance_m: number;
}

export interface LocationPrompt {
  suggested_actions: string[];
  quick_cities: string[];
}

export interface Turn {
  ui_envelope: { executive_summary: string; evidence_anchors: EvidenceReference[]; widgets: UiWidget[] };
  perspective: { active_sphere: string; isolation_mode: string };
  local_cache_resolution: { stage: string; matched_nodes: { label: string }[]; soft_expiry_notice: string | null };
  kaac_discovery: { title: string } | null;
  sliding_window: {
    total_tokens: number;
    max_token_budget: number;
    injected_hard_rules: { constraint_text: string }[];
  };
  reverse_validation: { passed_initial_check: boolean; auto_repaired: boolean; audit_note: string };
  merchant_poll: { recommended_offer: MerchantOffer | null } | null;
  episodic_status: { newly_created_loop: { title: string } | null; proactive_check_in: CheckIn | null };
  advisor_intervention: Intervention;
  llm_report: {
    effective_provider_used: string;
    model_id_used: string;
    latency_ms: number;
    sphere_privacy_enforced_local: boolean;
    pii_tokens_scrubbed_count: number;
    fallback_triggered: boolean;
    fallback_reason: string | null;
  };
  geo_location_prompt: LocationPrompt | null;
  entropy_routing: SidePanels & { decision: string; shannon_entropy_bits: number; overflow_decision_cards: Reading[] };
  demonstrator_report: {
    active_demonstrator: string;
    compute_latency_us: number;
    sudoku_report: SudokuReport | null;
    math_report: MathReport | null;
    puzzle_report: PuzzleReport | null;
    chess_report: ChessReport | null;
  } | null;
  ifeval_guard_report: { detected_constraints_count: number; all_ifeval_constraints_passed: boolean } | null;
  logic_benchmark_report: ReasoningReport | null;
  data_benchmark_report: TableTaskReport | null;
  benchmark_suite_report: SuiteReport | null;
  verbalizer_report: {
    tone_register_used: string;
    audit_report: {
      passed_all_checks: boolean;
      missing_anchors_restored: string[];
      hallucinated_anchors_stripped: string[];
      self_healing_reason: string | null;
    };
  } | null;
}

/** The turn's widgets. The disambiguation widget holds only the first cards; the others come from the router. */
export function widgetsOf(turn: Turn): UiWidget[] {
  return turn.ui_envelope.widgets.map((widget) =>
    widget.widget_type === "entropy_disambiguation_chips"
      ? {
          ...widget,
          items_json: [...(widget.items_json as Reading[]), ...turn.entropy_routing.overflow_decision_cards],
        }
      : widget,
  );
}
