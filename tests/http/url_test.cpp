/*
 * Checks three ways of handling URLs: bringing a gateway address into a normal form, finding the
 * host that a URL leads to, and joining an endpoint's base with a path. Each test runs a table of
 * inputs and exact results.
 */
#include "http/url.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;
using Triples = std::initializer_list<std::array<const char*, 3>>;

TEST(Url, GatewayUrlsGainSchemeAndPortAndLoseTheirPath) {
  for (const auto& [given, normal] : Pairs{{"", "http://127.0.0.1:9981"},
                                           {" /// ", "http://127.0.0.1:9981"},
                                           {"http://127.0.0.1:7000/api/v1/", "http://127.0.0.1:7000"},
                                           {"https://gw.example", "https://gw.example:9981"},
                                           {"10.0.0.5", "http://10.0.0.5:9981"},
                                           {"http://", "http://http:"}})
    EXPECT_EQ(normalize_gateway_url(given), normal);
  EXPECT_EQ(gateway_host_port("https://gw.example/x"), "gw.example:9981");
}

TEST(Url, HostIsTheMachineThatWouldBeReached) {
  // Text before an `@` is login data, not the host, but a `#` or `/` ends the host part first, so
  // an `@` after it means nothing. Letters become lower case and IPv6 brackets go.
  for (const auto& [url, host] : Pairs{{"HTTP://LocalHost:11434/v1", "localhost"},
                                       {"localhost:x@evil.example", "evil.example"},
                                       {"https://evil.example#@localhost", "evil.example"},
                                       {"https://evil.example/@localhost", "evil.example"},
                                       {"http://[::1]:8080", "::1"},
                                       {"", ""}})
    EXPECT_EQ(url_host(url), host) << url;
}

TEST(Url, EndpointsSayTheApiVersionOnce) {
  // The path loses its `/v1` when the base ends in a version, `v1beta` included, or in
  // `/api/openai`. A base ending in plain `/api` keeps it.
  for (const auto& [base, path, url] : Triples{{"h:1/", "/api/chat", "http://h:1/api/chat"},
                                               {"https://h/v1/", "/v1/models", "https://h/v1/models"},
                                               {"HTTPS://h/api/openai", "/v1/models", "https://h/api/openai/models"},
                                               {"https://h/mode/v1", "/v1/chat", "https://h/mode/v1/chat"},
                                               {"https://h/v1beta", "/v1/models", "https://h/v1beta/models"},
                                               {" http://h/api ", "/v1/models", "http://h/api/v1/models"}})
    EXPECT_EQ(join_endpoint_url(base, path), url);
}

}  // namespace
}  // namespace oxel::testing
