import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { executable, freshHome, runOxel, startOxel } from "../oxel.mjs";
import { startPeer } from "./peer.mjs";

/** Each file, with the request that saves it. */
const SAVES = [
  [".oxel_local_vault.json", "/api/llm/config", (text) => ({ model_id: text })],
  [".local/share/oxel/keyring.json", "/api/desktop/keyring", (text) => ({ action: "store", key: text, secret: "1" })],
  [
    ".local/share/oxel/kaac_containers/kaac_local_registry.json",
    "/api/edition/kaac/install",
    (text) => ({ group_id: text }),
  ],
  [
    "data/kaac_containers/math/pimo_personal_graph.json",
    "/api/demo/pimo",
    (text) => ({ action: "update_avatar", student_name: text }),
  ],
];

/** The options of a server whose home holds all the files. */
async function furnishedHome(t) {
  const gateway = await startPeer(t, (_, reply) => reply.end("container"));
  const options = { home: freshHome(), env: { OXEL_GATEWAY_URL: gateway.url } };
  const oxel = await startOxel(options);
  for (const [, path, body] of SAVES) await oxel.post(path, body("old"));
  await oxel.stop();
  return options;
}
const contents = (home) => SAVES.map(([file]) => readFileSync(join(home, file), "utf8"));

test("kill -9 during saves leaves every file whole", async (t) => {
  const options = await furnishedHome(t);
  for (let round = 0; round < 10; ++round) {
    const oxel = await startOxel(options);
    // A few names a round, as the keyring holds a bounded number of secrets.
    const save = ([, path, body], count) => oxel.post(path, body(`new-${round}-${count % 50}`));
    await Promise.all(SAVES.map((file) => save(file, 0)));
    const saving = Promise.allSettled(
      SAVES.map(async (file) => {
        for (let count = 1; count < 1000; ++count) await save(file, count);
      }),
    );
    await sleep(20 + 7 * round);
    await oxel.stop("SIGKILL");
    await saving;
    assert.equal(oxel.output.stderr, "", "what the last round left was readable");
    for (const text of contents(options.home)) assert.match(JSON.stringify(JSON.parse(text)), RegExp(`new-${round}-`));
  }
});

test("a write that fails halfway is reported and keeps the old file", async (t) => {
  const options = await furnishedHome(t);
  const before = contents(options.home);
  const args = ["-c", `trap '' XFSZ; exec prlimit --fsize=64 "$0" "$@"`, executable];
  const oxel = await startOxel({ ...options, program: "sh", args });
  const replies = [];
  for (const [, path, body] of SAVES) replies.push((await oxel.post(path, body("new"))).body);
  replies.push((await oxel.post("/api/vault/persist")).body);
  await oxel.stop();

  const [settings, keyring, registry, arena, vault] = replies;
  assert.equal(settings.persisted_to_vault, false);
  for (const { error } of [keyring, registry, vault]) assert.match(error, /File too large/);
  assert.match(arena.student_state.last_feedback_de, /nicht gespeichert werden \(File too large/);
  assert.match(oxel.output.stderr, /learner graph.*File too large/);
  assert.deepEqual(contents(options.home), before);
});

test("a start removes the temporary files that a crash left, and only those", () => {
  const home = freshHome();
  const data = ".local/share/oxel";
  const leftovers = [
    ".oxel_local_vault.json.tmp",
    `${data}/keyring.json.tmp`,
    `${data}/kaac_containers/atlas.kaac.3.tmp`,
    `${data}/kaac_containers/kaac_local_registry.json.tmp`,
    "data/kaac_containers/math/pimo_personal_graph.json.tmp",
  ];
  const others = ["notes.tmp", `${data}/kaac_containers/atlas.kaac`, `${data}/notes.json.tmp`];
  for (const file of [...leftovers, ...others]) {
    mkdirSync(dirname(join(home, file)), { recursive: true });
    writeFileSync(join(home, file), "x".repeat(1000));
  }
  assert.equal(runOxel(["--ipc", "GET", "/api/state"], { home }).status, 0);
  for (const file of leftovers) assert.ok(!existsSync(join(home, file)), `${file} is gone`);
  for (const file of others) assert.ok(existsSync(join(home, file)), `${file} stays`);
});
