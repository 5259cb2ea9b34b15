#include "reading/reading.h"

#include <gmock/gmock.h>

#include "reading/amount_suffixes.h"

namespace oxel::testing {
namespace {

TEST(Reading, FindsEveryNumberInDigitsOrWords) {
  const std::string message = "5 Fuß 9 Zoll, 1.250,5 € und 3.5 kg, dazu zwei Drittel, aber kein mp3 und ein Auto";
  std::vector<std::string> found;
  std::vector<double> values;
  for (const NumberPart& number : numbers_in(message)) {
    found.emplace_back(number.span.in(message));
    values.push_back(number.value);
  }
  EXPECT_THAT(found, ::testing::ElementsAre("5", "9", "1.250,5", "3.5", "zwei Drittel"));
  EXPECT_THAT(values, ::testing::ElementsAre(5, 9, 1250.5, 3.5, ::testing::DoubleNear(2.0 / 3, 1e-15)));
}

TEST(Reading, ListsTheNumbersThatAResultLeftAside) {
  const std::string message = "5 Fuß 9 Zoll in cm";
  Reading inches_only;
  const double nine[] = {9};
  use_numbers_of_value(inches_only, message, nine);
  const auto unread = unread_parts(message, inches_only);
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_EQ(unread.front().in(message), "5");
  EXPECT_THAT(unread_sentence(message, unread), ::testing::HasSubstr("„5 Fuß“"));

  Reading both = inches_only;
  const double five[] = {5};
  use_numbers_of_value(both, message, five);
  EXPECT_TRUE(unread_parts(message, both).empty());
}

// A value computed with once stands for one number: the same number told twice is used twice or not at all.
// "2 m 40 cm minus 75 cm" computed as 2 - 40 - 75 took each number in the wrong unit; "3 m und 4 m" in metres is
// right without the word.
TEST(Reading, TakesANumberWithoutItsUnitAsUnreadWhereItsKindComesInSeveralUnits) {
  const auto unread_of = [](std::string_view message, bool with_units) {
    Reading reading;
    for (const NumberPart& number : numbers_in(message))
      with_units ? use_with_unit(reading, message, number.span) : reading.use(number.span);
    std::vector<std::string> unread;
    for (const TextSpan& span : unread_parts(message, reading)) unread.emplace_back(span.in(message));
    return unread;
  };
  using ::testing::ElementsAre;
  EXPECT_THAT(unread_of("ein brett ist 2 m 40 cm lang, ich säge 75 cm ab", false), ElementsAre("2", "40", "75"));
  EXPECT_THAT(unread_of("3 stunden 45min zu fuß", false), ElementsAre("3", "45"));
  EXPECT_THAT(unread_of("5 brötchen zu je 40 cent und 2 brezeln je 0,90 euro", false), ElementsAre("40", "0,90"));
  EXPECT_THAT(unread_of("ein brett ist 2 m 40 cm lang, ich säge 75 cm ab", true), ElementsAre());
  EXPECT_THAT(unread_of("ein beet 3 m und 4 m, 12 pflanzen", false), ElementsAre());
  // A bare price is in euros: cents alone are another unit already.
  EXPECT_THAT(unread_of("3 brötchen à 40 cent, was kosten 7", false), ElementsAre("40"));
  EXPECT_THAT(unread_of("3 brötchen à 40 €, was kosten 7", false), ElementsAre());
  // Values handed over as computed with were read with their units; a sum of bare numbers was not.
  const std::string message = "2 m 40 cm und 75 cm";
  const double values[] = {2, 40, 75};
  Reading with_units, bare;
  use_numbers_of_value(with_units, message, values);
  use_numbers_of_value(bare, message, values, UnitsTaken::No);
  EXPECT_TRUE(unread_parts(message, with_units).empty());
  EXPECT_EQ(unread_parts(message, bare).size(), 3u);
}

TEST(Reading, TakesEachValueForOneNumberOnly) {
  const std::string message = "2 pizzen zu 9 euro für 2 leute";
  Reading once;
  const double two_and_nine[] = {2, 9};
  use_numbers_of_value(once, message, two_and_nine);
  const auto unread = unread_parts(message, once);
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_EQ(unread.front().in(message), "2");

  Reading twice;
  const double both[] = {2, 9, 2};
  use_numbers_of_value(twice, message, both);
  EXPECT_TRUE(unread_parts(message, twice).empty());
}

TEST(Reading, TakesAShareAsItsNumeratorAndDenominator) {
  const std::string message = "drei viertel von 60";
  Reading reading;
  const double used[] = {3, 4, 60};
  use_numbers_of_value(reading, message, used);
  EXPECT_TRUE(unread_parts(message, reading).empty());
}

TEST(Reading, NamesSeveralUnreadPartsInOneSentence) {
  const std::string message = "kinetische Energie 2 kg bei 3 m/s";
  const std::string sentence = unread_sentence(message, unread_parts(message, Reading{}));
  EXPECT_THAT(sentence, ::testing::HasSubstr("„2 kg“ und „3 m/s“"));
  EXPECT_TRUE(sentence.ends_with('.')) << sentence;
  EXPECT_FALSE(sentence.substr(0, sentence.size() - 1).contains(". ")) << sentence;
}

}  // namespace
}  // namespace oxel::testing

namespace oxel::testing {
namespace {

// "10k" is read as 10000, and what a reader used of "10000" stands where "10k" was typed.
TEST(SuffixedAmounts, ReadsThousandsAndMillionsAndMapsBackWhatWasUsed) {
  const std::tuple<const char*, const char*> cases[] = {
      {"10k mal 12", "10000 mal 12"},
      {"2,5k gespart", "2500 gespart"},
      {"1,2 mio geteilt durch 4", "1200000 geteilt durch 4"},
      {"3 tsd. euro plus 450", "3000 euro plus 450"},
      {"500 mille durch 8", "500000 durch 8"},
      {"5km und 10kg", "5km und 10kg"},
      // A whole and a proper fraction behind it, where the two make a decimal.
      {"7 1/2 zoll in cm", "7,5 zoll in cm"},
      {"1 3/4 + 2 1/8", "1,75 + 2,125"},
      {"2 1/3 tassen", "2 1/3 tassen"},
      {"3 5/4 liter", "3 5/4 liter"},
      {"2,5 1/2 liter", "2,5 1/2 liter"},
      {"4 1/2/3", "4 1/2/3"},
      // Minutes bare behind hours.
      {"3 stunden 30 in minuten", "3 stunden 30 min in minuten"},
      {"3 stunden 30 euro", "3 stunden 30 euro"},
      // A bare speed on the road.
      {"darf nur 80 fahren, 100 km", "darf nur 80 km/h fahren, 100 km"},
      {"darf nur 80 km/h fahren", "darf nur 80 km/h fahren"},
      {"wir 2 fahren", "wir 2 fahren"},
  };
  for (const auto& [typed, read] : cases) EXPECT_EQ(with_suffixed_amounts(typed).text, read) << typed;
  const SuffixedAmounts amounts = with_suffixed_amounts("von 2,5k sind 20 %");
  ASSERT_EQ(amounts.text, "von 2500 sind 20 %");
  EXPECT_EQ(amounts.typed_span({4, 8}), (TextSpan{4, 8}));
  EXPECT_EQ(amounts.typed_span({14, 16}), (TextSpan{14, 16}));
  const SuffixedAmounts later = with_suffixed_amounts("10k und 3 tsd und 7");
  ASSERT_EQ(later.text, "10000 und 3000 und 7");
  EXPECT_EQ(later.typed_span({0, 5}), (TextSpan{0, 3}));
  EXPECT_EQ(later.typed_span({10, 14}), (TextSpan{8, 13}));
  EXPECT_EQ(later.typed_span({19, 20}), (TextSpan{18, 19}));
  const SuffixedAmounts mixed = with_suffixed_amounts("ca. 7 1/2 zoll");
  ASSERT_EQ(mixed.text, "ca. 7,5 zoll");
  EXPECT_EQ(mixed.typed_span({4, 7}), (TextSpan{4, 9}));
  EXPECT_EQ(mixed.typed_span({8, 12}), (TextSpan{10, 14}));
}

// The words that say what the numbers are for, found as people type them: inflected, in phrases, with "ae" for "ä".
TEST(Reading, FindsTheWordsThatChangeWhatIsAsked) {
  const struct {
    std::string message;
    std::vector<std::string> words;
    std::vector<std::string> roles;
  } cases[] = {
      {"14 km zur arbeit und abends wieder zurück, wie viel pro person",
       {"zurück", "pro person"},
       {"there_and_back", "each"}},
      {"100 km hin und zurueck, was bleibt übrig",
       {"hin und zurueck", "bleibt", "übrig"},
       {"there_and_back", "rest", "rest"}},
      {"im Verhältnisses 5 zu 3, ich zahl nix", {"Verhältnisses", "zahl nix"}, {"ratio", "inclusion"}},
      {"die ursprünglichen 45 euro, um wie viel teurer", {"ursprünglichen", "teurer"}, {"before", "difference"}},
      {"was ist 17 mal 23", {}, {}},
  };
  for (const auto& [message, words, roles] : cases) {
    std::vector<std::string> found, kinds;
    for (const RoleWord& word : role_words_in(message)) {
      found.emplace_back(word.span.in(message));
      kinds.push_back(word.role);
    }
    EXPECT_EQ(found, words) << message;
    EXPECT_EQ(kinds, roles) << message;
  }
}

TEST(Reading, ListsTheRoleWordsThatAResultLeftAside) {
  const std::string message = "12 wagen mit je 64 plätzen, 517 sitzen drin, wie viele sind noch frei";
  Reading numbers_only;
  const double values[] = {12, 64, 517};
  use_numbers_of_value(numbers_only, message, values);
  std::vector<std::string> unread;
  for (const TextSpan& span : unread_role_words(message, numbers_only)) unread.emplace_back(span.in(message));
  EXPECT_THAT(unread, ::testing::ElementsAre("je", "noch", "frei"));
  EXPECT_THAT(unread_role_sentence(message, unread_role_words(message, numbers_only)),
              ::testing::HasSubstr("Die Wörter „je“, „noch“ und „frei“ ändern, was gefragt ist"));

  Reading capacity = numbers_only;
  use_role_words(capacity, message, {"each", "rest"});
  EXPECT_TRUE(unread_role_words(message, capacity).empty());
}

// A reader's lexicon names the words it models; a phrase of it names only itself, and a word of a role beside one it
// names is said with it.
TEST(Reading, MarksTheRoleWordsThatAReadersLexiconNames) {
  const auto unread_after = [](const std::string& message, std::string_view lexicon) {
    Reading reading;
    use_role_words_of_lexicon(reading, message, lexicon);
    std::vector<std::string> unread;
    for (const TextSpan& span : unread_role_words(message, reading)) unread.emplace_back(span.in(message));
    return unread;
  };
  // The lexicon of trips knows "hin und zurück" and "wieder zurück" but no "zurück" alone.
  EXPECT_TRUE(unread_after("80 km hin und zurück bei 6 l/100 km", "reading/consumption_words.json").empty());
  EXPECT_TRUE(unread_after("14 km zur arbeit und abends wieder zurück", "reading/consumption_words.json").empty());
  EXPECT_THAT(unread_after("14 km zur arbeit, zurück nimmt mich ein kollege mit", "reading/consumption_words.json"),
              ::testing::ElementsAre("zurück"));
  // "fehlt" is a rest that the lexicon of a whole from its part names, and "noch" beside it says it again.
  EXPECT_TRUE(
      unread_after("8 % bezahlt, das waren 560 €, wie viel fehlt noch", "reading/whole_from_part_words.json").empty());
  EXPECT_THAT(unread_after("zu zwei fünfteln voll, wie viel passt noch rein", "reading/whole_from_part_words.json"),
              ::testing::ElementsAre("noch"));
}

TEST(Reading, FindsTheClauseThatAsks) {
  const auto asked = [](std::string_view message) { return std::string(asking_clause(message).in(message)); };
  EXPECT_EQ(asked("4 % mehr gehalt, bisher 3250 euro, wie viel euro mehr ist das"), "wie viel euro mehr ist das");
  EXPECT_EQ(asked("was bleibt von 600 euro, wenn die hälfte weggeht"),
            "was bleibt von 600 euro, wenn die hälfte weggeht");
  EXPECT_EQ(asked("gehalt 3250 und 4 % mehr"), "");
}

}  // namespace

// A result of the typed numbers says with its signs how it joined them; words between them that say another join, or
// a share asked of a count, were left aside.
TEST(Reading, ListsTheJoiningWordsThatAResultLeftAside) {
  const struct {
    std::string message;
    std::string expression;
    std::vector<std::string> unsaid;
  } cases[] = {
      {"3 tüten mit je 12 bonbons, 6 kinder, jedes bekommt 5, wie viele bleiben übrig", "3 - 12 - 6 - 5", {"je"}},
      {"2 bleche mit je 24 keksen, wir sind 5, jeder isst 4", "(2 - 24 - 4) / 5", {"je"}},
      {"3 tüten mit je 12 bonbons, 6 kinder, jedes bekommt 5, wie viele bleiben übrig", "3 * 12 - 6 * 5", {}},
      {"5 kisten mit je 12 flaschen, 17 getrunken", "5 · 12 − 17", {}},
      {"konto 50 €, jede woche kommen 12,5 € dazu, wie viele wochen bis 250 €", "12.5 * 250 / 50", {"dazu"}},
      {"konto 50 €, jede woche kommen 12,5 € dazu, wie viele wochen bis 250 €", "(250 - 50) / 12.5", {}},
      {"pizza in 8 stücke, tom isst 3, lisa 2, welcher anteil bleibt uebrig", "8 - 3 - 2", {"anteil"}},
      {"pizza in 8 stücke, tom isst 3, lisa 2, welcher anteil bleibt uebrig", "(8 - 3 - 2) / 8", {}},
      // The "zu" of "zu viert" joins the group it names: as a divisor, not as one more amount.
      {"rechnung 90 €, wir sind zu viert und ich leg 3 euro drauf", "90 / 4 + 3", {}},
      {"rechnung 90 €, wir sind zu viert und ich leg 3 euro drauf", "90 + 4 + 3", {"zu"}},
      // A result in other units than typed, or an equation of a story, is not matched to the words.
      {"ich habe 3 stunden zeit, jede folge dauert 45 minuten, mal sehen", "10800 / 2700", {}},
      {"verdopple eine zahl, zieh 7 ab und dazu 3, kommt 25 raus", "2*x - 7 + 3 = 25", {}},
  };
  for (const auto& [message, expression, unsaid] : cases) {
    std::vector<std::string> found;
    for (const TextSpan& span : unsaid_operations(message, expression)) found.emplace_back(span.in(message));
    EXPECT_EQ(found, unsaid) << message << " as " << expression;
  }
}

// A day typed with points is no number: a sum of bare numbers that computes with a value no other number has took it
// for one, and a day named in the result, or a sum of the other numbers, did not.
TEST(Reading, FindsTheDaysThatASumTookForNumbers) {
  const std::string message = "kündige am 12.06.2025 mit 4 wochen frist, 4 wochen später, welches datum";
  EXPECT_THAT(dates_taken_as_numbers(message, "0 * 4 / 4"), ::testing::SizeIs(1));
  EXPECT_THAT(dates_taken_as_numbers(message, "12.6.2025 + 4 Wochen"), ::testing::IsEmpty());
  EXPECT_THAT(dates_taken_as_numbers("am 1.3.2026 3 kilo, am 1.4.2026 noch 2, zusammen", "3 + 2"),
              ::testing::IsEmpty());
  EXPECT_THAT(dates_taken_as_numbers("welcher wochentag ist der 24.12.2026", "24.12.2026"), ::testing::IsEmpty());
  // "1.250.000" groups thousands and is a number.
  EXPECT_THAT(dates_taken_as_numbers("1.250.000 durch 4", "1250000 / 4"), ::testing::IsEmpty());
}

// A word that a reader's lexicon holds in another sense is no longer taken where the question asks with it.
TEST(Reading, ForgetsTheRoleWordsOfTheQuestionThatAResultDoesNotAnswer) {
  const std::string message = "ich hatte 45 euro und noch 5, wie viel geld hab ich noch";
  Reading reading;
  use_role_words(reading, message, {"rest"});
  reading = without_asked_roles(std::move(reading), message, {"rest"});
  std::vector<std::string> unread;
  for (const TextSpan& span : unread_role_words(message, reading)) unread.emplace_back(span.in(message));
  EXPECT_THAT(unread, ::testing::ElementsAre("noch"));
  EXPECT_EQ(unread_role_words(message, reading).front().begin, message.rfind("noch"));
}

}  // namespace oxel::testing
