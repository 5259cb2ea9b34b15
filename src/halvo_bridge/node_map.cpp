#include "halvo_bridge/node_map.h"

#include <algorithm>
#include <cmath>

#include "halvo_bridge/canned_reply.h"
#include "halvo_bridge/keywords.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr double kStorageOverhead = 1.35;

/// A question and a label that both contain one of these match, whatever else they say.
constexpr std::array<std::string_view, 2> kFixedSubjects{"laubfrosch", "bäckerei lindenhof"};

/// A question and a label match when they have a search term in common. One term spells the set of the words, and each
/// fixed subject is another; the "#", which no word holds, keeps the two kinds apart.
Texts search_terms(std::string_view lower_text, std::vector<std::string_view> words) {
  std::ranges::stable_sort(words);
  words.erase(std::unique(words.begin(), words.end()), words.end());

  Texts terms;
  if (!words.empty()) terms.push_back(join(words, " "));
  for (const std::string_view subject : kFixedSubjects)
    if (lower_text.contains(subject)) terms.push_back("#" + std::string(subject));
  return terms;
}

/// A label is found by the words that a question keeps of it: its keywords. Its other words, short ones and stop
/// words, only confirm a match (`has_all_other_words`), so that "Dom zu Köln" is found by "Was ist der Dom zu Köln?".
Texts search_terms(const LocalGraphNode& node) {
  const std::string label = to_lower(node.label);
  const std::vector<std::string_view> words = extract_label_words(label);
  return search_terms(label, extract_keywords(join(words, " ")));
}

/// Whether every word of the label that is no keyword is also among the question's words.
bool has_all_other_words(const LocalGraphNode& node, const std::set<std::string_view>& question_words) {
  const std::string label = to_lower(node.label);
  return std::ranges::all_of(extract_label_words(label), [&](std::string_view word) {
    return question_words.contains(word) || question_words.contains(trim_any(word, U"_-"));
  });
}

std::uint64_t effective_size(const LocalGraphNode& node) {
  return saturating_cast<std::uint64_t>(std::round(static_cast<double>(node.raw_bytes) * kStorageOverhead));
}

}  // namespace

bool is_placeholder_synced_answer(std::string_view key, const LocalGraphNode& node) {
  return key.starts_with(kSyncedKeyPrefix) &&
         (opens_like_canned_reply(node.statement) || node.statement.contains("„Zirkonit“ → **Zirkoniten**"));
}

GraphNodeMap::GraphNodeMap(Entries entries) : entries_(std::move(entries)) {
  for (const auto& [key, node] : entries_) add_to_indexes(key, node);
}

const LocalGraphNode* GraphNodeMap::find(const std::string& key) const {
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? nullptr : &entry->second;
}

void GraphNodeMap::put(LocalGraphNode node) {
  std::string key = node.node_id;
  erase(key);
  add_to_indexes(key, node);
  entries_.emplace(std::move(key), std::move(node));
}

void GraphNodeMap::erase(const std::string& key) {
  if (const auto entry = entries_.extract(key)) remove_from_indexes(entry.key(), entry.mapped());
}

std::size_t GraphNodeMap::erase_if(const std::function<bool(const LocalGraphNode&)>& is_unwanted) {
  Texts unwanted;
  for (const auto& [key, node] : entries_)
    if (is_unwanted(node)) unwanted.push_back(key);
  for (const std::string& key : unwanted) erase(key);
  return unwanted.size();
}

GraphNodeMap::Keys GraphNodeMap::keys_matching(std::string_view lower_question) const {
  const std::vector<std::string_view> keywords = extract_keywords(lower_question);
  std::set<std::string_view> question_words(keywords.begin(), keywords.end());
  for (const std::string_view word : extract_words(lower_question)) question_words.insert(word);

  Keys keys;
  for (const std::string& term : search_terms(lower_question, keywords)) {
    const auto found = by_search_term_.find(term);
    if (found == by_search_term_.end()) continue;
    for (const std::string& key : found->second)
      if (term.starts_with('#') || has_all_other_words(entries_.at(key), question_words)) keys.insert(key);
  }
  return keys;
}

std::uint64_t GraphNodeMap::effective_bytes() const {
  return static_cast<std::uint64_t>(std::min<Int128>(effective_bytes_, UINT64_MAX));
}

void GraphNodeMap::add_to_indexes(const std::string& key, const LocalGraphNode& node) {
  for (std::string& term : search_terms(node)) by_search_term_[std::move(term)].insert(key);
  if (is_placeholder_synced_answer(key, node)) placeholders_.insert(key);
  effective_bytes_ += effective_size(node);
}

void GraphNodeMap::remove_from_indexes(const std::string& key, const LocalGraphNode& node) {
  for (const std::string& term : search_terms(node)) {
    Keys& keys = by_search_term_.at(term);
    keys.erase(key);
    if (keys.empty()) by_search_term_.erase(term);
  }
  placeholders_.erase(key);
  effective_bytes_ -= effective_size(node);
}

}  // namespace oxel
