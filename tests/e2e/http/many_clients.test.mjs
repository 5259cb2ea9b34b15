// Builds with assertions end the server when locks are taken out of order. `./check --threads` runs these tests
// under ThreadSanitizer, which ends the server at the first data race or lock order that could deadlock.

import assert from "node:assert/strict";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { connect, createServer } from "node:net";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { executable, startOxel } from "../oxel.mjs";
import { startPeer } from "./peer.mjs";
import { replyReader } from "./replies.mjs";
import { MASTER_KEY, examples, expectOrderlyReply } from "./requests.mjs";

const CLIENTS = 16;

/** Those of the server's pool, which is bounded, and the main thread and a sanitizer's few beside them. */
const MOST_THREADS = 64 + 4;
const threadsOf = ({ pid }) => Number(readFileSync(`/proc/${pid}/status`, "utf8").match(/Threads:\s*(\d+)/)[1]);

/** What the stand-in store offers on every sync. */
const UPDATE = {
  container_id: "igel-2",
  group_id: "igel",
  name: "Igel",
  description: "",
  size_bytes: 9,
  merkle_root_blake3: "",
  signature_hmac: "",
  built_at: "",
  domain_tags: [],
  recommended_editions: [],
  download_url: "",
};

/** Plays the gateway and both kinds of model server at once, each with a short sound answer. */
function answerAsEveryPeer(request, reply) {
  const content = "Igel fressen gern Käfer.";
  const answers = [
    [/resolve-query$/, { primary_entity: "Igel" }],
    [/\/catalog\//, [{ text: "Igel haben Stacheln." }]],
    [/compile-context$/, { context: "Igel haben Stacheln." }],
    [/health$/, { status: "ok", counts: { documents: 1, domain_facts: 2 } }],
    [/sync-check$/, { up_to_date: ["oxel-legal-de"], updates_available: [UPDATE] }],
    [/\/api\/chat$/, { model: "stand-in", message: { role: "assistant", content } }],
    [/chat\/completions$/, { model: "stand-in", choices: [{ index: 0, message: { role: "assistant", content } }] }],
    [/\/api\/tags$/, { models: [{ name: "stand-in" }] }],
    [/\/models$/, { data: [{ id: "stand-in" }] }],
  ];
  const path = request.url.split("?")[0];
  const answer = path.includes("/kaac/download/") ? "container" : answers.find(([route]) => route.test(path))?.[1];
  request.resume().on("end", () => {
    reply.statusCode = answer === undefined ? 404 : 200;
    reply.end(typeof answer === "string" ? answer : JSON.stringify(answer ?? {}));
  });
}

test("sixteen clients on all routes at once are all served", { timeout: 900_000 }, async (t) => {
  const asked = new Set();
  const peer = await startPeer(t, (request, reply) => {
    asked.add(`${request.method} ${request.url.split("?")[0]}`);
    answerAsEveryPeer(request, reply);
  });
  const peerNames = ["GATEWAY_URL", "GATEWAY_FALLBACK_URL", "OLLAMA_ENDPOINT", "OPENAI_COMPAT_ENDPOINT"];
  const answering = Object.fromEntries(peerNames.map((name) => [`OXEL_${name}`, peer.url]));
  // With the peers answering, the settings that point them elsewhere are left out, or they would be asked only by
  // the turns that happen to come before the first of those settings.
  const redirects = ({ method, path }) =>
    method === "POST" && ["/api/llm/config", "/api/gateway/config"].includes(path);
  for (const [peers, env, routes] of [
    ["away", {}, examples],
    ["answering", answering, examples.filter((example) => !redirects(example))],
  ]) {
    const oxel = await startOxel({ env: { OXEL_MASTER_API_KEY: MASTER_KEY, ...env } });
    // Two clients start at each place, so that a route meets both itself and all the others.
    async function client(_, number) {
      const first = Math.floor((Math.floor(number / 2) * 2 * routes.length) / CLIENTS);
      for (const example of [...routes.slice(first), ...routes.slice(0, first)])
        await expectOrderlyReply(oxel, example, `with the peers ${peers}`);
    }
    await Promise.all(Array.from({ length: CLIENTS }, client));
    await oxel.stop();
  }
  const wanted = ["/graph/resolve-query", "/kaac/sync-check", "/kaac/download/igel", "/health", "/api/chat"];
  for (const path of wanted)
    assert.ok(
      [...asked].some((seen) => seen.endsWith(path)),
      `${path} in ${[...asked]}`,
    );
});

test("256 keep-alive clients get whole replies, each on its one connection, from a bounded pool", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  const paths = ["/", "/api/edition/status", "/api/ui/surface", "/api/llm/config"];
  const expected = await Promise.all(paths.map(async (path) => (await fetch(oxel.url + path)).text()));
  let mostThreads = 0;
  const watch = setInterval(() => (mostThreads = Math.max(mostThreads, threadsOf(oxel))), 20);
  t.after(() => clearInterval(watch));

  async function client(_, number) {
    const socket = connect(oxel.port, "127.0.0.1");
    const replies = replyReader(socket);
    for (let round = 0; round < 20; ++round) {
      const which = (number + round) % paths.length;
      socket.write(`GET ${paths[which]} HTTP/1.1\r\nHost: localhost\r\n\r\n`);
      const reply = await replies.next();
      assert.ok(reply, `client ${number}, round ${round}: the connection was closed`);
      assert.ok(reply.body === expected[which], `client ${number}, round ${round}: ${reply.text.slice(0, 300)}`);
    }
    socket.destroy();
  }
  await Promise.all(Array.from({ length: 256 }, client));
  assert.ok(mostThreads > 1 && mostThreads <= MOST_THREADS, `${mostThreads} threads`);
});

test("slow clients are cut off at their deadline, and nobody waits for them meanwhile", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  const request = "GET /api/state HTTP/1.1\r\nHost: localhost\r\n\r\n";
  /** Resolves, once the server has closed it, to the time since it was opened and what came back. */
  function open() {
    const socket = connect(oxel.port, "127.0.0.1");
    const opened = Date.now();
    const connected = once(socket, "connect");
    const replies = replyReader(socket);
    const ended = (async () => {
      const received = [];
      for (let reply; (reply = await replies.next());) received.push(reply.status);
      return { after: Date.now() - opened, received };
    })();
    return { socket, connected, ended };
  }
  const silent = Array.from({ length: 1000 }, open);
  const dripping = Array.from({ length: 1000 }, open);
  // A byte a second: a request would take longer than the deadline, however often a byte comes.
  let sent = 0;
  const drip = setInterval(() => dripping.forEach(({ socket }) => socket.write(request[sent])) || ++sent, 1000);
  t.after(() => clearInterval(drip));
  const kept = open();
  kept.socket.write(request);
  await Promise.all([...silent, ...dripping, kept].map(({ connected }) => connected));

  for (let probe = 0; probe < 5; ++probe) {
    const started = Date.now();
    assert.equal((await oxel.get("/api/state")).status, 200);
    assert.ok(Date.now() - started < 1000, `probe ${probe} waited ${Date.now() - started} ms`);
    assert.ok(threadsOf(oxel) <= MOST_THREADS, `${threadsOf(oxel)} threads`);
    await sleep(1000);
  }

  // The deadline is 10 s for a request, and as long for the next one to begin on a kept connection.
  const cases = [
    ["silent", silent, [408]],
    ["dripping", dripping, [408]],
    ["kept after its reply", [kept], [200]],
  ];
  for (const [name, sockets, statuses] of cases) {
    const ends = await Promise.all(sockets.map(({ ended }) => ended));
    for (const { after, received } of ends) {
      assert.deepEqual(received, statuses, name);
      assert.ok(after >= 9_500 && after < 14_000, `${name}: closed after ${after} ms`);
    }
  }
  assert.ok(sent < request.length, "the dripping requests were never whole");
});

test("beyond as many connections as the descriptors allow, a client waits until one closes", async (t) => {
  // 512 descriptors stay free for files, pipes and peers.
  const oxel = await startOxel({ program: "prlimit", args: ["--nofile=1100", executable] });
  t.after(() => oxel.stop());
  const held = Array.from({ length: 1100 - 512 }, () => connect(oxel.port, "127.0.0.1"));
  t.after(() => held.forEach((socket) => socket.destroy()));
  const refusals = held.map((socket) => replyReader(socket).next());
  await Promise.all(held.map((socket) => once(socket, "connect")));
  await sleep(200);

  const started = Date.now();
  assert.equal((await oxel.get("/api/state")).status, 200);
  assert.ok(Date.now() - started > 9_000, `answered after ${Date.now() - started} ms, before a connection closed`);
  assert.deepEqual(new Set((await Promise.all(refusals)).map((reply) => reply.status)), new Set([408]));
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

test("a gateway and a model server that never answer keep nobody else waiting", { timeout: 120_000 }, async (t) => {
  const callers = [];
  const silent = createServer((socket) => callers.push(socket)).listen(0, "127.0.0.1");
  await once(silent, "listening");
  t.after(() => {
    silent.close();
    callers.forEach((socket) => socket.destroy());
  });
  const address = `http://127.0.0.1:${silent.address().port}`;
  const oxel = await startOxel({
    args: ["--gateway-url", address],
    env: { OXEL_GATEWAY_FALLBACK_URL: address, OXEL_LLM_PROVIDER: "openai", OXEL_OPENAI_COMPAT_ENDPOINT: address },
  });
  t.after(() => oxel.stop());

  const waiting = [
    oxel.get("/api/gateway/probe"),
    oxel.post("/api/edition/kaac/sync"),
    oxel.post("/api/edition/kaac/install", { group_id: "igel" }),
    oxel.post("/api/interact", { query: "Was ist ein Igel?" }), // Not cached, so the gateway is asked.
    oxel.post("/api/interact", { query: "Was weißt du über den Laubfrosch?" }), // Cached: straight to the model.
  ];
  waiting.forEach((reply) => reply.catch(() => {}));
  for (const deadline = Date.now() + 10_000; callers.length < waiting.length && Date.now() < deadline;)
    await new Promise((resolve) => setTimeout(resolve, 20));
  assert.equal(callers.length, waiting.length, "every request is waiting on a peer");

  for (const path of ["/api/state", "/api/gateway/config", "/api/edition/status", "/api/llm/config"]) {
    const started = Date.now();
    assert.equal((await oxel.get(path)).status, 200);
    assert.ok(Date.now() - started < 1000, `${path} waited ${Date.now() - started} ms`);
  }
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
