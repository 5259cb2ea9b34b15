import assert from "node:assert/strict";
import { pageTest, PHONE, press, see } from "./browser.mjs";
import { answerTo, ask } from "./chat.mjs";

/** A message, the role and name of the picture that comes with its answer, and a text within that picture. */
const PICTURES = [
  ["Löse 3*x + 4 = 19", "list", "Rechenweg", "x = 5"],
  ["Prüfe: 2*(x + 3) = 14 => 2*x + 3 = 14", "list", "Geprüfter Rechenweg", "Fehler in diesem Schritt"],
  ["Zeig mir die Fehlerfortpflanzung", "group", "Rechengraph", "1150 W"],
  ["Zeig mir die Auskühlkurve", "img", "Phasenraum", "°C"],
  ["Berechne die Heizlast", "img", "Skizze des Raums", "6,8 m"],
  ["Was ist der nächste Schritt im Sudoku?", "group", "Sudoku-Brett", "5376195986863485"],
  ["Zeig mir ein Kreuzworträtsel-Gitter", "img", "Kreuzwortgitter", "PARIS"],
  ["Hast du ein Rätsel mit Silben?", "table", "Silbenrätsel", "LAUBFROSCH"],
  ["Erkläre mir das Damengambit", "img", "Schachbrett: r1bqkb1r/pppn1ppp", "abcdefgh"],
  ["Ada sagt, dass Ben lügt. Ben lügt. Wer lügt?", "row", "Ada", "sagt die Wahrheit"],
  ["Löse das Einstein-Rätsel", "row", "Japaner", "Zebra"],
  ["Bitte die Benchmark-Suite starten", "table", "Kategorien", "von"],
  [
    "Wandle die Tabelle in JSON um:\nName,Ort\n<img src=x onerror=alert(1)>,Keller",
    "figure",
    "CSV → JSON",
    "<img src=x",
  ],
];

pageTest("an engine's answer comes with its picture, which fits a phone", { viewport: PHONE }, async (page) => {
  await page.goto("/chat");
  for (const [message, role, name, text] of PICTURES) {
    const answer = await ask(page, message);
    await answer.getByRole(role, { name }).filter({ hasText: text }).waitFor();
    assert.ok(await answer.evaluate((element) => element.scrollWidth <= element.clientWidth), message);
  }
  assert.equal(await page.getByRole("log").locator("img").count(), 0);
});

pageTest("a route is drawn with its doors, and an unknown location is asked for", async (page, oxel) => {
  await page.goto("/chat");
  // A way is shown only in a town that the user named.
  await see(await ask(page, "Ich bin in Dortmund"), "Dortmund");
  const route = await ask(page, "Wo ist die nächste Apotheke?");
  await route.getByRole("img", { name: /^Richtung \d+ Grad/ }).waitFor();
  await see(route, "stammen aus den eingebauten Beispieldaten");
  await route.getByRole("button", { pressed: false }).filter({ hasText: "/" }).first().click();
  await see(route, "an dieser Kreuzung");

  await oxel.post("/api/geo/location/reset-unknown");
  const question = await ask(page, "Wo ist der nächste Bäcker?");
  await see(await answerTo(page, () => press(question, "München")), "zu Fuß");
});
