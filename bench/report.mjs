// Prints the table of bench/run.

import { execFileSync, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { chmodSync, readFileSync, writeFileSync } from "node:fs";
import { connect, createServer } from "node:net";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { freshHome, runOxel, startOxel } from "../tests/e2e/oxel.mjs";

const REQUESTS = 3000;
const turn = (query) => ["/api/interact", { query }];
const KNOWN_FACT = turn("Was weißt du über den Laubfrosch?");
const ARENA_VIEW = ["/api/demo/pimo"];
const MIXED = [
  KNOWN_FACT,
  turn("Wie hoch ist der Eiger?"),
  turn("Löse x^2 - 5x + 6 = 0"),
  turn("Wo ist in Dortmund die nächste Apotheke?"),
  ARENA_VIEW,
  ["/api/demo/pimo", { action: "select_module", module_id: "geo_s1_m01" }],
  ["/api/state"],
  ["/api/demo/sudoku"],
  ["/api/demo/chess"],
  ["/api/legal/de/status"],
  ["/"],
];

function rawRequest([path, body]) {
  const text = body ? JSON.stringify(body) : "";
  const head = `${body ? "POST" : "GET"} ${path} HTTP/1.1\r\nHost: localhost\r\nConnection: close`;
  return `${head}\r\nContent-Length: ${Buffer.byteLength(text)}\r\n\r\n${text}`;
}

function medianRequestMs(port, requests, count = REQUESTS) {
  return Number(execFileSync("build/bench/request_timer", [port, count, ...requests.map(rawRequest)])) / 1000;
}

/** Sends `count` requests from `clients` connections at a time, each request on a connection of its own. */
async function loadFromClients(port, clients, count, requests) {
  const texts = requests.map(rawRequest);
  const exchange = (text) =>
    new Promise((resolve, reject) =>
      connect(port, "127.0.0.1").on("error", reject).on("end", resolve).end(text).resume(),
    );
  let sent = 0;
  const client = async () => {
    while (sent < count) await exchange(texts[sent++ % texts.length]);
  };
  await Promise.all(Array.from({ length: clients }, client));
}

function medianRunMs(run) {
  const times = Array.from({ length: 51 }, () => {
    const start = performance.now();
    if (run().status !== 0) throw new Error(`${run} failed`);
    return performance.now() - start;
  });
  return times.sort((a, b) => a - b)[times.length >> 1];
}

async function freePort() {
  const server = createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address();
  await once(server.close(), "close");
  return port;
}

/** How long nginx takes to serve `bytes` from a file. */
async function nginxMs(bytes) {
  const [root, port] = [freshHome(), await freePort()];
  const temporary = ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"].map((name) => `${name}_temp_path ${root};`);
  const http = `access_log off; sendfile on; ${temporary.join(" ")} server { listen 127.0.0.1:${port}; root ${root}; }`;
  chmodSync(root, 0o755);
  writeFileSync(join(root, "reply"), bytes);
  writeFileSync(
    join(root, "nginx.conf"),
    `daemon off; master_process off; pid ${root}/pid; events {} http { ${http} }`,
  );
  const nginx = spawn("nginx", ["-e", "stderr", "-c", join(root, "nginx.conf")], { stdio: "inherit" });
  try {
    await sleep(300);
    return medianRequestMs(port, [["/reply"]]);
  } finally {
    nginx.kill();
  }
}

async function withOxel(options, measure) {
  const oxel = await startOxel(options);
  return measure(oxel).finally(() => oxel.stop());
}

/** A home whose vault holds `count` cached facts. */
function homeWithFacts(count) {
  const home = freshHome();
  runOxel(["--ipc", "POST", "/api/vault/persist"], { home });
  const path = join(home, ".oxel_local_vault.json");
  const vault = JSON.parse(readFileSync(path, "utf8"));
  const nodes = vault.cached_graph_nodes;
  for (let number = Object.keys(nodes).length; number < count; ++number)
    nodes[`fact_${number}`] = {
      ...nodes.fact_laubfrosch_color,
      node_id: `fact_${number}`,
      label: `Thema Nummer${number}`,
    };
  writeFileSync(path, JSON.stringify(vault));
  return home;
}

const residentMb = ({ pid }) => Number(readFileSync(`/proc/${pid}/status`, "utf8").match(/VmRSS:\s*(\d+)/)[1]) / 1024;

const ms = (value) => `${value.toPrecision(3)} ms`;
const row = (...cells) => console.log(`| ${cells.join(" | ")} |`);
const verdict = (goal, met) => `${goal}: ${met ? "met" : "**missed**"}`;

function compared(what, value, referenceName, reference, factor) {
  const ratio = value / reference;
  row(
    what,
    ms(value),
    `${referenceName}: ${ms(reference)}`,
    verdict(`${ratio.toFixed(2)} ×, at most ${factor}`, ratio <= factor),
  );
}

function bounded(what, value, unit, bound) {
  row(what, `${value.toPrecision(3)} ${unit}`, "", verdict(`under ${bound} ${unit}`, value < bound));
}

function comparedWithNginx(what, [path, body]) {
  return withOxel({}, async (oxel) => {
    const time = medianRequestMs(oxel.port, [[path, body]]);
    const reply = await fetch(oxel.url + path, body && { method: "POST", body: JSON.stringify(body) });
    const bytes = Buffer.from(await reply.arrayBuffer());
    compared(what, time, `nginx, the same ${Math.round(bytes.length / 1000)} kB`, await nginxMs(bytes), 5);
  });
}

row("what", "Oxel", "reference", "goal");
row("---", "---", "---", "---");

const home = freshHome();
const interact = medianRunMs(() => runOxel(["--interact", KNOWN_FACT[1].query], { home }));
const node = medianRunMs(() => spawnSync(process.execPath, ["-e", "0"], { env: {} }));
compared("a whole `--interact` process", interact, "`node -e 0`", node, 0.5);

await comparedWithNginx("a chat turn, no gateway or model: a cached fact", KNOWN_FACT);
await comparedWithNginx("the same: an unknown subject", turn("Wie hoch ist der Eiger?"));
await comparedWithNginx("an arena view", ARENA_VIEW);

const turnWithFacts = (count) =>
  withOxel({ home: homeWithFacts(count) }, async ({ port }) => medianRequestMs(port, [KNOWN_FACT]));
compared("a chat turn with 10,000 cached facts", await turnWithFacts(10_000), "with 2", await turnWithFacts(2), 3);

const chess = execFileSync("build/bench/chess_mentor_bench", [
  "--benchmark_filter=grandmaster_turn",
  "--benchmark_format=json",
]);
bounded("a chess reply at the highest level, busy middlegame", JSON.parse(chess).benchmarks[0].real_time, "ms", 100);

await withOxel({}, async (oxel) => {
  bounded("resident memory when idle", residentMb(oxel), "MB", 25);
  medianRequestMs(oxel.port, MIXED, 100_000);
  bounded("resident memory after 100,000 mixed requests", residentMb(oxel), "MB", 50);
});

await withOxel({}, async (oxel) => {
  await loadFromClients(oxel.port, 256, 1_000_000, MIXED);
  await sleep(2000);
  bounded("resident memory after 1,000,000 mixed requests from 256 clients", residentMb(oxel), "MB", 50);
});
