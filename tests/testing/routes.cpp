/*
 * Sends GET and POST requests straight to a router and returns the parsed JSON reply. post turns
 * its body into text for post_text, and both post_text and get end in checked_reply, so status and
 * parsing are handled in one place.
 */
#include "testing/routes.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

Json checked_reply(const AppShellResponse& response, std::string_view target, int expected_status) {
  // EXPECT_EQ records a wrong status without stopping, so the caller still gets the reply.
  EXPECT_EQ(response.status, expected_status) << target << " answered " << response.body.substr(0, 500);
  return parse_json(response.body).value();
}

}  // namespace

Json get(const Router& router, std::string_view target, int expected_status) {
  return checked_reply(router.route_request("GET", target), target, expected_status);
}

Json post(const Router& router, std::string_view target, const Json& body, int expected_status) {
  return post_text(router, target, to_json(body), expected_status);
}

Json post_text(const Router& router, std::string_view target, std::string_view body, int expected_status) {
  return checked_reply(router.route_request("POST", target, std::string(body)), target, expected_status);
}

}  // namespace oxel::testing
