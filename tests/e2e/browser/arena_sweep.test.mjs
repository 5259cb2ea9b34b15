// Opens every module of the arena as a learner would, moves every control, and measures every picture that results.

import assert from "node:assert/strict";
import { describe } from "node:test";
import { DESKTOP, pageTest, PHONE } from "./browser.mjs";

/** Runs in the page: what is wrong with the picture on screen. It asks the browser, not the page's own geometry. */
function faultsOfPicture() {
  const SMALLEST_FONT = 8;
  const svg = document.querySelector(".picture svg");
  const unit = svg.getScreenCTM().a;
  const toScreen = (element, x, y) => new DOMPoint(x, y).matrixTransform(element.getScreenCTM());
  const holds = (box, { x, y }) => x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
  const overlap = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > unit &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > unit;
  const cards = [...svg.querySelectorAll("rect[stroke]:not([fill=none])")]
    .map((rect) => rect.getBoundingClientRect())
    .filter(({ height }) => height >= 15.9 * unit)
    .sort((a, b) => a.width * a.height - b.width * b.height)
    .concat(svg.getBoundingClientRect());

  const faults = [];
  const lines = [];
  for (const text of svg.querySelectorAll("text")) {
    const size = Number(text.getAttribute("font-size"));
    const anchor = toScreen(text, text.getAttribute("x"), text.getAttribute("y") - 0.35 * size);
    const card = cards.find((card) => holds(card, anchor)) ?? cards.at(-1);
    const wrapped = [...text.querySelectorAll(":scope > tspan[y]")];
    const blame = (fault) => faults.push(`"${text.textContent.slice(0, 40)}" ${fault}`);
    if (wrapped.length > 0 && size < SMALLEST_FONT) blame(`is shrunk to ${size.toFixed(1)}`);
    for (const line of wrapped.length > 0 ? wrapped : [text]) {
      if (!line.textContent.trim()) continue;
      const { left, right } = line.getBoundingClientRect();
      const { y } = toScreen(text, text.getAttribute("x"), line.getAttribute("y"));
      const box = { left, right, top: y - 0.75 * size * unit, bottom: y + 0.1 * size * unit };
      const excess = Math.max(card.left - left, right - card.right, card.top - box.top, box.bottom - card.bottom);
      if (excess > unit) blame("leaves its card");
      const other = lines.find((other) => overlap(other.box, box));
      if (other) blame(`runs into "${other.text.slice(0, 40)}"`);
      lines.push({ box, text: text.textContent });
    }
  }
  return faults;
}

/** Runs in the page: goes through the modules of the open grade. */
async function sweepGrade({ movesControls }) {
  const all = (selector, scope = document) => [...scope.querySelectorAll(selector)];
  const faults = new Set();
  const shown = () => document.querySelector(".picture svg").innerHTML + all(".lab-summary")[0].textContent;
  const blame = (fault) => faults.add(`${all(".lab h2")[0].textContent.slice(0, 30)}: ${fault}`);

  /** The moves that take a control to its ends or through its rows, and then back. */
  function movesOf(control) {
    const slider = control.querySelector("input");
    if (!slider)
      return [...all("[aria-pressed=false]", control), ...all("[aria-pressed=true]", control)].map(
        (row) => () => row.click(),
      );
    return [slider.min, slider.max, slider.value].map((value) => () => {
      slider.value = value;
      slider.dispatchEvent(new Event("input"));
    });
  }

  for (const stop of all(".stop")) {
    await settle(() => stop.click());
    faultsOfPicture().forEach(blame);
    if (document.documentElement.scrollWidth > innerWidth) blame("the page is too wide");
    for (const control of movesControls ? all(".lab-controls > *") : []) {
      // A slider that the one before it leaves no room needs that one at its upper end.
      if (control.querySelector("input:disabled")) await settle(movesOf(control.previousElementSibling)[1]);
      const pictures = new Set([shown()]);
      for (const move of movesOf(control)) {
        await settle(move);
        if (!pictures.has(shown())) faultsOfPicture().forEach(blame);
        pictures.add(shown());
      }
      if (pictures.size === 1)
        blame(`the control "${control.querySelector("label, span").textContent}" changes nothing`);
    }
  }
  return { modules: all(".stop").length, faults: [...faults] };
}

/** Runs in the page: does `action` and waits until its reply is drawn. */
async function settle(action) {
  action();
  do await new Promise((resume) => setTimeout(resume));
  while (document.querySelector("[aria-busy=true]"));
}

async function sweep(page, oxel, subjects, options) {
  await oxel.post("/api/demo/pimo", { action: "toggle_sequential_gate", enabled: false });
  await page.addInitScript(`${faultsOfPicture}\n${settle}\nObject.assign(window, { faultsOfPicture, settle });`);
  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.goto("/pimo");
  // Measuring needs the layout only, and painting would take most of the time.
  await page.addStyleTag({ content: "body { visibility: hidden }" });
  const choose = (button) => button.evaluate((button) => settle(() => button.click()));
  const faults = [];
  for (const [subject, expectedModules] of Object.entries(subjects)) {
    await choose(page.locator(".choices-subjects button", { hasText: subject }));
    let modules = 0;
    for (const grade of await page.locator(".grades button").all()) {
      await choose(grade);
      const result = await page.evaluate(sweepGrade, options);
      const name = `${subject} ${await grade.textContent()}`;
      faults.push(...result.faults.map((fault) => `${name}, ${fault}`));
      modules += result.modules;
    }
    if (modules !== expectedModules) faults.push(`${subject} has ${modules} modules`);
  }
  assert.equal(faults.join("\n"), "");
}

const MATHS = { Mathematik: 96 };
const OTHERS = {
  Englisch: 24,
  Deutsch: 24,
  Latein: 24,
  Katalanisch: 24,
  Physik: 32,
  Chemie: 32,
  Biologie: 32,
  Geographie: 32,
};

describe("all 320 modules", { concurrency: true }, () => {
  for (const [name, subjects] of Object.entries({ maths: MATHS, "the other subjects": OTHERS })) {
    pageTest(`${name}: every control changes its picture, and every text fits`, { viewport: DESKTOP }, (page, oxel) =>
      sweep(page, oxel, subjects, { movesControls: true }),
    );
  }
  pageTest("every picture fits on a phone", { viewport: PHONE }, (page, oxel) =>
    sweep(page, oxel, { ...MATHS, ...OTHERS }, { movesControls: false }),
  );
});
