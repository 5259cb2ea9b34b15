// Drives the pages of a real server in Debian's Chromium.

import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { delimiter, join } from "node:path";
import { test } from "node:test";
import { chromium } from "playwright-core";
import { startOxel } from "../oxel.mjs";

export const DESKTOP = { width: 1180, height: 840 };
export const PHONE = { width: 390, height: 844 };

function launchChromium() {
  const candidates = process.env.PATH.split(delimiter).map((directory) => join(directory, "chromium"));
  const executablePath = candidates.find((path) => existsSync(path));
  assert.ok(executablePath, "chromium is not on the PATH");
  return chromium.launch({ executablePath });
}

/** Chromium logs every refusal of the server as an error, although showing one is a page's job. */
const REFUSAL = /^Failed to load resource: .* status of (400|401|403)/;

/** Collects what no page may do: throw, log an error, open a dialog of the browser, or call anything but `origin`. */
function watch(page, origin, expectedErrors) {
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.stack));
  page.on("console", (message) => {
    const text = `${message.text()} (${message.location().url})`;
    if (message.type() === "error" && ![REFUSAL, ...expectedErrors].some((pattern) => pattern.test(text)))
      problems.push(text);
  });
  page.on("request", (request) => {
    if (!request.url().startsWith(`${origin}/`) && !/^(data|blob):/.test(request.url()))
      problems.push(`requested ${request.url()}`);
  });
  page.on("dialog", (dialog) => {
    problems.push(`opened a dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  return problems;
}

/**
 * Runs `body(page, oxel)` with a fresh server and browser; `page.goto` takes paths. Options: `viewport`, `colorScheme`,
 * `expectedErrors` (patterns of console errors that the test provokes) and `server` (see `startOxel`).
 */
export async function withPage({ viewport = DESKTOP, colorScheme, expectedErrors = [], server }, body) {
  const oxel = await startOxel(server);
  let browser;
  try {
    browser = await launchChromium();
    const permissions = ["clipboard-read", "clipboard-write"];
    const page = await browser.newPage({ baseURL: oxel.url, locale: "de-DE", viewport, colorScheme, permissions });
    const problems = watch(page, oxel.url, expectedErrors);
    try {
      await body(page, oxel);
    } finally {
      // Takes the place of the body's own failure, of which it is most likely the cause.
      assert.deepEqual(problems, []);
    }
  } finally {
    await browser?.close();
    await oxel.stop();
  }
}

/** `pageTest(name, [options,] body)`: a test around `withPage`. */
export function pageTest(name, ...rest) {
  const [body, options = {}] = rest.reverse();
  test(name, () => withPage(options, body));
}

/** Waits until `text` (a part of a text, or a pattern) is visible within `scope`, a page or a locator. */
export function see(scope, text) {
  return scope.getByText(text).filter({ visible: true }).first().waitFor();
}

export function press(scope, name) {
  return scope.getByRole("button", { name }).first().click();
}

/** Presses a copy button and returns what it copied. Its "Kopiert" is gone too soon to wait for on a busy machine. */
export async function copyWith(page, name) {
  await page.evaluate(() => navigator.clipboard.writeText(""));
  await press(page, name);
  for (const deadline = Date.now() + 30_000; Date.now() < deadline;) {
    const text = await page.evaluate(() => navigator.clipboard.readText());
    if (text) return text;
  }
  assert.fail(`"${name}" copied nothing`);
}

export async function assertFitsWidth(page) {
  const excess = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  assert.ok(excess <= 0, `${page.url()} is ${excess} px too wide`);
}
