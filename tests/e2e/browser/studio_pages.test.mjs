import assert from "node:assert/strict";
import { pageTest, press, see } from "./browser.mjs";
import { card, openStudio } from "./studio.mjs";

pageTest("the bare address opens the chat, even after a visit to the studio", async (page) => {
  await openStudio(page, "geo");
  await card(page, "Dein Standort").waitFor();
  await page.goto("/");
  await page.getByLabel("Nachricht").waitFor();
  assert.equal(await card(page, "Dein Standort").count(), 0);
  assert.equal(new URL(page.url()).pathname, "/chat");
  await page.goto("/studio");
  await card(page, "Dein Standort").waitFor();
});

pageTest("the location lock takes the coordinates off the screen", async (page) => {
  await openStudio(page, "geo");
  const place = card(page, "Dein Standort");
  await see(place, "51,5147° N");
  await press(page, "Standort sperren");
  await press(page, "Jetzt sperren");
  await see(page, "Der Standort ist gesperrt.");
  await see(place, "Gelöscht durch die Standortsperre");
  assert.doesNotMatch(await place.textContent(), /\d+,\d+° [NS]|int_do_|8c1fa/);
});
