/*
 * Checks how spans of time in German messages are read and added up. Tables pair a message with a
 * total in seconds worked out by hand, and duration_arithmetic_asked must give that total or, for
 * messages that belong to other readers, nothing. An interval such as "alle 12 minuten" is kept
 * apart from the total, so the number of runs comes from dividing one by the other.
 */
#include "reading/durations.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// Seconds added by hand.
TEST(Durations, AddsAndTakesAwaySpansAsTheyAreTyped) {
  // The last field tells how a time with one colon was read. With false, 2:45 is 2 h 45 min, so
  // 165 * 60 seconds; with true, 3:45 is 3 * 60 + 45 = 225 seconds. Numbers that merely label an
  // item add nothing: "lauf 2 49:45" counts as 2985 seconds.
  const std::tuple<const char*, long, bool> cases[] = {
      {"1 h 20 + 45 min + 2 h 10", (80 + 45 + 130) * 60, false},
      {"2:45 + 1:30 + 0:50", (165 + 90 + 50) * 60, false},
      {"die lieder sind 3:45, 4:10, 5:02 lang, wie lang zusammen", 225 + 250 + 302, true},
      {"podcast 1:02:30 und 48:15 zusammen wie lang", 3750 + 2895, true},
      {"3 stunden 45 min minus 1 stunde 50", (225 - 110) * 60, false},
      {"training 1:15, dann 0:45 laufen, dann 35 min dehnen, wieviel zeit insgesamt", (75 + 45 + 35) * 60, false},
      {"lauf 1 52:30, lauf 2 49:45 wie lang zusammen", 3150 + 2985, true},
      {"eine folge ist 24 min, 13 folgen, wie lange dauert die staffel", 13 * 24 * 60, false},
      {"folge 1 42 min folge 2 47 min folge 3 39 min wie lang alle", (42 + 47 + 39) * 60, false},
      {"ich hab 4 videos: 12:30, 8:45, 15:10 und 6:05 wie lang insgesamt", 750 + 525 + 910 + 365, true},
      {"3 h 15 min plus 2 h 50 min plus 45 min", (195 + 170 + 45) * 60, false},
      {"zwei stunden plus 45 minuten plus 1 stunde 10", (120 + 45 + 70) * 60, false},
      {"5 x 22 min, wie lange insgesamt", 5 * 22 * 60, false},
      {"drei folgen zu je 52 minuten, wie lange insgesamt", 3 * 52 * 60, false},
      // A count of one of several spans: the spans behind it only.
      {"3 mal 25 minuten training plus 10 minuten dehnen, wie lange insgesamt", (3 * 25 + 10) * 60, false},
      {"2 folgen je 45 min und ein film mit 1 h 50, wie lange", (2 * 45 + 110) * 60, false},
  };
  for (const auto& [message, seconds, minutes_and_seconds] : cases) {
    const auto question = duration_arithmetic_asked(message);
    // A message that is not read is reported and skipped, so the rows behind it are still checked;
    // ASSERT_TRUE would end the test here.
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(question->seconds, seconds) << message;
    EXPECT_EQ(question->minutes_and_seconds, minutes_and_seconds) << message;
    // A right total is not enough: the reading must also leave no part of the message unaccounted
    // for.
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

// "alle 12 minuten" is the time between two runs: how often it fits into the other span, never a sum of the two.
TEST(Durations, CountsTheRunsOfAnIntervalWithinASpan) {
  const std::pair<const char*, long> cases[] = {{"der bus fährt alle 12 minuten, wie oft in 2 stunden", 10},
                                                {"in 3 stunden, alle 20 min eine bahn, wie viele bahnen", 9},
                                                {"alle 10 minuten ein bus, wie viele busse in 90 minuten", 9}};
  for (const auto& [message, runs] : cases) {
    const auto question = duration_arithmetic_asked(message);
    ASSERT_TRUE(question) << message;
    // Ends the test before an interval of zero could become a divisor below.
    ASSERT_GT(question->every_seconds, 0) << message;
    EXPECT_EQ(question->seconds / question->every_seconds, runs) << message;
    // Integer division drops the remainder: 7300 / 720 would give 10 runs just as 7200 / 720 does,
    // so the even fit is checked on its own.
    EXPECT_EQ(question->seconds % question->every_seconds, 0) << message;
  }
  // Runs that do not fit a whole number of times, or an interval beside more than one other span, are not counted.
  for (const char* message :
       {"alle 25 minuten ein zug, wie oft in 2 stunden", "alle 15 minuten, 1 stunde und 30 minuten, wie oft"})
    EXPECT_FALSE(duration_arithmetic_asked(message)) << message;
}

TEST(Durations, LeavesTimesOfDayAndNewsToOtherReaders) {
  for (const char* message : {"von 22:30 bis 6:15 wie lange ist das", "zug fährt 9:47 ab, ankunft 13:12, wie lange",
                              "ich habe 2 kinder und 45 min zeit, wie lange", "Ich habe 3 mal 4 Stunden gearbeitet",
                              "ich arbeite 7,5 stunden am tag an 5 tagen, wie viele stunden pro woche",
                              "meine schicht geht 6 stunden, pause 30 min, wie lange arbeite ich",
                              "45 min joggen und 30 min radfahren verbrennen wie viele kalorien",
                              "eingeschlafen 23:30, aufgewacht 6:10, wie lange"})
    EXPECT_FALSE(duration_arithmetic_asked(message)) << message;
  // The 35 behind "2 std" has no unit of its own, and one entry is expected although 7:40 also
  // stands in the message. In the next message 45 carries its "min", so nothing is found.
  EXPECT_EQ(bare_minutes_in("ich fahr um 7:40 los, fahrt 2 std 35").size(), 1U);
  EXPECT_TRUE(bare_minutes_in("3 stunden 45 min").empty());
}

}  // namespace
}  // namespace oxel::testing
