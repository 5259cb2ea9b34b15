import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { freshHome, startOxel } from "../oxel.mjs";
import { startPeer } from "./peer.mjs";
import { MASTER_KEY, examples, send } from "./requests.mjs";

const SETTINGS = {
  OXEL_MASTER_API_KEY: MASTER_KEY,
  OXEL_LLM_API_KEY: "secret-of-the-model",
  OXEL_VSCODE_TOKEN: "secret-of-the-editor",
  OXEL_VAULT_TAG_KEY: "secret-of-the-vault",
  OXEL_CERTIFICATE_SEAL_PREFIX: "secret-of-the-seal",
};
const GATEWAY_KEY = "secret-of-the-gateway";
const KEYRING_SECRET = "secret-of-the-keyring";
/** Keys that the user types into the settings pages rather than into the environment. */
const TYPED_KEYS = { model: "secret-typed-for-the-model", gateway: "secret-typed-for-the-gateway" };

/** A PATH on which curl and secret-tool note their arguments and environment in `log`. The desktop's keyring is left
 * alone. */
function spyingPath(log) {
  const folder = freshHome();
  for (const [program, then] of [
    ["curl", `PATH='${process.env.PATH}' exec curl "$@"`],
    ["secret-tool", "exit 1"],
  ])
    writeFileSync(join(folder, program), `#!/bin/sh\necho "$0 $*" >>'${log}'\nenv >>'${log}'\n${then}\n`, {
      mode: 0o755,
    });
  return `${folder}:${process.env.PATH}`;
}

/** As some servers do, it repeats the key that it refuses. */
function refuse({ headers }, reply) {
  reply.writeHead(401).end(JSON.stringify({ error: `Wrong key: ${headers["x-api-key"]} ${headers.authorization}` }));
}

test("no secret shows in a reply, a message or the process list", async (t) => {
  const peer = await startPeer(t, refuse, { secure: true });
  const log = join(freshHome(), "arguments");
  const oxel = await startOxel({
    args: ["--api-key", GATEWAY_KEY],
    env: {
      ...SETTINGS,
      ...peer.trust,
      OXEL_GATEWAY_URL: peer.url,
      OXEL_OPENAI_COMPAT_ENDPOINT: peer.url,
      PATH: spyingPath(log),
      DBUS_SESSION_BUS_ADDRESS: "none",
    },
  });
  t.after(() => oxel.stop());

  const { body: created } = await oxel.post("/api/manager/keys/create");
  const basicToken = btoa(`admin:${GATEWAY_KEY}`);
  const secrets = [
    ...Object.values(SETTINGS),
    GATEWAY_KEY,
    basicToken,
    KEYRING_SECRET,
    ...Object.values(TYPED_KEYS),
    created.created_key.token_secret,
  ];
  function expectNoSecret(text, where) {
    for (const secret of secrets) assert.ok(!text.includes(secret), `${where} shows ${secret}`);
  }

  const post = (path, body) => ({ method: "POST", path, body });
  const requests = [
    post("/api/desktop/keyring", { action: "store", key: "mine", secret: KEYRING_SECRET }),
    ...["openai", "proxy"].map((provider) => post("/api/llm/verify", { provider })),
    post("/api/llm/config", { provider: "openai", openai_compat_endpoint: peer.url, api_key: TYPED_KEYS.model }),
    post("/api/gateway/config", { url: peer.url, api_key: TYPED_KEYS.gateway }),
    ...["openai", "proxy"].map((provider) => post("/api/llm/verify", { provider })),
    ...["/api/llm/config", "/api/gateway/config", "/api/gateway/probe", "/api/state"].map((path) => ({
      method: "GET",
      path,
    })),
    post("/api/vault/persist"),
    ...examples,
    ...examples.filter(({ method }) => method === "GET"),
  ];
  for (const request of requests) expectNoSecret((await send(oxel, request)).text, request.path);

  expectNoSecret(oxel.output.stdout + oxel.output.stderr, "a message");
  expectNoSecret(readFileSync(`/proc/${oxel.pid}/cmdline`, "utf8"), "the server's command line");
  const childArguments = readFileSync(log, "utf8");
  assert.match(childArguments, /secret-tool store.*curl .*https:/s);
  expectNoSecret(childArguments, "a child's command line or environment");
});
