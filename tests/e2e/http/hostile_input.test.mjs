// Spoils one member of a sound request at a time. Worth most under `./check --sanitize`.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { NOWHERE, executable, startOxel } from "../oxel.mjs";
import { MASTER_KEY, examples, examplesByTopic, expectOrderlyReply } from "./requests.mjs";

// An optimised build answers within two seconds; one without optimisation and watched by sanitizers gets ten times that.
const REPLY_LIMIT_MS = /[/\\]build[/\\](dev|sanitize|threads)[/\\]/.test(executable) ? 20_000 : 2_000;

const nested = (depth) => "[".repeat(depth) + "]".repeat(depth);

// What stands in for a value, as JSON text. Encoded as Latin-1, so that "\xff" is that byte.
const NOT_JSON = ["1e999", '"\xff\xc3"'];
const OTHER_TYPES = ["null", "-1", '"NaN"', '{"": [true]}', nested(100)];
const NUMBERS = [
  "0",
  "0.5",
  "5e-324",
  "1e308",
  "-1e308",
  "255",
  "2147483647",
  "4294967295",
  "18446744073709551615",
  "-9223372036854775808",
];
const WHOLE_BODIES = ["", "{", "{}", "[]", "null", '{"a": NaN}', '"\\ud800"', nested(100_000)];

const PATH_ENDINGS = ["?", "?tab=%ff%&&=\xff", "/\xff", `?tab=${"x".repeat(20_000)}`];

// Words, numbers and sentences up to nearly the most that a body may have.
const HUGE_TEXT = "Wort 12, äußerst: x = 3. ".repeat(60_000);

const asJson = (value) => Buffer.from(JSON.stringify(value)).toString("latin1");

function spoiltTexts(text) {
  const texts = [
    "",
    ' \0\n"\\<{} İß👩‍👧\u0301',
    text.slice(0, text.length / 2),
    text.repeat(200),
    "ä".repeat(5000),
    HUGE_TEXT,
  ];
  if (/\d/.test(text))
    texts.push(...["0", "-1", "9".repeat(20), "1e999"].map((number) => text.replace(/\d+/g, number)));
  // An address must go on leading nowhere.
  return text.startsWith(NOWHERE) ? texts.map((path) => `${NOWHERE}/${path}`) : texts;
}

function standIns(value) {
  if (typeof value === "number") return NUMBERS;
  if (typeof value === "string") return spoiltTexts(value).map(asJson);
  if (Array.isArray(value)) return ["[]", asJson(Array(100).fill(value).flat())];
  return ["{}"];
}

/** The paths of all members and elements; of a list of numbers only the first. */
function placesIn(value, above = []) {
  if (typeof value !== "object") return [];
  const keys = Array.isArray(value) && typeof value[0] === "number" ? ["0"] : Object.keys(value);
  return keys.flatMap((key) => [[...above, key], ...placesIn(value[key], [...above, key])]);
}

function* spoiltBodies(body, withAction) {
  for (const place of placesIn(body)) {
    if (place[0] === "action" && !withAction) continue;
    const copy = structuredClone(body);
    const holder = place.slice(0, -1).reduce((value, key) => value[key], copy);
    const original = holder[place.at(-1)];
    holder[place.at(-1)] = "@@";
    const [before, after] = asJson(copy).split('"@@"');
    const stayingHome = (text) => text !== '"NaN"' || !String(original).startsWith(NOWHERE);
    for (const text of [...NOT_JSON, ...OTHER_TYPES, ...standIns(original)].filter(stayingHome))
      yield before + text + after;
  }
}

async function expectPromptReply(oxel, example, label = "") {
  const start = performance.now();
  await expectOrderlyReply(oxel, example, label);
  const took = performance.now() - start;
  const request = `${example.method} ${example.path.slice(0, 80)} ${label.slice(0, 300)}`;
  assert.ok(took <= REPLY_LIMIT_MS, `${request}: ${Math.round(took)} ms`);
}

async function spoil(oxel, example, isFirstOfRoute) {
  if (example.method === "GET") {
    for (const ending of PATH_ENDINGS) await expectPromptReply(oxel, { ...example, path: example.path + ending });
    return;
  }
  // A spoilt action, like a spoilt whole, leads to the same place from every example of a route.
  for (const text of [...(isFirstOfRoute ? WHOLE_BODIES : []), ...spoiltBodies(example.body, isFirstOfRoute)])
    await expectPromptReply(oxel, { ...example, body: Buffer.from(text, "latin1") }, text.slice(0, 600));
}

/** Whatever the server has kept of all that, it can still show it, chat, save it and load it. */
async function expectStillWorking(oxel, topic) {
  const views = examplesByTopic[topic].filter(({ method }) => method === "GET");
  for (const view of views) assert.equal(await expectOrderlyReply(oxel, view), 200, view.path);
  assert.equal((await oxel.post("/api/interact", { query: "Wann blüht Mohn?" })).status, 200);
  for (const op of ["save", "load"])
    assert.equal((await oxel.post("/api/vault/persist", { op })).body.error, undefined);
  assert.equal((await oxel.get("/api/state")).status, 200);
}

const start = () => startOxel({ env: { OXEL_MASTER_API_KEY: MASTER_KEY } });

test("the examples themselves are sound", async (t) => {
  const oxel = await start();
  t.after(() => oxel.stop());
  const refused = [];
  for (const example of examples) if ((await expectOrderlyReply(oxel, example)) !== 200) refused.push(example.path);
  // For want of a gateway and of a graph file.
  assert.deepEqual(refused, ["/api/edition/kaac/install", "/api/demo/chess"]);
});

describe("hostile input gets the defaults or a clear error", { concurrency: 4 }, () => {
  for (const [topic, ofTopic] of Object.entries(examplesByTopic)) {
    test(topic, async (t) => {
      const oxel = await start();
      t.after(() => oxel.stop());
      for (const [index, example] of ofTopic.entries()) {
        const before = ofTopic[index - 1];
        await spoil(oxel, example, before?.path !== example.path || before.method !== example.method);
      }
      await expectStillWorking(oxel, topic);
    });
  }
});
