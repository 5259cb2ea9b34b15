import assert from "node:assert/strict";
import { lstatSync, mkdirSync, readFileSync, readdirSync, symlinkSync, writeFileSync } from "node:fs";
import { basename, dirname, join, resolve } from "node:path";
import { test } from "node:test";

import { freshHome, runOxel, startOxel } from "../oxel.mjs";

const SAVE = ["--ipc", "POST", "/api/vault/persist"];
const PIMO_LEARNER_FILE = "data/kaac_containers/math/pimo_personal_graph.json";

test("the personal context survives a restart", async () => {
  const first = await startOxel();
  await first.post("/api/profile/rl-feedback", { dimension: "precision_depth", reward_delta: -1 });
  await first.post("/api/open-loop/resolve", { note: "Eine Zwei" });
  await first.post("/api/habits/action", { content: "Mietvertrag" });
  await first.post("/api/vault/persist");
  await first.stop();

  const second = await startOxel({ home: first.home });
  const { body: state } = await second.get("/api/state");
  assert.equal(state.policy_vector.precision_depth, 0.75);
  assert.equal(state.open_loops[0].resolution_note, "Eine Zwei");
  const { body: summary } = await second.post("/api/habits/action");
  assert.equal(summary.ingested_graph_node_id, "g_fact_bitemporal_doc_2");
  await second.stop();
  assert.equal(second.output.stderr, "");
});

test("each damaged file is kept under its own name, however often it happens", async () => {
  const home = freshHome();
  const files = [".oxel_local_vault.json", ".local/share/oxel/keyring.json", PIMO_LEARNER_FILE].map((file) =>
    join(home, file),
  );
  for (const damage of ["{", "[1", "nonsense"]) {
    for (const file of files) {
      mkdirSync(dirname(file), { recursive: true });
      writeFileSync(file, damage);
    }
    const oxel = await startOxel({ home });
    await oxel.get("/api/demo/pimo");
    assert.equal((await oxel.post("/api/vault/persist")).status, 200);
    const { body: state } = await oxel.get("/api/state");
    await oxel.stop();
    assert.deepEqual(
      state.damaged_files_kept.map(({ file }) => basename(file)).sort(),
      files.map((file) => basename(file)).sort(),
    );
    for (const { kept_as } of state.damaged_files_kept) {
      assert.equal(readFileSync(resolve(home, kept_as), "utf8"), damage);
      assert.ok(oxel.output.stderr.includes(kept_as), `${kept_as} is named on standard error`);
    }
  }
  for (const file of files) {
    const copies = readdirSync(dirname(file)).filter(
      (name) => name.startsWith(`${basename(file)}.`) && name.endsWith(".bak"),
    );
    const kept = copies.sort().map((name) => readFileSync(join(dirname(file), name), "utf8"));
    assert.deepEqual(kept, ["{", "[1", "nonsense"], file);
  }
});

test("a vault or keyring that is a link stays one, and its target is saved", async () => {
  const home = freshHome();
  const targets = ["dotfiles/vault.json", "dotfiles/keyring.json"].map((name) => join(home, name));
  mkdirSync(join(home, "dotfiles"));
  mkdirSync(join(home, ".local/share/oxel"), { recursive: true });
  symlinkSync(targets[0], join(home, ".oxel_local_vault.json"));
  symlinkSync("../../../dotfiles/keyring.json", join(home, ".local/share/oxel/keyring.json"));
  const oxel = await startOxel({ home });
  await oxel.post("/api/desktop/keyring", { action: "store", key: "pin", secret: "1234" });
  await oxel.post("/api/vault/persist");
  await oxel.stop();
  for (const link of [".oxel_local_vault.json", ".local/share/oxel/keyring.json"])
    assert.ok(lstatSync(join(home, link)).isSymbolicLink(), link);
  assert.match(readFileSync(targets[0], "utf8"), /OXEL_LOCAL_VAULT_V1/);
  assert.match(readFileSync(targets[1], "utf8"), /"pin"/);
  assert.deepEqual(readdirSync(join(home, "dotfiles")).sort(), ["keyring.json", "vault.json"]);
});

test("the vault path comes from the option, else the window mode, else the environment", () => {
  const env = { OXEL_VAULT_PATH: "env.json" };
  const savedTo = (...args) => JSON.parse(runOxel([...args, ...SAVE], { env }).stdout).vault_file_path;
  assert.equal(savedTo("--window", "--vault-path", "option.json"), "option.json");
  assert.match(savedTo("--window", "--edition", "pimo"), /pimo.*\/oxel_local_vault\.json$/);
  assert.equal(savedTo(), "env.json");
});

test("a request may name only a vault file beside the vault or in the data directory", async () => {
  const home = freshHome();
  const data = join(home, ".local/share/oxel");
  const outside = join(freshHome(), "unrelated.json");
  writeFileSync(outside, "unrelated");
  mkdirSync(join(home, "folder.json"));
  mkdirSync(join(home, "sub"));
  symlinkSync(outside, join(home, "link.json"));
  const oxel = await startOxel({ home });
  await oxel.post("/api/desktop/keyring", { action: "store", key: "pin", secret: "1234" });
  mkdirSync(dirname(join(home, PIMO_LEARNER_FILE)), { recursive: true });
  writeFileSync(join(home, PIMO_LEARNER_FILE), "{}");
  const everything = () =>
    [home, data, dirname(outside)].flatMap((folder) =>
      readdirSync(folder, { recursive: true }).map((name) => {
        const path = join(folder, name);
        return [path, lstatSync(path).isFile() ? readFileSync(path, "utf8") : ""];
      }),
    );
  const before = everything();
  const refused = [
    outside,
    "../unrelated.json",
    "sub/new.json",
    "new-folder/new.json",
    "notes.txt",
    "",
    ".json",
    "link.json",
    "folder.json",
    join(data, "keyring.json"),
    `${data}/../oxel/keyring.json`,
    PIMO_LEARNER_FILE,
    "/new.json",
  ];
  for (const path of refused)
    for (const op of ["save", "load"]) {
      const { status, body } = await oxel.post("/api/vault/persist", { op, path });
      assert.equal(status, 400, `${op} ${path}`);
      assert.match(body.error, /Vault path/);
    }
  assert.deepEqual(everything(), before);

  for (const path of ["copy.json", join(data, "copy.json"), join(home, "sub/../other.json")]) {
    assert.equal((await oxel.post("/api/vault/persist", { path })).status, 200, path);
    assert.equal((await oxel.post("/api/vault/persist", { op: "load", path })).status, 200, path);
  }
  await oxel.stop();
});
