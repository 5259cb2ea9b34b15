#pragma once

/// The parents' PIN, which guards what the child must not do alone: switching the arcade lock and giving a ticket.
/// Only a salted hash of it is kept, and outside the learner file, by a store that the shell hands over.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace oxel {

struct ParentPinStore {
  /// The stored hash, or nothing when no PIN has been set yet.
  std::function<std::optional<std::string>()> load;
  /// False when the hash could not be kept.
  std::function<bool(const std::string& hash)> save;
};

/// Four to eight digits, as a parent would type one.
bool is_valid_parent_pin(std::string_view pin);

enum class ParentPinCheck { Passed, Wrong, NotSet };

ParentPinCheck check_parent_pin(const ParentPinStore& store, std::string_view pin);

enum class ParentPinSetting { Set, AlreadySet, Invalid, NotKept };

/// Only the first PIN is taken; afterwards the stored one stays.
ParentPinSetting set_parent_pin(const ParentPinStore& store, std::string_view pin);

/// What the learner is told when a parent action is let through or refused, or a PIN is set.
std::string parent_pin_check_text(ParentPinCheck check);
std::string parent_pin_setting_text(ParentPinSetting setting);

}  // namespace oxel
