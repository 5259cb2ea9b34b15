import assert from "node:assert/strict";
import { copyWith, DESKTOP, pageTest, PHONE, press, see } from "./browser.mjs";
import { ask, openTool, resultOf } from "./tools.mjs";

for (const viewport of [DESKTOP, PHONE]) {
  pageTest(`an audit shows its findings at their lines at ${viewport.width} px`, { viewport }, async (page) => {
    await page.goto("/code");
    await see(page, "51 von 100");
    const Quelltext = 'let a = "<img src=x>";\nlet b = a.unwrap();\nunsafe { b }\n';
    await ask(page, { Quelltext }, /^Prüfen/, "63 von 100", "Handlungsbedarf", "<img src=x>", "a.map_err(");
    await see(page.getByRole("note", { name: "Zeile 2" }), "Panik-Risiko durch .unwrap()");
    await see(page.getByRole("note", { name: "Zeile 3" }), "Begründung der Speicher-Invariante");

    assert.match(await copyWith(page, "Modernisierten Code kopieren"), /map_err.*\nunsafe \{ b \}$/);

    await page.getByLabel("Ökosystem").selectOption("Python");
    await ask(page, {}, /^Prüfen/, "Keine der geprüften Regeln verletzt", "keine Sicherheitsprüfung");
    await press(page, "Drupal");
    await see(page.getByRole("note", { name: "Zeile 5" }), "DRUPAL-CR-2774931");
  });
}

pageTest("a snippet in a language without rules gets no score", { viewport: PHONE }, async (page) => {
  await page.goto("/code");
  await see(page, "51 von 100");
  const Quelltext = "function run(input) {\n  return eval(input);\n}\n";
  await ask(page, { Quelltext }, /^Prüfen/, "JavaScript wird nicht unterstützt", "Nicht geprüft");
  assert.equal(await resultOf(page).getByText("von 100").count(), 0);
  assert.equal(await resultOf(page).getByText("Geprüft als").count(), 0);
});

pageTest("a diagnosis tells a known error from an unknown one", { viewport: PHONE }, async (page) => {
  await page.goto("/code");
  await openTool(page, "Fehler verstehen");
  await see(resultOf(page), "Ownership-Verletzung");
  const field = "Meldung oder Stacktrace";
  await ask(page, { [field]: "a non-existent service" }, "Diagnose stellen", /^drush cr$/, "my_module.processor:");
  await ask(page, { [field]: "KeyError: 'id'" }, "Diagnose stellen", "Nicht erkannt", "PYTHON_DIAGNOSTIC");
  // A Java stack trace is not called Python.
  const java = 'Exception in thread "main" java.lang.NullPointerException\n\tat com.example.App.main(App.java:5)';
  await ask(page, { [field]: java }, "Diagnose stellen", "STACKTRACE_DIAGNOSTIC", "stammt wohl aus Java");
  assert.equal(await resultOf(page).getByText("Python", { exact: true }).count(), 0);
});
