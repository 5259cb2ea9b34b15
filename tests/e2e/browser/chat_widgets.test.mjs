import assert from "node:assert/strict";
import { pageTest, press, see } from "./browser.mjs";
import { answerTo, ask, type } from "./chat.mjs";

const PROPOSAL = "Stelle die Smart Home Heizung auf 21 Grad mit Freigabe-Overlay";

pageTest(
  "an action is simulated, approved by its phrase and taken back; an old one no longer listens",
  async (page, oxel) => {
    const states = async () =>
      (await oxel.get("/api/habits/state")).body.active_overlays.map((overlay) => overlay.approval_status);
    await page.goto("/chat");
    const first = await ask(page, PROPOSAL);
    await press(first, "simulieren");
    await see(first.getByRole("status"), "Trockenlauf");
    await type(page, "Ausführen!");
    await press(first, "Rückgängig machen");
    await see(first, "wurde rückgängig gemacht");

    const second = await ask(page, PROPOSAL);
    await ask(page, "Wie geht es dir?");
    await ask(page, "ja bitte");
    assert.deepEqual(await states(), ["APPROVED_EXECUTED", "PENDING_HITL"]);
    await Promise.all([page.waitForResponse("/api/habits/action"), press(second, "Ablehnen")]);
    assert.equal((await states())[1], "REJECTED_BY_USER");
  },
);

pageTest("comparison, gallery and the demonstration reservation follow clicks and phrases", async (page) => {
  await page.goto("/chat");
  const comparison = await ask(page, "Vergleiche Wärmepumpe vs. Pellet mit Entscheidungsmatrix");
  await type(page, "Nimm Option 2");
  await see(comparison.getByRole("group", { name: "Pellet-Kessel" }), "Ausgewählt");

  const gallery = await ask(page, "Zeig mir die Galerie");
  await press(gallery, "Whiteboard");
  await type(page, "zeig nummer zwei");
  await gallery.getByRole("button", { name: "Typenschild", pressed: true }).waitFor();
  await answerTo(page, () => press(gallery, "inspizieren"));
  await see(page, "Analysiere visuelle Referenz vis_node_inverter");

  const offer = await ask(page, "Wo bekomme ich heute Dinkelbrot?");
  await press(offer, "Reservieren");
  await press(offer, "Stornieren");
  await see(offer, "Storniert");
});

pageTest("an ambiguous question offers three readings and a fourth on request", async (page) => {
  await page.goto("/chat");
  const answer = await ask(page, "Paris");
  assert.equal(await answer.getByRole("group").getByRole("meter").count(), 3);
  await press(answer, "Weitere Bedeutung");
  await answer.getByRole("meter").nth(3).waitFor();
  await press(answer, "Quellen");
  await see(answer, "Beste Quelle");
  await see(await ask(page, "zweite Option"), "Troja");
});

pageTest("an external answer is brought back through the hand-off offer", async (page) => {
  await page.goto("/chat");
  const answer = await ask(page, "Wie funktioniert ein Segelflugzeug?");
  await answer.getByText("Extern nachfragen").click();
  await answer.getByLabel("Antwort des Dienstes").fill("Ein Segelflugzeug sinkt um etwa 0,6 Meter je Sekunde.");
  await press(answer, "Antwort prüfen");
  await see(answer.getByRole("row", { name: "0,6 Meter" }), "Als Vermutung gemerkt");
});

pageTest("a carousel is drawn, and a widget of an unknown kind shows its title", async (page) => {
  const widgets = [
    {
      widget_type: "choice_grid_carousel",
      title: "Brote",
      voice_shortcuts: { "nimm den zweiten": 1 },
      items_json: ["Roggen", { title: "Dinkel" }],
    },
    { widget_type: "hologram", title: "Noch unbekannt", voice_shortcuts: {}, items_json: null },
  ];
  await page.route("/api/interact", async (route) => {
    const json = await (await route.fetch()).json();
    await route.fulfill({ json: { ...json, ui_envelope: { ...json.ui_envelope, widgets } } });
  });
  await page.goto("/chat");
  const answer = await ask(page, "Hallo");
  await type(page, "nimm den zweiten");
  await answer.getByRole("button", { name: "Dinkel", pressed: true }).waitFor();
  await see(answer, "Noch unbekannt");
});
