// Guessing, rebinding, peeking and refused writes, through the real executable, its sockets and its files.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { chmodSync, existsSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { networkInterfaces } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { executable, freshHome, runOxel, startOxel } from "../oxel.mjs";

const ARENA = "/api/demo/pimo";
const PIN = "2468";
const feedbackOf = (reply) => reply.body.student_state.last_feedback_de;

test("wrong parents' PINs make the next try wait, across a restart, and parent choices take the PIN", async (t) => {
  const first = await startOxel();
  const act = (oxel, action, body = {}) => oxel.post(ARENA, { action, ...body });
  await act(first, "set_parent_pin", { new_pin: PIN });

  // Once a PIN is set, the gate and the modules it holds back are the parents' choice.
  const gated = (await first.get(ARENA)).body.modules_overview[1];
  assert.equal(gated.locked_by_gate, true);
  for (const [action, body] of [
    ["unlock_module_for_school", { module_id: gated.module_id }],
    ["toggle_sequential_gate", { enabled: false }],
  ])
    assert.equal((await act(first, action, body)).body.action_executed, "parent_pin_refused", action);
  const after = (await first.get(ARENA)).body;
  assert.equal(after.student_state.personal_graph.sequential_gate_enabled, true);
  assert.equal(after.modules_overview[1].locked_by_gate, true);
  const opened = await act(first, "unlock_module_for_school", { module_id: gated.module_id, parent_pin: PIN });
  assert.equal(opened.body.action_executed, "unlock_module_for_school");
  assert.equal(
    (await act(first, "toggle_sequential_gate", { enabled: false, parent_pin: PIN })).body.action_executed,
    "toggle_sequential_gate",
  );

  // A parent may mistype three times; the fourth wrong PIN costs half a minute.
  for (const pin of ["1111", "2222", "3333"])
    assert.doesNotMatch(feedbackOf(await act(first, "check_parent_pin", { parent_pin: pin })), /möglich/);
  assert.match(feedbackOf(await act(first, "check_parent_pin", { parent_pin: "4444" })), /erst in 30 Sekunden möglich/);
  const refused = await act(first, "check_parent_pin", { parent_pin: PIN });
  assert.equal(refused.body.action_executed, "parent_pin_refused");
  assert.match(feedbackOf(refused), /erst in \d+ Sekunden möglich.*nicht geprüft/);
  await first.stop();

  const second = await startOxel({ home: first.home });
  t.after(() => second.stop());
  const { body: parents } = await second.get(`${ARENA}/parents`);
  assert.ok(parents.next_try_at_epoch_sec > Date.now() / 1000, JSON.stringify(parents));
  const locked = await act(second, "toggle_arcade_parental_lock", { locked: true, parent_pin: PIN });
  assert.equal(locked.body.action_executed, "parent_pin_refused");
  assert.equal(locked.body.student_state.personal_graph.arcade_parental_lock, false);
  const keyring = readFileSync(join(first.home, ".local/share/oxel/keyring.json"), "utf8");
  assert.match(keyring, /pimo_parent_pin_attempts/);
  const forget = await second.post("/api/desktop/keyring", { action: "delete", key: "pimo_parent_pin_attempts" });
  assert.equal(forget.status, 403);
});

test("a learning container and a chess graph are read only from their folder", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  const refusal =
    "Ein Lernpaket wird nur aus dem Ordner data/kaac_containers gelesen, als Datei mit der Endung .kaac.json.";
  for (const path of ["/etc/passwd", "/etc/no-such-file", "/etc/no-such.kaac.json", "../../etc/passwd"]) {
    const reply = await oxel.post(ARENA, { action: "reload_kaac", kaac_json_path: path });
    assert.equal(feedbackOf(reply), refusal, path);
    const chess = await oxel.post("/api/demo/chess", { action: "reload_kaac", kaac_json_path: path });
    assert.equal(chess.status, 400);
    assert.match(chess.body.error, /^Ein Eröffnungsgraph wird nur aus dem Ordner data\/kaac_containers gelesen/, path);
  }

  const folder = join(oxel.home, "data/kaac_containers/math");
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, "own.kaac.json"), JSON.stringify({ primary_textbook: "Eigenes Buch" }));
  const path = "data/kaac_containers/math/own.kaac.json";
  await oxel.post(ARENA, { action: "set_parent_pin", new_pin: PIN });
  assert.equal(
    (await oxel.post(ARENA, { action: "reload_kaac", kaac_json_path: path })).body.action_executed,
    "parent_pin_refused",
  );
  const loaded = await oxel.post(ARENA, { action: "reload_kaac", kaac_json_path: path, parent_pin: PIN });
  assert.equal(loaded.body.primary_textbook, "Eigenes Buch");
});

/** `{ status, text }` of a request that names `host` in its Host header and, when given, `origin` as its Origin. */
function askAs(oxel, path, { host, origin, body }) {
  return new Promise((resolve, reject) => {
    const headers = { host, ...(origin && { origin }), "content-type": "application/json" };
    request(
      { host: "127.0.0.1", port: oxel.port, method: body ? "POST" : "GET", path, headers, agent: false },
      (reply) =>
        reply.toArray().then((chunks) => resolve({ status: reply.statusCode, text: Buffer.concat(chunks).toString() })),
    )
      .on("error", reject)
      .end(body && JSON.stringify(body));
  });
}

test("on a wide bind, only the machine's own names are served, and those the user allows", async (t) => {
  const oxel = await startOxel({ args: ["--bind", "0.0.0.0:0"] });
  t.after(() => oxel.stop());
  // The warning comes on the error stream, which may reach us after the banner on the other one.
  const warning = /lauscht auf 0\.0\.0\.0:\d+, also nicht nur auf diesem Rechner/;
  for (let waited = 0; !warning.test(oxel.output.stderr) && waited < 5000; waited += 50) await sleep(50);
  assert.match(oxel.output.stderr, warning);
  const port = oxel.port;
  const retrieve = { action: "retrieve", key: "local_openai_api_key" };
  // A page on a name that its owner points at this machine sends that name as Host, and as Origin.
  for (const host of [`evil.example:${port}`, "evil.example", `localhost.evil.example:${port}`, `0.0.0.1:${port}`]) {
    const { status, text } = await askAs(oxel, "/api/desktop/keyring", {
      host,
      origin: `http://${host}`,
      body: retrieve,
    });
    assert.equal(status, 403, host);
    assert.doesNotMatch(text, /sk-oxel/);
  }
  const own = Object.values(networkInterfaces())
    .flat()
    .filter(({ family, internal }) => family === "IPv4" && !internal)
    .map(({ address }) => `${address}:${port}`);
  for (const host of [`127.0.0.1:${port}`, `localhost:${port}`, `0.0.0.0:${port}`, ...own])
    assert.equal((await askAs(oxel, "/api/state", { host, origin: `http://${host}` })).status, 200, host);

  const allowing = await startOxel({ args: ["--bind", "0.0.0.0:0", "--allow-host", "oxel.lan, Box.Example"] });
  t.after(() => allowing.stop());
  for (const [host, status] of [
    [`oxel.lan:${allowing.port}`, 200],
    ["box.example", 200],
    [`evil.example:${allowing.port}`, 403],
  ])
    assert.equal((await askAs(allowing, "/api/state", { host, origin: `http://${host}` })).status, status, host);
  assert.match(runOxel(["--help"]).stdout, /--allow-host NAME/);
  assert.match(readFileSync(new URL("../../../README.md", import.meta.url), "utf8"), /--allow-host/);
});

test("no key shows whole outside its creation", async (t) => {
  for (const key of ["my-own-master-key-1234567", "sk-oxel-local-123456789", "a-nineteen-char-key"]) {
    const oxel = await startOxel({ env: { OXEL_MASTER_API_KEY: key } });
    const { body: created } = await oxel.post("/api/manager/keys/create", { app_name: "Editor" });
    const secrets = [key, created.created_key.token_secret];
    for (const path of ["/api/manager/state", "/api/state"]) {
      const { body } = await oxel.get(path);
      const text = JSON.stringify(body);
      // No more than a few characters of a secret in one piece, besides the prefix of our own kind of key.
      for (const secret of secrets) {
        const hidden = secret.replace(/^sk-oxel-[a-z0-9]*-/, "");
        for (let start = 0; start + 8 <= hidden.length; ++start)
          assert.ok(
            !text.includes(hidden.slice(start, start + 8)),
            `${path} shows ${hidden.slice(start, start + 8)} of ${secret}`,
          );
      }
    }
    assert.match(created.created_key.token_secret, /^sk-oxel-editor-[0-9a-f]{32}$/);
    await oxel.stop();
  }
});

test("a refused store leaves no trace, and a failed save of the profile says so", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  const keyring = join(oxel.home, ".local/share/oxel/keyring.json");
  // A folder where the next keyring is written first makes every write fail, for root too.
  mkdirSync(`${keyring}.tmp`);
  const store = (key, secret) => oxel.post("/api/desktop/keyring", { action: "store", key, secret });
  // The server could not write its own file: its failure, not the client's.
  assert.equal((await store("refused", "secret-that-was-refused")).status, 500);
  rmSync(`${keyring}.tmp`, { recursive: true });
  assert.equal((await store("later", "secret-stored-later")).status, 200);
  const { body: found } = await oxel.post("/api/desktop/keyring", { action: "retrieve", key: "refused" });
  assert.equal(found.found, false);
  const file = JSON.parse(readFileSync(keyring, "utf8"));
  assert.deepEqual(
    Object.keys(file.entries).filter((key) => key === "refused" || key === "later"),
    ["later"],
  );
  assert.ok(!(await oxel.get("/api/desktop/status")).body.stored_secret_keys.includes("refused"));

  const learner = join(oxel.home, "data/kaac_containers/math/pimo_personal_graph.json");
  mkdirSync(`${learner}.tmp`, { recursive: true });
  const profile = await oxel.post(ARENA, { action: "save_profile", student_name: "Mia" });
  assert.doesNotMatch(feedbackOf(profile), /Profil gespeichert/);
  assert.match(feedbackOf(profile), /^🧑🚀 Schüler-Profil geändert: Mia .*aber nicht gespeichert\./);
  assert.equal(profile.body.student_state.last_feedback_is_correct, false);
  assert.ok(!existsSync(learner));
});

test("a vault load takes no more than the chat keeps, and says what it left", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  await oxel.post("/api/vault/persist", { op: "save", path: "mine.json" });
  const path = join(oxel.home, "mine.json");
  const vault = JSON.parse(readFileSync(path, "utf8"));
  const padded = (number) => String(number).padStart(5, "0");
  for (let number = 0; number < 5000; ++number) {
    const rule_id = `RULE_${padded(number)}`;
    vault.hard_rules[rule_id] = {
      rule_id,
      category: "CODING_STYLE",
      constraint_text: "",
      created_at_turn: 0,
      active: true,
    };
  }
  const loop = Object.values(vault.episodic_loops)[0];
  for (let number = 0; number < 20002; ++number)
    vault.episodic_loops[`loop_${padded(number)}`] = { ...loop, loop_id: `loop_${padded(number)}` };
  writeFileSync(path, JSON.stringify(vault));

  const { body: report } = await oxel.post("/api/vault/persist", { op: "load", path: "mine.json" });
  const { body: state } = await oxel.get("/api/state");
  assert.equal(state.hard_rules.length, 100);
  assert.equal(state.open_loops.length, 1000);
  assert.equal(report.hard_rules_count, 5000);
  assert.match(
    report.not_taken_de[0],
    /^4900 harte Regeln über der Grenze von 100 wurden nicht übernommen: RULE_00100, /,
  );
  assert.match(report.not_taken_de[1], /^\d+ offene Anliegen über der Grenze von 1000 wurden nicht übernommen: /);
  const { body: saved } = await oxel.post("/api/vault/persist", { op: "save", path: "mine.json" });
  assert.equal(saved.hard_rules_count, 100);
  assert.equal(saved.episodic_loops_count, 1000);
});

test("the vault is saved only over a vault of its own or as a new file with a plain name", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  const project = '{ "name": "my-project" }\n';
  writeFileSync(join(oxel.home, "package.json"), project);
  writeFileSync(join(oxel.home, "notes.json"), "not even JSON");
  for (const path of ["package.json", "notes.json", "..json", ".json", "-x.json", "a b.json"]) {
    const reply = await oxel.post("/api/vault/persist", { op: "save", path });
    assert.equal(reply.status, 400, path);
  }
  assert.equal(readFileSync(join(oxel.home, "package.json"), "utf8"), project);
  assert.equal(readFileSync(join(oxel.home, "notes.json"), "utf8"), "not even JSON");
  assert.ok(!existsSync(join(oxel.home, "..json")));
  for (const path of ["new-vault.json", "new-vault.json", ".hidden.vault.json"])
    assert.equal((await oxel.post("/api/vault/persist", { op: "save", path })).status, 200, path);
});

test(
  "without a home, the keyring lies in a folder of the user's alone, or the program does not start",
  {
    skip: process.getuid?.() !== 0 && "needs root to run as another user",
  },
  () => {
    // "nobody" has no home, so only the temporary directory is left.
    const folder = "/tmp/oxel-data-65534";
    const asNobody = () =>
      spawnSync("setpriv", ["--reuid=65534", "--regid=65534", "--clear-groups", executable, "--edition-info"], {
        cwd: "/tmp",
        env: { PATH: process.env.PATH, OXEL_GATEWAY_URL: "http://127.0.0.1:1" },
        encoding: "utf8",
        timeout: 60_000,
      });
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { mode: 0o777 });
    chmodSync(folder, 0o777); // Someone else's, open to all.
    try {
      const refused = asNobody();
      assert.equal(refused.status, 1, refused.stderr);
      assert.match(refused.stderr, /HOME ist nicht gesetzt, und \/tmp\/oxel-data-65534 ist nicht allein deins/);
      assert.ok(!existsSync(join(folder, "keyring.json")));

      rmSync(folder, { recursive: true, force: true });
      const started = asNobody();
      assert.equal(started.status, 0, started.stderr);
      const { mode, uid } = statSync(folder);
      assert.equal(uid, 65534);
      assert.equal(mode & 0o777, 0o700);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  },
);

test("what a reply says was remembered is on disk before the reply, whichever way it was asked", async (t) => {
  const home = freshHome();
  const first = await startOxel({ home, env: { OXEL_MASTER_API_KEY: "sk-oxel-local-of-the-remembering-test" } });
  const { body: turn } = await first.post("/api/interact", { query: "Ich bin allergisch gegen Sellerie." });
  assert.match(turn.ui_envelope.executive_summary, /als feste Regel gemerkt/);
  const completion = await first.post(
    "/v1/chat/completions",
    { model: "oxel-local-gemma", messages: [{ role: "user", content: "Ich habe eine Erdnussallergie" }] },
    { authorization: "Bearer sk-oxel-local-of-the-remembering-test", "content-type": "application/json" },
  );
  assert.match(completion.body.choices[0].message.content, /als feste Regel gemerkt/);
  const { body: told } = await first.post("/api/interact", { query: "Morgen habe ich meine Führerscheinprüfung." });
  assert.match(told.ui_envelope.executive_summary, /gemerkt/);
  await first.stop("SIGKILL"); // Nothing is saved on the way out.

  const second = await startOxel({ home });
  t.after(() => second.stop());
  const { body: state } = await second.get("/api/state");
  const rules = state.hard_rules.map(({ rule_id }) => rule_id);
  assert.ok(rules.includes("ALLERGY_SELLERIE") && rules.includes("ALLERGY_ERDNUSS"), rules.join());
  assert.ok(
    state.open_loops.some(({ title }) => /Führerscheinprüfung/.test(title)),
    JSON.stringify(state.open_loops),
  );
});
