/*
 * Checks that personal data is swapped for numbered placeholders and can be put back, and which
 * endpoints count as local. A RedactionTable remembers what it replaced, so the same table has to
 * serve both redact and restore_redacted_spans. The endpoint check works on the address text
 * alone.
 */
#include "llm_verbalizer/redaction.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(Redaction, HidesPersonalDataAndPutsItBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"An \"eva@example.org\", IBAN DE89370400440532013000.", "An \"[REDACTED_EMAIL_1]\", IBAN [REDACTED_IBAN_2]."},
      {"Stimmt at611904300234573201?", "Stimmt [REDACTED_IBAN_1]?"},
      {"Konto (DE89 3704 0044 0532 0130 00) oder", "Konto ([REDACTED_IBAN_1]) oder"},
      {"CH93 0076 2011 6238 5295 7 bitte", "[REDACTED_IBAN_1] bitte"},
      {"IBAN:DE89370400440532013000", "IBAN:[REDACTED_IBAN_1]"},
      {"sk-123456789 `ghp_12345678` xoxb-1234567 AVNS_1234567",
       "[REDACTED_SECRET_1] `[REDACTED_SECRET_2]` [REDACTED_SECRET_3] [REDACTED_SECRET_4]"},
      {"KEY=\"sk-123456789\";", "KEY=\"[REDACTED_SECRET_1]\";"},
      {"a@b.de,c@d.de a@b.de!", "[REDACTED_EMAIL_1],[REDACTED_EMAIL_2] [REDACTED_EMAIL_1]!"}};
  for (const auto& [text, redacted] : cases) {
    RedactionTable table;
    EXPECT_EQ(table.redact(text), redacted);
    EXPECT_EQ(table.restore_redacted_spans(redacted), text);
  }
}

TEST(Redaction, LeavesHarmlessTextAndItsLayoutAlone) {
  // Near misses: sk-12345678 has 11 characters, while the shortest secret hidden above has 12. The
  // two DE numbers have 15 and 35 characters, too short and too long for an IBAN here.
  const std::string text =
      "Deutschlandticket\n\n  DE1234567890123 DE123456789012345678901234567890123 sk-12345678 risk-assessment\t"
      "@eva_example a@b.c a@b@example.org DE89 3704 und so weiter und fort";
  RedactionTable table;
  EXPECT_EQ(table.redact(text), text);
  EXPECT_EQ(table.size(), 0);
}

TEST(Redaction, OneTableServesAllMessages) {
  RedactionTable table;
  // The line break turns into a blank once something in the text is replaced; text without a
  // finding keeps its layout.
  EXPECT_EQ(table.redact("eva@example.org\nschreibt"), "[REDACTED_EMAIL_1] schreibt");
  EXPECT_EQ(table.redact("max@example.org, eva@example.org"), "[REDACTED_EMAIL_2], [REDACTED_EMAIL_1]");
  // Only complete placeholders with a known number are restored. The table holds two entries, so
  // number 3 stays as written, and so does the unclosed one at the end.
  EXPECT_EQ(table.restore_redacted_spans("[REDACTED_[REDACTED_EMAIL_1] [REDACTED_EMAIL_3] [REDACTED_EMAIL_2"),
            "[REDACTED_eva@example.org [REDACTED_EMAIL_3] [REDACTED_EMAIL_2");
}

TEST(LocalEndpoint, IsDecidedByTheRealHost) {
  for (const char* local : {" HTTPS://LocalHost:1/v1", "127.0.0.1", "http://10.0.0.5:80", "192.168.1.20", "nas.local/x",
                            "http://[::1]:11434", "http://user:pw@localhost"})
    EXPECT_TRUE(is_local_endpoint(local)) << local;
  for (const char* remote :
       {"", "127.0.0.2", "172.16.0.1", "http://10.evil.example", "192.168.1.1.evil.example", "10.1.2.300",
        "http://localhost:x@evil.example", "https://evil.example/a.local", "https://evil.example#@localhost"})
    EXPECT_FALSE(is_local_endpoint(remote)) << remote;
}

}  // namespace
}  // namespace oxel::testing
