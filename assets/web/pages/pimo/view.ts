// The reply of /api/demo/pimo, as far as the page reads it.

export type Params = Record<string, number>;
/** By `field_id`. */
export type StepAnswers = Record<string, string>;

export interface Module {
  module_order: number;
  module_id: string;
  grade: number;
  book_chapter_title: string;
  book_pages: string;
  source_file: string;
  visual_widget_kind: string;
  visual_widget_title_de: string;
  default_params: Params;
  curated_book_text_de: string;
  book_original_excerpts: string[];
  audio_narration_de: string;
  socratic_challenge: { question_de: string; quick_tiles: string[] };
}

export interface ModuleRow {
  module_order: number;
  module_id: string;
  book_chapter_title: string;
  visual_widget_title_de: string;
  requires_module_id: string | null;
  locked_by_gate: boolean;
  mastery_percent: number;
}

export interface Exercise {
  exercise_id: string;
  module_id: string;
  grade: number;
  kind: string;
  kind_badge_de: string;
  subtopic_title_de: string;
  prompt_de: string;
  step_fields: { field_id: string; label_de: string; placeholder_de: string; unit_suffix: string }[];
  hints_de: string[];
  model_solution_de: string;
}

export interface LearnerNode {
  module_id: string;
  grade: number;
  title_de: string;
  exercises_solved: number;
  exercises_target: number;
  unassisted_streak: number;
  streak_target: number;
  mastery_percent: number;
  deep_mastered: boolean;
  completed_kinds: string[];
  misconceptions: { title_de: string; explanation_de: string; occurrences: number; resolved: boolean }[];
}

export interface LearnerGraph {
  student_name: string;
  sequential_gate_enabled: boolean;
  nodes: Record<string, LearnerNode>;
  total_generated_solved: number;
  total_misconceptions_detected: number;
  total_misconceptions_resolved: number;
  active_cube_skin: string;
  active_avatar_hat: string;
  active_honor_title_de: string;
  arcade_spendable_xp: number;
  arcade_tickets_redeemed: number;
  arcade_parental_lock: boolean;
  arcade_highscores: Record<string, number>;
  last_certificate_code: string;
}

export interface TaskEvaluation {
  task_index: number;
  subtopic_title_de: string;
  prompt_de: string;
  points_earned: number;
  max_points: number;
  all_steps_correct: boolean;
  step_feedbacks_de: string[];
  model_solution_de: string;
  detected_misconception_de: string | null;
}

export type ExamMode = "drill" | "exam_simulation";

export interface Exam {
  active: boolean;
  mode: ExamMode;
  selected_preset_title_de: string;
  exam_tasks: Exercise[];
  exam_submitted: boolean;
  exam_score_points: number;
  exam_max_points: number;
  exam_percent: number;
  exam_grade_mark_de: string;
  exam_summary_de: string;
  exam_task_evaluations: TaskEvaluation[];
}

export interface Student {
  active_grade: number;
  xp_points: number;
  mastered_modules: string[];
  total_attempts: number;
  correct_attempts: number;
  last_feedback_de: string;
  last_feedback_is_correct: boolean | null;
  active_params: Params;
  exercise_variant_counter: number;
  active_exercise: Exercise | null;
  gate_blocked_module_id: string | null;
  personal_graph: LearnerGraph;
  exam_trainer: Exam;
  worksheet_tasks: Exercise[];
  /** What the last certificate credits: the work of its subject. */
  certificate_figures: CertificateFigures | null;
}

export interface CertificateFigures {
  subject_de: string;
  xp_points: number;
  exercises_solved: number;
  modules_mastered: number;
}

export interface ArenaView {
  action_executed: string;
  container_id: string;
  primary_textbook: string;
  workbooks: string[];
  sha256_signature: string;
  available_grades: number[];
  active_module: Module;
  active_visual_svg: string;
  active_visual_summary_de: string;
  student_state: Student;
  modules_overview: ModuleRow[];
  library_inventory: unknown;
}
