// What the tests of the arena page share.

import assert from "node:assert/strict";

export const ARENA = "/api/demo/pimo";

export const studentOf = async (oxel) => (await oxel.get(ARENA)).body.student_state;

export const enter = (page, room) => page.getByRole("tab", { name: room }).click();

export const region = (page, name) => page.getByRole("region", { name });

/** Does `step` and waits for the reply to the arena action that it causes. */
export async function sends(page, action, step) {
  const isIt = (reply) => reply.request().postDataJSON()?.action === action;
  const [reply] = await Promise.all([page.waitForResponse(isIt), step()]);
  assert.ok(reply.ok());
  await page.locator("[aria-busy=true]").first().waitFor({ state: "detached" });
  return (await reply.json()).student_state;
}

/** Types the expected value of each step of `exercise` into its field within `scope`. */
export async function solve(scope, exercise) {
  for (const [index, step] of exercise.step_fields.entries())
    await scope.getByRole("textbox").nth(index).fill(step.expected_value);
}

export const PARENT_PIN = "2468";

/** Enters the parents' room, setting `pin` on the first visit and giving it on every later one. */
export async function openParents(page, pin = PARENT_PIN) {
  await enter(page, "Eltern");
  const first = page.getByLabel("Neue Eltern-PIN");
  const later = page.getByLabel("Eltern-PIN", { exact: true });
  await first.or(later).waitFor();
  if (await first.isVisible()) {
    await first.fill(pin);
    await page.getByLabel("PIN wiederholen").fill(pin);
    await page.getByRole("button", { name: "PIN festlegen" }).click();
  } else {
    await later.fill(pin);
    await page.getByRole("button", { name: "Öffnen" }).click();
  }
  await page.getByLabel("Arcade sperren").waitFor();
}
