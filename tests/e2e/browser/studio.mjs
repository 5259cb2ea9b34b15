// Finding one's way in the studio.

import { once } from "node:events";
import { createServer } from "node:http";

/** Opens a tab of the studio and, if one is named, a section of it. */
export async function openStudio(page, tab, section) {
  await page.goto(`/studio?tab=${tab}`);
  if (section) await openSection(page, section);
}

export const openSection = (page, name) => page.getByRole("tab", { name, exact: true }).click();
export const card = (page, name) => page.getByRole("region", { name, exact: true });
export const entry = (scope, name) => scope.getByRole("listitem", { name });

/** Types each text into the field with that label, or chooses it there. */
export async function fill(scope, texts) {
  for (const [label, text] of Object.entries(texts)) {
    const field = scope.getByLabel(label, { exact: true }).filter({ visible: true });
    const isPicker = await field.evaluate((element) => element.tagName === "SELECT");
    await (isPicker ? field.selectOption({ label: text }) : field.fill(text));
  }
}

/** Flips the switch in `scope` and waits until the server's answer has made it `checked`. */
export async function flip(scope, checked) {
  const reloaded = scope.page().waitForResponse((reply) => reply.request().method() === "GET");
  await scope.getByRole("switch").click();
  await reloaded;
  await scope.getByRole("switch", { checked }).waitFor();
}

/** Runs `body(url, requests)` beside a server that answers each path of `replies` with its JSON. */
export async function withPeer(replies, body) {
  const requests = [];
  const peer = createServer(async (request, reply) => {
    const path = request.url.split("?")[0];
    requests.push({ path, headers: request.headers, text: Buffer.concat(await request.toArray()).toString() });
    reply.statusCode = path in replies ? 200 : 404;
    reply.end(JSON.stringify(replies[path] ?? {}));
  });
  await once(peer.listen(0, "127.0.0.1"), "listening");
  try {
    await body(`http://127.0.0.1:${peer.address().port}`, requests);
  } finally {
    peer.close();
  }
}

/** A container on offer in a gateway's store, as its catalogue lists it. */
export const GARDEN_OFFER = {
  container_id: "",
  merkle_root_blake3: "",
  signature_hmac: "",
  built_at: "",
  download_url: "",
  group_id: "garten",
  name: "Gartenwissen",
  description: "Was wann blüht",
  size_bytes: 9,
  domain_tags: ["pimo"],
  recommended_editions: ["pimo"],
};
