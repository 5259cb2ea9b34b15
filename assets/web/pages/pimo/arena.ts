import { createContext } from "preact";
import { useContext, useRef, useState } from "preact/hooks";
import { messageOf, post, type RequestState } from "@kit";
import { withoutCodes } from "./childText";
import type { ArenaView, LearnerGraph, Student } from "./view";

export const ARENA_PATH = "/api/demo/pimo";

/** A part of the page that sends actions. Their feedback, waiting and errors show there. */
export type Spot =
  "path" | "picture" | "question" | "exercise" | "exam" | "print" | "arcade" | "profile" | "rules" | "container";

export interface Action {
  action: string;
  [member: string]: unknown;
}

export interface Remark {
  spot: Spot;
  text: string;
  isCorrect: boolean | null;
  /** Tells a repeated remark from the one before. */
  number: number;
}

export interface Arena {
  view: ArenaView;
  student: Student;
  graph: LearnerGraph;
  /** What Pimo said last, and where. */
  remark?: Remark;
  /**
   * Actions reach the server one by one in the order given, so an answer never overtakes a moved slider. One given as a
   * function is made when its turn comes. Resolves to undefined when it failed.
   */
  act(spot: Spot, action: Action | (() => Action)): Promise<ArenaView | undefined>;
  requestAt(spot: Spot): RequestState;
}

/** These leave the status line as it was. */
const SILENT = ["update_visual", "generate_worksheet", "record_arcade_score", "reload_kaac"];
/** These set a text but leave the verdict of an earlier answer standing. */
const WITHOUT_VERDICT = ["status", "toggle_sequential_gate", "toggle_arcade_parental_lock"];

function remarkOf({ action_executed, student_state }: ArenaView, spot: Spot, before?: Remark): Remark | undefined {
  if (SILENT.includes(action_executed)) return before;
  const isCorrect = WITHOUT_VERDICT.includes(action_executed) ? null : student_state.last_feedback_is_correct;
  return { spot, text: withoutCodes(student_state.last_feedback_de), isCorrect, number: (before?.number ?? 0) + 1 };
}

export function useArenaState(first: ArenaView): Arena {
  const [{ view, remark }, setShown] = useState({ view: first, remark: remarkOf(first, "path") });
  const [requests, setRequests] = useState<Partial<Record<Spot, RequestState>>>({});
  const queue = useRef<Promise<unknown>>(Promise.resolve());
  const note = (spot: Spot, request: RequestState) => setRequests((before) => ({ ...before, [spot]: request }));

  async function send(spot: Spot, action: Action) {
    try {
      const view = await post<ArenaView>(ARENA_PATH, action);
      setShown(({ remark }) => ({ view, remark: remarkOf(view, spot, remark) }));
      note(spot, { waiting: false });
      return view;
    } catch (error) {
      note(spot, { waiting: false, error: messageOf(error) });
    }
  }

  return {
    view,
    student: view.student_state,
    graph: view.student_state.personal_graph,
    remark,
    requestAt: (spot) => requests[spot] ?? { waiting: false },
    act(spot, action) {
      note(spot, { waiting: true });
      const reply = queue.current.then(() => send(spot, typeof action === "function" ? action() : action));
      queue.current = reply;
      return reply;
    },
  };
}

export const ArenaContext = createContext<Arena | undefined>(undefined);

export const useArena = () => useContext(ArenaContext)!;
