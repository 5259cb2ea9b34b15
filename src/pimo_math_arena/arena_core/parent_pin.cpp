/*
 * Checks and sets the PIN through the store and puts the outcomes into words. A check runs wholly
 * inside `with_attempts`, so that reading the wait, comparing and counting form one step and
 * parallel tries cannot share a free one. Its outcome carries a moment, not a duration;
 * `parent_pin_check_text` turns that into the time left and needs the same clock.
 */
#include "pimo_math_arena/arena_core/parent_pin.h"

#include <algorithm>

#include "pimo_math_arena/arena_core/feedback.h"
#include "support/salted_hash.h"

namespace oxel {
namespace {

constexpr std::uint64_t kFirstWaitSec = 30;
constexpr std::uint64_t kLongestWaitSec = 60 * 60;

/// "45 Sekunden", "4 Minuten": rounded up, so that a try at the named time is never early.
std::string wait_text(std::uint64_t seconds) {
  // 119 gives "119 Sekunden", 121 gives "3 Minuten", and 0 is told as 1 second.
  if (seconds < 120) return fmt::format("{} Sekunden", std::max<std::uint64_t>(seconds, 1));
  return fmt::format("{} Minuten", (seconds + 59) / 60);
}

}  // namespace

bool is_valid_parent_pin(std::string_view pin) {
  return pin.size() >= 4 && pin.size() <= 8 && std::ranges::all_of(pin, [](char c) { return c >= '0' && c <= '9'; });
}

std::uint64_t parent_pin_wait_sec(std::uint32_t failures) {
  if (failures <= kFreeParentPinFailures) return 0;
  // The fourth failure costs 30 s, the fifth 60 s, and the eleventh 30 << 7 = 3840 s, cut to 3600.
  // The cap of 16 keeps the shift from overflowing after very many failures.
  const std::uint32_t doublings = std::min<std::uint32_t>(failures - kFreeParentPinFailures - 1, 16);
  return std::min(kFirstWaitSec << doublings, kLongestWaitSec);
}

ParentPinOutcome check_parent_pin(const ParentPinStore& store, std::string_view pin, std::uint64_t now_epoch_sec) {
  const std::optional<std::string> stored = store.load();
  if (!stored) return {ParentPinCheck::NotSet};
  // Stands as a refusal unless the judge below replaces it.
  ParentPinOutcome outcome{ParentPinCheck::Wrong};
  store.with_attempts([&](ParentPinAttempts& attempts) {
    // A clock that was set back must not make the wait longer than any wait is.
    attempts.next_try_at_epoch_sec = std::min(attempts.next_try_at_epoch_sec, now_epoch_sec + kLongestWaitSec);
    if (now_epoch_sec < attempts.next_try_at_epoch_sec) {
      outcome = {ParentPinCheck::Waiting, attempts.next_try_at_epoch_sec};
    } else if (!is_valid_parent_pin(pin)) {
      outcome = {ParentPinCheck::Wrong};
    } else if (matches_salted_hash(pin, *stored)) {
      attempts = {};
      outcome = {ParentPinCheck::Passed};
    } else {
      ++attempts.failures;
      const std::uint64_t wait = parent_pin_wait_sec(attempts.failures);
      // At 1000 the fourth failure sets 1030; the first three leave 0, which means no wait.
      attempts.next_try_at_epoch_sec = wait == 0 ? 0 : now_epoch_sec + wait;
      outcome = {ParentPinCheck::Wrong, attempts.next_try_at_epoch_sec};
    }
  });
  return outcome;
}

ParentPinSetting set_parent_pin(const ParentPinStore& store, std::string_view pin) {
  // Asked first, so that a stored PIN is reported even when the new one is malformed.
  if (store.load()) return ParentPinSetting::AlreadySet;
  if (!is_valid_parent_pin(pin)) return ParentPinSetting::Invalid;
  return store.save(salted_hash(pin)) ? ParentPinSetting::Set : ParentPinSetting::NotKept;
}

std::string parent_pin_check_text(const ParentPinOutcome& outcome, std::uint64_t now_epoch_sec) {
  const auto wait = [&] {
    const std::uint64_t at = outcome.next_try_at_epoch_sec;
    // The times are unsigned, so a moment already past has to become 0 instead of wrapping round.
    return wait_text(at > now_epoch_sec ? at - now_epoch_sec : 0);
  };
  switch (outcome.check) {
    case ParentPinCheck::Passed: return kArenaFeedback.text("parent_pin_accepted");
    case ParentPinCheck::Wrong:
      if (outcome.next_try_at_epoch_sec == 0) return kArenaFeedback.text("parent_pin_wrong");
      return kArenaFeedback.fill("parent_pin_wrong_wait", wait());
    case ParentPinCheck::NotSet: return kArenaFeedback.text("parent_pin_missing");
    case ParentPinCheck::Waiting: return kArenaFeedback.fill("parent_pin_waiting", wait());
  }
  return "";
}

std::string parent_pin_setting_text(ParentPinSetting setting) {
  switch (setting) {
    case ParentPinSetting::Set: return kArenaFeedback.text("parent_pin_set");
    case ParentPinSetting::AlreadySet: return kArenaFeedback.text("parent_pin_already_set");
    case ParentPinSetting::Invalid: return kArenaFeedback.text("parent_pin_invalid");
    case ParentPinSetting::NotKept: return kArenaFeedback.text("parent_pin_not_kept");
  }
  return "";
}

}  // namespace oxel
