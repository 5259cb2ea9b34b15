import { Button, Card, RequestError } from "@kit";
import { useArena } from "../arena";
import { FRESH_ATTEMPT, useAttempt, type Attempt } from "./attempt";
import { ExamChoice } from "./ExamChoice";
import { ExamResult } from "./ExamResult";
import { Drill, ExamPaper } from "./ExamTasks";
import "./exam.css";

export function ExamTrainer() {
  const { student, act, requestAt } = useArena();
  const [attempt, setAttempt] = useAttempt();
  const exam = student.exam_trainer;

  function show(screen: Attempt["screen"], from = attempt) {
    setAttempt({ ...from, screen });
    scrollTo(0, 0);
  }
  async function handIn() {
    if (await act("exam", { action: "submit_exam_simulation", all_answers: attempt.answers })) show("result");
  }

  if (!exam.active || attempt.screen === "choice") {
    const resume = () => show(exam.exam_submitted ? "result" : "tasks");
    return <ExamChoice onStarted={() => show("tasks", FRESH_ATTEMPT)} onResume={exam.active ? resume : undefined} />;
  }

  const isDrill = exam.mode === "drill";
  const Tasks = isDrill ? Drill : ExamPaper;
  return (
    <Card
      class="exam"
      title={isDrill ? "Übungs-Training" : "Probe-Klassenarbeit"}
      subtitle={exam.selected_preset_title_de}
      actions={<Button onClick={() => show("choice")}>Anderes Thema</Button>}
    >
      {attempt.screen === "result" && exam.exam_submitted ? (
        <ExamResult exam={exam} onCorrect={() => show("tasks", { ...attempt, position: 0 })} />
      ) : (
        <Tasks tasks={exam.exam_tasks} attempt={attempt} onChange={setAttempt} onHandIn={handIn} />
      )}
      <RequestError request={requestAt("exam")} />
    </Card>
  );
}
