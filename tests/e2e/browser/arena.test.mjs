import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { ARENA, enter, openParents, region, sends, solve, studentOf } from "./arena.mjs";
import { assertFitsWidth, pageTest, PHONE, press, see } from "./browser.mjs";

const tile = (page, name) => region(page, "Pimos Frage").getByRole("button", { name, exact: true });
const pagesOf = (pdf) => pdf.toString("latin1").match(/\/Type\s*\/Page\b/g).length;

pageTest("a child masters the first module and prints a certificate", async (page, oxel) => {
  await page.goto("/pimo");
  await press(page, "Linke Menge: mehr");
  await see(page, "Mengenvergleich: 5 < 6");
  await tile(page, ">").click();
  await see(page, "'>' stimmt noch nicht ganz");
  await tile(page, "<").click();
  await see(page, "⭐ 25 XP");

  const practice = region(page, "Üben");
  await practice.getByRole("textbox").first().fill("<b>99</b>");
  await press(practice, "Prüfen");
  await see(practice, "'<b>99</b>'");
  await press(practice, "Tipp");
  await see(practice, "Sokratischer Tipp");
  assert.equal(await practice.getByRole("textbox").first().inputValue(), "<b>99</b>");

  for (const kind of ["Schritte", "Mission", "Detektiv", "Alltag", "Knobeln"]) {
    const { active_exercise } = await sends(page, "next_exercise", () => press(practice, kind));
    await solve(practice, active_exercise);
    const student = await sends(page, "check_exercise", () => press(practice, "Prüfen"));
    assert.ok(student.last_feedback_is_correct, kind);
  }
  await page.getByRole("button", { name: /Modul 1: .*100 % geschafft/ }).waitFor();
  await press(practice, "Zum nächsten Modul");
  await page.getByRole("heading", { name: /^Modul 2/ }).waitFor();

  await enter(page, "Profil");
  await page.getByLabel("Dein Name").fill("Jörg <3");
  await press(page, "Krone");
  await press(page, "Speichern");
  await see(page, "Hallo, Jörg <3!");

  await enter(page, "Drucken");
  await press(page, "Zertifikat");
  const { personal_graph: graph } = await sends(page, "generate_certificate", () => press(page, "ausstellen"));
  assert.equal(graph.active_avatar_hat, "crown");
  const certificate = page.getByRole("article", { name: "Lern-Zertifikat" });
  for (const text of ["Jörg <3", "Mathematik, Klasse 1", graph.last_certificate_code]) await see(certificate, text);
  await see(certificate, new RegExp(`^${(await studentOf(oxel)).xp_points}$`));
  assert.equal(pagesOf(await page.pdf({ preferCSSPageSize: true })), 1);
});

pageTest("a locked module offers a check of its prerequisite, or opens for school", async (page, oxel) => {
  await page.goto("/pimo");
  await press(page, "Biologie");
  await press(page, "Stufe 3");
  await see(page, "Biologie Stufe 3 aktiviert");
  await press(page, /Modul 4.*gesperrt/);
  const { exam_trainer } = await sends(page, "start_exam_trainer", () => press(page, "3-Fragen-Check"));
  assert.deepEqual(exam_trainer.selected_module_ids, ["bio_s3_m03"]);
  await region(page, "Übungs-Training").waitFor();

  await enter(page, "Lernen");
  await press(page, /Modul 4.*gesperrt/);
  await press(page, "Direkt für Schule freischalten");
  await page.getByRole("heading", { name: /^Modul 4/ }).waitFor();

  await openParents(page);
  await page.getByLabel("Aufbau-Modus").click();
  await see(page, "Freier Schul-Übungsmodus aktiviert");
  assert.equal((await studentOf(oxel)).personal_graph.sequential_gate_enabled, false);
});

pageTest("a mission is judged by the sliders, however slowly they reach the server", async (page, oxel) => {
  const dealt = await oxel.post(ARENA, { action: "next_exercise", module_id: "k06_m02", kind: "widget_mission" });
  const mission = dealt.body.student_state.active_exercise;
  await oxel.post(ARENA, { action: "update_params", params: { conv_num: 1, conv_den: 19 } });
  await page.goto("/pimo");
  await solve(region(page, "Üben"), mission);
  await press(page, "Prüfen");
  await see(page, "Schieberegler am Werkzeug stehen noch nicht");

  await page.route(ARENA, (route) => {
    const delay = route.request().postDataJSON().action === "update_params" ? 500 : 0;
    setTimeout(() => route.continue(), delay);
  });
  const slider = (name) => page.getByRole("slider", { name });
  await slider("Startbruch Nenner").fill(String(mission.target_widget_params.conv_den));
  await slider("Startbruch Zähler").fill(String(mission.target_widget_params.conv_num));
  await press(page, "Prüfen");
  await see(page, "Alle Zwischenschritte richtig");
});

pageTest("a control shows what the picture is drawn with", async (page, oxel) => {
  await oxel.post(ARENA, { action: "select_module", module_id: "k01_m2_addition_subtraktion_10" });
  await page.goto("/pimo");
  await page.getByRole("slider", { name: "Kugeln insgesamt" }).fill("3");
  const left = page.getByRole("slider", { name: "Kugeln links" });
  await see(page, "1. Summand: 3");
  assert.deepEqual([await left.inputValue(), await left.getAttribute("max")], ["3", "3"]);
});

pageTest("an exam keeps its answers over a reload and is marked", async (page) => {
  await page.goto("/pimo#trainer");
  const presets = page.getByRole("group", { name: "Themen" }).getByRole("button");
  await presets.first().waitFor();
  let offered = 0;
  for (const subject of (await page.getByRole("group", { name: "Fach" }).getByRole("button").all()).reverse()) {
    await subject.click();
    offered += await presets.count();
  }
  assert.equal(offered, 48);

  await press(page, "Probe-Klassenarbeit");
  const { exam_trainer } = await sends(page, "start_exam_trainer", () => press(page, "Fokus Klasse 6"));
  const [first, ...others] = exam_trainer.exam_tasks;
  for (const [index, task] of others.entries()) await solve(region(page, `Aufgabe ${index + 2}`), task);
  assert.equal(await page.getByRole("button", { name: "Tipp" }).count(), 0);
  await page.reload();
  await see(page, "7 von 8 Aufgaben bearbeitet");
  await press(page, "Abgeben");
  await see(region(page, "Aufgabe 1"), `0 / ${first.step_fields.length} Punkte`);
  await see(region(page, "Aufgabe 1"), first.model_solution_de);

  await press(page, "Fehler verbessern");
  await solve(region(page, "Aufgabe 1"), first);
  await press(page, "Abgeben");
  await page.getByRole("heading", { name: /Note 1/ }).waitFor();
});

pageTest("a drill on picked modules shows one task at a time, with hints", async (page) => {
  await page.goto("/pimo#trainer");
  await press(page, "Der Zehnerübergang");
  const { exam_trainer } = await sends(page, "start_exam_trainer", () => press(page, "Mit dieser Auswahl"));
  assert.equal(new Set(exam_trainer.exam_tasks.map((task) => task.module_id)).size, 2);
  await solve(page, exam_trainer.exam_tasks[0]);
  await page.keyboard.press("Enter");
  await press(page, "Tipp");
  await see(page, exam_trainer.exam_tasks[1].hints_de[0]);
  await see(page, "1 von 8 Aufgaben bearbeitet");
});

pageTest("a worksheet prints its seven tasks and nothing of the page", { colorScheme: "dark" }, async (page) => {
  await page.goto("/pimo#drucken");
  await press(page, "Arbeitsblatt erstellen");
  await page.getByRole("article", { name: "Lösungen" }).waitFor();
  const withSolutions = pagesOf(await page.pdf({ preferCSSPageSize: true }));
  await page.getByLabel("Lösungen auf eigener Seite").uncheck();
  assert.equal(pagesOf(await page.pdf({ preferCSSPageSize: true })), withSolutions - 1);
  await page.emulateMedia({ media: "print" });
  assert.equal(await page.getByRole("listitem").count(), 7);
  assert.equal(await page.getByRole("button").or(page.getByRole("tab")).or(page.getByRole("link")).count(), 0);
});

pageTest("a parent loads a container, and is told when that fails", async (page, oxel) => {
  const container = JSON.parse(readFileSync("assets/pimo_math_arena/containers/pimo-latein-stufe-01.json", "utf8"));
  const folder = join(oxel.home, "data/kaac_containers/latin");
  mkdirSync(folder, { recursive: true });
  writeFileSync(
    join(folder, "own.kaac.json"),
    JSON.stringify({ ...container, library_inventory: { books: ["Fibel"] } }),
  );
  await page.goto("/pimo");
  await openParents(page);
  for (const [path, outcome] of [
    ["data/kaac_containers/latin/lost.kaac.json", "alert"],
    ["own.json", "alert"],
    ["data/kaac_containers/latin/own.kaac.json", "status"],
  ]) {
    await page.getByLabel("Pfad zur Paketdatei").fill(path);
    await sends(page, "reload_kaac", () => press(page, "Lernpaket laden"));
    await region(page, "Lernpaket").getByRole(outcome).waitFor();
  }
  await enter(page, "Lernen");
  await page.getByText("Woher der Stoff stammt").click();
  await see(page, "Fibel");
});

pageTest("texts are read aloud with a German voice of this computer", async (page) => {
  await page.addInitScript(() => {
    const voices = [
      { lang: "de-DE", name: "online" },
      { lang: "de-AT", name: "local", localService: true },
    ];
    window.SpeechSynthesisUtterance = class {
      constructor(text) {
        this.text = text;
      }
    };
    speechSynthesis.getVoices = () => voices;
    speechSynthesis.speak = ({ voice, text }) => (window.spoken = `${voice.name}: ${text}`);
  });
  await page.goto("/pimo");
  await press(region(page, "Verstehen"), "Vorlesen");
  assert.match(await page.evaluate(() => window.spoken), /^local: Schau dir die beiden Mengen/);
});

pageTest("a lost request is shown where it was made", { expectedErrors: [/ERR_FAILED/] }, async (page) => {
  await page.goto("/pimo");
  const practice = region(page, "Üben");
  await practice.getByRole("textbox").fill("<");
  await page.route(ARENA, (route) => route.abort(), { times: 1 });
  await press(practice, "Prüfen");
  await see(practice, "nicht erreichbar");
  await press(practice, "Prüfen");
  await see(practice, "Alle Zwischenschritte richtig");
});

pageTest("every room fits a phone, and pictures stay readable there", { viewport: PHONE }, async (page) => {
  await page.goto("/pimo");
  for (const room of ["Trainer", "Drucken", "Arcade", "Profil", "Eltern", "Lernen"]) {
    await enter(page, room);
    await page.getByRole("tab", { name: room, selected: true }).waitFor();
    await assertFitsWidth(page);
  }
  const scale = () => page.locator(".picture svg").evaluate((svg) => svg.getScreenCTM().a);
  assert.ok((await scale()) > 0.85);
  await press(page, "Ganzes Bild");
  assert.ok((await scale()) < 0.6);
  await sends(page, "select_grade", () => press(page, "Katalanisch"));
  assert.ok((await scale()) > 0.85);
  assert.equal(await page.getByRole("button", { name: "Ganzes Bild" }).count(), 0);
});
