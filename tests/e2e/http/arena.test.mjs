import assert from "node:assert/strict";
import { test } from "node:test";
import { startOxel } from "../oxel.mjs";

const rightAnswers = (task) => Object.fromEntries(task.step_fields.map((step) => [step.field_id, step.expected_value]));

test("a learner masters a module, sits an exam and finds the progress again after a restart", async () => {
  let oxel = await startOxel();
  const act = async (action, members) => (await oxel.post("/api/demo/pimo", { action, ...members })).body.student_state;

  let student = await act("select_module", { module_id: "k02_m01" });
  for (let round = 0; round < 5; ++round)
    student = await act("submit_exercise", { step_answers: rightAnswers(student.active_exercise) });
  student = await act("start_exam_trainer", { mode: "exam" });
  const all_answers = Object.fromEntries(student.exam_trainer.exam_tasks.map((t) => [t.exercise_id, rightAnswers(t)]));
  student = await act("submit_exam_simulation", { all_answers });
  assert.match(student.exam_trainer.exam_grade_mark_de, /^Note 1/);
  await act("issue_certificate");
  const before = await act("unlock_arcade_session");
  await oxel.stop();

  oxel = await startOxel({ home: oxel.home });
  const after = await act("select_module_gated", { module_id: "k02_m02" });
  assert.deepEqual(after.personal_graph, before.personal_graph);
  assert.equal(after.personal_graph.nodes.k02_m01.deep_mastered, true);
  assert.equal(after.active_module_id, "k02_m02");
  await oxel.stop();
});
