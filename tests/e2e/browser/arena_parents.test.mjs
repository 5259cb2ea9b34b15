import assert from "node:assert/strict";
import { ARENA, enter, openParents, PARENT_PIN, studentOf } from "./arena.mjs";
import { pageTest, press, see } from "./browser.mjs";

const graphOf = async (oxel) => (await studentOf(oxel)).personal_graph;

pageTest("the parents' room asks for a PIN that the first visit sets, and the server checks it", async (page, oxel) => {
  await page.goto("/pimo");
  await enter(page, "Eltern");
  assert.equal(await page.getByLabel("Arcade sperren").count(), 0);
  await page.getByLabel("Neue Eltern-PIN").fill("1357");
  await page.getByLabel("PIN wiederholen").fill("1358");
  await press(page, "PIN festlegen");
  await see(page, "Die beiden PINs stimmen nicht überein");
  assert.equal((await oxel.get(`${ARENA}/parents`)).body.pin_set, false);

  await openParents(page);
  await page.getByLabel("Arcade sperren").click();
  await see(page, "Sperre für die Retro-Arcade aktiviert");
  assert.equal((await graphOf(oxel)).arcade_parental_lock, true);

  await enter(page, "Arcade");
  await enter(page, "Eltern");
  await page.getByLabel("Eltern-PIN", { exact: true }).fill("1111");
  await press(page, "Öffnen");
  await see(page, "Die Eltern-PIN stimmt nicht. Es wurde nichts geändert.");
  assert.equal(await page.getByLabel("Arcade sperren").count(), 0);

  // What a child could send without the page.
  const asks = [
    { action: "toggle_arcade_parental_lock", locked: false },
    { action: "toggle_arcade_parental_lock", locked: false, parent_pin: "0000" },
    { action: "unlock_arcade_session", game_id: "snake", parent_override: true, parent_pin: "2469" },
    { action: "set_parent_pin", new_pin: "0000" },
  ];
  for (const ask of asks) {
    const { body } = await oxel.post(ARENA, ask);
    assert.equal(body.student_state.last_feedback_is_correct, false, JSON.stringify(ask));
    assert.ok(!JSON.stringify(body).includes(PARENT_PIN));
  }
  const graph = await graphOf(oxel);
  assert.equal(graph.arcade_parental_lock, true);
  assert.equal(graph.arcade_tickets_redeemed, 0);

  await openParents(page);
  await page.getByLabel("Arcade sperren").click();
  await see(page, "Retro-Arcade für Pausen-Tickets wieder freigegeben");
  await press(page, "Sternenflug");
  await see(page, "Bereit?");
  assert.deepEqual(
    [(await graphOf(oxel)).arcade_parental_lock, (await graphOf(oxel)).arcade_tickets_redeemed],
    [false, 1],
  );
});

pageTest("once the parents have a PIN, a locked module opens directly only with it", async (page, oxel) => {
  await oxel.post(ARENA, { action: "set_parent_pin", new_pin: PARENT_PIN });
  await page.goto("/pimo");
  await press(page, /Modul 2.*gesperrt/);
  await press(page, "Direkt für Schule freischalten");
  await see(page, "Die Eltern-PIN stimmt nicht. Es wurde nichts geändert.");
  assert.equal((await studentOf(oxel)).active_module_id, "k01_m1_mengen_ziffern_10");
  await page.getByLabel("Eltern-PIN", { exact: true }).fill(PARENT_PIN);
  await press(page, "Direkt für Schule freischalten");
  await page.getByRole("heading", { name: /^Modul 2/ }).waitFor();
});
