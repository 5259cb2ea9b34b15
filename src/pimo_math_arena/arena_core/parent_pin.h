#pragma once

/// The parents' PIN, which guards what the child must not do alone: switching the arcade lock, giving a ticket, opening
/// a module past the gate, switching the gate and loading a learning container. Only a salted hash of it is kept, and
/// outside the learner file, by a store that the shell hands over.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/describe.h"

namespace oxel {

/// The wrong PINs since the last right one, and the moment before which no PIN is compared.
struct ParentPinAttempts {
  std::uint32_t failures = 0;
  std::uint64_t next_try_at_epoch_sec = 0;
};
BOOST_DESCRIBE_STRUCT(ParentPinAttempts, (), (failures, next_try_at_epoch_sec))

struct ParentPinStore {
  /// The stored hash, or nothing when no PIN has been set yet.
  std::function<std::optional<std::string>()> load;
  /// False when the hash could not be kept.
  std::function<bool(const std::string& hash)> save;
  /// Hands the attempts so far to `judge` while no other check runs, and keeps what it leaves there, across restarts
  /// where the disk allows and else until the process ends. `judge` must not call the store.
  std::function<void(const std::function<void(ParentPinAttempts&)>& judge)> with_attempts;
};

/// Four to eight digits, as a parent would type one.
bool is_valid_parent_pin(std::string_view pin);

/// So many wrong PINs in a row cost nothing, as a parent may mistype; each further one doubles the wait, up to an
/// hour. Trying all four-digit PINs thus takes about a year.
inline constexpr std::uint32_t kFreeParentPinFailures = 3;
std::uint64_t parent_pin_wait_sec(std::uint32_t failures);

enum class ParentPinCheck { Passed, Wrong, NotSet, Waiting };

struct ParentPinOutcome {
  ParentPinCheck check = ParentPinCheck::Passed;
  /// For `Wrong` and `Waiting`: nothing is compared before then; 0 when the next try may come at once.
  std::uint64_t next_try_at_epoch_sec = 0;
};

/// A PIN that is not four to eight digits, or none, is refused without counting as a guess. While a wait lasts, every
/// PIN is refused, the right one too.
ParentPinOutcome check_parent_pin(const ParentPinStore& store, std::string_view pin, std::uint64_t now_epoch_sec);

enum class ParentPinSetting { Set, AlreadySet, Invalid, NotKept };

/// Only the first PIN is taken; afterwards the stored one stays.
ParentPinSetting set_parent_pin(const ParentPinStore& store, std::string_view pin);

/// What the learner is told when a parent action is let through or refused, or a PIN is set. A refusal says when the
/// next try is possible.
std::string parent_pin_check_text(const ParentPinOutcome& outcome, std::uint64_t now_epoch_sec);
std::string parent_pin_setting_text(ParentPinSetting setting);

}  // namespace oxel
