import assert from "node:assert/strict";
import { test } from "node:test";
import { runInNewContext } from "node:vm";
import OpenAI from "openai";
import { parse } from "yaml";
import { startOxel } from "../oxel.mjs";

const assertions = {
  contains: (output, value) => output.includes(value),
  "not-contains": (output, value) => !output.includes(value),
  javascript: (output, value) => runInNewContext(value, { output }),
};

test("the exported configuration is YAML, and its prompts meet their own assertions", async (t) => {
  const oxel = await startOxel();
  t.after(() => oxel.stop());
  const exported = await oxel.post("/api/benchmark/run", { action: "export_promptfoo" });
  const { providers, tests } = parse(exported.body.promptfoo_yaml_config);
  const [{ id, config }] = providers;
  assert.equal(config.apiKey, "<OXEL_LOCAL_API_KEY>");
  assert.equal(tests.length, 4);

  const { created_key } = (await oxel.post("/api/manager/keys/create", { app_name: "Evaluation" })).body;
  const baseURL = oxel.url + new URL(config.apiBaseUrl).pathname;
  const client = new OpenAI({ apiKey: created_key.token_secret, baseURL, maxRetries: 0 });
  for (const { description, vars, assert: expected } of tests) {
    await t.test(description, async () => {
      const completion = await client.chat.completions.create({
        model: id.split(":").at(-1),
        temperature: config.temperature,
        messages: [{ role: "user", content: vars.prompt }],
      });
      const output = completion.choices[0].message.content;
      for (const { type, value } of expected)
        assert.ok(assertions[type](output, value), `${type} ${value}:\n${output}`);
    });
  }
});
