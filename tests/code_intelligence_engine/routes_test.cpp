/*
 * Sends requests to the code routes through a router and checks the JSON replies, from the error
 * diagnosis and the audit to the overview that counts them. GoogleTest builds a new fixture for
 * each test, so every count starts afresh.
 */
#include "code_intelligence_engine/routes.h"

#include <gmock/gmock.h>

#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;

class CodeRoutes : public ::testing::Test {
 protected:
  CodeRoutes() { mount_code_routes(router, code_intel); }

  // Declared before the router and so destroyed after it, which keeps the area alive as long as
  // the routes mounted on it.
  Guarded<CodeIntelArea> code_intel{LockRank::CodeIntel};
  Router router;
};

TEST_F(CodeRoutes, AKnownSignatureGoesBeforeTheHint) {
  // Signatures match in any case. The first text holds both a Drupal signature and E0382, and
  // Drupal wins even against the hint "rust". "KeyError" matches no signature, so there the hint
  // decides and the code is only the general one.
  const std::array<const char*, 4> cases[] = {
      {"NON-EXISTENT SERVICE, E0382", "rust", "drupal", "ServiceNotFoundException"},
      {"borrow of moved value: `a`", "python", "rust", "rustc E0382"},
      {"let mut a", "auto", "rust", "RUST_DIAGNOSTIC"},
      {"KeyError", "php", "drupal", "DRUPAL_DIAGNOSTIC"},
  };
  for (const auto& [text, hint, ecosystem, code] : cases) {
    const Json reply = post(router, "/api/code/stacktrace", {{"error_text", text}, {"ecosystem", hint}});
    EXPECT_EQ(reply["ecosystem"], ecosystem) << text;
    EXPECT_THAT(reply.value("error_code", ""), HasSubstr(code));
  }
}

TEST_F(CodeRoutes, AnUnknownErrorIsNotPassedOffAsSolved) {
  const Json java = post(router, "/api/code/stacktrace",
                         {{"error_text",
                           "Exception in thread \"main\" java.lang.IllegalStateException\n"
                           "\tat com.example.App.main(App.java:5)"}});
  EXPECT_EQ(java["error_code"], "STACKTRACE_DIAGNOSTIC");
  EXPECT_THAT(java.value("root_cause_de", ""), HasSubstr("stammt wohl aus Java"));
  // Without a body there is neither text nor hint, and the diagnosis falls back to Python.
  const Json reply = post(router, "/api/code/stacktrace");
  EXPECT_EQ(reply["error_code"], "PYTHON_DIAGNOSTIC");
  EXPECT_THAT(reply.value("root_cause_de", ""), HasSubstr("Keine bekannte Fehlersignatur"));
  EXPECT_THAT(to_json(reply), ::testing::Not(HasSubstr("Verified")));
}

TEST_F(CodeRoutes, TheOverviewCountsWhatWasAnswered) {
  // The hint keeps this Python despite the "fn " in the comment.
  Json report = post(router, "/api/code/audit", {{"code_snippet", "a.dict() # fn "}, {"ecosystem", "py"}});
  EXPECT_EQ(report["status_badge"], "MODERNIZATION_RECOMMENDED");
  EXPECT_EQ(report["findings"][0]["severity"], "warning");
  report = post(router, "/api/code/audit", {{"code_snippet", "function f(s) { return eval(s); }"}});
  EXPECT_EQ(report["status_badge"], "LANGUAGE_NOT_SUPPORTED");
  EXPECT_EQ(report["health_score"], nullptr);
  post(router, "/api/code/stacktrace");
  post_text(router, "/api/code/audit", "a.unwrap()", 400);
  post_text(router, "/api/code/stacktrace", "E0382", 400);

  Json overview = get(router, "/api/code");
  // Two audits and one diagnosis; the audit of an unsupported language counts, the two requests
  // answered with 400 do not.
  EXPECT_EQ(overview["total_queries_served"], 3);
  EXPECT_EQ(overview["subscribed_kaac_containers"][2]["status"], "not_mounted");
  // Equality also shows that reading the overview does not raise its own count.
  EXPECT_EQ(get(router, "/api/code/overview"), overview);
}

}  // namespace
}  // namespace oxel::testing
