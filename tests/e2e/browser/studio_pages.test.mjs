import assert from "node:assert/strict";
import { pageTest, press, see } from "./browser.mjs";
import { ask } from "./chat.mjs";
import { card, entry, fill, GARDEN_OFFER, openSection, openStudio, withPeer } from "./studio.mjs";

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

const STORE = {
  "/api/v1/health": { counts: { documents: 1, domain_facts: 1 } },
  "/api/v1/kaac/sync-check": { catalog_available: [GARDEN_OFFER] },
};

pageTest("a failed download shows where it was asked for, and a result of other input goes away", (page) =>
  withPeer(STORE, async (url) => {
    await openStudio(page, "system");
    await fill(page, { Adresse: url });
    await page.getByRole("button", { name: "Übernehmen", exact: true }).click();
    await openSection(page, "Desktop & Edition");
    await page.getByLabel("Edition", { exact: true }).selectOption("pimo");
    await page.waitForFunction(() => document.title.startsWith("PIMO"));
    await press(page, "Abgleichen");
    const garden = entry(page, "Gartenwissen");
    await press(garden, "Laden");
    await garden.getByRole("alert").waitFor();
    const containers = card(page, "Wissenscontainer");
    assert.equal(await containers.getByRole("alert").count(), 1);

    await fill(page, { "Andere Gruppe": "unbekannt" });
    await press(page, "Installieren");
    await containers.getByRole("alert").nth(1).waitFor();
    await fill(page, { "Andere Gruppe": "unbekann" });
    assert.equal(await containers.getByRole("alert").count(), 1);
  }),
);

pageTest("a citizen's result of earlier input is marked as old", async (page) => {
  await page.goto("/buerger-recht");
  const result = page.getByRole("region", { name: "Ergebnis" }).first();
  await see(result, "Zuständig ist das");
  await page.getByLabel("Worum geht es?").selectOption({ label: "Kauf oder Bestellung" });
  await page.getByLabel("Wie viel fordern Sie?").fill("7000");
  await see(result, "Altes Ergebnis");
  await press(page, "Gericht und Kosten zeigen");
  await see(result, "Landgericht");
  assert.equal(await result.getByText("Altes Ergebnis").count(), 0);

  const refusal = { status: 400, contentType: "application/json", body: JSON.stringify({ error: "Gerade nicht" }) };
  await page.route("/api/legal/citizen-de/claimant-amtsgericht", (route) => route.fulfill(refusal), { times: 1 });
  await press(page, "Gericht und Kosten zeigen");
  await see(page, "Gerade nicht");
  await see(result, "Altes Ergebnis");
});

/** A decimal point between digits that is not part of a date, an address or a version. */
const DECIMAL_POINT = /(?<![\d.]|\bv)\d+\.\d{1,2}(?![\d.])/;

pageTest("the studio says in German words what the system and the engines report", async (page) => {
  await openStudio(page, "system");
  await press(page, "Übernehmen und prüfen");
  const gateway = card(page, "Halvo-Gateway");
  await see(gateway, "Verbindung abgelehnt");
  assert.doesNotMatch(await gateway.textContent(), /os error|Connection refused/);

  await openStudio(page, "mentors", "Mathematik");
  await press(page, "Handschrift und Tutor");
  await see(page, "Startwerte R = 46 Ohm, U = 230 V an");
  await press(page, "Physik-Formel: Kinetische Energie mit km/h → m/s Konvertierung");
  const result = card(page, "Ergebnis");
  await see(result, "0,5");
  assert.doesNotMatch(await result.locator(".worked").textContent(), DECIMAL_POINT);

  await openStudio(page, "benchmarks", "Selbsttest");
  await see(page, "17 von 18");
  await page.getByText(/^Alle Fälle/).click();
  await see(page, "9 Flächen, 21 Kanten, 14 Ecken");
  assert.equal(await page.getByText("21 edges").count(), 0);
});

pageTest("worked maths in the chat writes its decimals the German way", async (page) => {
  await page.goto("/");
  const answer = await ask(page, "Löse 2,5*x = 10");
  await see(answer, "2,5");
  assert.doesNotMatch(await answer.textContent(), DECIMAL_POINT);
});
