/*
 * Decides by keywords which elements of a claim a pleading alleges. The text is put in lower case
 * once, then searched for the keywords of each subject, and a hit is weighed by the few words
 * before it in the same clause. The lists in the asset must be in lower case too, or they would
 * not match.
 */
#include "legal/pleading.h"

#include "support/assets.h"
#include "support/text.h"

namespace oxel {

namespace {

/// The words of the clause before `at`, at most `count` of them, the nearest last.
std::vector<std::string_view> words_before(std::string_view lower, std::size_t at, std::size_t count) {
  // Cuts after the last punctuation mark, so a negation in an earlier clause has no effect: in
  // "kein verzug, der vertrag" only "der" is left before "vertrag".
  std::string_view clause = lower.substr(0, at);
  if (const std::size_t stop = clause.find_last_of(".,;:!?()\n"); stop != std::string_view::npos)
    clause.remove_prefix(stop + 1);
  std::vector<std::string_view> words = split_words(clause);
  // The size test keeps the subtraction from reaching before the first word.
  if (words.size() > count) words.erase(words.begin(), words.end() - static_cast<std::ptrdiff_t>(count));
  return words;
}

/// "keinen Vertrag" and "ohne Frist" deny what they name; one of three words before the keyword, in its clause, does.
bool mentions_affirmed(std::string_view lower, const Texts& keywords, const Texts& negations) {
  constexpr std::size_t kWordsLookedAt = 3;
  for (const std::string& keyword : keywords)
    for (std::size_t at = lower.find(keyword); at != std::string_view::npos; at = lower.find(keyword, at + 1)) {
      const auto before = words_before(lower, at, kWordsLookedAt);
      // One hit without a negation is enough, even when others are denied; after a denied hit the
      // search goes on one character further.
      if (std::ranges::none_of(before, [&](std::string_view word) { return is_one_of(word, negations); })) return true;
    }
  return false;
}

}  // namespace

PleadingRelation analyze_pleading_relation(std::string_view pleading) {
  static const auto keywords = read_asset<std::map<std::string, Texts>>("legal/pleading_keywords.json");
  const std::string lower = to_lower(pleading);
  const auto mentions = [&lower](const char* subject) {
    return mentions_affirmed(lower, keywords.at(subject), keywords.at("negations"));
  };

  PleadingRelation found{.has_breach = mentions("breach"),
                         .has_contract = mentions("contract"),
                         .has_deadline = mentions("deadline"),
                         .has_quantum = mentions("quantum"),
                         .has_sapuz_evidence = mentions("evidence"),
                         .inadmissible_nichtwissen_138_iv_zpo = mentions("ignorance") && mentions("own_knowledge")};
  found.is_schluessig = found.has_contract && found.has_breach && found.has_deadline && found.has_quantum;
  return found;
}

}  // namespace oxel
