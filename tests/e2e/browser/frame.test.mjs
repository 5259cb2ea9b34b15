import assert from "node:assert/strict";
import { assertFitsWidth, pageTest, PHONE, press } from "./browser.mjs";

pageTest("the header's choices reach the server and survive a reload", async (page, oxel) => {
  const saved = (change) =>
    Promise.all([page.waitForResponse((reply) => reply.request().method() === "POST"), change()]);
  await page.goto("/");
  await saved(() => page.getByLabel("Sphäre").selectOption("Familie"));
  await saved(() => page.getByLabel("Ton", { exact: true }).selectOption("Knapp"));
  await saved(() => page.getByLabel("Prüfdetails").check());
  await saved(() => page.getByRole("link", { name: "Studio" }).click());
  await page.waitForURL("/studio?tab=system");

  const { body } = await oxel.get("/api/ui/surface");
  assert.deepEqual(
    [body.active_surface, body.active_sphere_selection, body.active_tone_selection, body.show_verification_details],
    ["lab", "FAMILY", "ExecutiveCrisp", true],
  );
  await page.reload();
  assert.equal(await page.getByLabel("Sphäre").first().inputValue(), "FAMILY");
});

pageTest("on a phone the links are behind a menu", { viewport: PHONE }, async (page) => {
  const reply = await page.goto("/chat");
  assert.equal(reply.headers()["x-frame-options"], "DENY");
  await page.getByLabel("Sphäre").waitFor();
  await assertFitsWidth(page);
  await press(page, "Menü");
  await page.getByRole("link", { name: "Studio" }).click();
  await page.waitForURL(/studio/);
});
