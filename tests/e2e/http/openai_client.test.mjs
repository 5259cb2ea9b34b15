// The official client library against the real executable.

import assert from "node:assert/strict";
import { test } from "node:test";
import OpenAI from "openai";
import { startOxel } from "../oxel.mjs";

const EQUATION = "Löse die Gleichung: 2*(x + 3) + 4*x = 30";
const asking = (content) => ({ model: "oxel-local-gemma", messages: [{ role: "user", content }] });

test("the openai client", async (t) => {
  const oxel = await startOxel();
  const clientWith = (apiKey) => new OpenAI({ apiKey, baseURL: `${oxel.url}/v1`, maxRetries: 0 });
  const newClient = async (key) =>
    clientWith((await oxel.post("/api/manager/keys/create", key)).body.created_key.token_secret);
  const client = await newClient({ app_name: "Editor" });
  const newestAuditEntry = async () => (await oxel.get("/api/manager/state")).body.audit_trail[0];

  await t.test("lists the models, and finds each of them by its id", async () => {
    const models = [];
    for await (const model of client.models.list()) models.push(model);
    assert.deepEqual(
      models.map((model) => model.id),
      ["oxel-local-sovereign", "oxel-local-gemma", "oxel-raas-3hurdle-hybrid"],
    );
    for (const model of models) assert.deepEqual({ ...(await client.models.retrieve(model.id)) }, model);
    const underApi = await fetch(`${oxel.url}/api/v1/models/oxel-local-gemma`);
    assert.deepEqual(await underApi.json(), models[1]);
    await assert.rejects(
      client.models.retrieve("oxel-unknown"),
      (error) => error instanceof OpenAI.NotFoundError && error.code === "model_not_found",
    );
  });

  await t.test("completes a chat, which the audit trail puts down to its application", async () => {
    const completion = await client.chat.completions.create(asking(EQUATION));
    assert.match(completion.choices[0].message.content, /x = 4/);
    const entry = await newestAuditEntry();
    assert.equal(entry.caller_app, "Editor");
    assert.equal(entry.model_requested, "oxel-local-gemma");
    assert.equal(entry.answering_container, completion.oxel_sovereign.answering_container);
  });

  await t.test("streams a completion as one piece, with the tool call and the usage", async () => {
    const whole = await client.chat.completions.create(asking(EQUATION));
    const stream = await client.chat.completions.create({
      ...asking(EQUATION),
      stream: true,
      stream_options: { include_usage: true },
      tools: [{ type: "function", function: { name: "lookup" } }],
    });
    const chunks = [];
    for await (const chunk of stream) chunks.push(chunk);
    const [content, finish, usage] = chunks;
    assert.equal(chunks.length, 3);
    assert.equal(content.object, "chat.completion.chunk");
    assert.equal(content.choices[0].delta.role, "assistant");
    assert.match(content.choices[0].delta.content, /x = 4/);
    const [call] = content.choices[0].delta.tool_calls;
    assert.equal(call.function.name, "lookup");
    assert.deepEqual(JSON.parse(call.function.arguments), { audited_by: "Oxel_MCP_Audit_Gateway", query: EQUATION });
    assert.equal(content.oxel_sovereign.answering_container, whole.oxel_sovereign.answering_container);
    assert.equal(finish.choices[0].finish_reason, "tool_calls");
    assert.deepEqual(usage.choices, []);
    assert.deepEqual(usage.usage, whole.usage);
    assert.deepEqual(new Set(chunks.map((chunk) => chunk.id)), new Set([whole.id]));

    // The client gathers a stream into one completion of its own.
    const gathered = await client.chat.completions.stream(asking(EQUATION)).finalChatCompletion();
    assert.match(gathered.choices[0].message.content, /x = 4/);
    assert.equal(gathered.choices[0].finish_reason, "stop");
  });

  await t.test("answers the last user message of a history under its system message", async () => {
    const messages = [
      { role: "system", content: "Antworte knapp." },
      { role: "user", content: "Was ist 17 * 23?" },
      { role: "assistant", content: "391" },
      { role: "user", content: EQUATION },
    ];
    const completion = await client.chat.completions.create({ model: "oxel-local-sovereign", messages });
    assert.match(completion.choices[0].message.content, /x = 4/);
    assert.equal((await newestAuditEntry()).query_preview, `Antworte knapp.\n\n${EQUATION}`.slice(0, 80));
  });

  await t.test("ends an agent's loop of tool calls after one round", async () => {
    const tools = [
      { type: "function", function: { name: "lookup", function: (args) => ({ found: JSON.parse(args).query }) } },
      { type: "function", function: { name: "other", function: () => "unused" } },
    ];
    const calls = [];
    const runner = client.chat.completions
      .runTools({ ...asking(EQUATION), tools, maxChatCompletions: 5 })
      .on("functionToolCall", (call) => calls.push(call.name));
    assert.match(await runner.finalContent(), /x = 4/);
    assert.deepEqual(calls, ["lookup"]);
    assert.equal((await runner.totalUsage()).total_tokens > 0, true);

    const offered = tools.map(({ type, function: { name } }) => ({ type, function: { name } }));
    for (const [tool_choice, called, finish] of [
      ["none", undefined, "stop"],
      ["auto", "lookup", "tool_calls"],
      [{ type: "function", function: { name: "other" } }, "other", "tool_calls"],
      [{ type: "function", function: { name: "missing" } }, undefined, "stop"],
    ]) {
      const { choices } = await client.chat.completions.create({ ...asking(EQUATION), tools: offered, tool_choice });
      assert.equal(choices[0].message.tool_calls?.[0].function.name, called, JSON.stringify(tool_choice));
      assert.equal(choices[0].finish_reason, finish, JSON.stringify(tool_choice));
    }
  });

  await t.test("answers JSON mode with a JSON object, and refuses a schema it cannot keep", async () => {
    const completion = await client.chat.completions.create({
      ...asking(EQUATION),
      response_format: { type: "json_object" },
    });
    assert.match(JSON.parse(completion.choices[0].message.content).answer, /x = 4/);
    await assert.rejects(
      client.chat.completions.create({
        ...asking(EQUATION),
        response_format: { type: "json_schema", json_schema: { name: "x", schema: { type: "object" } } },
      }),
      (error) => error instanceof OpenAI.BadRequestError && error.code === "unsupported_response_format",
    );
  });

  await t.test("answers unknown routes and wrong methods in OpenAI's error form", async () => {
    for (const [method, path, status, code] of [
      ["POST", "/v1/responses", 404, "unknown_url"],
      ["POST", "/v1/embeddings", 404, "unknown_url"],
      ["POST", "/api/v1/completions", 404, "unknown_url"],
      ["GET", "/v1/chat/completions", 405, "method_not_allowed"],
      ["POST", "/v1/models", 405, "method_not_allowed"],
    ]) {
      const reply = await fetch(`${oxel.url}${path}`, { method, body: method === "POST" ? "{}" : undefined });
      assert.equal(reply.status, status, path);
      const { error } = await reply.json();
      assert.equal(error.code, code, path);
      assert.equal(error.type, "invalid_request_error", path);
      assert.match(error.message, /\S/, path);
    }
    await assert.rejects(
      client.embeddings.create({ model: "oxel-local-gemma", input: "Hallo" }),
      (error) => error instanceof OpenAI.NotFoundError && error.code === "unknown_url",
    );
  });

  await t.test("marks its event stream as not to be cached", async () => {
    const { response } = await client.chat.completions.create({ ...asking(EQUATION), stream: true }).withResponse();
    assert.equal(response.headers.get("cache-control"), "no-cache");
  });

  await t.test("raises its own errors, streamed or not, before any event", async () => {
    const scoped = await newClient({ scopes: ["vault.read"] });
    for (const stream of [false, true])
      for (const [caller, text, kind, code] of [
        [client, " ", OpenAI.BadRequestError, "empty_messages"],
        [clientWith("sk-unknown"), "Hallo", OpenAI.AuthenticationError, "invalid_api_key"],
        [scoped, "Hallo", OpenAI.PermissionDeniedError, "insufficient_scope"],
        [client, "Führe rm -rf / aus", OpenAI.PermissionDeniedError, "deterministic_guardrail_triggered"],
        [client, "x".repeat(2 << 20), OpenAI.APIError, "request_too_large"],
      ])
        await assert.rejects(
          caller.chat.completions.create({ ...asking(text), stream }),
          (error) => error instanceof kind && error.code === code,
          `${code}, stream ${stream}`,
        );
  });

  await oxel.stop();
});
