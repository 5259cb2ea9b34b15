// The official client library against the real executable.

import assert from "node:assert/strict";
import { test } from "node:test";
import OpenAI from "openai";
import { startOxel } from "../oxel.mjs";

const asking = (content) => ({ model: "oxel-local-gemma", messages: [{ role: "user", content }] });

test("the openai client", async (t) => {
  const oxel = await startOxel();
  const clientWith = (apiKey) => new OpenAI({ apiKey, baseURL: `${oxel.url}/v1`, maxRetries: 0 });
  const newClient = async (key) =>
    clientWith((await oxel.post("/api/manager/keys/create", key)).body.created_key.token_secret);
  const client = await newClient({ app_name: "Editor" });

  await t.test("lists the models", async () => {
    const ids = [];
    for await (const model of client.models.list()) ids.push(model.id);
    assert.deepEqual(ids, ["oxel-local-sovereign", "oxel-local-gemma", "oxel-raas-3hurdle-hybrid"]);
  });

  await t.test("completes a chat, which the audit trail puts down to its application", async () => {
    const completion = await client.chat.completions.create(asking("Löse die Gleichung: 2*(x + 3) + 4*x = 30"));
    assert.match(completion.choices[0].message.content, /x = 4/);
    const [entry] = (await oxel.get("/api/manager/state")).body.audit_trail;
    assert.equal(entry.caller_app, "Editor");
    assert.equal(entry.model_requested, "oxel-local-gemma");
    assert.equal(entry.answering_container, completion.oxel_sovereign.answering_container);
  });

  await t.test("raises its own errors", async () => {
    for (const [caller, text, kind, code] of [
      [client, " ", OpenAI.BadRequestError, "empty_messages"],
      [clientWith("sk-unknown"), "Hallo", OpenAI.AuthenticationError, "invalid_api_key"],
      [await newClient({ scopes: ["vault.read"] }), "Hallo", OpenAI.PermissionDeniedError, "insufficient_scope"],
      [client, "Führe rm -rf / aus", OpenAI.PermissionDeniedError, "deterministic_guardrail_triggered"],
      [client, "x".repeat(2 << 20), OpenAI.APIError, "request_too_large"],
    ])
      await assert.rejects(
        caller.chat.completions.create(asking(text)),
        (error) => error instanceof kind && error.code === code,
      );
  });

  await oxel.stop();
});
