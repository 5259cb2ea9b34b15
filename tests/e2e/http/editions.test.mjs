import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";

import { executable, freshHome, runOxel, startOxel } from "../oxel.mjs";
import { startPeer } from "./peer.mjs";

const report = (args, options) => JSON.parse(runOxel(args, options).stdout);

test("every edition starts by flag, by variable and by the executable's name", () => {
  const home = freshHome();
  const active = (args, options) => report([...args, "--edition-info"], { home, ...options }).profile;
  for (const slug of ["oxel", "pimo", "legal-de", "legal-citizen-de", "code"]) {
    const profile = active(["--edition", slug]);
    assert.equal(profile.edition_slug, slug);
    assert.deepEqual(active([], { env: { OXEL_EDITION: profile.edition } }), profile);
    const program = join(home, profile.binary_name);
    symlinkSync(executable, program);
    assert.deepEqual(active([], { program }), profile);
  }
});

test("the one-shot modes say that the gateway is away", () => {
  assert.equal(report(["--check-update"]).status_message, "Lokaler Release-Stand aktiv.");
  assert.match(report(["--sync-kaac", "--edition=pimo"]).status_message, /^Gateway offline/);
});

test("an https gateway gets the key only once its certificate holds", async (t) => {
  const keysSeen = [];
  function download(request, reply) {
    keysSeen.push(request.headers["x-api-key"]);
    reply.setHeader("X-Kaac-Merkle-Root", "root").end(Buffer.from([0, 255, 13, 10]));
  }
  const gateway = await startPeer(t, download, { secure: true });

  async function install(trust) {
    const oxel = await startOxel({ env: { OXEL_GATEWAY_URL: gateway.url, OXEL_API_KEY: "s3cret", ...trust } });
    const { body } = await oxel.post("/api/edition/kaac/install", { group_id: "physik" });
    await oxel.stop();
    return body;
  }

  assert.match((await install({})).error, /^Connect failed .*certificate/);
  assert.deepEqual(keysSeen, []);
  const { container } = await install(gateway.trust);
  assert.deepEqual(keysSeen, ["s3cret"]);
  assert.equal(container.merkle_root_blake3, "root");
  assert.deepEqual([...readFileSync(container.file_path)], [0, 255, 13, 10]);
});

test("secrets reach the desktop's keyring, come back from it and leave it", () => {
  const script = `
    printf password | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    trap "kill $!" EXIT
    until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \\
      string:org.freedesktop.secrets | grep -q true; do sleep 0.05; done
    keyring() { "$OXEL" --ipc POST /api/desktop/keyring '{"action":"'$1'","key":"--pin","secret":"geheim"}'; }
    keyring store
    rm .local/share/oxel/keyring.json
    keyring retrieve
    keyring delete
    keyring retrieve`;
  const home = freshHome();
  const session = spawnSync("dbus-run-session", ["sh", "-c", script], {
    cwd: home,
    env: { PATH: process.env.PATH, HOME: home, XDG_RUNTIME_DIR: home, OXEL: executable },
    encoding: "utf8",
    timeout: 120_000,
  });
  const [stored, found, , gone] = session.stdout
    .trim()
    .split("\n")
    .map((line) => JSON.parse(line));
  assert.equal(stored.backend, "FreedesktopSecretService", session.stderr);
  assert.equal(found.secret, "geheim");
  assert.equal(gone.found, false);
});
