// Prints the table of bench/run.

import { execFile, execFileSync, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { chmodSync, readFileSync, writeFileSync } from "node:fs";
import { connect, createServer } from "node:net";
import { availableParallelism, loadavg } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";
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

/**
 * Serves `bytes` from a file by nginx while `measure` runs, and resolves to what `measure` gives for its URL. With
 * `everyProcessor`, it has a worker process for each processor, as the server has a thread for each.
 */
async function withNginx(bytes, measure, { everyProcessor = false } = {}) {
  const [root, port] = [freshHome(), await freePort()];
  const temporary = ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"].map((name) => `${name}_temp_path ${root};`);
  const http = `access_log off; sendfile on; ${temporary.join(" ")} server { listen 127.0.0.1:${port}; root ${root}; }`;
  chmodSync(root, 0o755);
  writeFileSync(join(root, "reply"), bytes);
  writeFileSync(
    join(root, "nginx.conf"),
    `daemon off; ${everyProcessor ? "worker_processes auto;" : "master_process off;"} pid ${root}/pid; events {} http { ${http} }`,
  );
  const nginx = spawn("nginx", ["-e", "stderr", "-c", join(root, "nginx.conf")], { stdio: "inherit" });
  try {
    await sleep(300);
    return await measure(`http://127.0.0.1:${port}/reply`);
  } finally {
    nginx.kill();
  }
}

/** How long nginx takes to serve `bytes` from a file. */
const nginxMs = (bytes) => withNginx(bytes, (url) => medianRequestMs(new URL(url).port, [["/reply"]]));

/** Requests per second and the 99th percentile of their times in ms, from `clients` keep-alive connections. */
async function keepAliveLoad(url, clients) {
  const { stdout: output } = await promisify(execFile)("wrk", ["-t4", `-c${clients}`, "-d5s", "--latency", url]);
  if (/Non-2xx|Socket errors/.test(output)) throw new Error(`wrk ${url}: ${output}`);
  const inMs = { us: 1e-3, ms: 1, s: 1e3 };
  const [, p99, unit] = output.match(/^\s*99%\s+([\d.]+)(us|ms|s)$/m);
  return { perSecond: Number(output.match(/Requests\/sec:\s*([\d.]+)/)[1]), p99: Number(p99) * inMs[unit] };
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

const startLoad = loadavg()[0];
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

const threadsOf = ({ pid }) => Number(readFileSync(`/proc/${pid}/status`, "utf8").match(/Threads:\s*(\d+)/)[1]);

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

/**
 * Keep-alive clients asking for `path` again and again, beside nginx serving the same bytes with a worker for each
 * processor. The two take turns three times, so that a burst of other work on the machine meets both; each figure is
 * the median of its three.
 */
function keepAliveRows(what, path) {
  return withOxel({}, async (oxel) => {
    const bytes = Buffer.from(await (await fetch(oxel.url + path)).arrayBuffer());
    const nginx = (clients) => withNginx(bytes, (url) => keepAliveLoad(url, clients), { everyProcessor: true });
    for (const clients of [64, 256]) {
      let threads = 0;
      const watch = setInterval(() => (threads = Math.max(threads, threadsOf(oxel))), 50);
      const [ours, theirs] = [[], []];
      try {
        for (let round = 0; round < 3; ++round) {
          ours.push(await keepAliveLoad(oxel.url + path, clients));
          theirs.push(await nginx(clients));
        }
      } finally {
        clearInterval(watch);
      }
      const summary = (loads) => ({
        perSecond: median(loads.map((load) => load.perSecond)),
        p99: median(loads.map((load) => load.p99)),
      });
      const [oxelLoad, nginxLoad] = [summary(ours), summary(theirs)];
      const [more, slower] = [oxelLoad.perSecond / nginxLoad.perSecond, oxelLoad.p99 / nginxLoad.p99];
      const load = ({ perSecond, p99 }) => `${Math.round(perSecond)}/s, p99 ${ms(p99)}`;
      row(
        `${clients} keep-alive clients, ${what}, ${threads} threads`,
        load(oxelLoad),
        `nginx, a worker a processor, the same ${Math.round(bytes.length / 100) / 10} kB: ${load(nginxLoad)}`,
        verdict(
          `${more.toFixed(2)} × the requests, at least 0.5; ${slower.toFixed(2)} × the p99, at most 3`,
          more >= 0.5 && slower <= 3,
        ),
      );
    }
  });
}

await keepAliveRows("the start page", "/");
await keepAliveRows("the studio's surface", "/api/ui/surface");

/**
 * Opens `count` connections that send a byte of a request every 5 s, a thousand at a time. Resolves once all are open,
 * to the longest time from opening one to the server closing it.
 */
async function slowClients(port, count) {
  const request = "GET /api/state HTTP/1.1\r\nHost: localhost\r\n\r\n";
  const sockets = [];
  const lifetimes = [];
  for (let opened = 0; opened < count; opened += 1000) {
    const batch = Array.from({ length: Math.min(1000, count - opened) }, () =>
      connect(port, "127.0.0.1").on("error", () => {}),
    );
    await Promise.all(batch.map((socket) => once(socket, "connect")));
    for (const socket of batch) {
      const start = performance.now();
      lifetimes.push(once(socket.resume(), "close").then(() => performance.now() - start));
    }
    sockets.push(...batch);
  }
  let sent = 0;
  const drip = setInterval(() => sockets.forEach((socket) => socket.write(request[sent])) || ++sent, 5000);
  return { longest: Promise.all(lifetimes).then((times) => (clearInterval(drip), Math.max(...times))) };
}

/** The median time of `count` requests on a connection that stays open. */
async function medianKeptMs(url, count = 200) {
  const times = [];
  for (let sent = 0; sent < count; ++sent) {
    const start = performance.now();
    await (await fetch(url)).arrayBuffer();
    times.push(performance.now() - start);
  }
  return times.sort((a, b) => a - b)[count >> 1];
}

// A client that connects anew would measure how long its kernel looks for a port that the slow ones leave free.
await withOxel({}, async (oxel) => {
  const alone = await medianKeptMs(`${oxel.url}/api/state`);
  const before = residentMb(oxel);
  const slow = await slowClients(oxel.port, 15_000);
  const meanwhile = await medianKeptMs(`${oxel.url}/api/state`);
  compared("a request while 15,000 slow clients are connected", meanwhile, "with none", alone, 2);
  bounded("threads of the server meanwhile", threadsOf(oxel), "threads", 66);
  bounded(`resident memory meanwhile (with none: ${before.toPrecision(3)} MB)`, residentMb(oxel), "MB", 100);
  bounded("the longest that one of them stayed connected, a byte every 5 s", (await slow.longest) / 1000, "s", 12);
});

console.log(
  `\nThe load average of the machine's ${availableParallelism()} processors: ${startLoad.toFixed(1)} at the start, ` +
    `${loadavg()[0].toFixed(1)} at the end.`,
);
