import { pageTest } from "./browser.mjs";

const HEADINGS = {
  "legal-de": "OXEL Legal Edition DE",
  "oxel-legal-citizen-de": "Recht im Alltag",
  code: "Oxel Code",
};

for (const [edition, name] of Object.entries(HEADINGS)) {
  pageTest(`the edition ${edition} opens its own page`, { server: { args: ["--edition", edition] } }, async (page) => {
    await page.goto("/");
    await page.getByRole("heading", { level: 1, name }).waitFor();
  });
}
