/*
 * Serves the web pages and their assets from files built into the program. The handlers that
 * `mount_pages` registers end in `file_reply`, which looks a file up by name and derives its
 * content type from the ending. The paths of the chat and the studio first change the shared
 * surface and then send the same main page, which leaves it to that state to tell them apart.
 */
#include "app_shell/pages.h"

#include <algorithm>

#include "support/assets.h"

// C linkage means that the definitions must bear exactly these names. The array's length is
// unknown here, so the count must match it.
extern "C" const oxel::EmbeddedFile oxel_web_pages[];
extern "C" const std::size_t oxel_web_pages_count;

namespace oxel {
namespace {

struct PageRoute {
  std::string_view path;
  std::string_view file;
};

constexpr std::string_view kMainPage = "main.html";

/// The paths that do nothing but serve a page.
constexpr PageRoute kPageRoutes[] = {
    {"/index.html", kMainPage},         {"/app", kMainPage},    {"/pimo", "pimo.html"},   {"/legal-de", "legal.html"},
    {"/buerger-recht", "citizen.html"}, {"/code", "code.html"}, {"/chess", "chess.html"},
};

// The switch has no default, so a compiler can warn when a new edition has no page here.
std::string_view start_page(Edition edition) {
  switch (edition) {
    case Edition::Pimo: return "pimo.html";
    case Edition::LegalDe: return "legal.html";
    case Edition::LegalCitizenDe: return "citizen.html";
    case Edition::Code: return "code.html";
    case Edition::Universal: break;
  }
  return kMainPage;
}

// `response_head` forbids browsers to guess the type, so a script or style of a kind not listed
// here would not be applied.
std::string_view content_type_of(std::string_view file) {
  if (file.ends_with(".html")) return "text/html; charset=utf-8";
  if (file.ends_with(".js")) return "text/javascript; charset=utf-8";
  if (file.ends_with(".css")) return "text/css; charset=utf-8";
  if (file.ends_with(".svg")) return "image/svg+xml";
  if (file.ends_with(".woff2")) return "font/woff2";
  return "application/octet-stream";
}

AppShellResponse file_reply(const Request& request, std::string_view name) {
  const std::span files(oxel_web_pages, oxel_web_pages_count);
  const auto file = std::ranges::find(files, name, &EmbeddedFile::name);
  // A missing file is reported under the path that was asked for, not under the name looked up.
  if (file == files.end()) return not_found_reply(request.path);
  return {200, std::string(content_type_of(name)), std::string(file->content())};
}

}  // namespace

void mount_pages(Router& router, GuardedView<UiSurfaceView> surface, GuardedView<ActiveEdition> edition) {
  router.get("/", [edition](const Request& request) {
    // Read at each request, so a changed edition shows at the next load. The lock ends with this
    // statement, before the file is copied.
    const Edition active = edition.lock()->profile.edition;
    return file_reply(request, start_page(active));
  });
  for (const PageRoute& route : kPageRoutes)
    router.get(route.path, [route](const Request& request) { return file_reply(request, route.file); });

  router.get("/chat", [surface](const Request& request) {
    surface.lock()->active_surface = UiSurface::Chat;
    return file_reply(request, kMainPage);
  });
  for (const std::string_view path : {"/lab", "/lab.html", "/studio", "/cockpit"}) {
    router.get(path, [surface](const Request& request) {
      open_studio(*surface.lock(), request.query);
      return file_reply(request, kMainPage);
    });
  }

  // Cuts only the leading slash: "/static/app.js" looks up "static/app.js", so the embedded names
  // must include the folder.
  router.get_prefix("/static/", [](const Request& request) { return file_reply(request, request.path.substr(1)); });
}

}  // namespace oxel
