import assert from "node:assert/strict";
import { ARENA, enter, region, sends } from "./arena.mjs";
import { pageTest, press, see } from "./browser.mjs";

const focusedText = (page) => page.evaluate(() => document.activeElement?.textContent?.trim());
const isInGroup = (page, label) =>
  page.evaluate((label) => !!document.activeElement?.closest(`[aria-label="${label}"]`), label);
/** Words joined by underscores, as the program's own ids are. */
const ID = /[a-z0-9]+_[a-z0-9_]+/i;

pageTest("the keyboard skips to Pimo's question, and a chosen module hands it the focus", async (page, oxel) => {
  await oxel.post(ARENA, { action: "toggle_sequential_gate", enabled: false });
  await page.goto("/pimo");
  await page.getByRole("group", { name: "Antwort-Kacheln" }).waitFor();
  await page.keyboard.press("Tab");
  assert.equal(await focusedText(page), "Zur Aufgabe springen");
  await page.keyboard.press("Enter");
  assert.ok(await isInGroup(page, "Antwort-Kacheln"));
  assert.equal(await focusedText(page), "<");

  // Without the skip link: each group of choices is one stop, and the arrow keys move within it.
  await page.evaluate(() => document.activeElement.blur());
  let presses = 0;
  while (!(await isInGroup(page, "Antwort-Kacheln")) && presses < 60) {
    await page.keyboard.press("Tab");
    ++presses;
  }
  assert.ok(presses <= 20, `${presses} presses of Tab to the first answer`);
  const subjects = page.getByRole("group", { name: "Fach" });
  await subjects.getByRole("button", { name: "Mathematik" }).focus();
  await page.keyboard.press("ArrowRight");
  assert.match(await focusedText(page), /Englisch$/);

  await page.getByRole("navigation", { name: "Module" }).getByRole("button").nth(1).focus();
  await sends(page, "select_module_gated", () => page.keyboard.press("Enter"));
  await page.getByRole("heading", { name: /^Modul 2/ }).waitFor();
  assert.ok(await isInGroup(page, "Antwort-Kacheln"));
});

pageTest("a child reads no internal code of a stumbling block", async (page, oxel) => {
  await oxel.post(ARENA, { action: "select_module", module_id: "lat_s1_m01" });
  await page.goto("/pimo");
  const question = region(page, "Pimos Frage");
  await sends(page, "check_step", () => question.getByRole("button", { name: "der Sklave", exact: true }).click());
  await see(question, "Wortstellungs-Falle");
  const said = await question.getByRole("status").textContent();
  assert.doesNotMatch(said, ID);
  assert.doesNotMatch(said, /`/);

  await enter(page, "Profil");
  await see(page, "Stolperstelle");
  assert.doesNotMatch(await page.locator(".room").textContent(), ID);
});

pageTest("a wrong second step of the Gauß puzzle gets the second step's hint", async (page, oxel) => {
  let exercise;
  for (let tries = 0; tries < 40 && !exercise?.exercise_id.startsWith("olymp_u1_gauss10"); ++tries)
    exercise = (await oxel.post(ARENA, { action: "next_exercise", kind: "olympiad_puzzle" })).body.student_state
      .active_exercise;
  assert.match(exercise.exercise_id, /^olymp_u1_gauss10/);
  await page.goto("/pimo");
  const practice = region(page, "Üben");
  await practice.getByRole("textbox").nth(0).fill("11");
  await practice.getByRole("textbox").nth(1).fill("50");
  await press(practice, "Prüfen");
  await see(practice, "Schritt 2");
  const said = await practice.getByRole("status").textContent();
  assert.match(said, /5 · 11 = 55/);
  assert.doesNotMatch(said, /Deshalb ergibt jedes Paar 11/);
});

pageTest("the arena writes its numbers the German way", async (page, oxel) => {
  await oxel.post(ARENA, { action: "select_module", module_id: "phy_s1_m01" });
  await page.goto("/pimo");
  await see(page, "Dichte ρ = m / V = 2,70 g/cm³");
  assert.equal(await page.getByText("2.70 g/cm³").count(), 0);
});
