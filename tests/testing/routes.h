#pragma once

/// Calls routes the way a client would, without a socket.

#include <string_view>

#include "routing/router.h"

namespace oxel::testing {

/// The parsed reply; the test fails unless it has the `expected_status`.
Json get(const Router& router, std::string_view target, int expected_status = 200);
Json post(const Router& router, std::string_view target, const Json& body = Json::object(), int expected_status = 200);
/// For bodies that are not JSON, or whose exact text matters.
Json post_text(const Router& router, std::string_view target, std::string_view body, int expected_status = 200);

}  // namespace oxel::testing
