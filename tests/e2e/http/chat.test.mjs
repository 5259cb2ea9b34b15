import assert from "node:assert/strict";
import { once } from "node:events";
import { readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { test } from "node:test";
import { freshHome, runOxel, startOxel } from "../oxel.mjs";

test("--self-test and --interact print one turn", () => {
  const demo = runOxel(["--self-test"]);
  const asked = runOxel(["--interact", "Was weißt du über den Laubfrosch?"]);
  assert.deepEqual([demo.status, asked.status], [0, 0]);
  assert.match(demo.stdout, /^\{\n {2}"runtime": /);
  assert.equal(asked.stdout.trimEnd().split("\n").length, 1);
  assert.deepEqual(JSON.parse(asked.stdout).ui_envelope, JSON.parse(demo.stdout).ui_envelope);
});

test("a model's words come back through the hard rules, which survive a restart", async (t) => {
  const prompts = [];
  const model = createServer(async (request, reply) => {
    const body = Buffer.concat(await request.toArray()).toString();
    if (request.url === "/api/chat") prompts.push(JSON.parse(body).messages);
    const content = "Knabbere Möhren. Oder gesalzene Erdnüsse!";
    reply.end(JSON.stringify({ model: "stand-in", message: { role: "assistant", content } }));
  }).listen(0, "127.0.0.1");
  t.after(() => model.close());
  await once(model, "listening");

  const first = await startOxel();
  await first.post("/api/interact", { query: "Ich habe eine Erdnussallergie" });
  await first.post("/api/vault/persist", { action: "save" });
  await first.stop();

  const env = { OXEL_LLM_PROVIDER: "ollama", OXEL_OLLAMA_ENDPOINT: `http://127.0.0.1:${model.address().port}` };
  const second = await startOxel({ home: first.home, env });
  t.after(() => second.stop());
  const { body } = await second.post("/api/interact", { query: "Was kann ich knabbern?" });
  assert.match(prompts[0][0].content, /ALLERGY_ERDNUSS/);
  assert.equal(body.llm_report.model_id_used, "stand-in");
  assert.deepEqual(body.reverse_validation.violated_rule_ids, ["ALLERGY_ERDNUSS"]);
  assert.match(body.verbalizer_report.final_verbalized_markdown, /^Knabbere Möhren\.\n\n⚠️/);
  assert.equal(body.ui_envelope.executive_summary, body.verbalizer_report.final_verbalized_markdown);
});

test("the hard rules stop at a hundred, and the turn says so", async (t) => {
  const home = freshHome();
  runOxel(["--ipc", "POST", "/api/vault/persist"], { home });
  const path = join(home, ".oxel_local_vault.json");
  const vault = JSON.parse(readFileSync(path, "utf8"));
  for (let number = 0; number < 100; ++number) {
    const rule_id = `RULE_${number}`;
    vault.hard_rules[rule_id] = {
      rule_id,
      category: "CODING_STYLE",
      constraint_text: "",
      created_at_turn: 0,
      active: true,
    };
  }
  writeFileSync(path, JSON.stringify(vault));
  const oxel = await startOxel({ home });
  t.after(() => oxel.stop());

  const { body } = await oxel.post("/api/interact", { query: "Ich bin allergisch gegen Sellerie." });
  assert.match(body.ui_envelope.executive_summary, /100 feste Regeln.*nicht aufgenommen.*Sellerie/);
  const { body: state } = await oxel.get("/api/state");
  assert.equal(state.hard_rules.length, 100);
  assert.ok(!state.hard_rules.some(({ constraint_text }) => constraint_text.includes("Sellerie")));
});
