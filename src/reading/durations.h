#pragma once

/// Spans of time as people type them and add them up: "1 h 20 + 45 min + 2 h 10", "2:45 + 1:30 + 0:50", the lengths
/// of songs "3:45, 4:10, 5:02", "3 stunden 45 min minus 1 stunde 50", "13 folgen zu je 24 min". The words are data in
/// assets/reading/duration_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"

namespace oxel {

/// One span of time of the message.
struct DurationTerm {
  TextSpan span;
  long seconds = 0;
  /// Taken away rather than added.
  bool subtracted = false;
  /// Typed with colons: "2:45".
  bool colons = false;
  /// As typed, blanks made single: "1 h 20".
  std::string typed;
};

/// The hours and minutes that follow an hour unit bare, "2 std 35": the spans of `message` that name minutes so.
std::vector<TextSpan> bare_minutes_in(std::string_view message);

struct DurationArithmetic {
  std::vector<DurationTerm> terms;
  /// A count of pieces of the one span: "13 folgen zu je 24 min".
  long times = 1;
  /// The span is of all `times` pieces and that of one piece is asked: "3 std für 7 hemden, wie lange pro hemd".
  bool per_piece = false;
  /// The pieces done in one unit of time are asked, in seconds, as in "wie viele mails pro stunde"; zero where not.
  long pieces_per = 0;
  /// That unit as typed: "stunde".
  std::string pieces_per_word;
  /// "alle 12 minuten ... wie oft in 2 stunden": the span between two times something happens, in seconds, and the
  /// number of such spans in the other span is asked; zero where not.
  long every_seconds = 0;
  /// The whole span, of all pieces where `per_piece`.
  long seconds = 0;
  /// How the colons were read: as minutes and seconds ("3:45" of a song), else as hours and minutes; three parts are
  /// hours, minutes and seconds.
  bool minutes_and_seconds = false;
  bool hours_minutes_seconds = false;
  Reading reading;
};

/// Nothing unless the message holds two spans of time or more (or a count times one), nothing else but words, and asks
/// for what they make together; never where a colon may be a time of day.
std::optional<DurationArithmetic> duration_arithmetic_asked(std::string_view message);

}  // namespace oxel
