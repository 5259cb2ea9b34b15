import type { Arena, Spot } from "../arena";
import { store, useStored } from "../stored";
import type { ExamMode, StepAnswers } from "../view";

/** What the page keeps of the running exam. The server has no action that stops one, so leaving it is the page's. */
export interface Attempt {
  screen: "choice" | "tasks" | "result";
  /** By `exercise_id`. */
  answers: Record<string, StepAnswers>;
  /** The task that a drill shows. */
  position: number;
}

export const FRESH_ATTEMPT: Attempt = { screen: "tasks", answers: {}, position: 0 };

export const useAttempt = () => useStored<Attempt>("exam", { ...FRESH_ATTEMPT, screen: "choice" });

export interface ExamTopic {
  preset_id: string;
  module_ids?: string[];
}

/** The server takes the modules when the id names no preset. */
export const customExam = (module_ids: string[]): ExamTopic => ({ preset_id: "custom", module_ids });

/** Whether it has started. */
export async function startExam(arena: Arena, spot: Spot, topic: ExamTopic, mode: ExamMode): Promise<boolean> {
  const reply = await arena.act(spot, { action: "start_exam_trainer", mode, ...topic });
  if (reply) store("exam", FRESH_ATTEMPT);
  return reply !== undefined;
}
