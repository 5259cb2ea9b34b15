/*
 * Finds citations in one pass over the words, with a small state machine. Numbers collect in a run
 * until a word that is no sign, number, subdivision or connective ends it, or the text does. Only
 * then is it settled which statute the run gets and whether it counts at all. finish() must
 * therefore follow the last word.
 */
#include "legal/citations.h"

#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr std::size_t kMaxCharsRead = 20'000;
// In bytes, like the statute's length.
constexpr std::size_t kMaxSectionLength = 6;
constexpr std::size_t kMaxStatuteLength = 10;

struct CitationWords {
  Texts section_signs;
  Texts article_signs;
  Texts subdivisions;
  Texts connectives;
  Texts statutes;
};
BOOST_DESCRIBE_STRUCT(CitationWords, (), (section_signs, article_signs, subdivisions, connectives, statutes))

const CitationWords& citation_words() {
  static const auto words = read_asset<CitationWords>("legal/citation_words.json");
  return words;
}

/// A well-known abbreviation in any letter case, or what looks like one: "ProdHaftG", "GewO".
std::optional<std::string> as_statute(std::string_view word) {
  // Returns the spelling of the list, so "bgb" comes out as "BGB".
  for (const std::string& statute : citation_words().statutes)
    if (equals_ignoring_ascii_case(word, statute)) return statute;
  const bool looks_like_one = word.size() > 2 && word.size() <= kMaxStatuteLength && is_ascii_upper(word.front()) &&
                              std::string_view("BGOV").contains(word.back());
  return looks_like_one ? std::optional(std::string(word)) : std::nullopt;
}

/// Reads word by word. A run of citations shares the statute that stands before or behind it.
class CitationReader {
 public:
  // The word must not be empty, since its first character is read.
  void read(std::string_view word) {
    const CitationWords& words = citation_words();
    const std::string lower = to_ascii_lower(word);
    const bool is_article = is_one_of(lower, words.article_signs);
    if (is_article || is_one_of(lower, words.section_signs)) {
      is_article_ = is_article;
      place_ = Place::BeforeSection;
    } else if (is_ascii_digit(word.front())) {
      read_number(lower);
    } else if (is_one_of(lower, words.subdivisions)) {
      // Makes the next number part of the current section, so the 1 in "§ 280 Abs. 1" is no
      // section of its own.
      if (place_ != Place::Outside) place_ = Place::WithinSection;
    } else if (is_one_of(lower, words.connectives)) {
      if (place_ != Place::Outside) place_ = Place::BehindConnective;
    } else {
      end_run(as_statute(word));
    }
  }

  // Settles a run that the text ends in, then moves the citations out; the reader is spent
  // afterwards.
  std::vector<NormCitation> finish() && {
    end_run(std::nullopt);
    return std::move(citations_);
  }

 private:
  // Decides what the next number is: the start of a run, the section behind a sign, a detail of
  // the current section, or perhaps a further section of a list.
  enum class Place { Outside, BeforeSection, WithinSection, BehindConnective };

  void read_number(const std::string& number) {
    // Longer numbers, such as 20240315, are no sections and end the run.
    if (number.size() > kMaxSectionLength) return end_run(std::nullopt);
    // In "§§ 280 Abs. 1, 3, 281" the single digit is a further paragraph.
    const bool continues_list = place_ == Place::BehindConnective && number.size() > 1;
    // "823 bgb" has to wait for its statute, while in "BGB 823" the statute already stands before
    // the number.
    if (place_ == Place::Outside) is_unmarked_ = leading_statute_.empty();
    // A sign shows that the bare numbers before it were no citations: in "5, § 439 BGB" the 5 is
    // dropped.
    if (place_ == Place::BeforeSection && std::exchange(is_unmarked_, false)) run_.clear();
    if (place_ == Place::Outside || place_ == Place::BeforeSection || continues_list)
      run_.push_back({.section = number, .statute = leading_statute_, .is_article = is_article_});
    place_ = Place::WithinSection;
  }

  void end_run(const std::optional<std::string>& statute) {
    if (statute || !is_unmarked_) {
      for (NormCitation& citation : run_) {
        // A statute behind the run replaces one that stood before it.
        if (statute) citation.statute = *statute;
        citations_.push_back(citation);
      }
    }
    // Only a statute that closes no run can lead the next one: "BGB § 439" uses it, but in "§ 439
    // BGB 12" the 12 stays bare. This must be read before the run is cleared.
    leading_statute_ = run_.empty() ? statute.value_or("") : "";
    run_.clear();
    place_ = Place::Outside;
    is_article_ = is_unmarked_ = false;
  }

  std::vector<NormCitation> citations_;
  // Held back from `citations_` because the statute may still follow.
  std::vector<NormCitation> run_;
  std::string leading_statute_;
  Place place_ = Place::Outside;
  bool is_article_ = false;
  /// The run began with a bare number, and only counts if a statute follows.
  bool is_unmarked_ = false;
};

}  // namespace

std::string NormCitation::text() const {
  return fmt::format("{} {}{}{}", is_article ? "Art." : "§", section, statute.empty() ? "" : " ", statute);
}

std::vector<NormCitation> find_norm_citations(std::string_view text) {
  // Gives "§" and "," words of their own. The splitter below keeps both characters, so "§439"
  // would otherwise arrive as one word and never be read as a number.
  const std::string spaced = replace_all(replace_all(first_chars(text, kMaxCharsRead), "§", " § "), ",", " , ");
  CitationReader reader;
  for (const auto word : split_words(spaced, [](char32_t c) { return !is_alphanumeric(c) && c != U'§' && c != ','; }))
    reader.read(word);
  return std::move(reader).finish();
}

}  // namespace oxel
