// The time limits of ./check: a test file that hangs, or that leaves something running, fails and says what.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { test } from "node:test";

const limits = resolve("tests/e2e/time_limit.mjs");

const files = {
  "tidy.test.mjs": `test("ends", async () => {
    const server = createServer().listen(0);
    await once(server, "listening");
    server.close();
  });`,
  "server.test.mjs": `test("leaves a server", async () => { await once(createServer().listen(0, "127.0.0.1"), "listening"); });`,
  "child.test.mjs": `test("leaves a child", () => { spawn("sleep", ["60"]); });`,
  "hangs.test.mjs": `test("waits for ever", async () => {
    createServer().listen(0);
    await new Promise(() => {});
  });`,
};

test("a test file that hangs or leaves a child or a server behind fails, and names it", () => {
  const folder = mkdtempSync(join(tmpdir(), "oxel-limits-"));
  try {
    const header = `import { test } from "node:test"; import { once } from "node:events";
      import { createServer } from "node:net"; import { spawn } from "node:child_process";\n`;
    for (const [name, body] of Object.entries(files)) writeFileSync(join(folder, name), header + body);
    // A runner of its own, not a file of the runner that runs this one.
    const env = { ...process.env, OXEL_TEST_GRACE: "1", OXEL_TEST_FILE_LIMIT: "4" };
    delete env.NODE_TEST_CONTEXT;
    const args = ["--import", limits, "--test", "--test-reporter=tap", ...Object.keys(files)];
    const run = spawnSync(process.execPath, args, { cwd: folder, encoding: "utf8", timeout: 60_000, env });
    assert.equal(run.status, 1, run.stdout + run.stderr);
    const output = run.stdout + run.stderr;
    assert.match(
      output,
      /server\.test\.mjs: did not end within 1 s of its last test; left behind: listening server on 127\.0\.0\.1:\d+/,
    );
    assert.match(
      output,
      /child\.test\.mjs: did not end within 1 s of its last test; left behind: child process \d+ \(sleep\)/,
    );
    assert.match(output, /hangs\.test\.mjs: still running after the time limit of 4 s; left behind: listening server/);
    assert.doesNotMatch(output, /tidy\.test\.mjs:/);
    assert.match(output, /^# pass 3$/m);
    assert.match(output, /^# fail 3$/m);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
