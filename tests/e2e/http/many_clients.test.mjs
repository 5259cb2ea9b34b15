// Builds with assertions end the server when locks are taken out of order. To look for data races:
//   cmake --preset threads && cmake --build build/threads --target oxel
//   OXEL_BIN=build/threads/oxel node --test tests/e2e/http/many_clients.test.mjs

import assert from "node:assert/strict";
import { once } from "node:events";
import { connect } from "node:net";
import { test } from "node:test";
import { startOxel } from "../oxel.mjs";
import { startPeer } from "./peer.mjs";
import { MASTER_KEY, examples, expectOrderlyReply } from "./requests.mjs";

const CLIENTS = 16;

test("sixteen clients on all routes at once are all served", { timeout: 600_000 }, async (t) => {
  const oxel = await startOxel({ env: { OXEL_MASTER_API_KEY: MASTER_KEY, TSAN_OPTIONS: "halt_on_error=1" } });
  t.after(() => oxel.stop());
  // Two clients start at each place, so that a route meets both itself and all the others.
  async function client(_, number) {
    const first = Math.floor((Math.floor(number / 2) * 2 * examples.length) / CLIENTS);
    for (const example of [...examples.slice(first), ...examples.slice(0, first)])
      await expectOrderlyReply(oxel, example);
  }
  await Promise.all(Array.from({ length: CLIENTS }, client));
});

test("two hundred silent connections keep nobody waiting", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  const silent = Array.from({ length: 200 }, () => connect(oxel.port, "127.0.0.1"));
  t.after(() => silent.forEach((socket) => socket.destroy()));
  await Promise.all(silent.map((socket) => once(socket, "connect")));

  assert.equal((await oxel.get("/api/state")).status, 200);
  assert.ok(
    silent.every((socket) => socket.bytesRead === 0),
    "served only once the silent ones were turned away",
  );
});

test("a peer that drips or floods without end is cut off", { timeout: 120_000 }, async (t) => {
  function drip(_, reply) {
    const timer = setInterval(() => reply.write(" "), 20);
    reply.on("close", () => clearInterval(timer));
  }
  function flood(_, reply) {
    const more = () => reply.write(Buffer.alloc(1 << 20, " "));
    reply.on("drain", more);
    more();
  }
  for (const [behaviour, secure, timeout_ms, complaint] of [
    [drip, false, 500, /timed out/],
    [drip, true, 500, /timed out/],
    [flood, false, 60_000, /reply exceeds/],
    [flood, true, 60_000, /too much output/],
  ]) {
    const peer = await startPeer(t, behaviour, { secure });
    const oxel = await startOxel({ env: peer.trust });
    t.after(() => oxel.stop());
    const { body } = await oxel.post("/api/llm/verify", {
      provider: "openai",
      openai_compat_endpoint: peer.url,
      timeout_ms,
    });
    assert.match(body.error, complaint);
  }
});
