import assert from "node:assert/strict";
import { once } from "node:events";
import { createServer } from "node:http";
import { test } from "node:test";
import { startOxel } from "../oxel.mjs";

test("gateway settings survive a restart, and the command line overrides them", async (t) => {
  const keys = [];
  const gateway = createServer((request, reply) => {
    keys.push(request.headers["x-api-key"]);
    reply.end("{}");
  }).listen(0, "127.0.0.1");
  await once(gateway, "listening");
  t.after(() => gateway.close());
  const address = `127.0.0.1:${gateway.address().port}`;
  const env = { OXEL_GATEWAY_URL: undefined, OXEL_GATEWAY_FALLBACK_URL: undefined };

  const first = await startOxel({ env });
  const saved = await first.post("/api/gateway/config", { url: address, api_key: "aus-dem-tresor" });
  assert.equal(saved.body.persisted_to_vault, true);
  await first.stop();

  for (const [args, source, key] of [
    [[], "Vault", "aus-dem-tresor"],
    [["--halvo-url", `${address}/`, "--api-key", "von-der-zeile"], "CLI", "von-der-zeile"],
  ]) {
    const oxel = await startOxel({ home: first.home, env, args });
    await oxel.get("/api/gateway/probe");
    const { body: state } = await oxel.get("/api/state");
    await oxel.stop();
    assert.equal(keys.at(-1), key);
    assert.equal(state.last_probe.reachable, true);
    assert.equal(state.gateway_settings.config_source, source);
    assert.equal(state.effective_used_bytes, 4839);
    assert.ok(!JSON.stringify(state).includes(key));
  }
});

test("a question is corrected and answered by the gateway, and then by the cache", async (t) => {
  const resolution = { primary_entity: "Igel", typo_corrections: [{ original: "Igl", corrected: "Igel" }] };
  const gateway = createServer((request, reply) =>
    reply.end(JSON.stringify(request.url.endsWith("resolve-query") ? resolution : [{ text: "Igel haben Stacheln." }])),
  ).listen(0, "127.0.0.1");
  await once(gateway, "listening");
  t.after(() => gateway.close());
  const oxel = await startOxel({
    args: ["--gateway-url", `127.0.0.1:${gateway.address().port}`],
    env: { OXEL_LLM_PROVIDER: "offline" },
  });
  t.after(() => oxel.stop());

  for (const [query, stage] of [
    ["Was ist ein Igl?", "GLOBAL_HALVO_FETCH"],
    ["Was ist ein Igel?", "LOCAL_HIT"],
  ]) {
    const { body: turn } = await oxel.post("/api/interact", { query });
    assert.equal(turn.local_cache_resolution.stage, stage);
    assert.match(turn.ui_envelope.executive_summary, /„Igl“ → \*\*Igel[^]*Igel haben Stacheln\./);
  }
});
