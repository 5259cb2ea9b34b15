import assert from "node:assert/strict";
import { pageTest, PHONE, press, see } from "./browser.mjs";
import { card, fill, openStudio } from "./studio.mjs";
import { group, MARKUP, runExamples, submit, unfold, upload } from "./workbench.mjs";

const PUZZLE = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
const SOLVED = "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

const cells = (page) => group(page, "Sudoku-Brett").locator("input");
const board = (page) => cells(page).evaluateAll((inputs) => inputs.map((input) => input.value || "0").join(""));

pageTest("a pasted sudoku is edited by keyboard, inspected and solved", async (page) => {
  await openStudio(page, "mentors", "Sudoku");
  await fill(page, { "81 Felder": "123" });
  await submit(page, "Übernehmen");
  await card(page, "Neues Rätsel").getByRole("alert").waitFor();
  await fill(page, { "81 Felder": PUZZLE });
  await submit(page, "Übernehmen");
  await see(page, "32 von 81 Feldern");

  await cells(page).first().click();
  await see(card(page, "Sudoku").locator(".facts"), "4, 5");
  for (const key of ["4", "ArrowRight", "3"]) await page.keyboard.press(key);
  await page.locator(".sudoku-conflict").first().waitFor();
  assert.equal(await board(page), `43${PUZZLE.slice(2)}`);
  await page.keyboard.press("Backspace");
  await see(page, "33 von 81 Feldern");

  await press(page, "Nächster Schritt");
  await see(page, "Bisherige Schritte (1)");
  await press(page, "Ganz lösen");
  await see(page, "81 von 81 Feldern");
  assert.equal(await board(page), SOLVED);
});

pageTest("a doubtful digit of a scan is repaired", async (page) => {
  await openStudio(page, "mentors", "Sudoku");
  await fill(page, { "81 Felder": `9${PUZZLE.slice(1)}` });
  await submit(page, "Übernehmen");
  await see(page, "33 von 81 Feldern");
  await press(page, "Unsicheres Feld hinzufügen");
  await fill(page, { "Sonst Ziffer": "4" });
  await submit(page, "Brett prüfen");
  await see(page, "Korrekturen (1)");
  assert.equal(await board(page), `4${PUZZLE.slice(1)}`);

  await upload(card(page, "Scan prüfen"), "scan.json", "[]");
  await see(page, "keine JSON-Liste");
  await upload(
    card(page, "Scan prüfen"),
    "scan.json",
    '{"cells": [{"row_1based": 2, "col_1based": 2, "primary_digit": 7}]}',
  );
  await see(page, /^1 von 81 Feldern/);
});

pageTest("mathematics: own steps, and an own formula from the catalogue", async (page) => {
  await openStudio(page, "mentors", "Mathematik");
  await fill(page, { "Gleichung oder Rechenweg": "3(x + 2) = 21\n3x + 2 = 21" });
  await submit(page, "Berechnen");
  await see(card(page, "Ergebnis"), "Fehler in diesem Schritt");

  const own = card(page, "Eigene Formel");
  await fill(own, { Formel: "s = v * t", Name: "Mein Weg", Kennung: "own_way" });
  for (const [index, [Zeichen, unit, value]] of [
    ["s", "m", ""],
    ["v", "m/s", "2 m/s"],
    ["t", "s", "7 s"],
  ].entries()) {
    if (index > 0) await press(own, "Größe hinzufügen");
    await fill(group(own, `Größe ${index + 1}`), { Zeichen, "SI-Einheit": unit, "Wert zur Probe": value });
  }
  await submit(own, "Formel aufnehmen");
  await see(card(page, "Ergebnis"), "stimmen überein");

  await unfold(page, "Alle Formeln");
  await press(page, "Verwenden: Mein Weg");
  await fill(group(page, "Bekannte Größe 2"), { Wert: "3 m/s" });
  await fill(group(page, "Bekannte Größe 1"), { Wert: "2 min" });
  await submit(page, "Berechnen");
  await see(card(page, "Ergebnis"), "360 m");

  await page.getByRole("tab", { name: "Schach", exact: true }).click();
  await page.getByRole("tab", { name: "Mathematik" }).click();
  assert.equal(await page.getByLabel("Gleichung oder Rechenweg").inputValue(), "s = v * t");
});

// 0.5 · 4 kg · (13.9 m/s)² = 386.42 J, by hand.
pageTest("mathematics: numbers with a German decimal comma", async (page) => {
  await openStudio(page, "mentors", "Mathematik");
  await fill(page, { "Gleichung oder Rechenweg": "E = 0,5 * m * v^2", Gesucht: "E" });
  for (const [index, [Zeichen, Wert]] of [
    ["m", "4 kg"],
    ["v", "13,9 m/s"],
  ].entries()) {
    await press(page, "Bekannte Größe hinzufügen");
    await fill(group(page, `Bekannte Größe ${index + 1}`), { Zeichen, Wert });
  }
  await submit(page, "Berechnen");
  const result = card(page, "Ergebnis");
  await see(result, "386");
  assert.doesNotMatch(await result.innerText(), /Unerwartetes Zeichen/);
});

pageTest("a word added to the lexicon is found by all four solvers", async (page) => {
  await openStudio(page, "mentors", "Worträtsel");
  await fill(page, { "Neues Wort": "Zwiebel", Silbentrennung: "Zwie-bel", Umschreibungen: `Scharfe Knolle ${MARKUP}` });
  await submit(page, "Wort aufnehmen");
  await card(page, "Lexikon").getByRole("status").waitFor();

  const solvers = [
    ["Lücken", { Muster: "ZW__B__", Frage: "Knolle" }, "Passende Wörter"],
    ["Silben", { Silben: "BEL ZWIE", Fragen: "Scharfe Knolle" }, "Silbenrätsel"],
    ["Anagramm", { Buchstaben: "LEBEIWZ" }, "Passende Wörter"],
    ["Gitter", { Länge: "7", Richtung: "senkrecht", "Bekannte Buchstaben": "Z______" }, "Wörter des Gitters"],
  ];
  for (const [mode, values, table] of solvers) {
    await press(group(page, "Art des Rätsels"), mode);
    await fill(page.locator("form:visible").first(), values);
    await submit(page, "Lösen");
    await see(page.getByRole("table", { name: table }), /zwiebel/i);
  }
});

pageTest("chess: ingested games show in the consult, and move orders are compared", async (page) => {
  await openStudio(page, "mentors", "Schach");
  await fill(page, { Aufgabe: "Partien einlesen" });
  await upload(card(page, "Schach-Mentor"), "partie.pgn", "1. a3 h6 2. b3 g6 1-0");
  await page.locator("textarea:valid:visible").waitFor();
  await submit(page, "Partien einlesen");
  await see(page, "Neue Stellungen");

  await fill(page, { Aufgabe: "Stellung beurteilen", "Züge oder FEN": "1. a3 h6 2. Ke3" });
  await submit(page, "Stellung beurteilen");
  await see(page.getByRole("alert"), "Den Zug „Ke3“ kann Weiß im 2. Zug nicht spielen");
  assert.doesNotMatch(await page.getByRole("alert").innerText(), /`|rnbqkbnr/);
  await fill(page, { "Züge oder FEN": "1. e4 e5 2. Sf3 Sc6 3. Lc4" });
  await submit(page, "Stellung beurteilen");
  await see(page.getByRole("table"), "Sf6");
  await fill(page, { "Züge oder FEN": "rnbqkbnr/ppppppp1/7p/8/8/P7/1PPPPPPP/RNBQKBNR w KQkq - 0 2" });
  await submit(page, "Stellung beurteilen");
  await see(page.getByRole("table"), "b3");

  await fill(page, { Aufgabe: "Zugumstellung prüfen", "Zugfolge A": "d4 d5 Nf3", "Zugfolge B": "Nf3 d5 d4" });
  await submit(page, "Zugumstellung prüfen");
  await see(page, "Dieselbe Stellung");
  await fill(page, { Aufgabe: "Eröffnungsgraph laden", "Pfad der Graphdatei": "fehlt.json" });
  await submit(page, "Eröffnungsgraph laden");
  await page.getByRole("alert").waitFor();
});

pageTest("every mentor's examples run and fit a phone", { viewport: PHONE }, async (page) => {
  for (const [name, count] of Object.entries({ Sudoku: 5, Mathematik: 12, Worträtsel: 5, Schach: 3 })) {
    await openStudio(page, "mentors", name);
    assert.equal(await runExamples(page), count, name);
  }
});
