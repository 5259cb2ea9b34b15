// A failure's status says whose it is: the client's (4xx) or the server's (5xx).

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { executable, freshHome, startOxel } from "../oxel.mjs";

test("a vault that cannot be written is the server's failure, a request that cannot be right the client's", async () => {
  const home = freshHome();
  writeFileSync(join(home, "plain-file"), "stands where a folder should be");
  const vault = join(home, "plain-file", "vault.json");
  const oxel = await startOxel({ home, env: { OXEL_VAULT_PATH: vault } });
  const cases = [
    [{}, 500, /Not a directory/],
    [{ op: "load" }, 404, /Not a directory/],
    [{ path: "notes.txt" }, 400, /Vault path/],
    ["{not json", 400, /kein gültiges JSON/],
  ];
  for (const [body, status, error] of cases) {
    const reply = await oxel.post("/api/vault/persist", body);
    assert.equal(reply.status, status, JSON.stringify(body));
    assert.match(reply.body.error, error, JSON.stringify(body));
  }
  assert.equal((await oxel.post("/api/llm/config", { model_id: "x" })).body.persisted_to_vault, false);
  await oxel.stop();
});

/** Runs `executable` in a mount namespace of its own, with `folder` a file system of 64 KiB that is already full. */
function onAFullDisk(folder) {
  const fill = `mount -t tmpfs -o size=64k oxel-full "${folder}" && { head -c 1M /dev/zero >"${folder}/filler" || :; }`;
  const args = ["--user", "--map-root-user", "--mount", "sh", "-c", `${fill} && exec "$0" "$@"`, executable];
  const probe = spawnSync("unshare", [...args.slice(0, -1), "true"], { encoding: "utf8" });
  return probe.status === 0 ? { program: "unshare", args } : null;
}

test("a vault on a full disk answers 507", async (t) => {
  const home = freshHome();
  const folder = join(home, "disk");
  mkdirSync(folder);
  const options = onAFullDisk(folder);
  if (!options) return t.skip("this machine lets no one mount a file system of their own");
  const oxel = await startOxel({ ...options, home, env: { OXEL_VAULT_PATH: join(folder, "vault.json") } });
  const { status, body } = await oxel.post("/api/vault/persist");
  assert.equal(status, 507);
  assert.match(body.error, /No space left on device/);
  await oxel.stop();
});
