// Loaded into every test file by ./check (node --test --import): a file that runs too long, or that keeps a child process
// or a listening server after its last test and hook, fails with what it left behind instead of hanging the run.
//
// OXEL_TEST_FILE_LIMIT: seconds a file may take, 600 by default. OXEL_TEST_GRACE: seconds a file may take to end after
// its hooks have begun, 30 by default.

import { after } from "node:test";
import { relative } from "node:path";

const file = relative(process.cwd(), process.argv[1] ?? "");
const seconds = (name, fallback) => Number(process.env[name]) || fallback;

/** The child processes and servers that keep this process alive; the child processes are ended. */
function leftBehind() {
  return process
    ._getActiveHandles()
    .map((handle) => {
      if (handle.constructor?.name === "ChildProcess") {
        handle.kill("SIGKILL");
        return `child process ${handle.pid} (${handle.spawnfile})`;
      }
      if (typeof handle.listening === "boolean" && handle.listening) {
        const { address, port } = handle.address() ?? {};
        return `listening server on ${address}:${port}`;
      }
      return null;
    })
    .filter(Boolean);
}

function fail(why) {
  const left = leftBehind();
  console.error(`${file}: ${why}${left.length ? `; left behind: ${left.join(", ")}` : ""}`);
  process.exit(1);
}

if (process.env.NODE_TEST_CONTEXT) {
  const limit = seconds("OXEL_TEST_FILE_LIMIT", 600);
  setTimeout(() => fail(`still running after the time limit of ${limit} s`), limit * 1000).unref();

  // The root's hooks run after every test of the file; the file's own ones may follow this one.
  after(() => {
    const grace = seconds("OXEL_TEST_GRACE", 30);
    setTimeout(() => fail(`did not end within ${grace} s of its last test`), grace * 1000).unref();
  });
}
