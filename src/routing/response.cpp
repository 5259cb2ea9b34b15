/*
 * Builds the JSON refusals and picks the HTTP status and the wording they carry; nothing here
 * keeps state.
 */
#include "routing/response.h"

namespace oxel {

AppShellResponse error_reply(std::string_view message, std::uint16_t status) {
  return json_response(status, {{"error", message}});
}

std::uint16_t status_of(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::Invalid: return 400;
    case ErrorKind::NotFound: return 404;
    case ErrorKind::Io:
    case ErrorKind::Internal: return 500;
    case ErrorKind::DiskFull: return 507;
  }
  return 500;
}

std::string too_large_text(std::size_t max_bytes) {
  constexpr std::size_t kMebibyte = 1 << 20;
  // A limit of whole mebibytes is told in MiB, so 2,097,152 bytes read "2 MiB". Any other is told
  // in KiB with the remainder dropped, so 1,572,864 bytes read "1536 KiB".
  if (max_bytes % kMebibyte == 0) return fmt::format("Die Anfrage ist größer als {} MiB.", max_bytes / kMebibyte);
  return fmt::format("Die Anfrage ist größer als {} KiB.", max_bytes >> 10);
}

AppShellResponse not_found_reply(std::string_view path) {
  return json_response(404, {{"error", "Not found"}, {"path", path}});
}

}  // namespace oxel
