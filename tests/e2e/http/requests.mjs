// requests.json holds, by topic, every route with a sound body for each of its actions that names all their members.
// tests/app_shell/route_table_test.cpp fails when a route is missing there.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { request } from "node:http";

const table = JSON.parse(readFileSync(new URL("requests.json", import.meta.url), "utf8"));

/** Topic → `{ method, path, body }[]` */
export const examplesByTopic = Object.fromEntries(
  Object.entries(table).map(([topic, routes]) => [
    topic,
    Object.entries(routes).flatMap(([route, bodies]) => {
      const [method, path] = route.split(" ");
      return method === "GET" ? [{ method, path }] : bodies.map((body) => ({ method, path, body }));
    }),
  ]),
);
export const examples = Object.values(examplesByTopic).flat();

/** `send` presents this key, so start the server with it as OXEL_MASTER_API_KEY. */
export const MASTER_KEY = "sk-oxel-local-of-the-tests";

/** Resolves to `{ status, type, text }`. A body that is a Buffer goes out as it is, and so does the path. */
export function send(oxel, { method, path, body }) {
  return new Promise((resolve, reject) => {
    const headers = { authorization: `Bearer ${MASTER_KEY}` };
    request({ host: "127.0.0.1", port: oxel.port, method, path, headers, agent: false }, (reply) =>
      reply
        .toArray()
        .then((chunks) => {
          const text = new TextDecoder("utf-8", { fatal: true }).decode(Buffer.concat(chunks));
          return { status: reply.statusCode, type: reply.headers["content-type"], text };
        })
        .then(resolve, reject),
    )
      .on("error", reject)
      .end(Buffer.isBuffer(body) ? body : JSON.stringify(body));
  });
}

/** The reply must be an answer or a worded refusal, and not what the router makes of an exception. */
export async function expectOrderlyReply(oxel, example, label = "") {
  try {
    const { status, type, text } = await send(oxel, example);
    assert.ok([200, 400, 401, 403, 404, 413].includes(status), `status ${status}`);
    const json = type.startsWith("application/json") ? JSON.parse(text) : {};
    if (status !== 200) assert.match(json.error.message ?? json.error, /^(?!Die Anfrage konnte nicht bearbeitet)./);
    return status;
  } catch (error) {
    const request = `${example.method} ${example.path.slice(0, 80)} ${label}`;
    assert.fail(`${request}: ${error.message}\n${oxel.output.stderr.slice(-8000)}`);
  }
}
