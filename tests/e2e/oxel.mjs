// Starts the real executable in a home directory of its own. OXEL_BIN names the build under test.

import { spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

export const executable = resolve(process.env.OXEL_BIN ?? "build/oxel");

/** An empty directory that is removed when the tests end. */
export function freshHome() {
  const home = mkdtempSync(join(tmpdir(), "oxel-e2e-"));
  process.on("exit", () => rmSync(home, { recursive: true, force: true }));
  return home;
}
process.setMaxListeners(0);

/** Nothing listens on port 1, so a gateway or model server of the developer's own is never reached. */
export const NOWHERE = "http://127.0.0.1:1";

function isolated(home, env) {
  const peers = ["GATEWAY_URL", "GATEWAY_FALLBACK_URL", "OLLAMA_ENDPOINT", "OPENAI_COMPAT_ENDPOINT"];
  const unreachable = Object.fromEntries(peers.map((name) => [`OXEL_${name}`, NOWHERE]));
  unreachable.http_proxy = NOWHERE; // For the look-up of the location by IP address.
  const sanitizers = { TSAN_OPTIONS: process.env.TSAN_OPTIONS };
  return {
    cwd: home,
    env: { PATH: process.env.PATH, HOME: home, USER: "tester", ...sanitizers, ...unreachable, ...env },
  };
}

/** Runs a one-shot mode to its end: `{ status, stdout, stderr }`. A variable set to undefined is left unset. */
export function runOxel(args, { home = freshHome(), env = {}, program = executable } = {}) {
  return spawnSync(program, args, { ...isolated(home, env), encoding: "utf8", timeout: 60_000, maxBuffer: 1 << 28 });
}

/** Starts a server on a free port. Pass the `home` of an earlier one to restart it. */
export async function startOxel({ args = [], home = freshHome(), env = {}, program = executable } = {}) {
  const child = spawn(program, [...args, "--port", "0"], isolated(home, env));
  const exited = once(child, "close");
  process.on("exit", () => child.kill("SIGKILL"));
  const output = { stdout: "", stderr: "" };
  child.stderr.on("data", (text) => (output.stderr += text));
  const url = await new Promise((found, failed) => {
    child.stdout.on("data", (text) => {
      const banner = (output.stdout += text).match(/http:\/\/\S+:\d+/);
      if (banner) found(banner[0]);
    });
    exited.then(() => failed(new Error(`oxel ended early: ${output.stderr}`)));
  });

  async function call(path, init) {
    const reply = await fetch(url + path, init);
    return { status: reply.status, body: await reply.json() };
  }

  return {
    url,
    port: Number(new URL(url).port),
    pid: child.pid,
    home,
    output,
    get: (path) => call(path),
    post: (path, body = {}, headers = {}) =>
      call(path, { method: "POST", headers, body: typeof body === "string" ? body : JSON.stringify(body) }),
    /** Resolves to the exit status. A server that had crashed, or that a sanitizer had ended, rejects. */
    async stop(signal = "SIGTERM") {
      child.kill(signal);
      const [status] = await exited;
      if (signal !== "SIGKILL" && status !== 0) throw new Error(`oxel ended with ${status}: ${output.stderr}`);
      return status;
    },
  };
}
