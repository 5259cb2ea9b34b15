import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { freshHome, runOxel, startOxel } from "../oxel.mjs";

const SAVE = ["--ipc", "POST", "/api/vault/persist"];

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

test("a damaged vault is reported and kept", () => {
  const home = freshHome();
  writeFileSync(join(home, "mine.json"), "{");
  const { status, stderr } = runOxel(["--vault-path", "mine.json", ...SAVE], { home });
  assert.equal(status, 0);
  assert.match(stderr, /^⚠️.*mine\.json.*Invalid vault JSON/);
  assert.equal(readFileSync(join(home, "mine.json.bak"), "utf8"), "{");
});

test("the vault path comes from the option, else the window mode, else the environment", () => {
  const env = { OXEL_VAULT_PATH: "env.json" };
  const savedTo = (...args) => JSON.parse(runOxel([...args, ...SAVE], { env }).stdout).vault_file_path;
  assert.equal(savedTo("--window", "--vault-path", "option.json"), "option.json");
  assert.match(savedTo("--window", "--edition", "pimo"), /pimo.*\/oxel_local_vault\.json$/);
  assert.equal(savedTo(), "env.json");
});
