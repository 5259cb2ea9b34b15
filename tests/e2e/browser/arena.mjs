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
