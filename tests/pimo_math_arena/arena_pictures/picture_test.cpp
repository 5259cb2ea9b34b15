/*
 * Tests the way from a picture's written description to its finished SVG. Control values are first
 * rounded and bounded, then texts are chosen by conditional rows and filled in by name, and a set
 * wraps the result in one SVG document. Small entries written in the tests stand in for real ones,
 * except in the last two tests, which also load the set named "english".
 */
#include "pimo_math_arena/arena_pictures/picture.h"

#include <gmock/gmock.h>

#include "pimo_math_arena/arena_pictures/picture_set.h"
#include "support/json_reader.h"

namespace oxel::testing {
namespace {

// Halves round away from zero: 4.5 gives 5 and -0.5 gives -1. The "range" does not bound a value,
// as 5 lies outside [0, 1]. Keys respect case, so "Whole" leaves the default 4. The limit of
// "real" uses the value of "tens" after bounding: 90 · 2 + 1 = 181.
TEST(PictureParameters, AreRoundedAndThenBounded) {
  const auto parameters = read_json<std::vector<PictureParameter>>(R"([
      {"key": "whole", "label": "", "default": 4, "range": [0, 1]},
      {"key": "tens", "label": "", "default": 30, "min": 10, "max": 90, "step": 10, "rounding": "step"},
      {"key": "real", "label": "", "default": 1, "min": 0.5, "at_most": {"key": "tens", "times": 2, "plus": 1},
       "rounding": "none"}])");
  const std::pair<PimoWidgetParams, std::string_view> cases[] = {
      {{{"Whole", 9}}, "4 30 1"},
      {{{"whole", 4.5}, {"tens", 35}, {"real", 2.25}}, "5 40 2.25"},
      {{{"whole", -0.5}, {"tens", 34}, {"real", 0}}, "-1 30 0.5"},
      {{{"whole", 1e308}, {"tens", 1e308}, {"real", INFINITY}}, "2147483647 90 181"},
      {{{"whole", NAN}, {"tens", NAN}, {"real", NAN}}, "0 10 NaN"},
  };
  for (const auto& [params, expected] : cases)
    EXPECT_EQ(fill_named("{whole} {tens} {real}", read_widget_params(parameters.value(), params)), expected);
}

// Rows are tried for one text at a time, so month 12 takes its season from one row and its size
// from another. The row marked otherwise yields to the conditional rows although it is written
// first, and the layout comes last: month 8 is not above 8.5 and gets "none".
TEST(Picture, TakesEachTextFromTheFirstRowThatHoldsAndHasIt) {
  const PictureEntry layout = parse_picture_entry("line: {size}, {season}\nsize: none");
  PictureEntry entry = parse_picture_entry(
      "[otherwise]\nseason: other\n"
      "[month = 12 1]\nseason: winter\n"
      "# A comment.\n"
      "[month > {limit}, is_late]\nsize: {month:02} late\n"
      "[season = winter]\nsize: short");
  // The entry holds a plain pointer, so the layout has to outlive it and the pictures made from
  // it.
  entry.layout = &layout;
  const auto line = [&](int month, bool is_late) {
    return Picture(entry, {{"month", month}, {"limit", 8.5}, {"is_late", is_late}}).text("line");
  };
  EXPECT_EQ(line(12, true), "12 late, winter");
  EXPECT_EQ(line(12, false), "short, winter");
  EXPECT_EQ(line(9, true), "09 late, other");
  EXPECT_EQ(line(8, true), "none, other");
}

// A value that looks like a placeholder stays as it is: {{x}} becomes {{dots}} and is not filled
// again. The unknown {y} also stays, and the separator stands between fragments, not after the
// last.
TEST(Picture, BuildsFragmentsAndScansNothingTwice) {
  const PictureEntry entry = parse_picture_entry("body:\n  <g>\n    {dots}\n  </g> {{x}} {y}\ndots.dot: ({x})");
  Picture picture(entry, {{"x", "{dots}"}});
  EXPECT_EQ(picture.text("dots"), "");
  for (const int x : {1, 2}) picture.add("dots.dot", {{"x", x}}, "+");
  EXPECT_EQ(picture.text("body"), "<g>\n    (1)+(2)\n  </g> {{dots}} {y}");
}

TEST(Picture, MistakesInTheDataAreReported) {
  for (const std::string_view content : {"no colon", "a: 1\na: 2", "[a is 1]", "a: 1\n\n  stray"})
    EXPECT_THROW(parse_picture_entry(content), std::logic_error) << content;

  // A text that names itself must throw, or filling it would not end.
  const PictureEntry entry = parse_picture_entry("word: x\nloop: {loop}");
  EXPECT_THROW(Picture(entry, {}).text("loop"), std::logic_error);
  EXPECT_THROW(Picture(entry, {}).text("missing"), std::logic_error);
  EXPECT_THROW(Picture(entry, {}).real("word"), std::logic_error);
  EXPECT_THROW(PictureSet("english", {Derivations{{"misspelt", nullptr}}}), std::logic_error);
}

TEST(PictureSet, FramesThePictureAsOneDocument) {
  const std::string svg = PictureSet("english").render("english_svo_sentence_builder", {}).svg;
  EXPECT_THAT(svg, ::testing::StartsWith(
                       R"(<svg viewBox="0 0 720 265" xmlns="http://www.w3.org/2000/svg" style="width:100%;height:auto;)"
                       R"(background:#0f172a;border-radius:12px;border:1px solid #334155">)"
                       "\n"
                       R"(  <text x="20" y="28" fill="#e2e8f0" font-size="14" font-weight="bold">🧩)"));
  EXPECT_THAT(svg, ::testing::EndsWith("</text>\n</svg>"));
}

}  // namespace
}  // namespace oxel::testing
