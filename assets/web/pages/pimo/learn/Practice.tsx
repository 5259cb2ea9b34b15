import { Button, Card, Form, Meter } from "@kit";
import { useState } from "preact/hooks";
import { useArena } from "../arena";
import { Choice, Choices } from "../Choice";
import { Feedback } from "../Feedback";
import { Task } from "../Task";
import type { Exercise, LearnerNode, StepAnswers } from "../view";
import { NextModuleButton } from "./Lesson";

const KINDS = [
  { kind: "step_by_step", sign: "✍️", name: "Schritte" },
  { kind: "widget_mission", sign: "🎛️", name: "Mission" },
  { kind: "error_detective", sign: "🕵️", name: "Detektiv" },
  { kind: "word_problem", sign: "🛒", name: "Alltag" },
  { kind: "olympiad_puzzle", sign: "🏆", name: "Knobeln" },
];

function Tally({ label, sign, count, target }: { label: string; sign: string; count: number; target: number }) {
  const reached = Math.min(count, target);
  return (
    <p class="tally">
      <span role="img" aria-label={`${reached} von ${target}`}>
        {sign.repeat(reached)}
        <span class="tally-open">{sign.repeat(Math.min(target, 10) - Math.min(reached, 10))}</span>
      </span>
      {label}
    </p>
  );
}

function Mastery({ node }: { node: LearnerNode }) {
  return (
    <div class="mastery">
      <Tally label="gelöst" sign="⭐" count={node.exercises_solved} target={node.exercises_target} />
      <Tally label="in Folge ohne Tipp" sign="🔥" count={node.unassisted_streak} target={node.streak_target} />
      <strong>{node.mastery_percent} %</strong>
      <Meter label="Lernstand" value={node.mastery_percent / 100} />
    </div>
  );
}

export function Practice({ exercise }: { exercise: Exercise }) {
  const { graph, remark, act, requestAt } = useArena();
  const [draft, setDraft] = useState<{ exerciseId: string; answers: StepAnswers }>();
  const answers = draft?.exerciseId === exercise.exercise_id ? draft.answers : {};
  const node = graph.nodes[exercise.module_id];

  async function check() {
    const reply = await act("exercise", { action: "check_exercise", step_answers: answers });
    if (reply?.student_state.last_feedback_is_correct) setDraft(undefined);
  }
  async function deal(kind?: string) {
    if (await act("exercise", { action: "next_exercise", kind })) setDraft(undefined);
  }

  const actions = (
    <>
      <Button onClick={() => act("exercise", { action: "request_hint" })}>💡 Tipp</Button>
      <Button onClick={() => deal()}>🎲 Neue Aufgabe</Button>
    </>
  );
  return (
    <Card title="💪 Üben">
      {node && <Mastery node={node} />}
      <Choices label="Art der Aufgabe" class="choices-kinds">
        {KINDS.map(({ kind, sign, name }) => (
          <Choice sign={sign} chosen={kind === exercise.kind} onChoose={() => deal(kind)}>
            {name}
          </Choice>
        ))}
      </Choices>
      <Form submit="Prüfen" request={{ waiting: requestAt("exercise").waiting }} actions={actions} onSubmit={check}>
        <Task
          exercise={exercise}
          answers={answers}
          onChange={(answers) => setDraft({ exerciseId: exercise.exercise_id, answers })}
        />
      </Form>
      <Feedback spot="exercise">{remark?.isCorrect && node?.deep_mastered && <NextModuleButton />}</Feedback>
    </Card>
  );
}
