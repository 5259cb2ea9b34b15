// The fee calculator and the citizen guides against an exact decimal oracle, to the cent, over every band.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import http from "node:http";
import { fileURLToPath } from "node:url";
import test from "node:test";
import { startOxel } from "../oxel.mjs";

const ORACLE = fileURLToPath(new URL("fee_oracle.py", import.meta.url));
const FEES = "/api/legal/de/calculators/rvg-gkg";
const CLAIMANT = "/api/legal/citizen-de/claimant-amtsgericht";
const WITNESS = "/api/legal/citizen-de/witness-jveg";
const COLLECTION = "/api/legal/citizen-de/defendant-yellow-envelope";

/** The same numbers on every run, so that a difference can be looked at again. */
function randomNumbers(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}
const random = randomNumbers(29);
const between = (low, high) => low + Math.floor(random() * (high - low + 1));
/** `units` hundredths (with `decimals` 2) or thousandths (3), written as a person would type the number. */
const decimal = (units, decimals) => Number((units / 10 ** decimals).toFixed(decimals));

// The bands of the statutory fee tables with their steps, the open one cut off; and the limits of the guides.
const BANDS = [
  [500, 2_000, 500],
  [2_000, 10_000, 1_000],
  [10_000, 25_000, 3_000],
  [25_000, 50_000, 5_000],
  [50_000, 200_000, 15_000],
  [200_000, 500_000, 30_000],
  [500_000, 3_000_000, 50_000],
];
const GUIDE_LIMITS = [0, 50, 500, 5_000];

function amountsInDispute() {
  const edges = new Set(GUIDE_LIMITS);
  for (const [low, high, step] of BANDS) for (let edge = low; edge <= high; edge += step) edges.add(edge);
  const amounts = [];
  for (const edge of edges) {
    amounts.push(edge, decimal(edge * 100 - 1, 2), decimal(edge * 100 + 1, 2));
    amounts.push(decimal(edge * 1000 + between(1, 9), 3), decimal(edge * 1000 - between(1, 9), 3));
  }
  for (const [low, high] of [[-100, 500], ...BANDS, [3_000_000, 1e9]])
    for (let i = 0; i < 1_100; ++i) amounts.push(decimal(between(low * 100, high * 100), 2));
  return amounts;
}

function witnessSummonses(count) {
  return Array.from({ length: count }, () => ({
    summoning_authority: random() < 0.5 ? "court" : "police",
    distance_km_one_way: decimal(between(-500, 400_000), between(0, 3)),
    duration_hours: decimal(between(-100, 1_400), 2),
    gross_hourly_wage_eur: decimal(between(-500, 40_000), between(2, 3)),
  }));
}

function askOracle(cases) {
  const run = spawnSync("python3", [ORACLE], { input: JSON.stringify(cases), encoding: "utf8", maxBuffer: 1 << 28 });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

/** A plain request: for tens of thousands of them, a third of the time that `fetch` takes. */
function post(url, body) {
  return new Promise((answered, failed) => {
    const request = http.request(url, { method: "POST" }, (reply) => {
      let text = "";
      reply.setEncoding("utf8");
      reply.on("data", (part) => (text += part));
      reply.on("end", () => answered({ status: reply.statusCode, body: JSON.parse(text) }));
    });
    request.on("error", failed);
    request.end(JSON.stringify(body));
  });
}

/** Every case through the server, a few at a time. */
async function askServer(oxel, cases) {
  const replies = new Array(cases.length);
  let next = 0;
  async function worker() {
    while (next < cases.length) {
      const index = next++;
      const { status, body } = await post(oxel.url + cases[index].route, cases[index].body);
      replies[index] = { ...body, status };
    }
  }
  await Promise.all(Array.from({ length: 8 }, worker));
  return replies;
}

function differences(cases, replies, expected) {
  const found = [];
  cases.forEach(({ route, body }, index) => {
    for (const [name, value] of Object.entries(expected[index])) {
      const got = typeof value === "boolean" ? replies[index][name] : String(replies[index][name]);
      if (got !== value) found.push(`${route} ${JSON.stringify(body)}: ${name} ${got}, not ${value}`);
    }
  });
  return found;
}

test("every money member equals the exact decimal one, to the cent", async () => {
  const oxel = await startOxel();
  const amounts = amountsInDispute();
  assert.ok(amounts.length >= 10_000);

  const cases = amounts.flatMap((amount, index) => [
    {
      route: FEES,
      body: { streitwert_eur: amount, include_pre_trial_gg: index % 2 === 0, include_settlement: index % 4 >= 2 },
    },
    { route: CLAIMANT, body: { claim_category: index % 3 ? "kaufvertrag" : "mietkaution", amount_eur: amount } },
  ]);
  cases.push(...witnessSummonses(amounts.length).map((body) => ({ route: WITNESS, body })));

  // Claimed collection costs on both sides of the cap and of the 50 cents that are tolerated.
  const principals = amounts.map((amount) => ({ route: COLLECTION, body: { principal_claim_eur: amount } }));
  const caps = askOracle(principals).map((answer) => Math.round(Number(answer.statutory_regular_cap_0_9_eur) * 100));
  const offsets = [-1, 0, 49, 50, 51, 100];
  principals.forEach(({ body }, index) => {
    const offset = index % 7 < offsets.length ? offsets[index % 7] * 10 : between(-10_000, 10_000);
    const claimed = decimal(caps[index] * 10 + offset + (index % 5 === 0 ? between(-9, 9) : 0), 3);
    cases.push({ route: COLLECTION, body: { ...body, claimed_inkasso_costs_eur: claimed } });
  });

  const [replies, expected] = [await askServer(oxel, cases), askOracle(cases)];
  const found = differences(cases, replies, expected);
  assert.deepEqual(found.slice(0, 20), [], `${found.length} of ${cases.length} replies differ`);
  await oxel.stop();
});

test("every fee reply names the tables it used and the date of the newer ones", async () => {
  const oxel = await startOxel();
  for (const [route, version] of [
    [FEES, "1. Januar 2021"],
    [CLAIMANT, "1. Januar 2021"],
    [WITNESS, "1. Januar 2021"],
    [COLLECTION, "1. Oktober 2021"],
  ]) {
    const { body } = await oxel.post(route, {});
    assert.match(body.rates_in_use_de, new RegExp(`in der Fassung vom ${version}\\b.*ab dem 1\\. Juni 2025`), route);
  }
  await oxel.stop();
});

test("an amount beyond whole cents comes back as null, not as a guess", async () => {
  const oxel = await startOxel();
  // The value of the matter counts with at most 30 million euros, however large it is.
  const { body } = await oxel.post(FEES, { streitwert_eur: 1e300 });
  const { body: capped } = await oxel.post(FEES, { streitwert_eur: 30_000_000 });
  assert.equal(body.streitwert_eur, 1e300);
  assert.equal(body.total_first_instance_risk_gross_eur, capped.total_first_instance_risk_gross_eur);
  const { body: check } = await oxel.post(COLLECTION, { principal_claim_eur: 100, claimed_inkasso_costs_eur: 1e300 });
  assert.deepEqual([check.illegal_overcharge_eur, check.is_inkasso_excessive], [null, true]);
  await oxel.stop();
});
