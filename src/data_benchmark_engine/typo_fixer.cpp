/*
 * Corrects misspelled words, copies the rest of the text unchanged and reports what was done. The
 * text is cut piece by piece from the front: words are looked up and perhaps replaced, while
 * fenced spans and web addresses are passed over whole, so that nothing inside them is altered.
 * Each piece is then appended to the result. The word lists are read once, on first use, and
 * shared by all calls. The outer functions pick the part of a prompt to correct and put the result
 * into the engine's report.
 */
#include "data_benchmark_engine/typo_fixer.h"

#include <set>

#include "data_benchmark_engine/texts.h"

namespace oxel {
namespace {

// Words are lower-cased before they are compared with these lists, so an entry with an ASCII
// capital would never match.
struct SpellingTables {
  std::map<std::string, std::string> misspellings;
  std::set<std::string> variants;
  /// The words that a swap of two neighbouring letters is undone towards; the first that fits wins.
  Texts dictionary;
  /// Words in their own right that are one such swap away from the dictionary.
  std::set<std::string> lookalikes;
};
BOOST_DESCRIBE_STRUCT(SpellingTables, (), (misspellings, variants, dictionary, lookalikes))

const SpellingTables& spelling() {
  static const auto tables = read_asset<SpellingTables>("data_benchmark_engine/spelling.json");
  return tables;
}

bool differ_by_one_swap(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // For "recieve" and "receive" this is 3: 'i' and 'e' stand crosswise at 3 and 4, and the rest
  // "ve" is equal. For equal words it is the full length, which the bound below refuses.
  const std::size_t at = std::ranges::mismatch(a, b).in1 - a.begin();
  return at + 1 < a.size() && a[at] == b[at + 1] && a[at + 1] == b[at] && a.substr(at + 2) == b.substr(at + 2);
}

// "TEH" gives "THE" and "Teh" gives "The"; otherwise the correction keeps its own case. `written`
// must not be empty.
std::string in_case_of(std::string_view written, std::string correction) {
  if (std::ranges::all_of(written, is_ascii_upper)) return to_ascii_upper(correction);
  if (is_ascii_upper(written.front())) correction.front() = to_ascii_upper(correction.front());
  return correction;
}

std::optional<TypoCorrection> correction_of(std::string_view word, const std::string& lower) {
  constexpr std::size_t kShortestSwapped = 4;
  const auto& [misspellings, variants, dictionary, lookalikes] = spelling();
  // The list of known misspellings goes first and has no minimum length, so a word of three
  // letters can be corrected only here.
  if (const auto known = misspellings.find(lower); known != misspellings.end())
    return TypoCorrection{std::string(word), in_case_of(word, known->second), "Deterministic Typo Lexicon Match"};
  // A word that is right as it stands must not be swapped into another one.
  if (word.size() < kShortestSwapped || variants.contains(lower) || lookalikes.contains(lower) ||
      is_one_of(lower, dictionary))
    return std::nullopt;
  const auto meant = std::ranges::find_if(dictionary, std::bind_front(differ_by_one_swap, std::string_view(lower)));
  if (meant == dictionary.end()) return std::nullopt;
  return TypoCorrection{std::string(word), in_case_of(word, *meant),
                        "Damerau-Levenshtein Adjacent Transposition (d=1)"};
}

enum class PieceKind { Word, Protected, Other };

// `text` is a view into the text being cut, not a copy.
struct Piece {
  PieceKind kind;
  std::string_view text;
};

std::size_t run_length(std::string_view text, std::size_t at) {
  // A run that reaches the end of the text gives npos, which the minimum turns into the text's
  // size.
  return std::min(text.find_first_not_of(text[at], at), text.size()) - at;
}

/// A run of backticks or dollar signs is closed by the next run that is as long. Without one, as much of it opens a
/// span as the longest later run can close.
Piece fenced_piece(std::string_view text) {
  const std::size_t opening = run_length(text, 0);
  Piece piece{PieceKind::Other, text.substr(0, opening)};
  std::size_t fence = 0;
  // In "``a`b``c" the single backtick at 3 first gives a span of 4 characters; the pair at 5 then
  // matches the opening and widens it to 7, which ends the search. If no later run exists, only
  // the opening run is returned, and the words after it are still looked at.
  for (std::size_t at = text.find(text[0], opening); at < text.size() && fence < opening;) {
    const std::size_t length = run_length(text, at);
    if (length > fence) {
      // A longer run closes with only as many characters as were opened: "`a```" gives "`a`", and
      // the other two start the next piece.
      fence = std::min(length, opening);
      piece = {PieceKind::Protected, text.substr(0, at + fence)};
    }
    at = text.find(text[0], at + length);
  }
  return piece;
}

// Needs a text that is not empty and returns at least one character, without which the caller's
// loop would not end. Addresses are tested before words, or "https" would be cut off as a word.
Piece first_piece(std::string_view text) {
  if (text[0] == '`' || text[0] == '$') return fenced_piece(text);
  if (text.starts_with("http://") || text.starts_with("https://"))
    return {PieceKind::Protected, text.substr(0, text.find_first_of(" \t\n\f\r"))};
  // Only ASCII letters form a word, so "don't" is cut into "don", "'" and "t" and counts as two
  // words.
  if (is_ascii_alpha(text[0])) return {PieceKind::Word, {text.begin(), std::ranges::find_if_not(text, is_ascii_alpha)}};
  return {PieceKind::Other, text.substr(0, 1)};
}

std::string verbalize(const SurgicalTypoReport& report) {
  Texts repairs;
  for (const TypoCorrection& correction : report.applied_corrections)
    repairs.push_back(fmt::format("`{}` → `{}`", correction.original_token, correction.corrected_token));
  return kDataTexts.fill("typos.report", report.total_tokens_inspected, report.protected_spans_preserved,
                         debug_list(report.uk_us_variants_preserved), repairs.size(),
                         repairs.empty() ? "Keine" : join(repairs, ", "));
}

}  // namespace

SurgicalTypoReport fix_surgical_typos(std::string_view text) {
  SurgicalTypoReport report{.original_text = std::string(text)};
  // Holds spellings as written, so a variant met both with and without a capital is listed twice.
  // The views point into the caller's text.
  std::set<std::string_view> variants_met;
  while (!text.empty()) {
    auto [kind, piece] = first_piece(text);
    // This comes before the correction replaces `piece`, because the text must shrink by the
    // length that was written.
    text.remove_prefix(piece.size());
    if (kind == PieceKind::Protected) ++report.protected_spans_preserved;
    if (kind == PieceKind::Word) {
      ++report.total_tokens_inspected;
      const std::string lower = to_ascii_lower(piece);
      // After a correction `piece` views the string stored in the report, and it is appended below
      // before another entry can move that string.
      if (std::optional<TypoCorrection> correction = correction_of(piece, lower))
        piece = report.applied_corrections.emplace_back(std::move(*correction)).corrected_token;
      else if (spelling().variants.contains(lower) && variants_met.insert(piece).second)
        report.uk_us_variants_preserved.emplace_back(piece);
    }
    report.corrected_text += piece;
  }
  return report;
}

DataBenchmarkReport fix_typos_in_text(std::string_view text) {
  const SurgicalTypoReport typos = fix_surgical_typos(trim(text));
  return {.active_solver = "SurgicalTypoFixer (Sub-Paket 3C.3)",
          .task_kind = DataTaskKind::SurgicalTypoFix,
          .surgical_typo_report = typos,
          .livebench_final_answer = typos.corrected_text,
          .controlled_verbalization_de = verbalize(typos)};
}

DataBenchmarkReport fix_typos_report(std::string_view prompt) {
  // Of "Correct this:\nTeh cat" only "Teh cat" is corrected; without such a break the whole prompt
  // is.
  const auto halves = split_once(prompt, ":\n");
  return fix_typos_in_text(halves ? halves->second : prompt);
}

}  // namespace oxel
