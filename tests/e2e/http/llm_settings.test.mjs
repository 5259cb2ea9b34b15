import assert from "node:assert/strict";
import { test } from "node:test";
import { startOxel } from "../oxel.mjs";

test("model settings outlast a restart, and no reply shows their key", async () => {
  const first = await startOxel();
  const saved = await first.post("/api/llm/config", { provider: "offline", model_id: "phi", api_key: "top-secret" });
  assert.equal(saved.body.persisted_to_vault, true);
  await first.stop();

  const second = await startOxel({ home: first.home });
  const { body: state } = await second.get("/api/state");
  assert.deepEqual(state.llm_config, saved.body.config);
  assert.equal(state.llm_config.api_key, "********");
  assert.ok(!JSON.stringify(state).includes("top-secret"));
  await second.stop();
});

test("the manager shows where the server really listens", async () => {
  for (const [host, isolated] of [
    ["127.0.0.1", true],
    ["0.0.0.0", false],
  ]) {
    const oxel = await startOxel({ args: ["--bind", `${host}:0`] });
    const { body } = await oxel.get("/api/manager/state");
    assert.equal(body.bind_address, `${host}:${oxel.port}`);
    assert.equal(body.strict_loopback_isolation, isolated);
    await oxel.stop();
  }
});
