// Steps that the tests of the studio's engine tabs share.

import { assertFitsWidth } from "./browser.mjs";

export const MARKUP = "<img src=x onerror=alert(1)>";

export const group = (scope, name) => scope.getByRole("group", { name, exact: true });
export const submit = (scope, name) => scope.locator("form").getByRole("button", { name, exact: true }).click();
export const unfold = (scope, text) => scope.locator("summary", { hasText: text }).click();

/** Chooses a file with `text` in the only file chooser within `scope`. */
export function upload(scope, name, text) {
  return scope.locator("input[type=file]").setInputFiles({ name, mimeType: "text/plain", buffer: Buffer.from(text) });
}

/** Presses every example of the open section; each must be accepted and its result must fit. Returns how many. */
export async function runExamples(page) {
  const chips = page.locator(".workbench-examples button:visible");
  await page.locator(".waiting").first().waitFor({ state: "detached" });
  await chips.first().waitFor();
  for (const chip of await chips.all()) {
    const isAccepted = (reply) => reply.request().method() === "POST" && reply.ok();
    await Promise.all([page.waitForResponse(isAccepted), chip.click()]);
    await page.locator(".spinner").first().waitFor({ state: "detached" });
    await assertFitsWidth(page);
  }
  return chips.count();
}
