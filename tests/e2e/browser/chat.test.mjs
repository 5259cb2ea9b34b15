import assert from "node:assert/strict";
import { mkdirSync, readFileSync, rmdirSync } from "node:fs";
import { join } from "node:path";
import { assertFitsWidth, pageTest, PHONE, press, see } from "./browser.mjs";
import { answerTo, ask, draftNextAnswer, type } from "./chat.mjs";

const VAULT_FILE = ".oxel_local_vault.json";
/** When the sample household's first loop is due. */
const EXAM_IS_OVER = 1800000000 * 1000;

const advisorState = async (oxel) => (await oxel.get("/api/friend-advisor-state")).body;
const examLoopState = async (oxel) =>
  (await advisorState(oxel)).open_loops.find((loop) => loop.loop_id === "loop_quendo_math_exam").state;
const vaultSaved = (page) => page.waitForResponse("/api/vault/persist");

pageTest(
  "every quick chip is answered within a phone's width, and the missing model is named once",
  { viewport: PHONE },
  async (page, oxel) => {
    const turns = [];
    page.on("request", (request) => request.url().endsWith("/api/interact") && turns.push(request.postDataJSON()));
    const chips = (await oxel.get("/api/ui/surface")).body.consumer_quick_chips;
    await page.goto("/");
    for (const chip of chips) {
      if (chip !== chips[0]) await press(page, "Vorschläge");
      const answer = await answerTo(page, () => press(page, chip.label_de));
      assert.equal(
        await answer.getByRole("link", { name: "Rechtsseite" }).count(),
        chip.chip_id.includes("legal") ? 1 : 0,
      );
      assert.ok(await answer.evaluate((element) => element.scrollWidth <= element.clientWidth), chip.chip_id);
    }
    await assertFitsWidth(page);

    assert.deepEqual(
      turns.map((turn) => [turn.turn_number, turn.query]),
      chips.map((chip, index) => [index + 1, chip.prompt_de]),
    );
    assert.ok(Math.abs(turns[0].now_epoch_sec - Date.now() / 1000) < 3600);
    assert.equal(await page.getByText("Kein Sprachmodell erreichbar").count(), 1);
    await press(page, "Modell einrichten");
    await page.waitForURL("/studio?tab=verbalizer");
  },
);

pageTest("markup stays text, while Markdown and formulas are drawn", async (page) => {
  const attack = "<img src=x onerror=alert(1)>";
  const verbatim = [
    "2*x + 4*x",
    "A_H_N_ und _ _ _",
    "<<Titel>>",
    "* * *",
    "******",
    "5 $ oder 6 $",
    "[hier](javascript:alert(1))",
  ];
  await page.goto("/chat");
  await draftNextAnswer(
    page,
    [attack, `| a |\n|---|\n| ${attack} |`, "**fett** _ein schräger Satz_ $x^2$ ![Bild](/x.png)", ...verbatim].join(
      "\n\n",
    ),
  );
  const answer = await ask(page, `Erzähl mir etwas ${attack}`);

  await see(page, `Erzähl mir etwas ${attack}`);
  await answer.getByRole("cell", { name: attack }).waitFor();
  for (const text of verbatim) await answer.getByText(text, { exact: true }).waitFor();
  assert.deepEqual(await answer.locator("strong, em, .katex annotation").allTextContents(), [
    "fett",
    "ein schräger Satz",
    "x^2",
  ]);
  assert.equal(await page.getByRole("log").locator("img, a").count(), 0);
  assert.equal(await page.getByText("Kein Sprachmodell").count(), 0);
});

// The server's failure to write its vault is a 500, which the browser logs.
const FAILED_SAVE = /status of 500 .*\/api\/vault\/persist/;

pageTest(
  "a turn is saved to the vault, and a failure to save is said",
  { expectedErrors: [FAILED_SAVE] },
  async (page, oxel) => {
    const vault = join(oxel.home, VAULT_FILE);
    mkdirSync(vault);
    await page.goto("/chat");
    await ask(page, "Ich bin allergisch gegen Sellerie");
    await see(page, "Der Tresor wurde nicht gespeichert");

    rmdirSync(vault);
    await Promise.all([vaultSaved(page), press(page, "Erneut speichern")]);
    assert.match(readFileSync(vault, "utf8"), /Sellerie/);
    assert.equal(await page.getByRole("alert").count(), 0);
  },
);

pageTest(
  "a message that fails can be sent again, and a reload keeps the conversation",
  { expectedErrors: [/ERR_FAILED/] },
  async (page) => {
    await page.goto("/chat");
    await page.route("/api/interact", (route) => route.abort(), { times: 1 });
    await type(page, "Was weißt du über den Laubfrosch?");
    await see(page, "Oxel ist nicht erreichbar");
    await Promise.all([vaultSaved(page), press(page, "Erneut senden")]);
    await page.waitForFunction(() => sessionStorage["oxel.conversation"].includes("blattgrün"));

    await page.reload();
    await press(page, /^Quelle/);
    await see(page.getByRole("dialog"), "Prüfsumme");
    await page.keyboard.press("Escape");
    assert.equal(await page.getByText("So kam die Antwort zustande").count(), 0);
    await page.getByLabel("Prüfdetails").check();
    await see(page, "Lokal gefunden");

    await press(page, "Leeren");
    await see(page, "Wobei kann ich dir helfen?");
  },
);

pageTest("the advisor's options and the snoozing of a check-in reach the server", async (page, oxel) => {
  await page.clock.setFixedTime(EXAM_IS_OVER);
  await page.goto("/chat");
  const before = await advisorState(oxel);

  const greeting = await ask(page, "Hallo");
  await press(greeting, "Später fragen");
  await see(greeting, "ich frage später noch einmal");
  assert.equal(await examLoopState(oxel), "ACTIVE_WAITING");

  const objection = await ask(page, "Ich will dem Kunden den Workshop am Samstag zusagen");
  await press(objection, "Auf Dienstag verschieben");
  await see(objection, "Starke Entscheidung");
  assert.equal((await advisorState(oxel)).interventions_accepted_count, before.interventions_accepted_count + 1);
});

pageTest("a check-in's quick reply closes its loop", async (page, oxel) => {
  await page.clock.setFixedTime(EXAM_IS_OVER);
  await page.goto("/chat");
  const greeting = await ask(page, "Hallo");
  await answerTo(page, () => press(greeting, "alles gut gelaufen"));
  assert.equal(await examLoopState(oxel), "RESOLVED_POSITIVE");
});

pageTest("a dropped text file is summarized, and any other file refused", async (page) => {
  async function drop(name, content) {
    const dataTransfer = await page.evaluateHandle(
      ([name, content]) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([content], name));
        return transfer;
      },
      [name, content],
    );
    await page.getByRole("main").dispatchEvent("drop", { dataTransfer });
  }
  await page.goto("/chat");
  const answer = await answerTo(page, () => drop("dach.txt", "Das Dach über der Küche ist undicht."));
  await see(answer.getByRole("tabpanel"), "über der Küche");
  await type(page, "Übernimm Aufgaben");
  await answer.getByRole("tab", { name: "Aufgaben", selected: true }).waitFor();
  await see(answer, "nicht aus deinem Dokument");

  await drop("scan.pdf", "%PDF-1.7");
  await see(page, "keine Textdatei");
});

pageTest("the keyboard reaches the message box first, past a skip link", async (page) => {
  await page.goto("/chat");
  const box = page.getByRole("textbox", { name: "Nachricht" });
  await box.waitFor();
  // The page begins with the skip link; Tab and Enter on it both lead into the message box.
  const fromTheTop = () =>
    page.evaluate(() => {
      document.body.tabIndex = -1;
      document.body.focus();
    });
  await fromTheTop();
  await page.keyboard.press("Tab");
  const focused = () =>
    page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.textContent);
  assert.equal(await focused(), "Zur Nachricht springen");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "Nachricht");
  await fromTheTop();
  await page.keyboard.press("Tab");
  await page.keyboard.press("Enter");
  assert.equal(await focused(), "Nachricht");
});
