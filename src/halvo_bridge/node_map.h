#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "halvo_bridge/graph_node.h"
#include "support/text_template.h"

namespace oxel {

/// Answers that came from the gateway are stored under keys that begin like this.
inline constexpr std::string_view kSyncedKeyPrefix = "halvo_synced_";

/// A synced answer that holds no knowledge: a canned reply that an earlier version stored, or a known miscorrection.
bool is_placeholder_synced_answer(std::string_view key, const LocalGraphNode& node);

/// The committed facts, in byte order of their keys. It keeps indexes beside them, so that what a chat turn asks of it
/// (`keys_matching`, `placeholder_keys`, `effective_bytes`) does not slow down as the cache grows.
class GraphNodeMap {
 public:
  using Entries = std::map<std::string, LocalGraphNode>;
  using Keys = std::set<std::string>;

  GraphNodeMap() = default;
  explicit GraphNodeMap(Entries entries);

  const Entries& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  /// Null when there is none.
  const LocalGraphNode* find(const std::string& key) const;

  /// Stores `node` under its `node_id`, in place of any that is there.
  void put(LocalGraphNode node);
  void erase(const std::string& key);
  /// Says how many it removed.
  std::size_t erase_if(const std::function<bool(const LocalGraphNode&)>& is_unwanted);

  /// The facts whose label has exactly the question's keywords, and whose other words the question holds too; or that
  /// share one of two fixed subjects with it. A question made of a label's words thus finds it.
  Keys keys_matching(std::string_view lower_question) const;
  const Keys& placeholder_keys() const { return placeholders_; }
  /// The nominal sizes with their storage overhead; saturates.
  std::uint64_t effective_bytes() const;

 private:
  void add_to_indexes(const std::string& key, const LocalGraphNode& node);
  void remove_from_indexes(const std::string& key, const LocalGraphNode& node);

  Entries entries_;
  std::map<std::string, Keys> by_search_term_;
  Keys placeholders_;
  /// Wide enough to be exact, so that a removal can undo an addition.
  Int128 effective_bytes_ = 0;
};

}  // namespace oxel
