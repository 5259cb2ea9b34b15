#include "reading/clock_times.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(ClockTimes, WorksOutTheSpanBetweenTwoTimesOfDay) {
  // Minutes by hand: (end - start) mod 24 h, an "either half of the day" time taken where it lies closer.
  const std::pair<const char*, int> cases[] = {
      {"wie lang ist es von 6:50 bis 15:05", 8 * 60 + 15},
      {"Zug ab 9.41, an 12.07 – wie lange?", 2 * 60 + 26},
      {"von 21:15 bis 5:40 geschlafen, wie lange", 8 * 60 + 25},
      {"Kurs von 9 uhr bis viertel vor zwölf, wieviel minuten", 2 * 60 + 45},
      {"Dienst 7 Uhr bis halb vier, wie viele stunden", 8 * 60 + 30},
      {"konzert um viertel nach sieben los und endet 22:40", 3 * 60 + 25},
      {"schicht 6 uhr bis 14:30 minus 45 minuten pause, wie lang", 7 * 60 + 45},
      {"zwischen dreiviertel acht und 9:05 liegen wie viele minuten", 1 * 60 + 20},
      // A night told from falling asleep to waking asks for its length without a question.
      {"schlaf um 23:50 ein und wach um 6:35 auf", 6 * 60 + 45},
      {"um 0:40 eingeschlafen, um 7:15 aufgewacht", 6 * 60 + 35},
  };
  for (const auto& [message, minutes] : cases) {
    const auto question = time_span_asked(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->minutes, minutes) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(ClockTimes, MovesATimeOfDayBySpanAskedWhen) {
  // The time of day by hand: start plus the span, or minus it where the time given is when to arrive.
  const std::pair<const char*, int> cases[] = {
      {"film beginnt 20:15 und geht 2 std 40 min, wann ist er aus", 22 * 60 + 55},
      {"um 8 uhr muss ich da sein, 45 min fahrt, wann muss ich los", 7 * 60 + 15},
      {"start 23:30, der flug dauert 3 stunden, um welche uhrzeit lande ich", 2 * 60 + 30},
      // "vor", "früher", "zurück" go back from the time; "nach", "später", "in" go on, and "viertel vor" is a time.
      {"welche uhrzeit ist 90 minuten vor 10:15", 8 * 60 + 45},
      {"wie spaet ist es 2 stunden nach 22:30", 30},
      {"zug um 14:05, ich will 25 minuten früher da sein, wann", 13 * 60 + 40},
      {"um viertel vor neun plus 40 minuten, welche uhrzeit", 9 * 60 + 25},
      {"von 7:10 aus 3 std zurück, welche uhrzeit", 4 * 60 + 10},
      // Leaving at the time given, arriving asked.
      {"um 14:40 fahre ich los, fahrt dauert 1 stunde 35 min, wann bin ich da", 16 * 60 + 15},
      // A time for each kilo of the weight told, and a delay on the arrival.
      {"um 18 uhr essen, der braten hat 2,5 kg, 40 min pro kilo, wann muss er rein", 16 * 60 + 20},
      {"ankunft 23:40, 1 h 5 min verspätung, wann sind wir da", 45},
      {"um 12 uhr essen, der braten 1,8 kg braucht 60 min pro kg, wann muss er in den ofen", 10 * 60 + 12},
  };
  for (const auto& [message, minutes] : cases) {
    const auto question = clock_shift_asked(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->to.minutes, minutes) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  for (const char* message : {"wann kommt der bus um 8 uhr", "morgen um 7:30 muss ich los, 2 termine"})
    EXPECT_FALSE(clock_shift_asked(message)) << message;
}

TEST(ClockTimes, TakesTheWayBetweenTwoMarksForTheSpeed) {
  const std::pair<const char*, const char*> cases[] = {
      {"bei km 120 um 10:05 los, um 12:20 bei km 338, wie schnell im schnitt", "218 / (135 / 60)"},
      {"kilometerstand 12480 um 9:00, um 11:30 stand 12705, durchschnittsgeschwindigkeit", "225 / (150 / 60)"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = speed_between_times(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
  }
  // A number beside the marks that names no mark is more than the way.
  EXPECT_FALSE(speed_between_times("bei km 120 um 10:05 los, 3 pausen, um 12:20 bei km 338, wie schnell im schnitt"));
}

TEST(ClockTimes, TakesNoScoreOrPriceForATime) {
  for (const char* message :
       {"der bvb hat 2:0 verloren, mist", "12.50 euro bis 13.50 euro", "3,5 kg und 4,2 kg", "heute um 8 uhr"})
    EXPECT_FALSE(time_span_asked(message)) << message;
}

TEST(ClockTimes, AddsTwoSpansOfADayAndSeveralSpansToATime) {
  EXPECT_EQ(time_span_asked("von 9:15 bis 12:40 und dann von 13:30 bis 17:05, wie lange hab ich gearbeitet")->minutes,
            420);
  EXPECT_EQ(time_span_asked("von 8:00 bis 12:30 und 13:00 bis 16:45 gearbeitet, wie viele stunden")->minutes, 495);
  const auto shift =
      clock_shift_asked("ich fang um 7:30 an und arbeite 8 stunden plus 45 min pause, wann hab ich feierabend");
  ASSERT_TRUE(shift);
  EXPECT_EQ(shift->to.minutes, 16 * 60 + 15);
}

TEST(ClockTimes, WorksOutOfficeHoursWithABreakOverTheDaysNamed) {
  // Minutes by hand: each day's span less its break, times the days named.
  const std::pair<const char*, int> cases[] = {
      {"8 bis 16:30 mit 30 min pause, wie viele stunden", 8 * 60},
      {"von halb acht bis vier mit einer halben stunde pause wie viel stunden", 8 * 60},
      {"7:30 bis 16 mit viertelstunde pause, wie lange", 8 * 60 + 15},
      {"mo bis fr je 8 bis 16:30 mit 30 min pause, wie viele stunden die woche", 5 * 8 * 60},
      {"montag bis donnerstag 7 uhr bis 15:45, pause 45 minuten, wie viele stunden", 4 * 8 * 60},
      {"an 4 tagen von 7 bis 15:30 uhr mit 45 min pause, wie viele stunden", 4 * (8 * 60 + 30 - 45)},
      {"montag 7:45 bis 16:15, dienstag 8 bis 17 uhr, pause jeweils 30 min. wie viele stunden insgesamt",
       8 * 60 + 30 + 9 * 60 - 2 * 30},
      {"von 8 bis 12 und von 13 bis 17 uhr, wie viele stunden", 8 * 60},
      {"zwischen 10 und 14 uhr wie viele stunden", 4 * 60},
      {"mo-fr 7:30-16:00, 30 min pause, wochenstunden?", 5 * 8 * 60},
  };
  for (const auto& [message, minutes] : cases) {
    const auto question = time_span_asked(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->minutes, minutes) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // A bare number beside a span of time or of days is no time of day.
  for (const char* message : {"16:30 - 2 stunden, wie lange", "2 bis 3 tage, wie lange dauert das",
                              "um 8 uhr los, 2 bis 3 tage unterwegs, wie lange", "2 bis 3 stunden pro tag, wie lange"})
    EXPECT_FALSE(time_span_asked(message)) << message;
}

TEST(ClockTimes, ArrivesAfterTheWayAtItsSpeed) {
  const std::pair<const char*, int> cases[] = {
      {"abfahrt 8:30, 210 km, schnitt 90 km/h, wann bin ich da", 10 * 60 + 50},
      {"ich fahre um 14:10 los, 95 km, 60 km/h schnitt, ankunft?", 15 * 60 + 45},
      {"ich muss um 12:00 dort sein, 300 km mit 100 km/h, wann muss ich los", 9 * 60},
  };
  for (const auto& [message, minutes] : cases) {
    const auto question = clock_shift_asked(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->to.minutes, minutes) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // 100 km at 70 km/h take 85,714… minutes: about 86.
  const auto about = clock_shift_asked("los um 9 uhr, 100 km, 70 km/h, wann bin ich da");
  ASSERT_TRUE(about);
  EXPECT_EQ(about->to.minutes, 10 * 60 + 26);
  EXPECT_TRUE(about->is_rounded);
}

TEST(ClockTimes, AddsSpansOfTimeAskedTogether) {
  const std::pair<const char*, long> cases[] = {
      {"zug 45 min, dann 20 min umsteigen und nochmal 1 h 10 min bus, wie lange insgesamt", 135},
      {"film läuft 1 std 50 min und vorher 25 min werbung, wie lange sitz ich im kino", 135},
      {"1 stunde 20 minuten plus 2 stunden 55 minuten, wie lange zusammen", 255},
  };
  for (const auto& [message, minutes] : cases) {
    const auto question = duration_sum_asked(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(question->minutes, minutes) << message;
  }
  // A break taken off, or a time of day, is another question.
  EXPECT_FALSE(duration_sum_asked("8 stunden arbeit minus 30 min pause, wie lange"));
  EXPECT_FALSE(duration_sum_asked("ab 9:15 noch 45 min und 20 min, wie lange"));
}

}  // namespace
}  // namespace oxel::testing
