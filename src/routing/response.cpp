#include "routing/response.h"

namespace oxel {

AppShellResponse error_reply(std::string_view message, std::uint16_t status) {
  return json_response(status, {{"error", message}});
}

AppShellResponse not_found_reply(std::string_view path) {
  return json_response(404, {{"error", "Not found"}, {"path", path}});
}

}  // namespace oxel
