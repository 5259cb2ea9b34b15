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

/** Questions for up to `count` facts spread evenly over the vault of `home`, each by its label. */
function questionsAcrossVault(home, count) {
  const nodes = Object.values(
    JSON.parse(readFileSync(join(home, ".oxel_local_vault.json"), "utf8")).cached_graph_nodes,
  );
  const step = Math.max(1, nodes.length / count);
  const picked = Array.from({ length: Math.min(count, nodes.length) }, (_, index) => nodes[Math.floor(index * step)]);
  return picked.map(({ label }) => turn(`Was weißt du über ${label}?`));
}

/** A turn that asks for one cached fact after another, each of them found in the cache. */
async function turnAcrossFacts(count) {
  const home = homeWithFacts(count);
  const questions = questionsAcrossVault(home, 100);
  return withOxel({ home }, async (oxel) => {
    for (const [path, body] of questions) {
      const { body: reply } = await oxel.post(path, body);
      const stage = reply.local_cache_resolution.stage;
      if (stage === "GLOBAL_HALVO_FETCH") throw new Error(`"${body.query}" missed the cache`);
    }
    return medianRequestMs(oxel.port, questions);
  });
}
compared(
  "a chat turn with 10,000 cached facts, asking for 100 across the vault",
  await turnAcrossFacts(10_000),
  "with 10",
  await turnAcrossFacts(10),
  3,
);

/** A turn while the vault of 100,000 facts is saved again and again, by another process. */
async function turnDuringSaves(saving) {
  return withOxel({ home: homeWithFacts(100_000) }, async (oxel) => {
    const save = rawRequest(["/api/vault/persist", {}]);
    const saver = saving && spawn("build/bench/request_timer", [oxel.port, 1_000_000, save], { stdio: "ignore" });
    try {
      await sleep(saving ? 1000 : 0);
      const time = medianRequestMs(oxel.port, [KNOWN_FACT], 300);
      if (saver && saver.exitCode !== null) throw new Error("a save failed during the turns");
      return time;
    } finally {
      if (saver) saver.kill();
    }
  });
}
compared(
  "a chat turn while 100,000 facts are saved",
  await turnDuringSaves(true),
  "no save",
  await turnDuringSaves(false),
  3,
);

const chess = execFileSync("build/bench/chess_mentor_bench", [
  "--benchmark_filter=grandmaster_turn",
  "--benchmark_format=json",
]);
bounded("a chess reply at the highest level, busy middlegame", JSON.parse(chess).benchmarks[0].real_time, "ms", 100);

/** Counting the solutions of a reference generator's expert boards, against its own time for solving and counting. */
function sudokuCountingRow(count) {
  const boards = join(freshHome(), "boards");
  writeFileSync(boards, execFileSync("qqwing", ["--generate", String(count), "--difficulty", "expert", "--one-line"]));
  const theirs = Array.from({ length: 5 }, () => {
    const options = ["--solve", "--count-solutions", "--timer", "--one-line", "--nosolution"];
    const output = execFileSync("qqwing", options, { input: readFileSync(boards), encoding: "utf8" });
    if (output.match(/is unique/g)?.length !== count) throw new Error("qqwing found boards without one solution");
    return (Number(output.match(/puzzles solved in ([\d.e-]+) seconds/)[1]) * 1000) / count;
  }).sort((a, b) => a - b)[2];
  const options = ["--benchmark_filter=count_solutions_of_boards", "--benchmark_format=json"];
  const report = JSON.parse(
    execFileSync("build/bench/sudoku_mentor_bench", options, { env: { ...process.env, OXEL_SUDOKU_BOARDS: boards } }),
  ).benchmarks[0];
  if (report.error_occurred) throw new Error(report.error_message);
  compared(`counting a sudoku's solutions, ${count} expert boards`, report.real_time / count, "qqwing", theirs, 5);
}
sudokuCountingRow(200);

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
