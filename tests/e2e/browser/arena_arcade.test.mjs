import assert from "node:assert/strict";
import { enter, openParents, region, sends, studentOf } from "./arena.mjs";
import { pageTest, PHONE, press, see } from "./browser.mjs";

/** With a clock that only the test moves, and dice that always fall the same way. */
async function open(page, path) {
  await page.addInitScript(() => {
    let state = 1;
    Math.random = () => (state = (state * 48271) % 2147483647) / 2147483647;
  });
  await page.clock.install({ time: 0 });
  await page.goto(path);
  await page.getByRole("tablist").waitFor();
  await page.clock.pauseAt(3_600_000);
}

const scoreOf = async (page) => Number(await page.getByLabel("Punkte").textContent());

async function hold(page, keys, milliseconds) {
  for (const key of keys) await page.keyboard.down(key);
  await page.clock.runFor(milliseconds);
  for (const key of keys) await page.keyboard.up(key);
}

pageTest("tickets cost points, last three minutes of play, and obey the parents' lock", async (page, oxel) => {
  await open(page, "/pimo#arcade");
  await press(region(page, "Apfel-Schlange"), "Spielen");
  await press(page, "Los geht's");
  await page.clock.runFor(2100);
  await press(page, "Pause");
  await see(page, "Die Uhr steht still");
  await page.clock.fastForward(600_000);
  await see(page, "2:58");
  await press(page, "Weiterspielen");
  await page.clock.fastForward(178_000);
  await see(page, "Die Zeit ist um");
  await press(page, "Fertig");
  await see(region(page, "Apfel-Schlange"), "Rekord: 10");

  await press(region(page, "Mauerbrecher"), "Spielen");
  await press(page, "Spiel verlassen");
  await press(region(page, "Sternenflug"), "Spielen");
  await see(page, "Noch nicht genug Pausen-XP (0/30 XP)");

  await openParents(page);
  await sends(page, "toggle_arcade_parental_lock", () => page.getByLabel("Arcade sperren").click());
  await enter(page, "Arcade");
  await press(region(page, "Mauerbrecher"), "Spielen");
  await see(page, "durch den Eltern-/Schul-Schalter gesperrt");
  await openParents(page);
  await press(page, "Sternenflug");
  await see(page, "Bereit?");
  assert.equal((await studentOf(oxel)).personal_graph.arcade_tickets_redeemed, 3);
});

pageTest("every game is played by keyboard, and its score is kept", async (page) => {
  const plays = {
    "Apfel-Schlange": ["snake", () => hold(page, [], 1600)],
    Mauerbrecher: ["breakout", () => hold(page, ["Space"], 1600)],
    "Block-Stapler": ["block_drop", () => hold(page, ["Space"], 50)],
    Sternenflug: ["asteroids", () => hold(page, ["Space", "ArrowLeft"], 3000)],
  };
  await open(page, "/pimo");
  for (const [name, [id, play]] of Object.entries(plays)) {
    await openParents(page);
    await press(page, name);
    await press(page, "Los geht's");
    await play();
    const score = await scoreOf(page);
    assert.ok(score > 0, name);
    const student = await sends(page, "record_arcade_score", () => press(page, "Spiel verlassen"));
    assert.equal(student.personal_graph.arcade_highscores[id], score);
  }
});

pageTest(
  "on a phone, swipes and the pad steer; a lost round can be played again",
  { viewport: PHONE },
  async (page) => {
    await open(page, "/pimo#arcade");
    await press(region(page, "Apfel-Schlange"), "Spielen");
    await press(page, "Los geht's");
    await page.getByLabel("Spielfeld").hover();
    await page.mouse.down();
    await page.mouse.move(195, 0);
    await page.mouse.up();
    await page.clock.runFor(1600);
    assert.equal(await scoreOf(page), 0, "the snake has turned away from the apple ahead of it");

    await press(page, "Spiel verlassen");
    await press(region(page, "Block-Stapler"), "Spielen");
    await press(page, "Los geht's");
    for (let piece = 0; piece < 16; ++piece) {
      await press(page, "Fallen");
      await page.clock.runFor(20);
    }
    await see(page, "Runde vorbei");
    await see(page, "neuer Rekord");
    await press(page, "Noch einmal");
    assert.equal(await scoreOf(page), 0);
  },
);
