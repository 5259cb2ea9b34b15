import assert from "node:assert/strict";
import { DESKTOP, pageTest, PHONE, press, see } from "./browser.mjs";
import { ask, openTool, resultOf } from "./tools.mjs";

const QUERY = "Norm oder Stichwort";

for (const viewport of [DESKTOP, PHONE]) {
  pageTest(`every tool for law firms answers at ${viewport.width} px`, { viewport }, async (page) => {
    await page.goto("/legal-de");
    for (const text of ["Rechtsstand: 2021 bis 2024", "3 Anfragen", "§§ 276 Abs. 1", "V ZR 33/19", "am 14.05.2021"])
      await see(page, text);

    await openTool(page, "Normenkette");
    await ask(page, { [QUERY]: "Kaufvertrag" }, "Kette aufbauen", "Käufer für rechtzeitige Rüge", /^Wirksamer Kauf/);
    const link = page.getByRole("link", { name: "§ 377 Abs. 1, 2 HGB" });
    assert.equal(await link.getAttribute("href"), "https://www.gesetze-im-internet.de/hgb/__377.html");

    await openTool(page, "Streitstand");
    await ask(page, { [QUERY]: "§ 439 BGB" }, "Nachschlagen", "BGB § 437", "0,84", "BGH, 22.02.2018");

    await openTool(page, "Stichtag");
    await ask(page, { Stichtag: "2023-03-01" }, "Fassung bestimmen", "galt die heutige Fassung");
    await see(resultOf(page).locator("[aria-current=date]"), "BGBl. I 2021 S. 2133");
    const gazette = page.getByRole("link", { name: "BGBl. I 2017 S. 969" });
    assert.match(await gazette.getAttribute("href"), /^https:\/\/www\.bgbl\.de\/.*=bgbl117s0969\.pdf$/);

    await openTool(page, "Auslegung");
    await ask(page, { [QUERY]: "§ 434 BGB" }, "Auslegen", "Umsetzung Warenkaufrichtlinie");

    await openTool(page, "Schriftsatz");
    await ask(page, { Vortrag: "Eigene Bestellung: Nichtwissen" }, "Prüfen", "Nicht schlüssig", "Unzulässig erklärt");

    await openTool(page, "Kostenrisiko");
    await page.getByLabel("Vergleich").check();
    await ask(page, {}, "Berechnen", "6.931,71");
    await ask(page, { Streitwert: "1.000.000" }, "Berechnen", "5.189,00", "5.881,00");
    await see(resultOf(page), "§ 34 GKG in der Fassung vom 1. Januar 2021. Für Aufträge ab dem 1. Juni 2025");
  });

  pageTest(`every guide for citizens answers at ${viewport.width} px`, { viewport }, async (page) => {
    await page.goto("/buerger-recht");
    for (const text of ["Keine Rechtsberatung. Rechtsstand: 2021 bis 2024", "294,00"]) await see(page, text);
    await ask(page, { "Wie viel fordern Sie?": "6.000,50" }, "Kosten zeigen", "6.000,50", "keinen Anwalt");
    await page.getByLabel("Worum geht es?").selectOption("Kauf oder Bestellung");
    await ask(page, {}, "Kosten zeigen", "Zuständig ist das Landgericht", "brauchen Sie einen Anwalt", "609,00");
    await see(resultOf(page), "Für Verfahren, die ab dem 1. Juni 2025 beginnen");

    await openTool(page, "Zeuge sein");
    await see(page, "Sie müssen nicht erscheinen");
    await page.getByLabel("Im Auftrag der Staatsanwaltschaft").check();
    await ask(page, { "Dauer mit An- und Abreise": "1,5" }, "Entschädigung zeigen", "Sie müssen erscheinen", "67,60");
    await see(resultOf(page), "JVEG in der Fassung vom 1. Januar 2021. Für Ladungen ab dem 1. Juni 2025");

    await openTool(page, "Inkasso prüfen");
    await see(page, "46,60");
    const letter = { "Ursprüngliche Forderung": "300", "Verlangte Inkassokosten": "50" };
    await ask(page, letter, "Kosten prüfen", "liegen im Rahmen", "52,92");
    await see(resultOf(page), "in der Fassung vom 1. Oktober 2021. Für Aufträge ab dem 1. Juni 2025");
  });
}

pageTest("a norm or a date that is not built in is pointed out", async (page) => {
  await page.goto("/legal-de#normenkette");
  await see(resultOf(page), "Checkliste");
  await ask(page, { [QUERY]: "§ 823 BGB" }, "Kette aufbauen", "§ 823 BGB ist in diesem Werkzeug nicht eingebaut");

  await openTool(page, "Stichtag");
  await ask(page, { Stichtag: "2015-06-01" }, "Fassung bestimmen", "Fassungen vor dem 01.01.2018");
  assert.equal(await resultOf(page).getByText("Am Stichtag in Kraft").count(), 0);
});

pageTest("what was typed outlasts a failure and another tab", { expectedErrors: [/ERR_FAILED/] }, async (page) => {
  await page.goto("/legal-de#kostenrisiko");
  await see(page, "5.870,87");
  await page.route("**/rvg-gkg", (route) => route.abort());
  await page.getByLabel("Streitwert").fill("777");
  await press(page, "Berechnen");
  await see(page, "Oxel ist nicht erreichbar");

  await openTool(page, "Auslegung");
  await page.goBack();
  await see(page, "Gesamtrisiko");
  assert.equal(await page.getByLabel("Streitwert").inputValue(), "777");
});

pageTest(
  "an amount that cannot be taken marks the result before it as old, and one with its euro sign is taken",
  async (page) => {
    for (const [path, tool, field, submit] of [
      ["/legal-de", "Kostenrisiko", "Streitwert", "Berechnen"],
      ["/buerger-recht", null, "Wie viel fordern Sie?", "Kosten zeigen"],
    ]) {
      await page.goto(path);
      if (tool) await openTool(page, tool);
      for (const typed of ["abc", "-100", ""]) {
        await ask(page, { [field]: "6.000" }, submit, "6.000,00");
        assert.equal(await resultOf(page).getByText("Altes Ergebnis").count(), 0, path);
        await page.getByLabel(field).fill(typed);
        await see(resultOf(page), "Altes Ergebnis");
      }
      await ask(page, { [field]: "50.000 €" }, submit, "50.000,00");
      assert.equal(await resultOf(page).getByText("Altes Ergebnis").count(), 0, path);
    }
  },
);
