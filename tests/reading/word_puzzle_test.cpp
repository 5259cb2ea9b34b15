#include "reading/word_puzzle.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

using Kind = WordPuzzleQuestion::Kind;

struct PuzzleCase {
  const char* message;
  Kind kind;
  const char* given;   // the letters or the pattern
  std::size_t length;  // 0 when none is fixed
  std::size_t min_length;
  bool other_word;
};

// Letters and patterns as people type them: spaced, quoted, after the cue, with gaps as "_", "?" or ".".
constexpr PuzzleCase kPuzzles[] = {
    {"welches wort ergibt sich aus R E G N E", Kind::Letters, "REGNE", 0, 0, false},
    {"anagramm von lampe", Kind::Letters, "LAMPE", 0, 0, true},
    {"Anagramm: 'Tor' umstellen bitte", Kind::Letters, "TOR", 0, 0, true},
    {"ich hab die steine b a u m, ein wort mit allen 4", Kind::Letters, "BAUM", 4, 0, false},
    {"buchstaben e i n s t, mindestens 4 lang", Kind::Letters, "EINST", 0, 4, false},
    {"aus den buchstaben n o s n e ein wort mit fünf buchstaben", Kind::Letters, "NOSNE", 5, 0, false},
    {"kreuzworträtsel stadt am rhein 4 buchstaben K _ _ N", Kind::Pattern, "K__N", 4, 0, false},
    {"k??n", Kind::Pattern, "K__N", 0, 0, false},
    {"K.LN", Kind::Pattern, "K_LN", 0, 0, false},
    {"wordle: 5 buchstaben, endet auf ange", Kind::Pattern, "_ANGE", 5, 0, false},
    {"ein wort mit 6 buchstaben, beginnt mit haus", Kind::Pattern, "HAUS__", 6, 0, false},
    {"kreuzworträtsel: nadelbaum mit 5 buchstaben", Kind::Pattern, "_____", 5, 0, false},
    {"Anagramm bitte: LEBEN", Kind::Letters, "LEBEN", 0, 0, true},
    // Letters joined by commas or dashes, a word behind "die buchstaben", a length in brackets, letters by rank.
    {"ich hab die buchstaben a,l,m,p,e", Kind::Letters, "ALMPE", 0, 0, false},
    {"kann man aus n-e-b-e-l was machen, buchstaben umstellen", Kind::Letters, "NEBEL", 0, 0, false},
    {"was kann man aus den buchstaben HAUS bilden", Kind::Letters, "HAUS", 0, 0, false},
    {"gesucht: hauptstadt von frankreich (5)", Kind::Pattern, "_____", 5, 0, false},
    {"fluss in ägypten, drei buchstaben", Kind::Pattern, "___", 3, 0, false},
    {"tier mit 4 buchstaben, 2. buchstabe a, endet auf s", Kind::Pattern, "_A_S", 4, 0, false},
    {"fluss mit 4 buchstaben, der erste ist ein o und der letzte ein r", Kind::Pattern, "O__R", 4, 0, false},
    {"ein wort mit 4 buchstaben das mit r anfängt und mit d endet", Kind::Pattern, "R__D", 4, 0, false},
    {"haustier mit 5 buchstaben, endet auf e: _ _ _ _ e", Kind::Pattern, "____E", 5, 0, false},
    {"bilde aus ERTNA ein wort", Kind::Letters, "ERTNA", 0, 0, false},
    {"was passt auf ?a?ze", Kind::Pattern, "_A_ZE", 0, 0, false},
    // Letters placed before or after their place, counted from the front or the back, in every verb form.
    {"wort mit 5 buchstaben, s am anfang", Kind::Pattern, "S____", 5, 0, false},
    {"suche wort mit 6 buchstaben, mit st anfangen", Kind::Pattern, "ST____", 6, 0, false},
    {"wort mit 6 buchstaben das mit st anfangen soll", Kind::Pattern, "ST____", 6, 0, false},
    {"wort mit 5 buchstaben l an vierter stelle", Kind::Pattern, "___L_", 5, 0, false},
    {"4 buchstaben, an dritter stelle ein r", Kind::Pattern, "__R_", 4, 0, false},
    {"6 buchstaben, vorletzter buchstabe e", Kind::Pattern, "____E_", 6, 0, false},
    {"wort mit 5 buchstaben hört mit l auf", Kind::Pattern, "____L", 5, 0, false},
    {"frucht 5 buchstaben, b am anfang, e am ende", Kind::Pattern, "B___E", 5, 0, false},
    {"stadt mit 4 buchstaben K _ _ N, ö an zweiter stelle", Kind::Pattern, "KÖ_N", 4, 0, false},
    {"wort mit 5 buchstaben, der dritte buchstabe ist ein n", Kind::Pattern, "__N__", 5, 0, false},
    // The letters of a word that the message names: the other words in them are asked for.
    {"welche wörter stecken in den buchstaben von reise", Kind::Letters, "REISE", 0, 0, true},
    {"was kann man aus lampe bilden", Kind::Letters, "LAMPE", 0, 0, true},
    {"wörter aus den buchstaben des wortes regal", Kind::Letters, "REGAL", 0, 0, true},
    {"umgestellt ergibt regal was", Kind::Letters, "REGAL", 0, 0, true},
    // Letters typed one by one in lower case that make up the message, or hide a word of a kind the clue names.
    {"l a m e r", Kind::Letters, "LAMER", 0, 0, false},
    {"t z a r, welcher beruf", Kind::Letters, "TZAR", 0, 0, false},
    {"welches obst steckt in n e i b r", Kind::Letters, "NEIBR", 0, 0, false},
    // Five or more letters typed one by one wherever they stand, letters joined by dashes before a question mark,
    // and a word at the head of the message that a hint follows.
    {"meine tochter hat die karte r t n a e g, irgendwas draußen", Kind::Letters, "RTNAEG", 0, 0, false},
    {"was ergibt m-u-a-b? ist was im wald", Kind::Letters, "MUAB", 0, 0, false},
    {"welches tier ist das: h u n d", Kind::Letters, "HUND", 0, 0, false},
    {"lmbue – soll ne pflanze sein", Kind::Letters, "LMBUE", 0, 0, false},
    {"tsuhl ist ein möbelstück, welches wort", Kind::Letters, "TSUHL", 0, 0, false},
};

TEST(WordPuzzleReader, TakesTheLettersOrThePatternThatTheMessageGives) {
  for (const PuzzleCase& expected : kPuzzles) {
    const std::optional<WordPuzzleQuestion> question = read_word_puzzle(expected.message);
    ASSERT_TRUE(question) << expected.message;
    EXPECT_EQ(question->kind, expected.kind) << expected.message;
    EXPECT_EQ(expected.kind == Kind::Letters ? question->letters : question->pattern, expected.given)
        << expected.message;
    EXPECT_EQ(question->length.value_or(0), expected.length) << expected.message;
    EXPECT_EQ(question->min_length, expected.min_length) << expected.message;
    EXPECT_EQ(question->other_word, expected.other_word) << expected.message;
    EXPECT_TRUE(unread_parts(expected.message, question->reading).empty()) << expected.message;
    EXPECT_THAT(question->unread, testing::IsEmpty()) << expected.message;
  }
}

// Words of some of the letters only where the message asks for them.
TEST(WordPuzzleReader, AsksForWordsOfAllTheLettersUnlessItSaysOtherwise) {
  const std::pair<const char*, bool> kAsked[] = {
      {"anagramm von lager", false},
      // Scrabble lays words from some of one's tiles.
      {"scrabble hilfe: e r t n a", true},
      {"scrabble: ich hab die steine b a u m e r", true},
      {"ein wort aus den buchstaben r e g a l", false},
      {"kann man t o r e umstellen?", false},
      {"welche wörter kann ich aus e r t n a legen", true},
      {"buchstaben e i n s t, mindestens 4 lang", true},
      {"auch kürzere wörter aus b a u m e", true},
  };
  for (const auto& [message, shorter] : kAsked) {
    const auto question = read_word_puzzle(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->kind, Kind::Letters) << message;
    EXPECT_EQ(question->shorter_words, shorter) << message;
  }
}

// A letter with no place in the pattern, or none the reader knows, is named as it stands.
TEST(WordPuzzleReader, NamesTheLettersThatItCouldNotPlace) {
  const std::pair<const char*, const char*> kUnplaced[] = {
      {"wort mit 5 buchstaben, l an siebter stelle", "l an siebter stelle"},
      {"K _ _ N mit s am anfang", "mit s am anfang"},
      {"wort mit 5 buchstaben, q irgendwo drin", "q irgendwo drin"},
  };
  for (const auto& [message, unread] : kUnplaced) {
    const auto question = read_word_puzzle(message);
    ASSERT_TRUE(question) << message;
    ASSERT_EQ(question->unread.size(), 1u) << message;
    EXPECT_EQ(question->unread.front().in(message), unread);
  }
}

TEST(WordPuzzleReader, KeepsTheWordsAroundAPatternAsItsClue) {
  const auto question = read_word_puzzle("kreuzwort: fluss durch koeln, 5 buchstaben r _ _ _ n");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->clue, "fluss durch koeln");
  const auto mismatch = read_word_puzzle("kreuzworträtsel, 6 buchstaben: R _ M");
  ASSERT_TRUE(mismatch);
  EXPECT_TRUE(mismatch->length_mismatch);
}

TEST(WordPuzzleReader, ReadsTheSlotAndTheNumberOfWordsAsked) {
  const char* slot = "kreuzworträtsel 7 senkrecht: hauptstadt von italien (3)";
  const auto in_grid = read_word_puzzle(slot);
  ASSERT_TRUE(in_grid);
  EXPECT_EQ(in_grid->pattern, "___");
  EXPECT_TRUE(unread_parts(slot, in_grid->reading).empty());
  const char* counted = "nenn mir 3 wörter aus den buchstaben e r t n a";
  const auto words = read_word_puzzle(counted);
  ASSERT_TRUE(words);
  EXPECT_EQ(words->words_wanted, 3u);
  EXPECT_EQ(words->length, std::nullopt);
  EXPECT_TRUE(unread_parts(counted, words->reading).empty());
}

// The kind that a hidden word is of stays as the clue; the words that say it is hidden do not.
TEST(WordPuzzleReader, KeepsTheKindOfAHiddenWordAsItsClue) {
  for (const auto& [message, clue] : {std::pair{"welcher beruf versteckt sich in r e h l e r", "beruf"},
                                      std::pair{"welches tier verbirgt sich in d h u n", "tier"}}) {
    const auto question = read_word_puzzle(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->clue, clue) << message;
  }
}

TEST(WordPuzzleReader, FindsNoPuzzleWhereNoLettersOrPatternAreGiven) {
  for (const char* message :
       {"hilf mir beim kreuzworträtsel", "hast du ein anagramm für mich?", "ich mag anagramme", "wie geht's??",
        "das ist mir ein rätsel", "Zeig mir ein Anagramm als Beispiel", "ich war 2 wochen in rom",
        // A length that a message tells, or one in digits rather than letters, asks for no word.
        "mein name hat 5 buchstaben", "die 3 buchstaben die mich nerven", "2 hoch 0,5 auf 3 stellen",
        "Wie viele Buchstaben hat das Wort Banane?",
        // A number in brackets beside numbers that count or cost is an age, not a crossword's length.
        "mein sohn (16) kauft 3 hefte zu je 1,20 €, was zahlt er", "oma (81) und opa (84), wie alt zusammen"})
    EXPECT_FALSE(read_word_puzzle(message)) << message;
}

TEST(WordPuzzleReader, LeavesANumberItCannotPlaceUnread) {
  const char* message = "buchstaben a u s h, ich bin 12 jahre alt";
  const auto question = read_word_puzzle(message);
  ASSERT_TRUE(question);
  EXPECT_EQ(unread_parts(message, question->reading).size(), 1u);
}

TEST(WordPuzzleReader, ReadsANumberThatTheClueCountsWithIt) {
  const char* message = "sommermonat mit 4 buchstaben, fängt mit j an und hat 31 tage";
  const auto question = read_word_puzzle(message);
  ASSERT_TRUE(question);
  EXPECT_EQ(question->pattern, "J___");
  EXPECT_EQ(question->clue, "sommermonat hat 31 tage");
  EXPECT_TRUE(unread_parts(message, question->reading).empty());
}

}  // namespace
}  // namespace oxel
