#include "routing/router.h"

#include <gmock/gmock.h>

#include "testing/routes.h"

namespace oxel::testing {
namespace {

AppShellResponse echo(const Request& request) {
  return json_reply({{"name", request.body()["name"].text_or("default")}, {"query", request.query}});
}

TEST(Router, MatchesMethodAndPathExactly) {
  Router router;
  router.get("/a", echo);
  router.get_prefix("/items/", echo);
  EXPECT_EQ(get(router, "/a?x=1?2")["query"], "x=1?2");
  get(router, "/items/7/8");
  EXPECT_EQ(to_json(get(router, "/a/?x", 404)), R"({"error":"Not found","path":"/a/"})");
  post(router, "/a", {}, 404);
  post(router, "/items/7", {}, 404);
}

TEST(Router, AMalformedBodyCountsAsEmptyUnlessTheRouteRefusesIt) {
  Router router;
  router.post("/lenient", echo);
  router.post("/strict", MalformedBody::IsRefused, echo);
  EXPECT_EQ(post_text(router, "/lenient", R"({"name": "cut)")["name"], "default");
  EXPECT_TRUE(post_text(router, "/strict", R"({"name": "cut)", 400).contains("error"));
  EXPECT_EQ(post_text(router, "/strict", "")["name"], "default");
}

TEST(Router, OnlyRoutesForDocumentsTakeALargeBodyAndNoneTooManyValues) {
  Router router;
  router.post("/ordinary", echo);
  router.post("/documents", echo);
  router.allow_documents("/documents");
  const std::string largest(kMaxOrdinaryBodyBytes, ' ');
  post_text(router, "/ordinary", largest);
  post_text(router, "/ordinary", largest + " ", 413);
  post(router, "/documents", {{"name", "\"" + std::string(kMaxOrdinaryBodyBytes, ',')}});
  post_text(router, "/documents", "[" + repeat("0,", kMaxOrdinaryBodyBytes / 2) + "0]", 413);
  // Half a million values and one more, in a body of ordinary size.
  post_text(router, "/ordinary", "[" + repeat("0,", 500'000) + "0]", 413);
  post_text(router, "/ordinary", "[" + repeat("0,", 499'999) + "0]");
}

TEST(Router, AnExceptionEndsOnlyItsRequest) {
  Router router;
  router.get("/", [](const Request&) -> AppShellResponse { throw std::length_error("too long"); });
  EXPECT_THAT(get(router, "/", 400)["error"], ::testing::HasSubstr("too long"));
}

TEST(Router, ARouteFamilyWordsItsOwnRefusals) {
  Router router;
  const auto thrower = [](const Request&) -> AppShellResponse { throw std::length_error("too long"); };
  for (const std::string base : {"/v1", "/other"}) {
    router.post(base + "/large", echo);
    router.get(base + "/fault", thrower);
  }
  router.use_error_form("/v1/", [](std::string_view message, std::uint16_t status) {
    return json_response(status, {{"error", {{"message", message}, {"status", status}}}});
  });
  const std::string large(kMaxOrdinaryBodyBytes + 1, ' ');
  EXPECT_EQ(post_text(router, "/v1/large", large, 413)["error"]["status"], 413);
  EXPECT_EQ(get(router, "/v1/fault?q", 400)["error"]["status"], 400);
  EXPECT_TRUE(post_text(router, "/other/large", large, 413)["error"].is_string());
  EXPECT_TRUE(get(router, "/other/fault", 400)["error"].is_string());
  EXPECT_EQ(router.error_form("/v1/models?x"), router.error_form("/v1/"));
  EXPECT_NE(router.error_form("/v1"), router.error_form("/v1/"));
}

}  // namespace
}  // namespace oxel::testing
