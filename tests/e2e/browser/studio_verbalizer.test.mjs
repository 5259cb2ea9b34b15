import assert from "node:assert/strict";
import { pageTest, press, see } from "./browser.mjs";
import { card, entry, fill, openStudio, withPeer } from "./studio.mjs";

const MODEL_SERVER = {
  "/v1/models": { data: [{ id: "eule-7b" }] },
  "/v1/chat/completions": { choices: [{ message: { role: "assistant", content: "Huhu, hier spricht die Eule." } }] },
};

async function say(page, message) {
  await page.getByRole("textbox").fill(message);
  await page.keyboard.press("Enter");
}

pageTest("the chat's notice leads to settings with which a model then answers", (page, oxel) =>
  withPeer(MODEL_SERVER, async (url, requests) => {
    const config = async () => (await oxel.get("/api/llm/config")).body.config;
    await page.goto("/chat");
    await say(page, "Was weißt du über den Laubfrosch?");
    await press(page, "Modell einrichten");
    await press(page, "Testen");
    await see(page, "So antwortet kein Sprachmodell");
    await page.getByLabel("Anbieter").selectOption("OpenAiCompatible");
    await press(page, "Testen");
    await see(page, "Keine Antwort von");

    await fill(page, { "Adresse des Servers": url, "API-Schlüssel": "geheim" });
    await press(page, "Testen");
    await see(page, "hier spricht die Eule");
    assert.equal((await config()).provider, "Auto");
    await press(page, "Speichern");
    await see(page, "im Tresor gespeichert");

    await press(page, "Server suchen");
    await press(page, "eule-7b");
    await page.getByText("Feinheiten und Datenschutz").click();
    await fill(page, { Zeitlimit: "30000", Temperatur: "0.8" });
    await page.getByLabel("Persönliches schwärzen").uncheck();
    await press(page, "Speichern");
    await see(page, "im Tresor gespeichert");
    const { model_id, timeout_ms, temperature, scrub_pii_before_remote } = await config();
    assert.deepEqual([model_id, timeout_ms, temperature, scrub_pii_before_remote], ["eule-7b", 30000, 0.8, false]);

    await page.goto("/chat");
    await say(page, "Was weißt du über den Laubfrosch?");
    await see(page, "hier spricht die Eule");
    assert.equal(requests.at(-1).headers.authorization, "Bearer geheim");

    await openStudio(page, "verbalizer");
    await page.getByText("Feinheiten und Datenschutz").click();
    await press(page, "API-Schlüssel entfernen");
    await see(page, "im Tresor gespeichert");
    assert.equal((await config()).api_key, "");
  }),
);

pageTest("a corrupted draft is shown beside its repair, and the tone follows into the header", async (page, oxel) => {
  await openStudio(page, "verbalizer", "Wortlaut");
  await page.getByLabel("Beispiel", { exact: true }).selectOption("corrupted_slm_self_healing");
  await press(page, "Formulieren");
  await see(card(page, "Entwurf"), "x = 5");
  await see(card(page, "Geprüfte Antwort"), "x = 4");
  await see(card(page, "Berichtigungen"), "qwen2.5:3b");
  await page.getByText("Fakten, Abschnitte und Anweisung").click();
  await see(page, "CLOSED-WORLD");

  await press(page, "Einfühlsam");
  await see(page, "Kostprobe");
  await page.getByRole("button", { name: "Einfühlsam", pressed: true }).waitFor();
  assert.equal(await page.getByLabel("Ton", { exact: true }).inputValue(), "EmpatheticCompanion");
  assert.equal((await oxel.get("/api/verbalizer/inspect")).body.forced_tone_override, "EmpatheticCompanion");

  await press(page, "Selbsttest starten");
  await see(page, "7 von 7 bestanden");
});

pageTest("the router learns a topic, offers readings and sifts an outside answer", async (page) => {
  await openStudio(page, "verbalizer", "Entropie-Weiche");
  const routing = card(page, "Frage einordnen");
  await fill(routing, { Frage: "Klatschmohn" });
  await press(routing, "Einordnen");
  await see(routing, "Extern nachfragen");

  await fill(page, {
    Name: "Roter Mohn",
    Stichwörter: "Mohn, Klatschmohn",
    "Kurzer Fakt": "Blüht im Mai.",
    Anschlussfrage: "Wann blüht er?",
  });
  await press(page, "Thema aufnehmen");
  await see(page, "„Roter Mohn“ ist eines von");
  await press(routing, "Einordnen");
  await see(routing.getByRole("table"), "Roter Mohn");

  await press(routing, "Paris");
  await routing.getByRole("group", { name: "Troja" }).getByRole("button").first().click();
  await card(page, "Oxels Antwort").waitFor();

  await press(page, "Beispiel einsetzen");
  await press(page, "Satz für Satz prüfen");
  await see(page, "Widerspricht deinem Wissen");
});

pageTest("each habit takes the user's input", async (page) => {
  await openStudio(page, "verbalizer", "Gewohnheiten");
  const habits = card(page, "Gewohnheiten");
  await fill(habits, {
    "Titel des Dokuments": "Mietbrief",
    Text: "Die Miete steigt <img src=x onerror=alert(1)> ab Mai.",
  });
  await press(habits, "Zusammenfassen");
  await see(habits, "Die Miete steigt <img src=x");

  await press(habits, "Vergleich");
  await fill(habits, { "Frage zu Heizung oder KI-Architektur": "Welche Heizung?" });
  await press(habits, "Vergleichen");
  await see(habits, "Wärmepumpe");

  await press(habits, "Galerie");
  await fill(habits, { "Titel des Bildes": "Werkstattregal" });
  await press(habits, "In die Galerie aufnehmen");
  await habits.getByRole("button", { name: "Werkstattregal" }).waitFor();

  await press(habits, "Freigabe");
  await press(habits, "Beispiel zeigen");
  await see(habits, "Hafergold");
  await fill(habits, { Auftrag: "Licht an", Werkzeug: "lampe.an", Zielsystem: "Flur" });
  await press(habits, "Zur Freigabe vorlegen");
  await see(entry(page, "Licht an"), "Wartet auf dich");
  await press(entry(page, "Mietbrief"), "Öffnen");
  await see(habits, "Die Miete steigt");
  await press(entry(page, "Licht an"), "Öffnen");
  await habits.locator(".widget-decisions button").first().click();
  await see(entry(page, "Licht an"), "Freigegeben");
});
