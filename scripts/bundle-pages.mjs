// node scripts/bundle-pages.mjs DIRECTORY
//
// Bundles every assets/web/pages/<name>/main.tsx into DIRECTORY/<name>.html and DIRECTORY/static/. DIRECTORY.d then
// lists the files that went in, so that the build knows when to run this again.

import { build } from "esbuild";
import { copyFileSync, existsSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("..", import.meta.url));
const web = join(root, "assets/web");
const output = resolve(process.argv[2]);

const entryOf = (page) => join(web, "pages", page, "main.tsx");
const pages = readdirSync(join(web, "pages")).filter((page) => existsSync(entryOf(page)));

/** KaTeX offers each font in three formats; one is enough. */
const onlyWoff2 = {
  name: "only-woff2",
  setup(bundler) {
    bundler.onLoad({ filter: /katex\.min\.css$/ }, ({ path }) => ({
      contents: readFileSync(path, "utf8").replace(/,url\([^)]+\.(woff|ttf)\) format\("\w+"\)/g, ""),
      loader: "css",
    }));
  },
};

function bundle() {
  return build({
    absWorkingDir: root,
    entryPoints: Object.fromEntries(pages.map((page) => [page, entryOf(page)])),
    outdir: join(output, "static"),
    bundle: true,
    splitting: true,
    minify: true,
    format: "esm",
    charset: "utf8",
    target: ["chrome123", "firefox128"],
    loader: { ".woff2": "file", ".txt": "text" },
    assetNames: "[name]",
    chunkNames: "shared-[hash]",
    plugins: [onlyWoff2],
    metafile: true,
    logLevel: "warning",
  });
}

function writeDocuments() {
  const template = readFileSync(join(web, "page.html"), "utf8");
  const links = JSON.parse(readFileSync(join(web, "pages.json"), "utf8"));
  for (const page of pages) {
    const title = links.find((link) => link.page === page)?.title ?? "Oxel";
    writeFileSync(join(output, `${page}.html`), template.replaceAll("{page}", page).replace("{title}", title));
  }
  // The same icon names the program on the desktop.
  copyFileSync(join(root, "assets/os_integration/icon.svg"), join(output, "static/icon.svg"));
}

function writeDependencies(inputs) {
  const escaped = (path) => path.replaceAll(" ", "\\ ");
  const sources = inputs.filter((input) => input.startsWith("assets/")).map((input) => escaped(join(root, input)));
  writeFileSync(`${output}.d`, `${escaped(join(output, "main.html"))}: ${sources.join(" ")}\n`);
}

rmSync(output, { recursive: true, force: true });
// esbuild has already printed what went wrong.
const { metafile } = await bundle().catch(() => process.exit(1));
writeDocuments();
writeDependencies(Object.keys(metafile.inputs));
