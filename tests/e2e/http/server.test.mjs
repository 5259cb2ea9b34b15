import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { connect } from "node:net";
import { after, before, describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { runOxel, startOxel } from "../oxel.mjs";
import { replyReader } from "./replies.mjs";

describe("the server", () => {
  let oxel;
  before(async () => (oxel = await startOxel()));
  after(() => oxel.stop());

  /** Sends the pieces with a pause between them and returns the reply, or all that came before the server closed. */
  async function exchange(...pieces) {
    const socket = connect(oxel.port, "127.0.0.1");
    const replies = replyReader(socket);
    for (const piece of pieces) {
      socket.write(piece);
      await sleep(30);
    }
    const reply = await replies.next();
    socket.destroy();
    return reply?.text ?? replies.rest;
  }
  const statusOf = (reply) => Number(reply.split(" ")[1]);

  test("reads a body that comes apart from its head, in chunks or on invitation", async () => {
    const head = "POST /api/ui/surface HTTP/1.1\r\nHost: localhost\r\n";
    const sized = await exchange(`${head}Content-Length: 13\r\n\r\n`, '{"tab":', '"geo"}');
    assert.match(sized, /"active_studio_tab":"geo"/);
    const chunked = await exchange(
      `${head}Transfer-Encoding: chunked\r\n\r\n`,
      '7\r\n{"tab":\r\n6',
      '\r\n"all"}\r\n0\r\n\r\n',
    );
    assert.match(chunked, /"active_studio_tab":"all"/);

    const invited = connect(oxel.port, "127.0.0.1").setEncoding("utf8");
    invited.write(`${head}Expect: 100-continue\r\nContent-Length: 2\r\n\r\n`);
    assert.deepEqual(await once(invited, "data"), ["HTTP/1.1 100 Continue\r\n\r\n"]);
    const replies = replyReader(invited);
    invited.write("{}");
    assert.equal((await replies.next()).status, 200);
    invited.destroy();
  });

  test("takes a megabyte from curl", () => {
    const input = JSON.stringify({ padding: "x".repeat(1 << 20), tab: "mentors" });
    const reply = execFileSync("curl", ["-sS", "--noproxy", "*", "--data-binary", "@-", `${oxel.url}/api/ui/surface`], {
      input,
    });
    assert.equal(JSON.parse(reply).active_studio_tab, "mentors");
  });

  test("refuses what is malformed, too large or from a foreign page", async () => {
    const own = `127.0.0.1:${oxel.port}`;
    const cases = [
      [400, "NONSENSE"],
      [400, "POST / HTTP/1.1\r\nContent-Length: -1"],
      [413, `POST /api/interact HTTP/1.1\r\nContent-Length: ${(16 << 20) + 1}`],
      [403, `GET /api/state HTTP/1.1\r\nHost: ${own}\r\nOrigin: https://evil.example`],
      [403, `GET /api/state HTTP/1.1\r\nHost: ${own}\r\nOrigin: http://127.0.0.1:1`],
      [403, `GET /api/state HTTP/1.1\r\nHost: ${own}\r\nOrigin: null`],
      [403, `GET /api/state HTTP/1.1\r\nHost: 127.0.0.1.evil.example:${oxel.port}`],
      [200, `GET /api/state HTTP/1.1\r\nHost: ${own}\r\nOrigin: http://${own}`],
      [200, "GET /api/state HTTP/1.1\r\nHost: [::1]"],
      [403, `GET /v1/models HTTP/1.1\r\nHost: ${own}\r\nOrigin: https://other.example`],
      [403, `POST /api/v1/chat/completions HTTP/1.1\r\nHost: ${own}\r\nOrigin: null\r\nContent-Length: 0`],
      [403, `GET /api/llm/verify HTTP/1.1\r\nHost: ${own}\r\nSec-Fetch-Site: cross-site`],
      [403, `GET /api/state HTTP/1.1\r\nHost: ${own}\r\nSec-Fetch-Site: same-site`],
      [200, `GET /api/state HTTP/1.1\r\nHost: ${own}\r\nSec-Fetch-Site: same-origin`],
      [200, `GET / HTTP/1.1\r\nHost: ${own}\r\nSec-Fetch-Site: none`],
      [400, `GET /api/state HTTP/1.1\r\nHost: ${own}\r\nHost: ${own}`],
      [400, "GET /api/state HTTP/1.1"],
      [200, "GET /api/state HTTP/1.0"],
      [400, `POST /api/ui/surface HTTP/1.1\r\nHost: ${own}\r\nTransfer-Encoding: gzip\r\n\r\n{}`],
      [400, `POST /api/ui/surface HTTP/1.1\r\nHost: ${own}\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n`],
      [413, `POST /api/v1/chat/completions HTTP/1.1\r\nContent-Length: ${(16 << 20) + 1}`],
      [403, `POST /v1/chat/completions HTTP/1.1\r\nHost: 127.0.0.1.evil.example:${oxel.port}`],
    ];
    for (const [status, head] of cases) {
      const reply = await exchange(`${head}\r\n\r\n`);
      assert.equal(statusOf(reply), status, head);
      if (status !== 200) assert.match(reply, /\{"error":/);
      if (/ \/(api\/)?v1\/chat/.test(head))
        assert.match(reply, /\{"error":\{"code":"\w+","message":"[^"]+","type":"\w+"\}\}$/);
    }
  });

  test("answers request after request on one connection, in order, until the client or a refusal ends it", async () => {
    const tab = (name, headers = "", version = "1.1") => {
      const body = JSON.stringify({ tab: name });
      return `POST /api/ui/surface HTTP/${version}\r\nHost: localhost\r\n${headers}Content-Length: ${body.length}\r\n\r\n${body}`;
    };
    const close = "Connection: close\r\n";
    // What is written, piece by piece, each piece once the replies to the one before have come; the replies expected,
    // a tab for a turn to it and a status for anything else; whether the server then closes.
    const cases = [
      ["one after the other", [tab("geo"), tab("all"), tab("mentors")], ["geo", "all", "mentors"], false],
      ["pipelined", [tab("geo") + tab("all") + tab("mentors")], ["geo", "all", "mentors"], false],
      [
        "pipelined, the second asking to close",
        [tab("geo") + tab("all", close) + tab("mentors")],
        ["geo", "all"],
        true,
      ],
      ["asking to close at once", [tab("mentors", close)], ["mentors"], true],
      ["HTTP/1.0", [tab("geo", "", "1.0")], ["geo"], true],
      [
        "HTTP/1.0 asking to keep it",
        [tab("geo", "Connection: keep-alive\r\n", "1.0"), tab("all")],
        ["geo", "all"],
        false,
      ],
      ["a refusal, whatever follows", [tab("geo") + "NONSENSE\r\n\r\n" + tab("all")], ["geo", 400], true],
      [
        "a foreign page in between",
        [tab("geo"), `${tab("all", "Origin: https://evil.example\r\n")}`, tab("all")],
        ["geo", 403, "all"],
        false,
      ],
    ];
    for (const [name, pieces, expected, closes] of cases) {
      const socket = connect(oxel.port, "127.0.0.1");
      const replies = replyReader(socket);
      const received = [];
      for (const piece of pieces) {
        socket.write(piece);
        for (
          const wanted = Math.min(expected.length, received.length + piece.split(" HTTP/1.").length - 1);
          received.length < wanted;
        )
          received.push(await replies.next());
      }
      const got = received.map(
        (reply) => (reply.status === 200 && JSON.parse(reply.body).active_studio_tab) || reply.status,
      );
      assert.deepEqual(got, expected, name);
      assert.match(received.at(-1).head, closes ? /\r\nConnection: close$/m : /\r\nConnection: keep-alive$/m, name);
      if (closes) assert.equal(await replies.next(), null, `${name}: the server closes`);
      else {
        socket.write("GET /api/state HTTP/1.1\r\nHost: localhost\r\n\r\n");
        assert.equal((await replies.next()).status, 200, `${name}: the connection stays open`);
      }
      socket.destroy();
    }
  });

  test("writes large replies to pipelined requests whole and in order to a client that reads late", async () => {
    const paths = ["/api/demo/pimo", "/api/state"];
    const expected = await Promise.all(paths.map(async (path) => (await fetch(oxel.url + path)).text()));
    const socket = connect(oxel.port, "127.0.0.1");
    const replies = replyReader(socket);
    socket.pause();
    // Some 12 MB: more than the sockets hold, so the server has to wait for the client.
    for (let sent = 0; sent < 200; ++sent) socket.write(`GET ${paths[sent % 2]} HTTP/1.1\r\nHost: localhost\r\n\r\n`);
    await sleep(500);
    socket.resume();
    for (let received = 0; received < 200; ++received) {
      const reply = await replies.next();
      assert.ok(reply?.body === expected[received % 2], `reply ${received}: ${reply?.text.slice(0, 200)}`);
    }
    socket.destroy();
  });

  test("outlasts clients that hang up or stay silent", async () => {
    const silent = exchange("GET /api/state HTTP/1.1\r\n");
    const rude = connect(oxel.port, "127.0.0.1");
    rude.write("GET /api/state HTTP/1.1\r\n\r\n", () => rude.resetAndDestroy());
    assert.equal((await oxel.get("/api/state")).status, 200);
    assert.equal(statusOf(await silent), 408);
  });

  test("moves on from a port that is taken, and ends cleanly on SIGINT", async () => {
    const second = await startOxel({ args: ["--port", String(oxel.port)] });
    assert.ok(second.port > oxel.port && second.port <= oxel.port + 25);
    assert.equal(await second.stop("SIGINT"), 0);
    assert.match(second.output.stderr, /⚠️ Port \d+ ist belegt/);
  });
});

test("--ipc prints one reply and reports its status", () => {
  const state = runOxel(["--ipc", "GET", "/api/state"]);
  assert.equal(state.status, 0);
  assert.equal(JSON.parse(state.stdout).biometric_unlocked_company, true);
  assert.equal(JSON.parse(state.stdout).model_residency.loaded_in_vram, false);
  const missing = runOxel(["--ipc", "POST", "/nowhere", "{}"]);
  assert.deepEqual([missing.status, missing.stdout], [1, '{"error":"Not found","path":"/nowhere"}\n']);
});

test("a bad option ends with status 2 and a message", () => {
  const { status, stdout, stderr } = runOxel(["--port", "many"]);
  assert.deepEqual([status, stdout], [2, ""]);
  assert.match(stderr, /„many“ ist kein Port/);
});
