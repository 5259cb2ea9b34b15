import { Button, classes, Form, Markdown, Notice, Row } from "@kit";
import { useState } from "preact/hooks";
import { useArena } from "../arena";
import { Task } from "../Task";
import type { Exercise } from "../view";
import type { Attempt } from "./attempt";

interface TasksProps {
  tasks: Exercise[];
  attempt: Attempt;
  onChange(attempt: Attempt): void;
  onHandIn(): void;
}

const isAnswered = (task: Exercise, { answers }: Attempt) =>
  task.step_fields.every(({ field_id }) => answers[task.exercise_id]?.[field_id]?.trim());

function ExamTask({ task, attempt, onChange }: TasksProps & { task: Exercise }) {
  return (
    <Task
      exercise={task}
      answers={attempt.answers[task.exercise_id] ?? {}}
      onChange={(answers) => onChange({ ...attempt, answers: { ...attempt.answers, [task.exercise_id]: answers } })}
    />
  );
}

function HandIn({ tasks, attempt, onHandIn }: TasksProps) {
  const { waiting } = useArena().requestAt("exam");
  return (
    <Row end class="exam-hand-in">
      <span class="muted">
        {tasks.filter((task) => isAnswered(task, attempt)).length} von {tasks.length} Aufgaben bearbeitet
      </span>
      <Button kind="primary" waiting={waiting} onClick={onHandIn}>
        Abgeben
      </Button>
    </Row>
  );
}

/** All tasks on one sheet, without hints. */
export function ExamPaper(props: TasksProps) {
  return (
    <>
      {props.tasks.map((task, index) => (
        <section key={index} class="exam-task" aria-label={`Aufgabe ${index + 1}`}>
          <span class="exam-number">{index + 1}</span>
          <ExamTask {...props} task={task} />
        </section>
      ))}
      <HandIn {...props} />
    </>
  );
}

/** One task at a time, with its hints. */
export function Drill(props: TasksProps) {
  const { tasks, attempt, onChange } = props;
  const { position } = attempt;
  const task = tasks[position];
  const [hintsShown, setHintsShown] = useState<Record<number, number>>({});
  const hints = task.hints_de.slice(0, hintsShown[position] ?? 0);
  const goTo = (position: number) => onChange({ ...attempt, position });

  const hintButton = (
    <Button
      disabled={hints.length === task.hints_de.length}
      onClick={() => setHintsShown({ ...hintsShown, [position]: hints.length + 1 })}
    >
      💡 Tipp
    </Button>
  );
  return (
    <>
      <nav class="exam-steps" aria-label="Aufgaben">
        {tasks.map((task, index) => (
          <button
            type="button"
            class={classes("exam-number", isAnswered(task, attempt) && "exam-answered")}
            aria-label={`Aufgabe ${index + 1}`}
            aria-current={index === position && "step"}
            onClick={() => goTo(index)}
          >
            {index + 1}
          </button>
        ))}
      </nav>
      <Form
        submit={position + 1 < tasks.length ? "Nächste Aufgabe" : "Zurück zur ersten"}
        actions={hintButton}
        onSubmit={() => goTo((position + 1) % tasks.length)}
      >
        <ExamTask {...props} task={task} />
      </Form>
      {hints.map((hint) => (
        <Notice tone="accent">
          <Markdown german inline text={hint} />
        </Notice>
      ))}
      <HandIn {...props} />
    </>
  );
}
