// Every module's answers written as children write them: the right value in each of its forms, with and without its
// unit, in a wrong unit, with German thousands and as words. The forms are made here from the authored expected value,
// without the reader under test.

#include <gmock/gmock.h>

#include <cmath>

#include "pimo_math_arena/arena_catalogue/catalogue.h"
#include "pimo_math_arena/arena_exercises/generator.h"
#include "support/text.h"

namespace oxel::testing {
namespace {

/// How the authors write a number: digits, a sign, a decimal comma or point; or a fraction of two integers.
struct AuthoredValue {
  // For a fraction this is the quotient, so 7/20 holds 0.35.
  double value = 0;
  // True when the text had no comma or point. An authored "3,0" is therefore not whole and gets
  // neither thousands nor word forms.
  bool whole = false;
  bool fraction = false;
  // Set for fractions alone; a decimal keeps 0 over 1.
  long numerator = 0;
  long denominator = 1;
};

// Returns nothing for a text that is not one single number, and sweep_field then skips the field
// without counting it.
std::optional<AuthoredValue> authored_value(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.size() > 15) return std::nullopt;
  // "7/20" becomes 0.35 with both integers kept for the mixed form. Refusing a zero or negative
  // denominator keeps the division defined and leaves the sign to the numerator.
  if (const auto parts = split_once(text, "/")) {
    const auto numerator = parse_integer<long>(parts->first), denominator = parse_integer<long>(parts->second);
    if (!numerator || !denominator || *denominator <= 0) return std::nullopt;
    return AuthoredValue{static_cast<double>(*numerator) / static_cast<double>(*denominator), false, true, *numerator,
                         *denominator};
  }
  std::string plain(text);
  // Two separators, as in "1.000,5", would leave open which one marks the decimals, so such a text
  // is refused. At most one point remains after the replacement below.
  if (std::ranges::count(plain, ',') + std::ranges::count(plain, '.') > 1) return std::nullopt;
  // Only the copy is changed. The check on three decimals below looks for a point in the original
  // text, so it refuses "1.500" while "1,500" passes as 1.5.
  std::ranges::replace(plain, ',', '.');
  // A leading minus is the one sign allowed; a plus fails the digit check.
  const std::string_view digits = std::string_view(plain).substr(plain.starts_with('-') ? 1 : 0);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return is_ascii_digit(c) || c == '.'; }))
    return std::nullopt;
  // "1.500" by an author of this catalogue means a decimal nowhere; leave such a text to the tables that name it.
  if (text.contains('.') && digits.size() - digits.find('.') == 4) return std::nullopt;
  const auto value = parse_real(plain);
  if (!value) return std::nullopt;
  return AuthoredValue{*value, !plain.contains('.'), false};
}

/// German number words, from the rules of the language rather than from the reader's lexicon.
std::string german_words(long number) {
  static const char* kOnes[] = {"null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
                                "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
                                "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
  // The first two entries stay empty because numbers below twenty come whole from kOnes.
  static const char* kTens[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
  // "alone" says that nothing follows the number: a final 1 is "eins", but before "hundert" or
  // "tausend" it is "ein". Callers must not pass 0, which would add "null" in the middle of a
  // word.
  const auto below_hundred = [&](long n, bool alone) -> std::string {
    if (n == 1) return alone ? "eins" : "ein";
    if (n < 20) return kOnes[n];
    const long ones = n % 10;
    if (ones == 0) return kTens[n / 10];
    return std::string(ones == 1 ? "ein" : kOnes[ones]) + "und" + kTens[n / 10];
  };
  // Passes "alone" on to the last two digits only: 101 at the end gives "einhunderteins", while
  // 101 in front of "tausend" gives "einhundertein".
  const auto below_thousand = [&](long n, bool alone) -> std::string {
    std::string text;
    if (n >= 100) text = (n / 100 == 1 ? std::string("ein") : below_hundred(n / 100, false)) + "hundert";
    if (n % 100) text += below_hundred(n % 100, alone);
    return text;
  };
  // Zero needs its own case, because the code below writes non-zero parts only and would return an
  // empty text. The argument must lie between 0 and 999999, which forms_of ensures.
  if (number == 0) return "null";
  std::string text;
  if (number >= 1000)
    text = (number / 1000 == 1 ? std::string("ein") : below_thousand(number / 1000, false)) + "tausend";
  // 1234 is put together as "eintausend", "zweihundert" and "vierunddreißig", without blanks.
  if (number % 1000) text += below_thousand(number % 1000, true);
  return text;
}

// Rounds to six places, then cuts trailing zeros and a bare point: 0.35 goes from "0.350000" to
// "0,35", and 100 from "100.000000" to "100". The fixed format always has a point, so zeros before
// it are never cut.
std::string german_decimal(double value) {
  std::string text = fmt::format("{:.6f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  std::ranges::replace(text, '.', ',');
  return text;
}

// Inserts from the right so that earlier insertions do not shift the later positions: 1234567
// becomes "1234.567", then "1.234.567". The sign is added last and so never counts as a digit.
std::string with_thousands(long value, std::string_view separator) {
  std::string digits = std::to_string(std::labs(value));
  for (long at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, separator);
  return (value < 0 ? "-" : "") + digits;
}

/// A unit children meet, a smaller one that it converts into exactly, and a unit of another quantity.
struct UnitFacts {
  std::string_view unit;
  std::string_view smaller;
  // How many of the smaller unit make one unit. It is 0 where there is no smaller unit and is not
  // used then.
  double times;
  std::string_view wrong;
};
constexpr UnitFacts kUnits[] = {
    {"km", "m", 1000, "kg"},    {"m", "cm", 100, "g"},      {"cm", "mm", 10, "cm²"},     {"mm", "", 0, "mg"},
    {"kg", "g", 1000, "km"},    {"g", "mg", 1000, "m"},     {"t", "kg", 1000, "m"},      {"€", "ct", 100, "%"},
    {"%", "", 0, "€"},          {"°", "", 0, "cm"},         {"h", "min", 60, "m"},       {"min", "s", 60, "kg"},
    {"cm²", "mm²", 100, "cm³"}, {"m²", "cm²", 10000, "m³"}, {"cm³", "mm³", 1000, "cm²"}, {"l", "ml", 1000, "kg"},
    {"mL/min", "", 0, "kg"},    {"N", "", 0, "kg"},         {"Ω", "", 0, "V"},           {"W", "", 0, "J"},
    {"V", "", 0, "A"},          {"m/s", "", 0, "km"},       {"kg/m³", "", 0, "kg"},      {"g/cm³", "", 0, "g"},
};

// One text to type, the verdict it must get, and a name for the form that appears in the failure
// message.
struct TypedForm {
  std::string text;
  bool right;
  std::string_view what;
};

/// The forms of one expected value in a field with this unit.
std::vector<TypedForm> forms_of(const AuthoredValue& expected, std::string_view unit) {
  std::vector<TypedForm> forms;
  const double value = expected.value;
  const std::string plain = german_decimal(value);
  // A fraction has no plain decimal form here, since german_decimal would round 1/3 to "0,333333",
  // which is another number.
  if (!expected.fraction) {
    forms.push_back({plain, true, "plain"});
    forms.push_back({german_decimal(value + 1), false, "off by one"});
  }
  // 12500 gives "12.500" and "12 500". Below 1000 no separator would be inserted, and the upper
  // bound keeps the rounded value within a long.
  if (expected.whole && std::abs(value) >= 1000 && std::abs(value) < 1e9) {
    const long whole = std::lround(value);
    forms.push_back({with_thousands(whole, "."), true, "thousands point"});
    forms.push_back({with_thousands(whole, " "), true, "thousands blank"});
  }
  // For an expected 5 the text "5.000" must be judged wrong, because in German it reads as five
  // thousand. Zero is left out, as "0.000" would still be zero.
  if (expected.whole && value >= 1 && value <= 999 && !unit.contains('%')) {
    forms.push_back({fmt::format("{}.000", std::lround(value)), false, "thousands of the value"});
  }
  // The bounds are those that german_words can write.
  if (expected.whole && value >= 0 && value < 1000000) {
    forms.push_back({german_words(std::lround(value)), true, "words"});
  }
  if (expected.whole && value == 0) forms.push_back({"keine", true, "none"});
  // 7/4 becomes "1 3/4". A proper fraction, a negative one or one that divides evenly, such as
  // 8/4, has no mixed form.
  if (expected.fraction && expected.numerator > expected.denominator && expected.numerator % expected.denominator) {
    forms.push_back({fmt::format("{} {}/{}", expected.numerator / expected.denominator,
                                 expected.numerator % expected.denominator, expected.denominator),
                     true, "mixed number"});
  }
  // The unit must match an entry exactly. An empty or unlisted unit finds none, and the field is
  // tested without unit forms.
  const auto facts = std::ranges::find(kUnits, unit, &UnitFacts::unit);
  if (facts != std::end(kUnits) && !expected.fraction) {
    forms.push_back({plain + " " + std::string(unit), true, "with its unit"});
    forms.push_back({plain + " " + std::string(facts->wrong), false, "wrong unit"});
    if (!facts->smaller.empty()) {
      // 2,5 km gives "2500 m". The form is used only if the product survives rounding to the six
      // places that german_decimal writes; otherwise the typed text would no longer equal the
      // expected value.
      const double converted = value * facts->times;
      if (std::abs(converted - std::round(converted * 1e6) / 1e6) < 1e-9)
        forms.push_back({german_decimal(converted) + " " + std::string(facts->smaller), true, "converted"});
      // "5 m" is wrong for 5 km, but zero is the same amount in either unit.
      forms.push_back({plain + " " + std::string(facts->smaller), value == 0, "smaller unit, same number"});
    }
  }
  return forms;
}

struct Sweep {
  std::size_t fields = 0;
  std::size_t forms = 0;
  std::vector<std::string> wrong_verdicts;
};

// Compares the verdict of "accepts" with the one each form must get, and records every difference
// instead of failing at the first.
void sweep_field(Sweep& sweep, std::string_view where, std::string_view expected, std::string_view unit,
                 const std::function<bool(std::string_view)>& accepts) {
  const auto value = authored_value(expected);
  if (!value) return;
  ++sweep.fields;
  for (const TypedForm& form : forms_of(*value, unit)) {
    ++sweep.forms;
    // This branch runs only when the verdicts differ, so the message names the opposite of
    // form.right as the judgement given.
    if (accepts(form.text) != form.right)
      sweep.wrong_verdicts.push_back(fmt::format("{}: '{}' ({}) for {} {} judged {}", where, form.text, form.what,
                                                 expected, unit, form.right ? "wrong" : "right"));
  }
}

Sweep sweep_modules(const std::function<bool(const PimoGradeModule&)>& chosen) {
  const PimoModules modules = build_builtin_modules();
  Sweep sweep;
  for (const PimoGradeModule& module : modules) {
    if (!chosen(module)) continue;
    const PimoSocraticChallenge& challenge = module.socratic_challenge;
    // The guiding question is swept without a unit, so it gets number and word forms only.
    sweep_field(sweep, module.module_id, challenge.expected_answer, "",
                [&](std::string_view typed) { return judge_challenge(typed, challenge).right; });
    for (const auto kind : {kStepByStep, kWidgetMission, kErrorDetective, kWordProblem, kOlympiadPuzzle})
      for (std::uint32_t variant = 0; variant < 6; ++variant) {
        // Five kinds times six variants make 30 exercises for each chosen module, and every step
        // of each is swept with its own unit.
        const PimoExercise exercise = generate_module_exercise({modules, ""}, module.module_id, variant, kind);
        for (const PimoExerciseStep& step : exercise.step_fields)
          sweep_field(sweep, exercise.exercise_id + " " + step.field_id, step.expected_value, step.unit_suffix,
                      [&](std::string_view typed) { return step.accepts(typed); });
      }
  }
  return sweep;
}

void expect_no_wrong_verdict(const Sweep& sweep) {
  std::cout << "answer forms: " << sweep.fields << " fields, " << sweep.forms << " forms, "
            << sweep.wrong_verdicts.size() << " wrong verdicts\n";
  // Lists at most the first 40 wrong verdicts to keep the failure readable; the line printed above
  // gives the full count. The minimum keeps the end iterator within a shorter list.
  EXPECT_THAT(std::vector(sweep.wrong_verdicts.begin(),
                          sweep.wrong_verdicts.begin() + std::min<std::size_t>(sweep.wrong_verdicts.size(), 40)),
              ::testing::IsEmpty());
}

TEST(AnswerFormSweep, EveryModuleJudgesEveryWrittenFormOfItsAnswersRightly) {
  const Sweep sweep = sweep_modules([](const PimoGradeModule&) { return true; });
  // Without a lower bound the test would also pass if no field could be read and nothing was
  // judged.
  EXPECT_GT(sweep.forms, 10000u);
  expect_no_wrong_verdict(sweep);
}

TEST(AnswerFormSweep, PlaceValueAndRoundingOfGradesThreeToFiveReadGermanThousands) {
  // Both conditions must hold: a grade from 3 to 5 and a chapter title with one of the three
  // words.
  const auto is_place_value = [](const PimoGradeModule& module) {
    const bool grades = module.grade >= 3 && module.grade <= 5;
    return grades && contains_any(module.book_chapter_title, std::array{"Stellen", "Runden", "Zahlen bis"});
  };
  const Sweep sweep = sweep_modules(is_place_value);
  EXPECT_GT(sweep.fields, 20u);
  expect_no_wrong_verdict(sweep);
}

}  // namespace
}  // namespace oxel::testing
