/*
 * Mounts the overview and the two developer tools, which share one handler shape and one guarded
 * call counter.
 */
#include "code_intelligence_engine/routes.h"

#include "code_intelligence_engine/audit.h"
#include "code_intelligence_engine/diagnosis.h"

namespace oxel {

void mount_code_routes(Router& router, GuardedView<CodeIntelArea> code_intel) {
  for (const std::string_view path : {"/api/code", "/api/code/overview"})
    router.get(path,
               [code_intel](const Request&) { return json_reply(code_edition_overview(code_intel.lock()->calls)); });

  const auto mount = [&](std::string_view path, std::string_view text_member, auto tool) {
    // Captures by value, as the handler is kept after this call returns; the views point at string
    // literals.
    router.post(path, MalformedBody::IsRefused, [=](const Request& request) {
      const JsonView body = request.body();
      // Held until the reply is built, so the tools also run one at a time.
      const auto area = code_intel.lock();
      ++area->calls;
      return json_reply(tool(body[text_member].text_or(""), body["ecosystem"].text_or("auto")));
    });
  };
  mount("/api/code/audit", "code_snippet", audit_code_snippet);
  mount("/api/code/stacktrace", "error_text", diagnose_stack_trace);
}

}  // namespace oxel
