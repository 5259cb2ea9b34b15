#pragma once

/// Mathematics in a chat message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "math_verifier/math_state.h"
#include "reading/reading.h"
#include "support/clock.h"

namespace oxel {

/// Answers a German message, with the first of these that applies:
///
/// 0. A word problem told as a story is read into one equation that the verifier solves: "tom ist 3 mal so alt wie
///    seine tochter, zusammen sind sie 48", "einer braucht 6 stunden, der andere 4, zusammen?"
///    (reading/story_problem.h).
/// 1. Amounts with units are converted or measured: "5 Meilen in km", "wie viele Minuten hat eine Woche", "3 m lang
///    und 1,5 m breit", a speed, a travel time, the rule of three. The result is exact and in the unit asked for, SI
///    beside it; a unit that is not known or does not fit is said to be so in one sentence.
/// 2. A formula is filled with the values given, its result in the unit asked for: "Berechne die Fläche eines Kreises
///    mit r = 3 cm", "Masse 5 kg, Beschleunigung 3 m/s² – welche Kraft?". A given value is never solved for.
/// 3. A discount, a surcharge or a share in percent: "15 % Rabatt auf 79,90 €", "wie viel Prozent sind 30 von 120".
/// 4. A sum is worked out, exactly where it can be: "Was ist 17 * 23?", "Berechne 12,5 mal 4", "5/6 - 1/4 als Bruch",
///    "Kosinus von 60 Grad".
/// 5. The person's own equation is solved for x (or for its only unknown), or their chain of steps is checked. One that
///    cannot be read gets the verifier's diagnosis, never an example.
/// 6. A topic gets its preset or showcase, by the keywords in assets/reading/math_words.json.
///
/// The report becomes the state's last one, and its `controlled_verbalization_de` is the reply. For a message that is
/// not about mathematics the result is empty and the state untouched, so every message may be offered.
std::optional<MathReport> answer_math_message(MathDemoState& state, std::string_view message);

/// A report on a chat message, and which parts of the message went into it.
struct MathChatAnswer {
  MathReport report;
  Reading reading;
  /// The message as the readers saw it: of the same length, with the numbers that only tell the story ("mein sohn
  /// ist 14", "im zimmer 204") blanked out. The words between the numbers that were computed with are checked here.
  std::string seen;
};

/// As `answer_math_message`, with the numbers of the message that the result was computed from. Dates count from the
/// day of `now_epoch_sec` ("wie viele tage noch bis weihnachten").
std::optional<MathChatAnswer> read_math_message(MathDemoState& state, std::string_view message,
                                                std::uint64_t now_epoch_sec = kFixedClockEpochSec);

/// `report`, or where it says a number of `message` back as if it were a result ("45 = 45"), a report that says there
/// is no calculation to do with it.
MathReport without_number_said_back(MathDemoState& state, std::string_view message, MathReport report);

/// The names of the values that `reply`, the wording of a report, asks the person for: "Radius" and "Durchmesser" of
/// "Dafür fehlt mir noch die Angabe Radius (r) oder Durchmesser (d).", "masse" of "Für E = 0.5 * m * v^2 brauche ich
/// noch deine Werte: m (masse).". Empty where it asks for none.
Texts values_asked_in(std::string_view reply);

/// Publishes, in place of a result, the one sentence that says which parts of `message` could not be used.
MathReport refuse_unread_parts(MathDemoState& state, std::string_view message, std::string sentence);

}  // namespace oxel
