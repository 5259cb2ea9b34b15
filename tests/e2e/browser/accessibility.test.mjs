// Every page passes axe-core's checks without a serious or critical violation, on a phone and on a desktop.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { DESKTOP, PHONE, pageTest } from "./browser.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const pages = JSON.parse(readFileSync(new URL("../../../assets/web/pages.json", import.meta.url), "utf8"));

/** The serious and critical violations on the page as it stands, one line each with the elements concerned. */
async function seriousViolations(page) {
  // Evaluated, not added as a script: the pages' content security policy forbids inline scripts.
  await page.evaluate(axeSource);
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return results.violations
    .filter((violation) => ["serious", "critical"].includes(violation.impact))
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

/** Checks the page, then each tab that it shows and each tab within those, as a person would open them. */
async function violationsOfEveryTab(page, found = new Set(), opened = new Set(), depth = 0) {
  await page.waitForLoadState("networkidle");
  for (const violation of await seriousViolations(page)) found.add(violation);
  if (depth === 2) return found;
  const tabs = page.getByRole("tab").filter({ visible: true });
  for (let index = 0; index < (await tabs.count()); ++index) {
    const tab = tabs.nth(index);
    const name = (await tab.getAttribute("aria-label")) ?? (await tab.innerText());
    if (opened.has(name) || (await tab.getAttribute("aria-selected")) === "true") continue;
    opened.add(name);
    await tab.click();
    await violationsOfEveryTab(page, found, opened, depth + 1);
  }
  return found;
}

for (const viewport of [PHONE, { ...DESKTOP, width: 1366 }])
  for (const { path } of pages)
    pageTest(`${path} at ${viewport.width} px has no serious accessibility fault`, { viewport }, async (page) => {
      await page.goto(path);
      await page.getByRole("heading", { level: 1 }).first().waitFor();
      assert.deepEqual([...(await violationsOfEveryTab(page))], [], path);
    });
