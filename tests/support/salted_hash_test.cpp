#include "support/salted_hash.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

// PBKDF2-HMAC-SHA-256 of "passwd" with the salt "salt" and one iteration, the first 32 bytes of the published vector.
constexpr std::string_view kPublished =
    "pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc";

TEST(SaltedHash, MatchesThePublishedVectorAndNothingElse) {
  EXPECT_TRUE(matches_salted_hash("passwd", kPublished));
  const std::pair<std::string_view, std::string_view> misses[] = {
      {"passwe", kPublished},
      {"passwd", "pbkdf2-sha256$2$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
      {"passwd", "pbkdf2-sha1$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
      {"passwd", "pbkdf2-sha256$0$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
      {"passwd", "pbkdf2-sha256$1$73616c7$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
      {"passwd", "pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dac"},
      {"passwd", "passwd"},
      {"", ""},
  };
  for (const auto& [secret, stored] : misses) EXPECT_FALSE(matches_salted_hash(secret, stored)) << stored;
}

// The secret holds letters that no hexadecimal digit is, so that a hash cannot hold it by chance.
TEST(SaltedHash, SaltsEachTimeAndKeepsNoSecret) {
  const std::string first = salted_hash("kiwi4711");
  const std::string second = salted_hash("kiwi4711");
  EXPECT_NE(first, second);
  EXPECT_THAT(first, ::testing::Not(::testing::HasSubstr("kiwi4711")));
  EXPECT_TRUE(matches_salted_hash("kiwi4711", first));
  EXPECT_TRUE(matches_salted_hash("kiwi4711", second));
  EXPECT_FALSE(matches_salted_hash("kiwi4712", first));
}

}  // namespace
}  // namespace oxel
