import assert from "node:assert/strict";
import { ARENA, enter, sends } from "./arena.mjs";
import { pageTest, press } from "./browser.mjs";

/** The figure shown under `label` in a list of terms and values within `scope`. */
const figure = (scope, label) =>
  scope.locator("dl > div").filter({ hasText: label }).locator("dd").textContent({ timeout: 5000 });

pageTest("the profile and the certificate count what they name", async (page, oxel) => {
  // A learner's morning by script: Pimo's question answered right in four modules and wrong once, one exercise solved.
  for (const module_id of ["k01_m1_mengen_ziffern_10", "k06_m01", "phy_s1_m01", "lat_s1_m01"]) {
    const { body } = await oxel.post(ARENA, { action: "select_module", module_id });
    const answer = body.active_module.socratic_challenge.expected_answer;
    const checked = await oxel.post(ARENA, { action: "check_step", answer });
    assert.equal(checked.body.student_state.last_feedback_is_correct, true, module_id);
  }
  await oxel.post(ARENA, { action: "check_step", answer: "kein Wort davon" });
  const { body } = await oxel.post(ARENA, { action: "next_exercise", kind: "step_by_step" });
  const step_answers = Object.fromEntries(
    body.student_state.active_exercise.step_fields.map((step) => [step.field_id, step.expected_value]),
  );
  const solved = await oxel.post(ARENA, { action: "check_exercise", step_answers });
  assert.equal(solved.body.student_state.last_feedback_is_correct, true);

  await page.goto("/pimo#profil");
  const expected = {
    "✅ Richtige Antworten": "5",
    "💪 Gelöste Übungsaufgaben": "1",
    "🏅 Gemeisterte Module": "0",
  };
  for (const [label, count] of Object.entries(expected)) assert.equal(await figure(page, label), count, label);
  assert.equal(await page.getByText("Geschaffte Module").count(), 0);

  await enter(page, "Drucken");
  await press(page, "Zertifikat");
  await sends(page, "generate_certificate", () => press(page, "ausstellen"));
  const certificate = page.getByRole("article", { name: "Lern-Zertifikat" });
  assert.equal(await figure(certificate, "Gelöste Übungsaufgaben"), "1");
  assert.equal(await figure(certificate, "Gemeisterte Module"), "0");
});
