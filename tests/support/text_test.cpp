/*
 * Pins down the edge cases of the text, number, template, asset and encoding helpers, mostly as
 * inputs next to the results they must give. The tests share no state, so they may run in any
 * order. Where helpers must agree, as take_word, split_words and count_words do, they are checked
 * against each other as well as against fixed results.
 */
#include "support/text.h"

#include <gmock/gmock.h>

#include "support/assets.h"
#include "support/encoding.h"
#include "support/hash.h"
#include "support/text_search.h"

namespace oxel {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Unicode, MapsCaseFully) {
  EXPECT_EQ(to_upper("Straße"), "STRASSE");
  EXPECT_EQ(to_lower("MÜDE 😀"), "müde 😀");
  // A sigma that ends a word lowers to ς and not σ, so a mapping that looks at one letter at a
  // time would fail here.
  EXPECT_EQ(to_lower("ΟΔΟΣ"), "οδος");
  // The byte \xff never occurs in UTF-8; it becomes U+FFFD and the text before it is still mapped.
  EXPECT_EQ(to_upper("ä\xff"), "Ä\uFFFD");
}

TEST(Text, APointInsideANumberEndsNoSentence) {
  // Each number is the byte offset of the ending mark, or the text's length when there is none. In
  // "12.500 Euro. Gut" the point at 2 has digits on both sides and is passed over, so 11 is the
  // answer; ".5" lacks the digit before its point.
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"12.500 Euro. Gut", 11}, {"am 3. Mai", 4}, {".5", 0}, {"1!2", 1}, {"4.80", 4}, {"", 0}};
  for (const auto& [text, end] : cases) EXPECT_EQ(find_sentence_end(text, ".!"), end) << text;
}

TEST(Text, CutsAtCharactersNotBytes) {
  // A lone \xa0 is not the no-break space, which takes two bytes in UTF-8, so trimming from the
  // right stops there.
  EXPECT_EQ(trim("\u00a0\t ä\xa0 \u2003"), "ä\xa0");
  EXPECT_EQ(trim_any("„Wort“.", U"„“."), "Wort");
  EXPECT_EQ(first_chars("äö😀x", 3), "äö😀");
  EXPECT_THAT(split_words(" a\u00a0b  c\n"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(split_lines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  // The first hit lies inside "hessen", so the search has to go on after a hit that fails the
  // boundary check.
  EXPECT_TRUE(contains_word("hessen, essen!", "essen"));
  EXPECT_FALSE(contains_word("übrot", "brot"));
  EXPECT_TRUE(contains_word_start("ich befasse, fasse mich", "fasse"));
  EXPECT_FALSE(contains_word_start("befasse ärfasse 2fasse", "fasse"));
  EXPECT_EQ(debug_list(Texts{"a\"\n", "ü\x1b"}), R"(["a\"\n", "ü\u{1b}"])");
}

TEST(Text, WalksAndCountsTheWordsThatSplittingFinds) {
  const auto is_comma = [](char32_t c) { return c == ','; };
  for (const std::string_view text : {"", "  ", "a", " a\u00a0b  c\n", "ä\u2003ö ", "x y  z"}) {
    std::vector<std::string_view> walked;
    // An empty word means that the text is used up, since take_word shortens rest past each word
    // that it returns.
    for (std::string_view rest = text, word = take_word(rest); !word.empty(); word = take_word(rest))
      walked.push_back(word);
    EXPECT_EQ(walked, split_words(text)) << text;
    EXPECT_EQ(count_words(text), split_words(text).size()) << text;
  }
  EXPECT_EQ(count_words(",a,,b c,", is_comma), 2U);
  std::string_view rest = ",,a,b";
  EXPECT_EQ(take_word(rest, is_comma), "a");
  EXPECT_EQ(rest, "b");
}

TEST(Text, TakesOneLineAtATime) {
  std::string_view rest = "a\r\n\n\rb\r";
  EXPECT_EQ(take_line(rest), "a");
  EXPECT_EQ(rest, "\n\rb\r");
  EXPECT_EQ(take_line(rest), "");
  // A carriage return belongs to the line end only directly before a newline; elsewhere it is
  // content.
  EXPECT_EQ(take_line(rest), "\rb\r");
  EXPECT_TRUE(rest.empty());
  EXPECT_EQ(take_line(rest), "");
}

TEST(Numbers, StayDefinedAtTheEdges) {
  EXPECT_EQ(saturating_cast<std::int32_t>(-1e12), INT32_MIN);
  // This is 2^64, one more than UINT64_MAX. As a double UINT64_MAX rounds to the same number, so a
  // plain "greater than" check would miss it.
  EXPECT_EQ(saturating_cast<std::uint64_t>(18446744073709551616.0), UINT64_MAX);
  EXPECT_EQ(saturating_cast<int>(std::nan("")), 0);
  EXPECT_EQ(saturating_cast<std::uint16_t>(65536), 65535);
  EXPECT_EQ(round_to(-2.25, 1), -2.3);
  // Scaling by 100 would overflow to infinity; the value has to come back unchanged.
  EXPECT_EQ(round_to(1e308, 2), 1e308);
  EXPECT_EQ(parse_real("+.5"), 0.5);
  EXPECT_EQ(parse_real("1,5"), std::nullopt);
  EXPECT_EQ(parse_real(""), std::nullopt);
}

TEST(Templates, PrintNumbersInEveryStyle) {
  // 0.125 and 0.375 are exact ties in binary and go to the even digit, giving 0.12 and 0.38,
  // whereas round_to takes -2.25 away from zero. 1.005 is stored slightly below its written value,
  // hence 1.00.
  const std::tuple<const char*, TemplateValue, const char*> cases[] = {
      {"{}", 2.0, "2"},         {"{}", 1e-7, "0.0000001"},        {"{}", 1e25, "10000000000000000000000000"},
      {"{}", -0.0, "-0"},       {"{:.2}", 0.125, "0.12"},         {"{:.2}", 0.375, "0.38"},
      {"{:.2}", 1.005, "1.00"}, {"{:.1}", -0.04, "-0.0"},         {"{:.0}", 2.5, "2"},
      {"{:+}", 0, "+0"},        {"{:+.2}", HUGE_VAL, "+inf"},     {"{:+.1}", std::nan(""), "NaN"},
      {"{:02}", 7, "07"},       {"{:.1e}", 0.00000012, "1.2e-7"}, {"{}", Int128{INT64_MAX} * 4, "36893488147419103228"},
  };
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(fill_template(pattern, value), expected);
}

TEST(Templates, FindTheirValuesAndLeaveOtherBracesAlone) {
  // An explicit index also moves the count: after {0} the next {} takes value 1, which prints 2,
  // and not value 3.
  EXPECT_EQ(fill_template("{}^({}/{}) = ({2}√{0})^{} = {3:.2}", 8, 2, 3, 4.0), "8^(2/3) = (3√8)^2 = 4.00");
  // Doubled braces become single ones, an inserted {} is not filled again, and a {} without a
  // value stays.
  EXPECT_EQ(fill_template("{{{}}} {}", "{}"), "{{}} {}");
  // Here doubled braces are no escape: only the inner pair of {{n:+}} is replaced. The later n
  // wins.
  EXPECT_EQ(fill_named(R"(\text{km} {{n:+}} {a})", {{"a", "{n}"}, {"n", 1}, {"n", 2}}), R"(\text{km} {+2} {n})");
}

TEST(Assets, SplitsNamedTexts) {
  // Text before the first @@ line is dropped. Newlines at the end of a text go, while inner empty
  // lines and spaces stay.
  EXPECT_THAT(split_named_texts("comment\n@@ a\n one \n\ntwo\n\n@@ empty\n@@ b\nx\n"),
              ElementsAre(Pair("a", " one \n\ntwo"), Pair("empty", ""), Pair("b", "x")));
  EXPECT_THROW(asset("app_shell/usage"), std::logic_error);
}

TEST(Encodings, MatchPublishedVectors) {
  EXPECT_EQ(fnv1a("foobar"), 0x85944171f73967e8);
  EXPECT_EQ(base64_encode("foob"), "Zm9vYg==");
  EXPECT_EQ(base64_encode("fooba"), "Zm9vYmE=");
  EXPECT_EQ(base64_encode("\xff\xfe\xfd"), "//79");
  EXPECT_EQ(hex_decode(hex_encode("\x01\xff")), "\x01\xff");
  EXPECT_EQ(percent_encode("../ä b\r"), "..%2F%C3%A4%20b%0D");
}

}  // namespace
}  // namespace oxel
