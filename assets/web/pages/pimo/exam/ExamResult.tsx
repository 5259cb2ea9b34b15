import { Badge, Button, formatNumber, Markdown, Meter, Notice, Row, Stack } from "@kit";
import { useArena } from "../arena";
import { OwnAvatar } from "../Avatar";
import { withoutCodes } from "../childText";
import { Confetti } from "../Feedback";
import type { Exam, TaskEvaluation } from "../view";

function Evaluation({ task }: { task: TaskEvaluation }) {
  return (
    <section class="exam-task" aria-label={`Aufgabe ${task.task_index}`}>
      <span class="exam-number">{task.task_index}</span>
      <Stack gap={2}>
        <Row spread>
          <h3>{task.subtopic_title_de}</h3>
          <Badge tone={task.all_steps_correct ? "success" : "warning"}>
            {task.points_earned} / {task.max_points} Punkte
          </Badge>
        </Row>
        <Markdown german inline text={task.prompt_de} />
        {task.step_feedbacks_de.map((line) => (
          <Markdown german inline text={withoutCodes(line)} />
        ))}
        {task.detected_misconception_de && (
          <Notice tone="warning">
            <Markdown german inline text={withoutCodes(task.detected_misconception_de)} />
          </Notice>
        )}
        <p class="exam-solution">
          <strong>Lösungsweg: </strong>
          <Markdown german inline text={task.model_solution_de} />
        </p>
      </Stack>
    </section>
  );
}

export function ExamResult({ exam, onCorrect }: { exam: Exam; onCorrect(): void }) {
  const { remark } = useArena();
  const isCelebrated = remark?.spot === "exam" && remark.isCorrect;
  return (
    <>
      <div class="exam-mark" role="status">
        <span class="feedback-speaker">
          <OwnAvatar mood={isCelebrated ? "happy" : "calm"} />
          {isCelebrated && <Confetti />}
        </span>
        <Stack gap={2}>
          <h3>{exam.exam_grade_mark_de}</h3>
          <Meter label={`${formatNumber(exam.exam_percent)} % der Punkte`} value={exam.exam_percent / 100} />
          <p>{exam.exam_summary_de}</p>
        </Stack>
      </div>
      {exam.exam_task_evaluations.map((task) => (
        <Evaluation task={task} />
      ))}
      {exam.exam_score_points < exam.exam_max_points && (
        <Row end class="exam-hand-in">
          <span class="muted">XP gibt es nur für die erste Abgabe.</span>
          <Button onClick={onCorrect}>✏️ Fehler verbessern</Button>
        </Row>
      )}
    </>
  );
}
