import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import http from "node:http";
import https from "node:https";
import { join } from "node:path";
import { freshHome } from "../oxel.mjs";

/** Plays the gateway or a model server until test `t` ends. `trust` is the environment that accepts its certificate. */
export async function startPeer(t, handler, { secure = false } = {}) {
  const folder = freshHome();
  const [key, cert] = ["key.pem", "cert.pem"].map((name) => join(folder, name));
  const request = "req -x509 -newkey rsa:2048 -nodes -subj /CN=gateway -addext subjectAltName=IP:127.0.0.1";
  if (secure) execFileSync("openssl", [...request.split(" "), "-keyout", key, "-out", cert], { stdio: "ignore" });

  const server = secure
    ? https.createServer({ key: readFileSync(key), cert: readFileSync(cert) }, handler)
    : http.createServer(handler);
  await once(server.listen(0, "127.0.0.1"), "listening");
  t.after(() => {
    server.closeAllConnections();
    server.close();
  });
  return {
    url: `${secure ? "https" : "http"}://127.0.0.1:${server.address().port}`,
    trust: secure ? { CURL_CA_BUNDLE: cert } : {},
  };
}
