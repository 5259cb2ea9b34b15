/*
 * Runs short literal snippets through the ecosystem detection and the code audit and compares the
 * outcome with values written beside them. The detection picks the language whose rules apply; the
 * audit then reports findings by line, the rewritten code, a score with a badge, and a German
 * notice on what was checked. Tables of cases go through one loop, so a new case is a new row. The
 * tests share no state and can run in any order.
 */
#include "code_intelligence_engine/audit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;

CodeAuditReport audit(std::string_view snippet) { return audit_code_snippet(snippet, "auto"); }

TEST(CodeEcosystem, TheHintGoesBeforeTheMarkers) {
  using enum CodeEcosystem;
  // Hints are trimmed and matched without regard to case, so " PHP " makes even Rust code Drupal.
  // "auto", an empty hint and the unlisted "java" leave the choice to markers in the text, and an
  // empty text ends at Python. In the fifth row the PHP opening tag outweighs the "fn " behind it.
  const std::tuple<const char*, const char*, CodeEcosystem> cases[] = {{"fn main() {}", " PHP ", Drupal},
                                                                       {"<?php", "Rust", Rust},
                                                                       {"<?php", "py", Python},
                                                                       {"", "auto", Python},
                                                                       {"<?php fn ($x) => 1;", "auto", Drupal},
                                                                       {"error[E0382]", "java", Rust},
                                                                       {"\\Drupal::x()", "", Drupal}};
  for (const auto& [text, hint, expected] : cases) EXPECT_EQ(detect_code_ecosystem(text, hint), expected) << text;
}

TEST(CodeAudit, FindsAndRewritesLineByLine) {
  struct Case {
    // A row that leaves out the third value expects its code back unchanged. The default reads
    // snippet, so snippet must stay declared before it.
    const char *snippet, *findings, *modernized = snippet;
  };
  const Case cases[] = {
      {"", ""},
      {"a\r\n\r\nb\r\n", "", "a\n\nb"},
      {"drupal_set_message('a');\n\\Drupal::service('x');", "1 DRUPAL-CR-2774931",
       "\\Drupal::messenger()->addStatus('a');\n\\Drupal::service('x');"},
      {" * @Block(\nclass A {\ndrupal_set_message(\\Drupal::entityTypeManager());\n\\Drupal::service('entity_type.manager');",
       "1 DRUPAL-CR-3395575, 3 DRUPAL-CR-2774931, 3 DRUPAL-DI-STATIC-CALL, 4 DRUPAL-DI-STATIC-CALL",
       " * @Block(\nclass A {\n$this->messenger()->addStatus($this->entityTypeManager);\n$this->entityTypeManager;"},
      {"  # a.dict()\ntime.sleep(1)", ""},
      {"time.sleep(requests.get(u))\nasync def f(): pass", "1 PYTHON-ASYNC-EVENTLOOP-BLOCK",
       "await asyncio.sleep(await httpx_async_client.get(u))\nasync def f(): pass"},
      {" // a.unwrap()\nb.unwrap()", "2 RUST-CLIPPY-UNWRAP-USED", " // a.unwrap()\nb.map_err(|e| e.to_string())?"},
      {"unsafe { a() } // SAFETY: fine", ""},
      {"// SAFETY: fine,\n  // and why\nunsafe { a() }\nunsafe { b() }", "4 RUST-UNDOCUMENTED-UNSAFE"},
      {"/*\n SAFETY: fine\n */\nunsafe { a() }", ""},
      {"// SAFETY: of something else\nlet a = 1;\nunsafe { a() }", "3 RUST-UNDOCUMENTED-UNSAFE"},
  };
  for (const auto& [snippet, findings, modernized] : cases) {
    const CodeAuditReport report = audit(snippet);
    Texts found;
    for (const auto& finding : report.findings)
      found.push_back(fmt::format("{} {}", finding.line_number, finding.rule_id));
    // Comparing the whole joined text also catches a surplus finding or a changed order, not just
    // a missing one.
    EXPECT_EQ(join(found, ", "), findings) << snippet;
    // The original keeps its bytes: in the row with "\r\n" it still has them, while the modernized
    // code has plain "\n" and no line end at the close.
    EXPECT_EQ(report.original_code, snippet);
    EXPECT_EQ(report.modernized_code, modernized);
    EXPECT_EQ(report.unified_diff, std::string("--- a/snippet\n+++ b/snippet\n") + modernized);
  }
}

TEST(CodeAudit, EachFindingShowsItsOwnRewriteAndTheCodeHasAll) {
  const CodeAuditReport report = audit("async def f():\n  time.sleep(a.dict(), datetime.utcnow())");
  // Must stop the test on a wrong count, because the lines below index up to findings[2].
  ASSERT_EQ(report.findings.size(), 3);
  // Each replacement changes its own pattern alone and drops the indentation: here utcnow is
  // rewritten and .dict() stays. The modernized code below merges all three rewrites and keeps the
  // two leading spaces.
  EXPECT_EQ(report.findings[0].replacement_code, "time.sleep(a.dict(), datetime.now(timezone.utc))");
  EXPECT_EQ(report.findings[1].replacement_code, "time.sleep(a.model_dump(), datetime.utcnow())");
  EXPECT_EQ(report.findings[1].deprecated_pattern, ".dict()");
  EXPECT_EQ(report.findings[2].deprecated_pattern, "time.sleep(a.dict(), datetime.utcnow())");
  EXPECT_EQ(report.modernized_code,
            "async def f():\n  await asyncio.sleep(a.model_dump(), datetime.now(timezone.utc))");
}

TEST(CodeAudit, TheFixForAnUnsafeBlockPassesTheAudit) {
  // Feeds the suggested replacement back in as a new snippet. If the first audit found nothing,
  // at(0) throws and the test fails.
  EXPECT_EQ(audit(audit("unsafe { a() }").findings.at(0).replacement_code).findings_count, 0);
}

TEST(CodeAudit, ScoreAndBadgeFollowEveryFindingEvenIfNotAllAreListed) {
  using enum CodeAuditBadge;
  // One critical finding and two warnings cost 49 points, and nine warnings reach 0, below which
  // the score does not fall. The last two rows both score 0, yet their badges differ, because a
  // critical finding decides the badge whatever the score.
  const std::tuple<std::size_t, std::size_t, unsigned, CodeAuditBadge> cases[] = {
      {0, 0, 100, ReadyForProduction},
      {1, 2, 51, ActionRequired},
      {0, 9, 0, ModernizationRecommended},
      {1, kMaxListedFindings, 0, ActionRequired}};
  for (const auto& [critical, warnings, score, badge] : cases) {
    // The critical lines come last, so in the last row the critical one is finding number
    // kMaxListedFindings + 1 in line order; it must still count.
    const CodeAuditReport report = audit(repeat("a.unwrap()\n", warnings) + repeat("unsafe {}\n", critical));
    // The score is an optional compared with a plain number, so a missing score fails as well.
    EXPECT_EQ(std::tie(report.critical_count, report.warning_count, report.health_score, report.status_badge),
              std::tie(critical, warnings, score, badge));
    EXPECT_EQ(report.findings.size(), std::min(critical + warnings, kMaxListedFindings));
  }
}

TEST(CodeAudit, ALanguageThatNoRulesCoverIsNeitherCheckedNorScored) {
  struct Case {
    const char *snippet, *hint, *language;
  };
  // An empty language marks a row that must be audited and scored. Words such as "function" in a
  // Python comment do not make it JavaScript, and a rustc error code outweighs the arrow function
  // beside it. The second row holds a blocking call that the Python rules would report, but must
  // give no finding.
  const Case cases[] = {
      {"function run(input) {\n  return eval(input);\n}", "auto", "JavaScript"},
      {"const f = (a) => a === 1;\ntime.sleep(1)\nasync def g(): pass", "", "JavaScript"},
      {"package main\n\nimport \"fmt\"\n\nfunc main() {\n\tfmt.Println(\"hi\")\n}", "auto", "Go"},
      {"#include <stdio.h>\nint main() { printf(\"%d\", 1); }", "auto", "C oder C++"},
      {"x = 1", " JavaScript ", "JavaScript"},
      {"# shared function: const values => cached\ndef f(x):\n    return eval(x)", "auto", ""},
      {"import os\nprint(os.getcwd())", "auto", ""},
      {"function f() {}", "python", ""},
      {"error[E0382] let x = () => 1;", "java", ""},
  };
  for (const auto& [snippet, hint, language] : cases) {
    const CodeAuditReport report = audit_code_snippet(snippet, hint);
    if (*language == 0) {
      EXPECT_TRUE(report.health_score.has_value()) << snippet;
      EXPECT_THAT(report.notice_de.value_or(""), HasSubstr("keine Sicherheitsprüfung")) << snippet;
      continue;
    }
    EXPECT_EQ(report.status_badge, CodeAuditBadge::LanguageNotSupported) << snippet;
    EXPECT_EQ(report.health_score, std::nullopt) << snippet;
    EXPECT_EQ(report.findings_count, 0) << snippet;
    // Position 0 means that the notice opens with the language; a missing notice gives npos and
    // fails.
    EXPECT_EQ(report.notice_de.value_or("").find(fmt::format("{} wird nicht unterstützt", language)), 0) << snippet;
  }
}

// A clean score is no clean bill: what a person reads names the rules, and says that nothing else was looked for.
TEST(CodeAudit, SaysWhichRulesWereCheckedAndThatNothingElseWas) {
  const struct {
    const char *snippet, *notice;
  } cases[] = {
      {"x = eval(input())\ncursor.execute(\"SELECT * FROM t WHERE id = \" + user_id)\npassword = \"hunter2\"",
       "Geprüft wurden nur diese 2 festen Regeln zu veralteten oder riskanten Python-Schnittstellen"},
      {"fn main() {\n    let x = s.parse::<u8>();\n}", "2 festen Regeln"},
      {"", "Der Ausschnitt ist leer; es gibt nichts zu prüfen."},
      {"Bitte prüfe meinen Text.\nEr ist auf Deutsch geschrieben", "Der Text sieht nach Prosa aus"},
      {"a\nb", "Der Text sieht nach Prosa aus"},
  };
  for (const auto& [snippet, notice] : cases) {
    const CodeAuditReport report = audit_code_snippet(snippet, "auto");
    EXPECT_THAT(report.notice_de.value_or(""), HasSubstr(notice)) << snippet;
    // Holds for the first row too, though it contains eval, a concatenated query and a password:
    // no rule covers them, hence the notice.
    EXPECT_EQ(report.findings_count, 0) << snippet;
  }
  EXPECT_THAT(audit_code_snippet("eval(input())", "auto").notice_de.value_or(""),
              HasSubstr("keine Sicherheitsprüfung"));
  EXPECT_EQ(audit_code_snippet("Nur ein Satz ohne Code", "auto").health_score, std::nullopt);
}

// `?` compiles only in a function whose error can be made from a String; elsewhere the rewrite keeps to what compiles.
TEST(CodeAudit, SuggestsARustRewriteThatCompilesWhereItStands) {
  // Box<dyn Error> can be made from a String, io::Error cannot, and main here returns no Result,
  // so those last two get expect. A snippet with no function around the call, as in the table
  // further up, gets the `?` form.
  const std::pair<const char*, const char*> cases[] = {
      {"fn main() {\n    let n = s.parse::<u8>().unwrap();\n}",
       "fn main() {\n    let n = s.parse::<u8>().expect(\"<Begründung, warum hier kein Fehler auftreten kann>\");\n}"},
      {"fn read() -> Result<u8, String> {\n    let n = s.parse::<u8>().unwrap();\n}",
       "fn read() -> Result<u8, String> {\n    let n = s.parse::<u8>().map_err(|e| e.to_string())?;\n}"},
      {"pub fn run() -> Result<(), Box<dyn Error>> { f().unwrap(); }",
       "pub fn run() -> Result<(), Box<dyn Error>> { f().map_err(|e| e.to_string())?; }"},
      {"fn f() -> io::Result<()> {\n  g().unwrap();\n}",
       "fn f() -> io::Result<()> {\n  g().expect(\"<Begründung, warum hier kein Fehler auftreten kann>\");\n}"},
  };
  for (const auto& [snippet, modernized] : cases)
    EXPECT_EQ(audit_code_snippet(snippet, "rust").modernized_code, modernized);
}

}  // namespace
}  // namespace oxel::testing
