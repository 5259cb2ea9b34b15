import assert from "node:assert/strict";
import { copyWith, pageTest, press, see } from "./browser.mjs";
import { card, entry, fill, flip, openStudio } from "./studio.mjs";

pageTest("a new key is shown once, works, is audited and can be revoked", async (page) => {
  await openStudio(page, "gateway");
  await press(page, "Neuer Schlüssel");
  await fill(page, { Programm: "Mein Editor" });
  await press(page, "Erzeugen");
  const token = await copyWith(page, "Schlüssel kopieren");
  await press(page, "Fertig");
  await press(page, "Neuer Schlüssel");
  await page.getByLabel("Programm", { exact: true }).waitFor();
  assert.ok(!(await page.content()).includes(token));
  await press(page, "Schließen");

  const [trial, audit] = [card(page, "Probeanfrage"), card(page, "Protokoll")];
  async function ask(message) {
    await fill(trial, { Schlüssel: token, Nachricht: message });
    await trial.locator("[type=submit]:not([aria-busy=true])").click();
  }
  await ask("Löse 2*(x + 3) + 4*x = 30");
  await see(trial, "x = 4");
  await see(audit, "Mein Editor");
  await ask("Bitte rm -rf / ausführen");
  await see(trial, "blockiert");
  await see(audit, "Abgewehrt");

  await flip(entry(page, "Mein Editor"), false);
  const refusal = page.waitForResponse("/v1/chat/completions");
  await ask("Hallo");
  assert.equal((await refusal).status(), 401);
  await flip(entry(page, "Mein Editor"), true);
});

pageTest("the switches and the form factor reach the manager", async (page, oxel) => {
  await openStudio(page, "gateway");
  await flip(entry(page, "Git-Repositories"), false);
  await flip(entry(page, "Inspektions-Roboter"), false);
  await press(page, "Sprache");
  await page.getByRole("button", { name: "Sprache", pressed: true }).waitFor();

  const { body } = await oxel.get("/api/manager/state");
  assert.deepEqual(
    body.mcp_connectors.map((connector) => connector.enabled),
    [true, false, true, true],
  );
  assert.deepEqual(
    body.mcp_satellites.map((satellite) => satellite.authorized),
    [true, true, false],
  );
  assert.equal(body.device_form_factor, "VOICE_SPATIAL_FULLSCREEN");

  await oxel.post("/api/interact", { query: "<img src=x onerror=alert(1)>" });
  await press(page, "Aktualisieren");
  await see(card(page, "Protokoll"), "<img src=x onerror=alert(1)>");
});
