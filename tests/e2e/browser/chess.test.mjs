import assert from "node:assert/strict";
import { assertFitsWidth, copyWith, pageTest, PHONE, press, see } from "./browser.mjs";

const GAME = "/api/demo/chess/game";

const square = (page, name) => page.locator(`[data-square=${name}]`);
const seeSquare = (page, name) => page.getByRole("button", { name }).waitFor();
const movesOf = async (oxel) => (await oxel.get(GAME)).body.move_history_san;

/** The squares whose label has `mark`, in alphabetical order. */
function marked(page, mark) {
  return page
    .locator(`[data-square][aria-label*="${mark}"]`)
    .evaluateAll((all) => all.map((one) => one.dataset.square).sort());
}

async function centreOf(page, name) {
  const { x, y, width, height } = await square(page, name).boundingBox();
  return { x: x + width / 2, y: y + height / 2 };
}

/** Opens the page on a new game in which the user has already made `moves`. */
async function open(page, oxel, settings, moves = []) {
  await oxel.post(GAME, settings);
  for (const mv of moves) assert.equal((await oxel.post(GAME, { action: "play_move", mv })).status, 200, mv);
  await page.goto("/chess");
  await see(page, "Du bist am Zug");
}

/** Does `act` and waits until the page shows the server's answer to it. */
async function answered(page, act) {
  await Promise.all([page.waitForResponse((reply) => reply.request().method() === "POST"), act()]);
  await see(page, /Du bist am Zug|Partie beendet$/);
}

async function play(page, uci) {
  await square(page, uci.slice(0, 2)).click();
  await answered(page, () => square(page, uci.slice(2, 4)).click());
}

pageTest("a piece shows its squares, moves, and is taken back", async (page, oxel) => {
  await page.goto("/chess");
  await see(page, "Grundstellung");
  await square(page, "g1").click();
  assert.deepEqual(await marked(page, "mögliches Ziel"), ["f3", "h3"]);
  await square(page, "g4").click();
  await square(page, "e7").click();
  assert.deepEqual(await marked(page, "mögliches Ziel"), []);

  await page.getByLabel("Stufe").selectOption("grandmaster");
  await play(page, "a2a3");
  const { body: view } = await oxel.get(GAME);
  assert.deepEqual([view.move_history_san[0], view.difficulty_id], ["a3", "grandmaster"]);
  assert.deepEqual(await marked(page, "letzter Zug"), [view.last_oxel_move.from_sq, view.last_oxel_move.to_sq].sort());
  // The score sheet writes the move with German piece letters.
  const german = view.last_oxel_move.san.replace(/^[QRBN]/, (piece) => ({ Q: "D", R: "T", B: "L", N: "S" })[piece]);
  await see(page.getByRole("list", { name: "Züge" }), german);
  await see(page.locator("strong"), "Solider Zug");
  assert.equal(await copyWith(page, "PGN kopieren"), view.pgn_export);

  await press(page, "Zug zurücknehmen");
  await seeSquare(page, "a2, weißer Bauer");
  assert.ok(await page.getByRole("button", { name: "Zug zurücknehmen" }).isDisabled());
});

pageTest("following the mentor's hints wins a whole game", async (page, oxel) => {
  await page.emulateMedia({ reducedMotion: "reduce" });
  await open(page, oxel, { difficulty: "easy" });
  for (let turn = 0; turn < 60 && (await oxel.get(GAME)).body.game_status === "IN_PROGRESS"; ++turn) {
    await press(page, "Mentor-Tipp");
    await see(page, "auf dem Brett markiert");
    const { hint_move: hint } = (await oxel.get(GAME)).body;
    assert.deepEqual(await marked(page, "Mentor-Tipp"), [hint.from_sq, hint.to_sq].sort());
    await play(page, hint.uci);
  }
  await see(page, "Du hast gewonnen!");
  await see(page, "Ergebnis 1–0");
  await see(page, "Partie beendet: Weiß setzt matt");
  await seeSquare(page, "schwarzer König, im Schach");
});

pageTest("a lost game survives a reload and can be taken up again", async (page, oxel) => {
  await open(page, oxel, { difficulty: "grandmaster" }, ["f3", "g4"]);
  await play(page, "a2a3");
  await page.reload();
  await see(page, "Oxel hat gewonnen");
  assert.deepEqual(await marked(page, "im Schach"), ["e1"]);
  await press(page, "Zug zurücknehmen");
  await see(page, "Du bist am Zug");
});

pageTest("a new game takes level, colour, opening and rating, and turns the board", async (page, oxel) => {
  await page.goto("/chess");
  await press(page, "Neue Partie");
  const dialog = page.getByRole("dialog");
  await dialog.getByRole("radio", { name: "Weltklasse" }).check();
  await press(dialog, "Schwarz");
  await dialog.getByLabel("Eröffnung", { exact: true }).selectOption("italian");
  await dialog.getByLabel("Deine Elo-Zahl").fill("1250");
  await press(dialog, "Partie starten");
  await dialog.waitFor({ state: "detached" });

  await see(page, "Elo 2200 • IM-Niveau");
  await seeSquare(page, "c4, weißer Läufer");
  const { body: view } = await oxel.get(GAME);
  assert.deepEqual([view.difficulty_id, view.user_color, view.user_elo], ["world_class", "black", 1250]);
  const [a8, h1] = [await centreOf(page, "a8"), await centreOf(page, "h1")];
  assert.ok(a8.x > h1.x && a8.y > h1.y);
});

pageTest("a promotion asks for the piece, and can be called off", async (page, oxel) => {
  await open(page, oxel, { difficulty: "easy" }, ["a4", "g4", "a5", "a6", "axb7"]);
  await square(page, "b7").click();
  await square(page, "a8").click();
  await press(page.getByRole("dialog"), "Schließen");
  await seeSquare(page, "b7, weißer Bauer");
  await square(page, "a8").click();
  await answered(page, () => press(page.getByRole("dialog"), "Springer"));
  assert.equal((await movesOf(oxel))[10], "bxa8=N");
});

pageTest("moves are made by keyboard and by dragging", async (page, oxel) => {
  await open(page, oxel, {});
  await page.getByLabel("Stufe").focus();
  for (const key of ["Tab", "ArrowLeft", "Enter", "ArrowUp", "ArrowUp"]) await page.keyboard.press(key);
  await answered(page, () => page.keyboard.press("Space"));

  async function drag(from, to) {
    await square(page, from).hover();
    await page.mouse.down();
    const { x, y } = await centreOf(page, to);
    await page.mouse.move(x, y, { steps: 4 });
    await page.mouse.up();
  }
  await drag("b1", "b3");
  await answered(page, () => drag("g1", "f3"));
  const moves = await movesOf(oxel);
  assert.deepEqual([moves[0], moves[2], moves.length], ["d4", "Nf3", 4]);
});

pageTest("on a phone a finger taps or drags", { viewport: PHONE }, async (page, oxel) => {
  const device = await page.context().newCDPSession(page);
  await device.send("Emulation.setTouchEmulationEnabled", { enabled: true });
  async function touch(...path) {
    for (const [step, name] of path.entries()) {
      const touchPoints = [await centreOf(page, name)];
      await device.send("Input.dispatchTouchEvent", { type: step ? "touchMove" : "touchStart", touchPoints });
    }
    await device.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  await open(page, oxel, {});
  await touch("g1");
  await seeSquare(page, "f3, mögliches Ziel");
  await answered(page, () => touch("f3"));
  await answered(page, () => touch("c2", "c3", "c4"));
  const moves = await movesOf(oxel);
  assert.deepEqual([moves[0], moves[2]], ["Nf3", "c4"]);
  await assertFitsWidth(page);
});

pageTest("a move refused after play in another window shows the error and the true position", async (page, oxel) => {
  await open(page, oxel, {});
  await oxel.post(GAME, { action: "play_move", mv: "e3" });
  await play(page, "e2e4");
  await see(page.getByRole("alert"), "Illegaler oder nicht erkannter Schachzug");
  await seeSquare(page, "e3, weißer Bauer");
});
