/*
 * Checks how the router picks a handler and what it answers when there is none, when the body is
 * refused or when the handler throws. Most tests mount the echo handler and read from its reply
 * what reached it. The later ones follow a failure to its status, its log line and the form in
 * which a family of routes words it.
 */
#include "routing/router.h"

#include <gmock/gmock.h>

#include "testing/routes.h"

namespace oxel::testing {
namespace {

// The name falls back to "default", so a reply shows whether the body was parsed or taken as
// empty.
AppShellResponse echo(const Request& request) {
  return json_reply({{"name", request.body()["name"].text_or("default")}, {"query", request.query}});
}

TEST(Router, MatchesMethodAndPathExactly) {
  Router router;
  router.get("/a", echo);
  router.get_prefix("/items/", echo);
  // Only the first question mark splits path from query; the second belongs to the query.
  EXPECT_EQ(get(router, "/a?x=1?2")["query"], "x=1?2");
  get(router, "/items/7/8");
  EXPECT_EQ(to_json(get(router, "/a/?x", 404)), R"({"error":"Not found","path":"/a/"})");
  // A known path with the wrong method is answered with 404, like an unknown one.
  post(router, "/a", {}, 404);
  post(router, "/items/7", {}, 404);
}

TEST(Router, AMalformedBodyCountsAsEmptyUnlessTheRouteRefusesIt) {
  Router router;
  router.post("/lenient", echo);
  router.post("/strict", MalformedBody::IsRefused, echo);
  EXPECT_EQ(post_text(router, "/lenient", R"({"name": "cut)")["name"], "default");
  EXPECT_TRUE(post_text(router, "/strict", R"({"name": "cut)", 400).contains("error"));
  // An empty body is not a malformed one, so even the strict route takes it.
  EXPECT_EQ(post_text(router, "/strict", "")["name"], "default");
}

// Two limits apply: one on bytes, which allow_documents lifts for its path, and one on the number
// of values, which holds there too.
TEST(Router, OnlyRoutesForDocumentsTakeALargeBodyAndNoneTooManyValues) {
  Router router;
  router.post("/ordinary", echo);
  router.post("/documents", echo);
  router.allow_documents("/documents");
  const std::string largest(kMaxOrdinaryBodyBytes, ' ');
  post_text(router, "/ordinary", largest);
  post_text(router, "/ordinary", largest + " ", 413);
  // The name starts with a quotation mark, which JSON escapes, and goes on with commas only. A
  // count of values that took the escaped mark for the end of the string would count every comma
  // and refuse the body.
  post(router, "/documents", {{"name", "\"" + std::string(kMaxOrdinaryBodyBytes, ',')}});
  post_text(router, "/documents", "[" + repeat("0,", kMaxOrdinaryBodyBytes / 2) + "0]", 413);
  // Half a million values and one more, in a body of ordinary size.
  post_text(router, "/ordinary", "[" + repeat("0,", 500'000) + "0]", 413);
  // 499,999 repeats and the last 0 make 500,000 elements, the largest number still accepted.
  post_text(router, "/ordinary", "[" + repeat("0,", 499'999) + "0]");
}

// The client learns that the fault is the server's; what went wrong goes to the log, with the request.
TEST(Router, AnExceptionEndsOnlyItsRequestAsAFaultOfTheServer) {
  Router router;
  router.get("/fault", [](const Request&) -> AppShellResponse { throw std::length_error("too long"); });
  router.get("/", echo);
  ::testing::internal::CaptureStderr();
  const Json reply = get(router, "/fault?secret=1", 500);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(reply["error"], kInternalFaultText);
  EXPECT_THAT(log, ::testing::HasSubstr("GET /fault failed: too long"));
  // The log names the path without its query, which may carry private values.
  EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("secret")));
  get(router, "/");
}

TEST(Router, AFailureAnswersWithTheStatusOfWhoseItIs) {
  const std::pair<ErrorKind, std::uint16_t> cases[] = {
      {ErrorKind::Invalid, 400},  {ErrorKind::NotFound, 404}, {ErrorKind::Io, 500},
      {ErrorKind::Internal, 500}, {ErrorKind::DiskFull, 507},
  };
  for (const auto& [kind, status] : cases) {
    const Result<Json> failed = fail(kind, "Nein");
    const AppShellResponse reply = json_reply(failed);
    EXPECT_EQ(reply.status, status);
    EXPECT_EQ(reply.body, R"({"error":"Nein"})");
    EXPECT_EQ(error_reply(failed.error()).status, status);
  }
  // A bare text without an ErrorKind counts as the caller's fault.
  EXPECT_EQ(error_reply("Nein").status, 400);
}

TEST(Router, ARouteFamilyWordsItsOwnRefusals) {
  Router router;
  const auto thrower = [](const Request&) -> AppShellResponse { throw std::length_error("too long"); };
  for (const std::string base : {"/v1", "/other"}) {
    router.post(base + "/large", echo);
    router.get(base + "/fault", thrower);
  }
  // The form is set after the routes were added and still applies to them. It builds the whole
  // reply, for refusals by the router and for exceptions alike.
  router.use_error_form("/v1/", [](std::string_view message, std::uint16_t status) {
    return json_response(status, {{"error", {{"message", message}, {"status", status}}}});
  });
  const std::string large(kMaxOrdinaryBodyBytes + 1, ' ');
  EXPECT_EQ(post_text(router, "/v1/large", large, 413)["error"]["status"], 413);
  EXPECT_EQ(get(router, "/v1/fault?q", 500)["error"]["status"], 500);
  EXPECT_TRUE(post_text(router, "/other/large", large, 413)["error"].is_string());
  EXPECT_TRUE(get(router, "/other/fault", 500)["error"].is_string());
  EXPECT_EQ(router.error_form("/v1/models?x"), router.error_form("/v1/"));
  // The prefix ends in a slash, so "/v1" itself lies outside the family.
  EXPECT_NE(router.error_form("/v1"), router.error_form("/v1/"));
}

}  // namespace
}  // namespace oxel::testing
