import assert from "node:assert/strict";
import { assertFitsWidth, pageTest, PHONE, press, see } from "./browser.mjs";
import { card, fill, openStudio } from "./studio.mjs";
import { MARKUP, submit, unfold } from "./workbench.mjs";

pageTest("the route starts at the location that was set, at the chosen time", async (page) => {
  await openStudio(page, "geo");
  await fill(page, { "Stadt oder Postleitzahl": MARKUP });
  await submit(page, "Standort setzen");
  await see(card(page, "Dein Standort"), `Zu „${MARKUP}“ konnte kein Standort gefunden werden`);
  await see(card(page, "Dein Standort"), "44135 Dortmund");

  await fill(page, { "Stadt oder Postleitzahl": "80331" });
  await submit(page, "Standort setzen");
  await see(card(page, "Dein Standort"), "Von dir gesetzt");
  await fill(page, { Wochentag: "Dienstag", Uhrzeit: "08:30" });
  const [request] = await Promise.all([page.waitForRequest(/geo\/route/), submit(page, "Weg suchen")]);
  const { weekday, minute_of_day } = request.postDataJSON();
  assert.deepEqual([weekday, minute_of_day], [1, 510]);
  await see(card(page, "Dein Weg"), "München");
  await see(card(page, "Dein Weg"), "Beispieldaten");
});

pageTest("coordinates, an address hint and a parked question", async (page, oxel) => {
  await openStudio(page, "geo");
  await unfold(page, "Mit Koordinaten");
  await fill(page, { "Stadt oder Postleitzahl": "Aachen", Breite: "50,7753" });
  await submit(page, "Standort setzen");
  await see(page, "Bitte gib beide Koordinaten an");
  await fill(page, { Länge: "6.084" });
  await submit(page, "Standort setzen");
  await see(page, "50,7753° N, 6,084° O");
  await see(card(page, "Kartenpakete"), "Aachen");

  await press(page, "Standort vergessen");
  await see(page, "Oxel weiß nicht, wo du bist.");
  await oxel.post("/api/interact", { query: "Wo ist die nächste Apotheke?" });
  await page.reload();
  await see(page, "Wartet auf deinen Standort");
  await unfold(page, "IP-Adresse");
  await fill(page, { "IP-Adresse oder Ortshinweis": "91.12.3.4" });
  await submit(page, "Standort erkennen");
  await see(card(page, "Deine offene Frage: Wo ist die nächste Apotheke?"), "zu Fuß");
});

pageTest("sensors, packs and the lock", { viewport: PHONE }, async (page, oxel) => {
  await openStudio(page, "geo");
  await submit(page, "Abgleichen");
  await see(page, "Keine Kreuzung passt");
  await fill(page, { Straßenschilder: "Alter Markt", Geschäfte: "Adler, Kiosk", Schritte: "200" });
  await submit(page, "Abgleichen");
  await see(page, "Alter Markt / Westenhellweg");
  await see(card(page, "Dein Standort"), "int_do_alter_markt");
  await submit(page, "Weitergehen");
  await see(page, "156 m");
  await submit(page, "Umweg planen");
  await see(page, "35 bis 85 m");
  await submit(page, "Pakete laden");
  await see(page, "Insgesamt geladen: 2 Pakete");
  await submit(page, "Aufräumen");
  await see(page, /0 Pakete und .* entfernt/);
  await assertFitsWidth(page);

  await press(page, "Standort sperren");
  await press(page, "Abbrechen");
  assert.equal((await oxel.get("/api/geo/state")).body.vault_locked_by_anti_tamper, false);
  await press(page, "Standort sperren");
  await press(page, "Jetzt sperren");
  await see(page, "Der Standort ist gesperrt.");
});
