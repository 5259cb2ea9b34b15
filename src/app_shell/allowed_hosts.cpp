#include "app_shell/allowed_hosts.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstring>

#include "app_shell/listener.h"

namespace oxel {
namespace {

/// Written once before serving, read only afterwards.
Texts& user_allowed_names() {
  static Texts names;
  return names;
}

/// Interfaces come and go, so they are asked each time; only a Host that nothing else admits gets this far.
bool is_own_address(std::string_view host) {
  in_addr v4{};
  in6_addr v6{};
  const bool bracketed = host.starts_with('[') && host.ends_with(']');
  const std::string literal(bracketed ? host.substr(1, host.size() - 2) : host);
  const bool is_v4 = !bracketed && ::inet_pton(AF_INET, literal.c_str(), &v4) == 1;
  const bool is_v6 = bracketed && ::inet_pton(AF_INET6, literal.c_str(), &v6) == 1;
  if (!is_v4 && !is_v6) return false;
  // The address of a wide bind, under which the banner shows the server; only a page of this server is there.
  if ((is_v4 && v4.s_addr == INADDR_ANY) || (is_v6 && IN6_IS_ADDR_UNSPECIFIED(&v6))) return true;

  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
    const sockaddr* address = entry->ifa_addr;
    if (address == nullptr) continue;
    if (is_v4 && address->sa_family == AF_INET)
      found = reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr == v4.s_addr;
    if (is_v6 && address->sa_family == AF_INET6)
      found = std::memcmp(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, &v6, sizeof v6) == 0;
  }
  ::freeifaddrs(interfaces);
  return found;
}

}  // namespace

void allow_host_names(const Texts& names) {
  for (const std::string& name : names)
    if (!is_blank(name)) user_allowed_names().emplace_back(trim(name));
}

bool is_allowed_host(std::string_view host, bool bound_to_loopback) {
  if (is_loopback_host(host)) return true;
  if (std::ranges::any_of(user_allowed_names(),
                          [&](const std::string& name) { return equals_ignoring_ascii_case(name, host); }))
    return true;
  return !bound_to_loopback && is_own_address(host);
}

}  // namespace oxel
