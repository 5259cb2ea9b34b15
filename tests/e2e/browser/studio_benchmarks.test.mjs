import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { assertFitsWidth, pageTest, PHONE, press, see } from "./browser.mjs";
import { card, fill, openStudio } from "./studio.mjs";
import { group, MARKUP, runExamples, submit, unfold } from "./workbench.mjs";

pageTest("the guard takes its constraints from the prompt or from the form, and facts", async (page) => {
  await openStudio(page, "benchmarks", "Wächter");
  const result = card(page, "Ergebnis");
  await fill(page, { Anweisung: "Ohne Komma.", "Entwurf des Modells": `Brot, Milch ${MARKUP}` });
  await submit(page, "Prüfen und reparieren");
  await see(result, `Brot – Milch ${MARKUP}`);

  await unfold(page, "Eigene Vorgaben");
  await press(page, "Vorgabe hinzufügen");
  const row = group(page, "Vorgabe 1");
  for (const Art of await row.getByLabel("Art").locator("option").allTextContents()) {
    await fill(row, { Art });
    for (const field of await row.locator("input[required]").all()) await field.fill("Butter");
    await submit(page, "Prüfen und reparieren");
    await see(result.getByRole("table"), Art);
  }

  await press(page, "Vorgabe 1 entfernen");
  await press(page, "Fakt hinzufügen");
  await fill(page, { "Wer oder was": "Ada", Merkmal: "Beruf", Wert: "Malerin", Beleg: "claim_1001" });
  await fill(page, { Anweisung: "In welchem Geburtsjahr wurde Ada geboren?", "Entwurf des Modells": "1815." });
  await submit(page, "Prüfen und reparieren");
  await see(result, "Die Fakten beantworten die Frage nicht");
});

pageTest("an own riddle is solved, and what is not understood says so", async (page) => {
  await openStudio(page, "benchmarks", "Logik");
  await fill(page, { Rätsel: "Uta lügt. Ben sagt, dass Uta lügt. Sagt Ben die Wahrheit?" });
  await submit(page, "Lösen");
  await see(page.getByRole("row", { name: "Uta" }), "lügt");
  await see(page.getByRole("row", { name: "Ben" }), "sagt die Wahrheit");
  await fill(page, { Rätsel: "Zebra: five houses, the Dane lives in the red house. Who owns the fish?" });
  await submit(page, "Lösen");
  await see(card(page, "Lösung"), "nicht ausgewertet");
  await fill(page, { Rätsel: "Guten Morgen" });
  await submit(page, "Lösen");
  await see(card(page, "Lösung"), "keine Aussage erkannt");
});

pageTest("each table task runs on the user's own data", async (page) => {
  await openStudio(page, "benchmarks", "Tabellen");
  const tasks = [
    ["Tabelle umwandeln", { Tabelle: `Ort,Notiz\nKöln,${MARKUP}`, Zielformat: "Markdown" }, `| Köln | ${MARKUP} |`],
    ["Spalten zuordnen", { Tabelle: "id,land\n1,Germany", "Zweite Tabelle": "nr,staat\n1,DE" }, "staat"],
    ["Spaltentypen bestimmen", { Tabelle: "a,b\n1,uta@example.org", "Gefragte Spalte": "b" }, "Email"],
    ["Tippfehler korrigieren", { "Englischer Text": "Teh colour is wierd." }, "The colour is weird."],
    ["Freie Anweisung ausführen", { "Anweisung mit Daten": "Convert to CSV:\n| x | y |\n|---|---|\n| 1 | 2 |" }, "x,y"],
  ];
  for (const [Aufgabe, values, expected] of tasks) {
    await fill(page, { Aufgabe, ...values });
    await submit(page, Aufgabe);
    await see(card(page, "Ergebnis"), expected);
  }
});

pageTest("the examples and suites run and fit a phone", { viewport: PHONE }, async (page) => {
  // The guard's combined case asks for three paragraphs of a one-sentence draft, which only filler could meet.
  for (const [name, passed] of [
    ["Wächter", 3],
    ["Logik", 4],
    ["Tabellen", 4],
  ]) {
    await openStudio(page, "benchmarks", name);
    assert.equal(await runExamples(page), 4, name);
    await press(page, "Testreihe starten");
    await see(page, `${passed} von 4 Fällen bestanden.`);
    await assertFitsWidth(page);
  }
});

pageTest("the scorecard marks its reference values and exports a file", async (page, oxel) => {
  await openStudio(page, "benchmarks", "Selbsttest");
  await see(page, "17 von 18");
  await see(page, "feste Referenzwerte und wurden hier nicht gemessen");
  await Promise.all([page.waitForResponse((reply) => reply.request().method() === "POST"), press(page, "Neu messen")]);
  await press(page, "Exportieren");
  const [download] = await Promise.all([page.waitForEvent("download"), press(page, "Herunterladen")]);
  const { body } = await oxel.get("/api/benchmark/run");
  assert.equal(await readFile(await download.path(), "utf8"), body.promptfoo_yaml_config);
});
