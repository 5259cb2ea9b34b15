/*
 * Checks JSON in both directions on one described struct, `Note`, whose members cover escapes,
 * small integers, optional reals, enums and maps. The writer tests fix the exact text, the reader
 * tests feed that text and variants of it back and compare the messages for wrong input. The last
 * tests cover the untyped side: nesting limits of `parse_json` and lookups through `JsonView`.
 */
#include <gmock/gmock.h>

#include "support/json_reader.h"
#include "support/json_view.h"

namespace oxel {
namespace {

BOOST_DEFINE_ENUM_CLASS(Stage, Stage1Polite, Trusted, CloseFriend)
[[maybe_unused]] constexpr auto json_spelling(Stage) { return Spelling::ScreamingSnake; }

// The description below sets the order of the members for writing and for the array form.
// `default_` appears as `default` in JSON, since the plain word is reserved in C++.
struct Note {
  std::string text;
  std::uint8_t level = 0;
  std::optional<float> weight;
  Stage stage = Stage::Trusted;
  std::map<std::string, std::vector<int>> default_;

  // These may be left out of an object and then keep their initial values; `text` may not.
  static constexpr std::array kDefaulted{"stage", "default"};
  // Input may say `content` for `text`, but output uses `text`, and giving both counts as a
  // duplicate.
  static constexpr std::array kAliases{FieldAlias{"content", "text"}};
};
BOOST_DESCRIBE_STRUCT(Note, (), (text, level, weight, stage, default_))

const Note kNote{"ä\"\n\x01", 7, 0.94f, Stage::Stage1Polite, {{"b", {1, -2}}, {"a", {}}}};

TEST(JsonWriter, KeepsFieldOrderForRecordsAndKeyOrderForValues) {
  EXPECT_EQ(to_json(kNote),
            R"({"text":"ä\"\n\u0001","level":7,"weight":0.94,"stage":"STAGE1_POLITE","default":{"a":[],"b":[1,-2]}})");
  // Inside a `Json` value the struct loses its field order: its keys come out sorted, at every
  // depth.
  EXPECT_EQ(
      to_json(Json{{"note", kNote}}),
      R"({"note":{"default":{"a":[],"b":[1,-2]},"level":7,"stage":"STAGE1_POLITE","text":"ä\"\n\u0001","weight":0.94}})");
  EXPECT_EQ(to_pretty_json(kNote.default_), "{\n  \"a\": [],\n  \"b\": [\n    1,\n    -2\n  ]\n}");
}

TEST(JsonWriter, WritesRealsShortestAndNeverFails) {
  // Whole reals keep `.0`, so they read back as reals. Small and large values switch to an
  // exponent, between 1e-5 and 1e-7 and between 1e15 and 1.5e16. JSON has no NaN or infinity, so
  // both become null.
  EXPECT_EQ(to_json(std::vector{1.0, -0.0, 0.1 + 0.2, 1e-5, 1e-7, 1e15, 1.5e16, std::nan(""), HUGE_VAL}),
            "[1.0,-0.0,0.30000000000000004,0.00001,1e-7,1000000000000000.0,1.5e16,null,null]");
  // Each byte that is not valid UTF-8 is replaced by itself, so two bad bytes give two replacement
  // characters.
  EXPECT_EQ(to_json(Json("a\xff\xc3")), "\"a\uFFFD\uFFFD\"");
}

TEST(JsonWriter, FindsASpecialByteAtEveryPlaceOfAText) {
  const std::pair<std::string, std::string> cases[] = {{"\"", "\\\""},   {"\\", "\\\\"}, {"\x1f", "\\u001f"},
                                                       {"\x7f", "\x7f"}, {"ä", "ä"},     {"\xe2\x82", "\uFFFD\uFFFD"}};
  for (const auto& [special, written] : cases)
    for (std::size_t before = 0; before < 18; ++before)
      for (std::size_t behind = 0; behind < 18; ++behind) {
        const std::string head(before, ' '), tail(behind, '!');
        ASSERT_EQ(to_json(head + special + tail), '"' + head + written + tail + '"');
      }
}

TEST(JsonReader, AcceptsObjectAndArrayForms) {
  EXPECT_EQ(to_json(read_json<Note>(to_pretty_json(kNote)).value()), to_json(kNote));
  // The same note in three forms: as an array that ends before the defaulted members, as an object
  // with an alias and an unknown member, and with the enum written as an object holding null.
  for (const char* text : {R"(["\ud83d\ude00", 1, null])", R"({"level": 1, "other": [{}], "content": "😀"})",
                           R"({"text": "😀", "level": 1, "stage": {"TRUSTED": null}})"})
    EXPECT_EQ(to_json(read_json<Note>(text).value()),
              R"({"text":"😀","level":1,"weight":null,"stage":"TRUSTED","default":{}})");
}

TEST(JsonReader, ReadsDataOfItsOwnWithoutAMemberThatNothingReads) {
  // The exact reader still accepts `_` and `about`, which leave room for remarks inside the data.
  EXPECT_EQ(read_json_exactly<Note>(R"({"_": "what it is", "about": ["and why"], "text": "", "level": 1})")->level, 1);
  const auto misspelt = read_json_exactly<std::vector<Note>>("[{\"text\": \"\", \"level\": 1,\n \"wieght\": 0.5}]");
  ASSERT_FALSE(misspelt);
  // The column is that of the colon behind the name, as the closing quote stands in column 9.
  EXPECT_EQ(misspelt.error(), "unknown field `wieght` at line 2 column 10");
}

TEST(JsonReader, NamesTheFirstMistakeAndItsPlace) {
  // Only the start of a message is compared, so a case may leave out the place. In array form
  // `weight` has to be given, if only as null, which is why two elements are too few. The last
  // case nests inside an unknown member: skipping a value obeys the depth limit too.
  const std::pair<std::string, std::string> cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"{\n}", "missing field `text` at line 2 column 1"},
      {R"({"text":"","content":""})", "duplicate field `text`"},
      {R"(["",1])", "invalid length 2, expected struct Note with 5 elements at line 1 column 6"},
      {R"(["",1,null,"TRUSTED",{},0])", "trailing characters"},
      {R"(["",1,null] x)", "trailing characters at line 1 column 13"},
      {R"(["",6.0])", "invalid type: floating point `6.0`, expected u8"},
      {R"(["",256])", "invalid value: integer `256`, expected u8"},
      {R"(["",-1])", "invalid value: integer `-1`, expected u8"},
      {R"(["",1,1e999])", "number out of range"},
      {R"(["",1,1,"trusted"])",
       "unknown variant `trusted`, expected one of `STAGE1_POLITE`, `TRUSTED`, `CLOSE_FRIEND`"},
      {R"(["",1,1,{"TRUSTED":1}])", "invalid type: integer `1`, expected unit"},
      {R"(["",1,1,"TRUSTED",[]])", "invalid type: sequence, expected a map"},
      {R"("x")", "invalid type: string \"x\", expected struct Note"},
      {R"({"text":"",})", "trailing comma"},
      {R"({text:1})", "key must be a string"},
      {"[\"\xff\"]", "invalid unicode code point"},
      {"{\"x\":" + std::string(100'000, '['), "recursion limit exceeded"},
  };
  for (const auto& [text, message] : cases) {
    const auto note = read_json<Note>(text);
    ASSERT_FALSE(note) << text;
    EXPECT_THAT(note.error(), testing::StartsWith(message));
  }
}

TEST(ParseJson, LimitsNestingButNotBracketsInTexts) {
  EXPECT_TRUE(parse_json(std::string(128, '[') + std::string(128, ']')));
  EXPECT_FALSE(parse_json(std::string(129, '[') + std::string(129, ']')));
  // The escaped quote does not end the text, so the 500 brackets after it are content and not
  // nesting.
  EXPECT_TRUE(parse_json("\"\\\"" + std::string(500, '[') + '"'));
  // The length of 4 keeps the zero byte and the `x` in the input; a parser that stopped at the
  // zero would accept `{}`.
  EXPECT_FALSE(parse_json(std::string("{}\0x", 4)));
}

TEST(JsonView, FirstPresentNameDecidesAndTypesAreExact) {
  const Json json = *parse_json(R"({"a": null, "b": "x", "n": 6.0, "m": -1, "list": ["p", 1, "q"]})");
  const JsonView view = json;
  EXPECT_EQ(view.first_of("z", "b").text(), "x");
  // A null is present, so `a` decides and `b` is not asked; null is no text, hence the default.
  EXPECT_EQ(view.first_of("a", "b").text_or("default"), "default");
  // A count has to be written as a whole number that is not negative, so neither 6.0 nor -1 is
  // one.
  EXPECT_EQ(view["n"].count(), std::nullopt);
  EXPECT_EQ(view["m"].count(), std::nullopt);
  EXPECT_EQ(view["m"].real(), -1.0);
  EXPECT_EQ(view["list"].texts(), (Texts{"p", "q"}));
  // Looking into a text or past it gives an absent view, so lookups can be chained without checks
  // in between.
  EXPECT_FALSE(view["b"]["deeper"].at(3).present());
}

}  // namespace
}  // namespace oxel
