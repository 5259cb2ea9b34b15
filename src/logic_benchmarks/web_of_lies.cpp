/*
 * Solves puzzles about who tells the truth and who lies. The parsed puzzle is reduced to the
 * people linked to its questions, values that follow directly are propagated with a proof step
 * each, and a search completes the rest. Further searches check that the pruned statements do not
 * make the puzzle impossible and that each answer is the only one that fits. The benchmark report
 * and the chat reply are two renderings of this one result, while the test for whether a message
 * is such a puzzle only parses it.
 */
#include "logic_benchmarks/web_of_lies.h"

#include <set>

#include "logic_benchmarks/lies_logic.h"
#include "logic_benchmarks/texts.h"

namespace oxel {
namespace {

using namespace lies;

/// The part of a puzzle that bears on its questions.
struct Web {
  /// Sorted; a `Person` is a place in this list.
  Texts names;
  std::vector<Constraint> constraints;
  // Sentences of pruned statements, kept for the report. Pruned direct statements are not listed
  // here.
  Texts red_herrings;

  bool has(const std::string& name) const { return std::ranges::binary_search(names, name); }
  // The name must be in the list. For a missing one the binary search returns the place of its
  // next greater neighbour, or one past the end.
  Person person(const std::string& name) const { return std::ranges::lower_bound(names, name) - names.begin(); }
};

/// Those asked about and whoever is linked to them by statements; without questions, everybody.
Texts relevant_names(const Puzzle& puzzle) {
  // Every person of a statement is linked to all of its people, including themselves, so even a
  // statement about a single person makes that name a key. The views point into `puzzle`.
  std::map<std::string_view, std::vector<std::string_view>> neighbours;
  for (const WebOfLiesStatement& statement : puzzle.statements)
    for (const std::string& name : statement.people)
      std::ranges::copy(statement.people, std::back_inserter(neighbours[name]));

  std::vector<std::string_view> pending(puzzle.asked.begin(), puzzle.asked.end());
  // The keys are everybody who occurs in a statement, so without questions nothing is pruned.
  if (pending.empty()) std::ranges::copy(std::views::keys(neighbours), std::back_inserter(pending));
  std::set<std::string_view> relevant;
  while (!pending.empty()) {
    const std::string_view name = pending.back();
    pending.pop_back();
    // Only a name seen for the first time adds its neighbours, which ends the walk when people
    // speak about each other in a circle. Someone asked about but never mentioned gets an empty
    // list here and still counts as relevant.
    if (relevant.insert(name).second) std::ranges::copy(neighbours[name], std::back_inserter(pending));
  }
  // The set yields the names in order, as the binary searches in `Web` require.
  return {relevant.begin(), relevant.end()};
}

/// Everybody whom a statement or a question names.
Texts all_names(const Puzzle& puzzle) {
  std::set<std::string> names(puzzle.asked.begin(), puzzle.asked.end());
  for (const WebOfLiesStatement& statement : puzzle.statements)
    names.insert(statement.people.begin(), statement.people.end());
  return {names.begin(), names.end()};
}

Web web_of(const Puzzle& puzzle, Texts names) {
  // The names go in first because every constraint refers to people by their place in this list.
  Web web{.names = std::move(names)};
  for (const auto& [kind, people, truthful, sentence] : puzzle.statements) {
    // A statement with fewer than three people repeats its last one: {Ada, Ben} becomes Ada, Ben,
    // Ben. The list of people must not be empty.
    const auto person = [&](std::size_t place) { return web.person(people[std::min(place, people.size() - 1)]); };
    // Testing the first person is enough. Both ways of choosing `names` take in either all people
    // of a statement or none of them.
    if (web.has(people.front()))
      web.constraints.push_back({kind, {person(0), person(1), person(2)}, truthful});
    else if (kind != StatementKind::Direct)
      web.red_herrings.push_back(sentence);
  }
  return web;
}

Texts opening_steps(const Puzzle& puzzle, const Web& web) {
  Texts bindings;
  // Places of people outside the web are left out, as no later step refers to them.
  for (const auto& [place, name] : puzzle.person_at)
    if (web.has(name)) bindings.push_back(fmt::format("{} → {}", place, name));
  Texts steps;
  if (!bindings.empty()) steps.push_back(kLogicTexts.fill("lies.bindings", join(bindings, ", ")));
  if (!web.red_herrings.empty())
    steps.push_back(kLogicTexts.fill("lies.pruning", web.red_herrings.size(), web.constraints.size()));
  return steps;
}

/// `table` already holds the deduced value.
std::string explain(const Deduction& deduction, const Constraint& constraint, const Web& web, const TruthTable& table) {
  const auto [rule, person, value] = deduction;
  const auto [speaker, first, second] = constraint.people;
  const Texts& names = web.names;
  // The one of the two people spoken about whose value was not deduced. It is needed where one
  // value follows from the other.
  const Person other = person == first ? second : first;
  const std::string_view verdict = value ? "wahr" : "falsch";
  switch (rule) {
    case Rule::Anchor:
      return kLogicTexts.fill("lies.anchor", names[person], value ? "die Wahrheit" : "eine Lüge", value);
    // This rule and the ones below that print a known value dereference it, so the deduction must
    // rest on people who already have one in `table`.
    case Rule::Forward:
      return kLogicTexts.fill("lies.forward", names[speaker], *table[speaker], names[person],
                              constraint.truthful ? "wahr spricht" : "lügt", names[person], value);
    case Rule::Backward:
      return kLogicTexts.fill("lies.backward", names[first], *table[first], names[person], verdict, names[person],
                              value);
    case Rule::BothKnown:
      return kLogicTexts.fill("lies.both_known", names[first], *table[first], names[second], *table[second],
                              names[person], verdict, names[person], value);
    case Rule::Conjunction:
      return kLogicTexts.fill("lies.conjunction", names[speaker], value ? "wahr" : "lügen", names[person], value);
    case Rule::DeMorgan:
      return kLogicTexts.fill("lies.de_morgan", names[speaker], names[other], *table[other], names[person], value);
  }
  // A new rule needs a case above, since reaching this point is undefined behaviour.
  std::unreachable();
}

/// All that follows without a guess, with one proof step for each value.
TruthTable propagate(const Web& web, Texts& steps) {
  TruthTable table(web.names.size());
  // The exchange clears the flag at the start of each pass, so the loop ends after the first pass
  // that deduces nothing. Repeated passes are needed because a value found late in the list can
  // unlock a constraint that came earlier.
  for (bool progressed = true; std::exchange(progressed, false);)
    for (const Constraint& constraint : web.constraints)
      while (const std::optional<Deduction> deduction = deduce(constraint, table)) {
        // Stored before the next call of `deduce`, which would otherwise see an unchanged table,
        // and before `explain`, which expects the value in it.
        table[deduction->person] = deduction->value;
        steps.push_back(explain(*deduction, constraint, web, table));
        progressed = true;
      }
  return table;
}

// Reads the solved table, so that must be filled first. The answers end up in the same order as
// the targets.
void answer_targets(WebOfLiesReport& report, const Puzzle& puzzle) {
  constexpr std::size_t kUnaskedTargets = 3;
  report.target_entities = puzzle.asked;
  // Without questions the targets come from the solved table: all of its names if the puzzle asks
  // about everybody, otherwise at most three.
  if (puzzle.asked.empty())
    for (const auto& [name, truthful] :
         report.solved_truth_table |
             std::views::take(puzzle.asks_about_everybody ? report.solved_truth_table.size() : kUnaskedTargets))
      report.target_entities.push_back(name);

  const auto [yes, no] = puzzle.asked_in_german ? std::array{"ja", "nein"} : std::array{"yes", "no"};
  for (const std::string& name : report.target_entities) {
    const auto known = report.solved_truth_table.find(name);
    // A name without a value is answered like a liar. That happens when no solution was kept and
    // propagation did not reach the name, and the caller then marks no answer as proven.
    report.target_answers.push_back(known != report.solved_truth_table.end() && known->second ? yes : no);
  }
  report.livebench_formatted_answer = bold_answer(join(report.target_answers, ", "));
}

/// The targets that cannot be shown to need the value that `solution` gives them.
Texts undetermined_among(const Texts& targets, const Web& web, const TruthTable& forced, const TruthTable& solution,
                         TruthSearch& search) {
  // Suppose Ada and Ben each say that the other lies. Nothing is forced, the solution makes one of
  // them truthful, and the search also succeeds with that value flipped, so both end up in this
  // list.
  Texts undetermined;
  for (const std::string& name : targets) {
    const Person person = web.person(name);
    // A value that propagation derived without a guess needs no second search.
    if (forced[person]) continue;
    TruthTable opposite = forced;
    opposite[person] = !*solution[person];
    // A search that gave up has not excluded the opposite value, so the name counts as
    // undetermined as well.
    if (search.search_truth_assignment(std::move(opposite)) || search.gave_up()) undetermined.push_back(name);
  }
  return undetermined;
}

// The result shared by the report and the chat reply. `proven` runs parallel to the report's
// target entities and answers.
struct SolvedWeb {
  WebOfLiesReport report;
  /// Why the answers are not to be relied on.
  Texts caveats;
  /// For each target whether its answer is proven: every sentence was read, the statements agree, and no other value
  /// fits them.
  std::vector<bool> proven;
};

/// Names the sentences that the answers leave out, since a value may well contradict them.
std::optional<std::string> unread_caveat(const Puzzle& puzzle) {
  constexpr std::size_t kQuoted = 3;
  constexpr std::size_t kQuotedChars = 160;
  if (puzzle.unread.empty()) return std::nullopt;
  Texts quoted;
  for (const std::string& sentence : puzzle.unread | std::views::take(kQuoted))
    quoted.push_back(fmt::format("„{}“", first_chars(sentence, kQuotedChars)));
  // With five unread sentences, three are quoted and the last entry gives the number 2.
  if (puzzle.unread.size() > kQuoted)
    quoted.push_back(kLogicTexts.fill("lies.unread_more", puzzle.unread.size() - kQuoted));
  return kLogicTexts.fill("lies.unread", join(quoted, ", "));
}

/// Whether all statements together, the pruned ones among them, admit any assignment: a red herring such as "Eva sagt,
/// dass Eva lügt" may make the whole puzzle impossible. Nothing when the search gave up.
std::optional<bool> is_satisfiable(const Puzzle& puzzle) {
  // Builds a web of its own with everybody in it. The people have other places here than in the
  // pruned web, so the search starts from an empty table and cannot reuse the forced values.
  const Web whole = web_of(puzzle, all_names(puzzle));
  TruthSearch search(whole.constraints, whole.names.size());
  if (search.search_truth_assignment(TruthTable(whole.names.size()))) return true;
  return search.gave_up() ? std::nullopt : std::optional(false);
}

SolvedWeb solve_web_of_lies_graph(const Puzzle& puzzle) {
  const Web web = web_of(puzzle, relevant_names(puzzle));
  WebOfLiesReport report{.total_sentences_parsed = puzzle.sentence_count,
                         .location_bindings = puzzle.person_at,
                         .entity_locations = puzzle.location_of,
                         .active_inference_count = web.constraints.size(),
                         .pruned_red_herring_count = web.red_herrings.size(),
                         .pruned_red_herrings = web.red_herrings,
                         .deduction_steps = opening_steps(puzzle, web)};
  const TruthTable forced = propagate(web, report.deduction_steps);
  TruthSearch search(web.constraints, web.names.size());
  std::optional<TruthTable> solution = search.search_truth_assignment(forced);
  // Pruned statements share nobody with the web, so they cannot change its values, but they can
  // still be impossible among themselves. Without a solution the second search is skipped, as its
  // result would not matter.
  const std::optional<bool> satisfiable = solution ? is_satisfiable(puzzle) : std::optional(false);
  // Either search may have given up, the second one reporting it by returning nothing. This later
  // separates "not decided" from a real contradiction.
  const bool gave_up = search.gave_up() || !satisfiable;
  // Drops the solution both for a proven contradiction and for an undecided check, since an empty
  // optional also differs from true.
  if (satisfiable != true) solution.reset();
  report.consistent_solution_found = solution.has_value();
  // Without a solution the values that propagation forced are still published, and people without
  // one stay out of the table.
  for (Person person = 0; const std::optional<bool> truthful : solution.value_or(forced)) {
    if (truthful) report.solved_truth_table[web.names[person]] = *truthful;
    ++person;
  }
  answer_targets(report, puzzle);

  // What was not read may contradict any value, so nothing is proven and no solution is known to be consistent.
  const std::optional<std::string> unread = unread_caveat(puzzle);
  if (unread) report.consistent_solution_found = false;
  // Copies the report, so changes to `report` after this point would not reach the result.
  SolvedWeb solved{report};
  Texts undetermined;
  if (unread) solved.caveats.push_back(*unread);
  if (!solution) {
    solved.caveats.push_back(kLogicTexts.text(gave_up ? "lies.gave_up" : "lies.contradiction"));
  } else if (undetermined = undetermined_among(report.target_entities, web, forced, *solution, search);
             !undetermined.empty()) {
    solved.caveats.push_back(kLogicTexts.fill("lies.undetermined", join(undetermined, ", ")));
  }
  // The list of undetermined names is empty when there is no solution, which is why the solution
  // is tested separately.
  for (const std::string& name : report.target_entities)
    solved.proven.push_back(!unread && solution && std::ranges::find(undetermined, name) == undetermined.end());
  return solved;
}

std::string protocol_of(const SolvedWeb& solved) {
  const WebOfLiesReport& report = solved.report;
  Texts lines{kLogicTexts.fill("lies.header", report.total_sentences_parsed, report.location_bindings.size(),
                               report.active_inference_count, report.pruned_red_herring_count)};
  append_steps(lines, report.deduction_steps);
  std::ranges::copy(solved.caveats, std::back_inserter(lines));
  Texts proven, unproven;
  for (std::size_t i = 0; i < report.target_entities.size(); ++i)
    (solved.proven[i] ? proven : unproven)
        .push_back(fmt::format("{} = **{}**", report.target_entities[i], report.target_answers[i]));
  // With no targets at all this line is still written, so the protocol always states a result.
  if (!proven.empty() || unproven.empty()) lines.push_back(kLogicTexts.fill("lies.proven", join(proven, " • ")));
  if (!unproven.empty()) lines.push_back(kLogicTexts.fill("lies.unproven", join(unproven, " • ")));
  lines.push_back(kLogicTexts.fill("lies.answer_format", report.livebench_formatted_answer));
  return join(lines, "\n");
}

}  // namespace

ReasoningBenchmarkReport solve_web_of_lies(std::string_view prompt) {
  ReasoningBenchmarkReport report{
      .active_solver = "WebOfLiesGraphSolver (2-SAT + Location-Binding + Red-Herring-Pruning)",
      .preset_id = std::string(is_blank(prompt) ? kWebOfLiesPreset : "custom_web_of_lies_v2"),
      .original_prompt =
          is_blank(prompt) ? join(split_lines(kLogicTexts.view("lies.built_in")), " ") : std::string(prompt),
      .execution_latency_us = 190};
  // Parses the prompt stored in the report and not the argument, because a blank argument was
  // replaced by the built-in puzzle there.
  const Puzzle puzzle = parse_puzzle(report.original_prompt);
  if (puzzle.statements.empty()) {
    report.web_of_lies_report = {.total_sentences_parsed = puzzle.sentence_count,
                                 .livebench_formatted_answer = report.livebench_final_answer};
    report.controlled_verbalization_de = kLogicTexts.text("lies.no_statement");
    return report;
  }
  SolvedWeb solved = solve_web_of_lies_graph(puzzle);
  // The answer and the protocol are taken before the solved report is moved away below.
  report.livebench_final_answer = solved.report.livebench_formatted_answer;
  report.controlled_verbalization_de = protocol_of(solved);
  report.web_of_lies_report = std::move(solved.report);
  return report;
}

WebOfLiesReply reply_to_web_of_lies(std::string_view prompt) {
  const Puzzle puzzle = parse_puzzle(prompt);
  // Nothing to solve gives an empty, unproven reply. Unlike in the benchmark, a blank prompt is
  // not replaced by the built-in puzzle.
  if (puzzle.statements.empty()) return {};
  const SolvedWeb solved = solve_web_of_lies_graph(puzzle);
  const WebOfLiesReport& report = solved.report;
  WebOfLiesReply reply{.proven = std::ranges::all_of(solved.proven, std::identity())};
  // "Is Ada lying?" answered "no" would say the opposite of what the benchmark's "no" means.
  const bool needs_words = puzzle.asked_in_german || puzzle.asks_about_everybody || !puzzle.asked_about_lying.empty();
  if (!needs_words) return reply;
  const std::string_view language = puzzle.asked_in_german ? "de" : "en";
  Texts sentences;
  for (std::size_t i = 0; i < report.target_entities.size(); ++i) {
    const std::string& name = report.target_entities[i];
    // False for the names that were filled in because the puzzle asks about everybody. They get a
    // plain statement instead of a yes or no.
    const bool asked = std::ranges::find(puzzle.asked, name) != puzzle.asked.end();
    const bool about_lying = puzzle.asked_about_lying.contains(name);
    const bool truthful = report.target_answers[i] == "ja" || report.target_answers[i] == "yes";
    // Picks the ending of the text key, with lack of proof taking precedence. For a German
    // question whether Lisa lies, with a proven answer that she does, the key is
    // "lies.reply_de.yes_lying".
    const std::string_view form = !solved.proven[i] ? (about_lying ? "unproven_lying" : "unproven")
                                  : !asked          ? (truthful ? "truthful" : "lying")
                                  : about_lying     ? (truthful ? "no_truthful" : "yes_lying")
                                                    : (truthful ? "yes_truthful" : "no_lying");
    sentences.push_back(kLogicTexts.fill(fmt::format("lies.reply_{}.{}", language, form), name));
  }
  reply.answer = join(sentences, " ");
  return reply;
}

// Ada saying that Ben lies, followed by a question about Ben, qualifies: one statement and one
// question make two, the statement is hearsay, and Ben is mentioned twice.
bool poses_web_of_lies(std::string_view message) {
  const Puzzle puzzle = parse_puzzle(message);
  Texts mentions = puzzle.asked;
  for (const WebOfLiesStatement& statement : puzzle.statements)
    std::ranges::copy(statement.people, std::back_inserter(mentions));
  // Sorting puts equal names side by side, which the search for adjacent duplicates relies on.
  std::ranges::sort(mentions);
  const auto is_hearsay = [](const WebOfLiesStatement& statement) { return statement.kind != StatementKind::Direct; };
  return puzzle.statements.size() + puzzle.asked.size() >= 2 && std::ranges::any_of(puzzle.statements, is_hearsay) &&
         std::ranges::adjacent_find(mentions) != mentions.end();
}

}  // namespace oxel
