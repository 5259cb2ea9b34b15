import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { assertFitsWidth, pageTest, PHONE, press, see } from "./browser.mjs";
import { card, entry, fill, flip, GARDEN_OFFER, openSection, openStudio, withPeer } from "./studio.mjs";

const VAULT_FILE = ".oxel_local_vault.json";
const savedVault = (oxel) => readFileSync(join(oxel.home, VAULT_FILE), "utf8");

pageTest(
  "a tab card reaches the server and the address, and all tabs fit a phone",
  { viewport: PHONE },
  async (page, oxel) => {
    await page.goto("/studio");
    const saved = page.waitForResponse((reply) => reply.request().method() === "POST");
    await page.getByRole("tab", { name: "6. OpenAI-Gateway" }).click();
    await saved;
    await page.waitForURL("/studio?tab=gateway");
    assert.equal((await oxel.get("/api/ui/surface")).body.active_studio_tab, "gateway");
    assert.equal(await card(page, "Tresor").count(), 0);

    await openSection(page, "Alle");
    for (const name of ["Tresor", "Sprachmodell", "Satelliten"]) await card(page, name).waitFor();
    assert.equal(await page.getByRole("heading", { level: 1, name: /^\d\. / }).count(), 6);
    for (const tab of await page
      .getByRole("tablist", { name: /^Teile des (Systems|Verbalizers)/ })
      .getByRole("tab")
      .all()) {
      await tab.click();
      await assertFitsWidth(page);
    }
  },
);

// A backup that is not there is a 404, and a vault that cannot be written a 500; the browser logs both.
const MISSING_BACKUP = /status of 404 .*\/api\/vault\/persist/;
const FAILED_SAVE = /status of 500 .*\/api\/vault\/persist/;

pageTest(
  "a backup of the vault brings back what was changed since",
  { expectedErrors: [MISSING_BACKUP] },
  async (page) => {
    await openStudio(page, "system");
    const vault = card(page, "Tresor");
    await fill(vault, { Datei: "sicherung.json" });
    await press(vault, "Speichern");
    await see(vault, "2 Fakten, 0 Regeln, 2 Themen, 3 Ziele");

    await openSection(page, "Profil & Ziele");
    await press(page, "Weniger Genauigkeit");
    const precision = page.getByRole("meter", { name: "Genauigkeit", includeHidden: true });
    await precision.and(page.locator("[aria-valuenow='80']")).waitFor();

    await openSection(page, "Tresor & Wissen");
    await press(vault, "Laden");
    await press(page, "Ersetzen");
    await see(vault, "Geladen");
    assert.equal(await precision.getAttribute("aria-valuenow"), "85");

    await press(page, "Puffer übernehmen");
    await see(page, "0 Fakten aus dem Puffer übernommen.");
    await press(page, "Abgelaufenes entfernen");
    await see(page, "1 abgelaufener Fakt entfernt.");

    await fill(vault, { Datei: "fehlt.json" });
    await press(vault, "Laden");
    await press(page, "Ersetzen");
    await vault.getByRole("alert").waitFor();
    assert.equal(await vault.getByText("Geladen").count(), 0);
  },
);

pageTest("profile, loops and advice are changed and saved", async (page, oxel) => {
  await oxel.post("/api/interact", { query: "Ich habe eine Erdnussallergie" });
  await openStudio(page, "system", "Profil & Ziele");
  await see(card(page, "Regeln und Sphären").getByRole("list"), /erdn/i);
  await flip(card(page, "Regeln und Sphären"), false);
  await page.getByLabel("Schutzprofil").selectOption("pimo_kids_safe_twin");
  await see(page, "Strikter Schutzfilter");
  assert.match(savedVault(oxel), /pimo_kids_safe_twin/);

  await fill(page, { Notiz: "Eine glatte Zwei" });
  await press(entry(page, "Quendos Mathe-Arbeit"), "Ging gut aus");
  await see(page, "Notiz: Eine glatte Zwei");
  assert.match(savedVault(oxel), /Eine glatte Zwei/);
  await press(page, "Später fragen");
  await see(page, "ist verschoben");
  await press(page, "Abschließen");
  await see(page, "Abgeschlossen");

  await fill(page, { "Dein Vorhaben": "Ich will am Samstag einen Kundentermin einplanen" });
  await press(page, "An den Zielen messen");
  await press(page, /Empfohlen/);
  await see(page, "Starke Entscheidung!");
  assert.equal((await oxel.get("/api/state")).body.isolation_mode, "COMBINED_LOCAL_SEARCH");
});

pageTest("a change that cannot be saved says so", { expectedErrors: [FAILED_SAVE] }, async (page, oxel) => {
  mkdirSync(join(oxel.home, VAULT_FILE, "in-the-way"), { recursive: true });
  await openStudio(page, "system");
  await fill(page, { Adresse: "127.0.0.1:2" });
  await press(page, "Übernehmen");
  await see(page, "nicht im Tresor gespeichert");
  await openSection(page, "Profil & Ziele");
  await press(page, "Mehr Direktheit");
  await see(card(page, "Vorlieben"), "nicht im Tresor gespeichert");
});

const BLANK_RELEASE = { edition: "", os: "", arch: "", blake3_hash: "", signature_seal: "", published_at: "" };
const GATEWAY = {
  "/api/v1/health": { counts: { documents: 3, domain_facts: 7 } },
  "/api/v1/client/releases/latest": {
    ...BLANK_RELEASE,
    version: "9.0.0",
    size_bytes: 2048,
    download_url: "/oxel",
    release_notes: "Schneller",
  },
  "/api/v1/kaac/sync-check": { catalog_available: [GARDEN_OFFER] },
  "/api/v1/kaac/download/garten": "inhalt",
};

pageTest("a gateway of one's own is probed, and offers an update and a container", (page) =>
  withPeer(GATEWAY, async (url, requests) => {
    await openStudio(page, "system");
    await press(page, "Übernehmen und prüfen");
    await see(page, "Gateway nicht bereit");
    await fill(page, { Adresse: url, "API-Schlüssel": "geheim" });
    await press(page, "Übernehmen und prüfen");
    await see(page, "HTTP-Status");
    assert.equal(requests[0].headers["x-api-key"], "geheim");
    assert.equal(await page.getByLabel("Ersatzadresse").inputValue(), url);

    await openSection(page, "Desktop & Edition");
    await page.getByLabel("Edition", { exact: true }).selectOption("pimo");
    await page.waitForFunction(() => document.title.startsWith("PIMO"));
    await press(page, "Nach Updates suchen");
    await see(page, "9.0.0");
    await press(page, "Abgleichen");
    await press(entry(page, "Gartenwissen"), "Laden");
    await see(entry(page, "garten"), "Installiert");
    await fill(page, { "Andere Gruppe": "unbekannt" });
    await press(page, "Installieren");
    await card(page, "Wissenscontainer").getByRole("alert").waitFor();
  }),
);

pageTest("the keyring keeps, shows and forgets a secret; autostart writes its entry", async (page, oxel) => {
  await openStudio(page, "system", "Desktop & Edition");
  await fill(page, { Name: "pin", Geheimnis: "4711-geheim" });
  await press(page, "Ablegen");
  await press(entry(page, "pin"), "Anzeigen");
  await see(page, "4711-geheim");
  await press(entry(page, "pin"), "Verbergen");
  await page.getByText("4711-geheim").waitFor({ state: "detached" });
  await press(entry(page, "pin"), "Löschen");
  await press(page, "Endgültig löschen");
  await entry(page, "pin").waitFor({ state: "detached" });
  await press(page, "entsperren");
  await see(page, "Ticket hinterlegt");

  const file = join(oxel.home, ".config/autostart/app.oxel.Oxel.desktop");
  await fill(page, { "Zu startendes Programm": "/opt/oxel" });
  await flip(card(page, "Desktop"), true);
  assert.match(readFileSync(file, "utf8"), /^Exec=.*\/opt\/oxel/m);
  await flip(card(page, "Desktop"), false);
  assert.ok(!existsSync(file));
});

pageTest("the page guard shows markup as text, and an action is taken back", async (page) => {
  await openStudio(page, "system", "Schutz & Aktionen");
  await press(page, "Beispiel einsetzen");
  await press(page, "Seite prüfen");
  await see(page, "Versteckte Anweisungen gefunden");
  await fill(page, { Quelltext: "<img src=x onerror=alert(1)>" });
  await page.getByLabel("Formularfelder vorschlagen").check();
  await press(page, "Seite prüfen");
  await see(page.getByRole("figure"), "<img src=x onerror=alert(1)>");
  await see(page, "Familie Beispielhaus");

  await fill(page, { Kennung: "licht", Werkzeug: "lampe.an" });
  await press(page, "Eintragen");
  await press(entry(page, "licht"), "Zurücknehmen");
  await see(entry(page, "licht"), "Zurückgenommen");
  await press(page, "Brot reservieren");
  await see(entry(page, "act_reserve"), "Eingetragen");
  await fill(page, { Kennung: "act_reserve_hafergold_01" });
  await press(page, "Kennung zurücknehmen");
  await see(entry(page, "act_reserve"), "Zurückgenommen");
});
