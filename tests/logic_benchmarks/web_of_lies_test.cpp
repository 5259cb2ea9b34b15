/*
 * Checks the solver for puzzles about who lies, first on prompts with fixed answers and then on
 * random ones. The two generators build a prompt sentence by sentence and strike out the worlds
 * that each statement rules out, so the expected result never depends on how the solver reads the
 * text. With fixed wording the solver must agree exactly with the worlds left over. With varied
 * wording in two languages it may fail to prove something, but what it calls verified must hold in
 * all of those worlds.
 */
#include "logic_benchmarks/web_of_lies.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(WebOfLies, ProvesTheBuiltInPuzzle) {
  // A prompt of nothing but white space selects the built-in puzzle.
  const ReasoningBenchmarkReport report = solve_web_of_lies(" \n");
  EXPECT_EQ(report.preset_id, kWebOfLiesPreset);
  // The whole protocol is pinned, including the counts, which must add up: 15 places, 4 relevant
  // statements and 10 pruned sentences make 29.
  EXPECT_EQ(report.controlled_verbalization_de,
            R"(🕸️ **Sub-Paket 3B – `WebOfLiesGraphSolver` (`web_of_lies_v2` Beweis-Protokoll):**
- **Sätze analysiert:** `29` (`15` Orts-Bijektionen, `4` relevante Aussagen, **`10` Red-Herring-Störsätze automatisch geprunt**)
  - 1. Orts-Bijektion für relevante Personen aufgelöst: airport → Pebble, aquarium → Quill, library → Lantern, museum → Marble.
  - 2. Rückwärts-Erreichbarkeits-Filter (Red-Herring-Pruning): 10 irrelevante Störsätze aus unverbundenen Teilgraphen eliminiert (4 relevante Aussagen verbleiben).
  - Anker: Quill sagt direkt die Wahrheit (true).
  - Ableitung: Da Quill = true und behauptet, dass Marble lügt, folgt zwingend Marble = false.
  - Anker: Lantern sagt direkt eine Lüge (false).
  - De-Morgan-Ableitung: Da Marble lügt und Lantern = false bereits gilt, muss Pebble = true sein.
- **Verifizierte Zielpersonen:** Marble = **no** • Pebble = **yes** • Lantern = **no**
- **LiveBench-Zielformat:** **no, yes, no**)");
}

TEST(WebOfLies, AnswersAndSaysWhatIsNotProven) {
  // The flag tells whether a consistent solution was found, not whether it is the only one: Z is
  // mentioned in no statement, gets "yes" by default and is named as undetermined, yet the flag is
  // true. In the chain of four, D lies, so C is honest, B lies and A is honest.
  const std::tuple<std::string_view, std::string_view, bool, std::string_view> cases[] = {
      {"Does the person at the zoo tell the truth? Al lies. Al is at the Zoo. Does al tell the truth?", "**no**", true,
       "Anker"},
      {"İda ist im Park. Die Person im Park LÜGT. Sagt İda die Wahrheit?", "**nein**", true, "park → İda"},
      {"D lies. C says D lies. B says C lies. A says B lies.", "**yes, no, yes**", true, "Rückwärts-Ableitung"},
      {"A lies. Does Z tell the truth?", "**yes**", true, "Nicht eindeutig bestimmt:** Z"},
      {"Zed says Zed lies. Does Zed tell the truth?", "**no**", false, "Widerspruch"},
      {"X tells the truth. X lies.", "**yes**", false, "Widerspruch"},
      {"Al is at the zoo. Does Al tell the truth?", "**Unbekannt**", false, "keine Aussage erkannt"},
  };
  for (const auto& [prompt, answer, consistent, remark] : cases) {
    const ReasoningBenchmarkReport report = solve_web_of_lies(prompt);
    EXPECT_EQ(report.original_prompt, prompt);
    EXPECT_EQ(report.livebench_final_answer, answer) << prompt;
    EXPECT_EQ(report.web_of_lies_report.value().consistent_solution_found, consistent) << prompt;
    EXPECT_THAT(report.controlled_verbalization_de, HasSubstr(remark));
  }
}

// Worked by hand. A negation is read as one; a sentence with "oder" is not understood whole, so nothing is proven; and
// a contradiction among the pruned sentences still makes the puzzle impossible.
TEST(WebOfLies, ReadsNegationsAndNeverPrunesAContradiction) {
  // The answer says whether the person tells the truth, even when the question asks about lying.
  // Ben rightly says that Ada does not tell the truth, so "Lügt Ben?" gives "ja".
  const std::tuple<std::string_view, std::string_view, bool, std::string_view> cases[] = {
      {"Ada lügt nicht. Ben sagt, dass Ada nicht lügt. Sagt Ben die Wahrheit?", "**ja**", true,
       "Verifizierte Zielpersonen:** Ben = **ja**"},
      {"Ada lügt. Ben sagt, dass Ada nicht die Wahrheit sagt. Lügt Ben?", "**ja**", true,
       "Verifizierte Zielpersonen:** Ben = **ja**"},
      {"Ada sagt die Wahrheit. Ben sagt, dass Ada lügt oder Cem lügt. Sagt Ben die Wahrheit?", "", false,
       "Nicht bewiesen:** Ben"},
      {"Ada sagt die Wahrheit. Eva sagt, dass Eva lügt. Sagt Ada die Wahrheit?", "**ja**", false, "Widerspruch"},
      {"Ada lügt. Dirk lügt. Dirk lügt nicht. Lügt Ada?", "**nein**", false, "Widerspruch"},
  };
  for (const auto& [prompt, answer, consistent, remark] : cases) {
    const ReasoningBenchmarkReport report = solve_web_of_lies(prompt);
    // An empty answer leaves the answer itself open: that case is about the missing proof, not
    // about which value is shown.
    if (!answer.empty()) {
      EXPECT_EQ(report.livebench_final_answer, answer) << prompt;
    }
    EXPECT_EQ(report.web_of_lies_report.value().consistent_solution_found, consistent) << prompt;
    EXPECT_THAT(report.controlled_verbalization_de, HasSubstr(remark)) << prompt;
    if (!consistent) {
      // The two contradictory puzzles ask about Ada, and the A at the end matches her name. An
      // answer may still be shown for her, but not as verified.
      EXPECT_THAT(report.controlled_verbalization_de, Not(HasSubstr("Verifizierte Zielpersonen:** A"))) << prompt;
    }
  }
}

// Of Anna, Bert and Carla only Bert can tell the truth once Carla's claim about both is read; a solver that drops
// it is left with two worlds and picks the other one.
TEST(WebOfLies, NamesTheSentencesThatItLeavesOut) {
  // The last column is the sentence that must be quoted as not read, empty if none. If Anna were
  // honest, Bert would lie and Carla would be honest, but her claim that both lie would then be
  // false. So Anna lies, Bert is honest and Carla lies.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"Anna says Bert lies. Bert says Carla lies. Carla says both Anna and Bert lie. Does Anna tell the truth? "
       "Does Bert tell the truth? Does Carla tell the truth?",
       "**no, yes, no**", ""},
      {"Anna sagt, dass Bert lügt. Bert sagt, dass Carla lügt. Carla sagt: Anna und Bert lügen. "
       "Sagt Anna die Wahrheit? Sagt Bert die Wahrheit? Sagt Carla die Wahrheit?",
       "**nein, ja, nein**", ""},
      {"Anna sagt, dass Bert lügt. Bert sagt, dass Carla lügt. Carla meint, Anna und Bert seien Lügner. "
       "Sagt Anna die Wahrheit? Sagt Bert die Wahrheit? Sagt Carla die Wahrheit?",
       "**ja, nein, ja**", "„Carla meint, Anna und Bert seien Lügner“"},
      {"Ada lügt. Ben sagt, dass Ada lügt. Ist Cy ehrlich? Sagt Ben die Wahrheit?", "**ja**", "„Ist Cy ehrlich?“"},
      {"Ada lügt und Ben sagt die Wahrheit. Cem sagt, dass Ben lügt. Sagt Cem die Wahrheit?", "**nein**",
       "„Ada lügt und Ben sagt die Wahrheit“"},
      {"Ada lügt. Ben sagt, dass Ada lügt. Ben mag Äpfel. Wer lügt? Sagt Ben die Wahrheit?", "**ja**", ""},
  };
  for (const auto& [prompt, answer, unread] : cases) {
    const ReasoningBenchmarkReport report = solve_web_of_lies(prompt);
    EXPECT_EQ(report.livebench_final_answer, answer) << prompt;
    if (unread.empty()) {
      // Small talk and an open question such as "Wer lügt?" carry no claim about a named person
      // and must not be reported as left out.
      EXPECT_THAT(report.controlled_verbalization_de, Not(HasSubstr("Nicht gelesen"))) << prompt;
    } else {
      // The text before and after the quotation is matched too, so the sentence has to be the only
      // one in the list.
      EXPECT_THAT(report.controlled_verbalization_de, HasSubstr(fmt::format("Nicht gelesen:** {} –", unread)))
          << prompt;
      // One sentence left out is enough to withhold verification from all answers, since it might
      // have changed them.
      EXPECT_THAT(report.controlled_verbalization_de, Not(HasSubstr("Verifizierte Zielpersonen"))) << prompt;
      EXPECT_FALSE(report.web_of_lies_report->consistent_solution_found) << prompt;
    }
  }
}

TEST(WebOfLies, GivesUpOnAnEndlessSearch) {
  std::string prompt = "Zed says Zed lies.";
  // Each pair can be solved in two ways, so 45 of them allow 2^45 combinations, none of which can
  // repair the contradiction about Zed. The solver has to stop without trying them all.
  for (int i = 0; i < 45; ++i) prompt += fmt::format(" A{0} says B{0} lies.", i);
  const ReasoningBenchmarkReport report = solve_web_of_lies(prompt);
  EXPECT_FALSE(report.web_of_lies_report->consistent_solution_found);
  EXPECT_THAT(report.controlled_verbalization_de, HasSubstr("Keine konsistente Lösung"));
}

// Six people make 64 worlds, few enough to try them all in each round. kNames needs one name for
// each person.
constexpr unsigned kPeople = 6;

struct GeneratedWeb {
  std::string prompt;
  /// Bit p of a world is set when person p lies, with the first person in the highest bit.
  std::vector<unsigned> possible_worlds;
};

// With six people, world 0b100000 means that person 0 lies and the others are honest. The person
// must be below kPeople, or the unsigned subtraction wraps around.
bool is_honest(unsigned world, unsigned person) { return (world >> (kPeople - 1 - person) & 1) == 0; }

GeneratedWeb generate_web(std::mt19937& random) {
  GeneratedWeb web;
  for (unsigned world = 0; world < 1u << kPeople; ++world) web.possible_worlds.push_back(world);
  for (unsigned count = 1 + random() % 7; count > 0; --count) {
    // The numbers are drawn in a fixed order, even those that this kind of sentence does not use.
    // The three people may coincide, which yields paradoxes such as "P1 says P1 lies". Kind 0 is a
    // plain statement, 1 and 2 are claims about one person, 3 and 4 about two.
    const unsigned a = random() % kPeople, b = random() % kPeople, c = random() % kPeople, kind = random() % 5;
    const bool honest = random() % 2;
    const std::string_view claim = honest ? "tells the truth" : "lies";
    web.prompt += kind == 0 ? fmt::format("P{} {}. ", a, claim)
                  : kind < 3
                      ? fmt::format("P{} says P{} {}. ", a, b, claim)
                      : fmt::format("P{} says both P{} and P{} {}. ", a, b, c, honest ? "tell the truth" : "lie");
    // A speaker is honest exactly when the claim is true. For "P0 says both P1 and P2 lie", a
    // world in which P2 is honest makes the claim false, so it stays only if P0 lies there.
    std::erase_if(web.possible_worlds, [&](unsigned world) {
      const bool said = is_honest(world, b) == honest && (kind < 3 || is_honest(world, c) == honest);
      return is_honest(world, a) != (kind == 0 ? honest : said);
    });
  }
  // Asking about everyone in index order lets the answers be compared by position.
  for (unsigned person = 0; person < kPeople; ++person) web.prompt += fmt::format("Does P{} tell the truth? ", person);
  return web;
}

TEST(WebOfLies, AgreesWithBruteForce) {
  // A fixed seed, and remainders instead of library distributions, give the same prompts on every
  // platform.
  std::mt19937 random(7);
  for (int round = 0; round < 1000; ++round) {
    const auto [prompt, worlds] = generate_web(random);
    const ReasoningBenchmarkReport report = solve_web_of_lies(prompt);
    ASSERT_EQ(report.web_of_lies_report->consistent_solution_found, !worlds.empty()) << prompt;
    // Without a world there is no expected answer, and front() below needs at least one.
    if (worlds.empty()) continue;

    Texts answers, undetermined;
    for (unsigned person = 0; person < kPeople; ++person) {
      // The worlds are in ascending order and person 0 has the highest bit, so the first one
      // prefers honesty for the earliest people. For "P0 says P1 lies" alone it is 0b010000: P0 is
      // honest and P1 lies, though the reverse fits too. The solver must pick the same world.
      const bool honest = is_honest(worlds.front(), person);
      answers.push_back(honest ? "yes" : "no");
      // A person is undetermined as soon as one possible world disagrees with the first.
      if (std::ranges::any_of(worlds, [&](unsigned world) { return is_honest(world, person) != honest; }))
        undetermined.push_back(fmt::format("P{}", person));
    }
    ASSERT_EQ(report.web_of_lies_report->target_answers, answers) << prompt;
    // The warning sign must be absent when all is determined. Otherwise the text around the names
    // is matched as well, so a missing or extra name fails.
    if (undetermined.empty())
      ASSERT_THAT(report.controlled_verbalization_de, Not(HasSubstr("⚠️")));
    else
      ASSERT_THAT(report.controlled_verbalization_de, HasSubstr(":** " + join(undetermined, ", ") + " –")) << prompt;
  }
}

// Webs in both languages and in every form people write them, with now and then a sentence in no form at all. The
// worlds that fit each statement are counted by brute force from the statement as generated, not as read.
struct Phrasing {
  // The placeholders are filled by position: the speaker first, then the one or two people spoken
  // about. The last two fields are questions and take one name.
  std::string_view one_honest, one_lying, says_honest, says_lying, both_honest, both_lying, honest, lying;
};
// The strings must follow the order of the fields in Phrasing. The generator picks by a remainder
// of 2, so a third entry, here or in kGerman, would not be used until that changes.
constexpr Phrasing kEnglish[] = {
    {"{} tells the truth", "{} lies", "{} says {} tells the truth", "{} says that {} lies",
     "{} says both {} and {} tell the truth", "{} says both {} and {} lie", "Does {} tell the truth?", "Does {} lie?"},
    {"{} is telling the truth", "{} is lying", "{} claims that {} is telling the truth", "{} claims {} is lying",
     "{} says {} and {} are telling the truth", "{} says {} and {} lie", "Is {} telling the truth?", "Is {} lying?"},
};
constexpr Phrasing kGerman[] = {
    {"{} sagt die Wahrheit", "{} lügt", "{} sagt, dass {} die Wahrheit sagt", "{} sagt, dass {} lügt",
     "{} sagt, dass {} und {} die Wahrheit sagen", "{} sagt, dass {} und {} lügen", "Sagt {} die Wahrheit?",
     "Lügt {}?"},
    {"{} spricht die Wahrheit", "{} lügt", "{} behauptet, dass {} die Wahrheit sagt", "{} behauptet, {} lüge",
     "{} behauptet: {} und {} sagen die Wahrheit", "{} behauptet, dass sowohl {} als auch {} lügen",
     "Spricht {} die Wahrheit?", "Lügt {}?"},
};
// The index is the person's number in a world, and the test expects the solver to list its targets
// in this order.
constexpr std::string_view kNames[] = {"Anna", "Ben", "Cem", "Dora", "Emil", "Fritz"};
// Each of these takes two names. They are drawn for prompts in either language, so a German web
// may hold an English one.
constexpr std::string_view kUnreadable[] = {"{} meint, {} sei ehrlich", "{} thinks {} is honest",
                                            "{} hält {} für einen Lügner", "{} lügt und {} sagt die Wahrheit",
                                            "{} lies and {} tells the truth"};

struct Generated {
  std::string prompt;
  std::vector<unsigned> worlds;
  bool has_unreadable = false;
  /// The question asked about each person, by index: whether it asked if they lie.
  std::vector<bool> about_lying;
};

Generated generate_phrased_web(std::mt19937& random, bool german) {
  Generated web;
  for (unsigned world = 0; world < 1u << kPeople; ++world) web.worlds.push_back(world);
  const auto name = [](unsigned person) { return kNames[person]; };
  // A new phrasing is drawn for each sentence and question, so one prompt mixes the forms of its
  // language.
  const auto phrasing = [&] { return (german ? kGerman : kEnglish)[random() % 2]; };
  for (unsigned count = 1 + random() % 7; count > 0; --count) {
    // As in generate_web, with kind 5 added for a sentence that the solver is not expected to
    // read.
    const unsigned a = random() % kPeople, b = random() % kPeople, c = random() % kPeople, kind = random() % 6;
    const bool honest = random() % 2;
    const Phrasing words = phrasing();
    if (kind == 5) {
      // fmt checks its format strings at compile time; one picked while the program runs has to be
      // wrapped in fmt::runtime.
      web.prompt += fmt::format(fmt::runtime(kUnreadable[random() % std::size(kUnreadable)]), name(a), name(b)) + ". ";
      // The flag makes the test refuse any verified answer for this prompt, whatever worlds
      // remain.
      web.has_unreadable = true;
      std::erase_if(web.worlds, [&](unsigned world) { return is_honest(world, a) != is_honest(world, b); });
      // The full stop has been added already, so the common ending below must be skipped.
      continue;
    }
    if (kind == 0)
      web.prompt += fmt::format(fmt::runtime(honest ? words.one_honest : words.one_lying), name(a));
    else if (kind < 3)
      web.prompt += fmt::format(fmt::runtime(honest ? words.says_honest : words.says_lying), name(a), name(b));
    else
      web.prompt += fmt::format(fmt::runtime(honest ? words.both_honest : words.both_lying), name(a), name(b), name(c));
    web.prompt += ". ";
    // For a claim about two people both halves must hold. If b and c are the same person, it comes
    // down to a claim about one.
    std::erase_if(web.worlds, [&](unsigned world) {
      const bool said = is_honest(world, b) == honest && (kind < 3 || is_honest(world, c) == honest);
      return is_honest(world, a) != (kind == 0 ? honest : said);
    });
  }
  for (unsigned person = 0; person < kPeople; ++person) {
    const bool about_lying = random() % 2;
    web.about_lying.push_back(about_lying);
    const Phrasing words = phrasing();
    web.prompt += fmt::format(fmt::runtime(about_lying ? words.lying : words.honest), name(person)) + " ";
  }
  return web;
}

TEST(WebOfLies, CallsNoWrongAnswerVerifiedInEitherLanguage) {
  std::mt19937 random(28);
  // Counts the verified answers, because a solver that verified nothing would pass all the checks
  // inside the loop.
  std::size_t proven = 0;
  for (int round = 0; round < 2000; ++round) {
    const bool german = round % 2 == 0;
    const Generated web = generate_phrased_web(random, german);
    const ReasoningBenchmarkReport report = solve_web_of_lies(web.prompt);
    const WebOfLiesReport& lies = report.web_of_lies_report.value();
    if (report.livebench_final_answer == "**Unbekannt**") continue;  // Nothing that it read was a statement.
    ASSERT_EQ(lies.target_entities, Texts(std::begin(kNames), std::end(kNames))) << web.prompt;
    // This holds in one direction only: claiming a solution needs a fully readable prompt and a
    // possible world, while giving up on a solvable puzzle is allowed.
    if (lies.consistent_solution_found) {
      ASSERT_FALSE(web.worlds.empty() || web.has_unreadable) << web.prompt;
    }

    const std::string& protocol = report.controlled_verbalization_de;
    // Cuts out the rest of the line that lists verified people. Without such a line the text is
    // empty, and no answer of this round counts as proven.
    const std::size_t start = protocol.find("Verifizierte Zielpersonen:** ");
    const std::string verified =
        start == std::string::npos ? "" : protocol.substr(start, protocol.find('\n', start) - start);
    for (unsigned person = 0; person < kPeople; ++person) {
      const std::string answer = lies.target_answers[person];
      // The answer must be one of the two words of the prompt's language; any other text differs
      // from both.
      ASSERT_EQ(answer, german ? (answer == "ja" ? "ja" : "nein") : (answer == "yes" ? "yes" : "no"));
      if (!verified.contains(fmt::format("{} = **{}**", kNames[person], answer))) continue;
      ++proven;
      // "ja" and "yes" mean honest here too, whichever way the question was put.
      const bool honest = answer == "ja" || answer == "yes";
      ASSERT_FALSE(web.has_unreadable) << web.prompt;
      ASSERT_FALSE(web.worlds.empty()) << web.prompt;
      // Agreeing with one world is not enough: an answer that differs between two possible worlds
      // is not proven.
      for (const unsigned world : web.worlds)
        ASSERT_EQ(is_honest(world, person), honest) << web.prompt << kNames[person];
    }
  }
  EXPECT_GT(proven, 1000u) << "too few proven answers to show anything";
}

}  // namespace
}  // namespace oxel::testing
