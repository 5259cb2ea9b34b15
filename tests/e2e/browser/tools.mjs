// For the pages that are a set of tools behind tabs.

import { assertFitsWidth, press, see } from "./browser.mjs";

/** The result of the tool that shows. */
export const resultOf = (page) => page.getByRole("region", { name: "Ergebnis" });

/** Opens a tab and waits for the example that it opens on. */
export async function openTool(page, name) {
  await page.getByRole("tab", { name }).click();
  await page.getByRole("tab", { name, selected: true }).waitFor();
  await resultOf(page).getByRole("heading").first().waitFor();
}

/** Types the `fields` (label to text), presses the button and waits for each of the `texts` in the result. */
export async function ask(page, fields, button, ...texts) {
  for (const [name, text] of Object.entries(fields))
    await page.getByLabel(name, { exact: true }).filter({ visible: true }).fill(text);
  await press(page, button);
  for (const text of texts) await see(resultOf(page), text);
  await assertFitsWidth(page);
}
