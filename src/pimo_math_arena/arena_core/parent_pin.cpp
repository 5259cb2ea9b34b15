#include "pimo_math_arena/arena_core/parent_pin.h"

#include <algorithm>

#include "pimo_math_arena/arena_core/feedback.h"
#include "support/salted_hash.h"

namespace oxel {

bool is_valid_parent_pin(std::string_view pin) {
  return pin.size() >= 4 && pin.size() <= 8 && std::ranges::all_of(pin, [](char c) { return c >= '0' && c <= '9'; });
}

ParentPinCheck check_parent_pin(const ParentPinStore& store, std::string_view pin) {
  const std::optional<std::string> stored = store.load();
  if (!stored) return ParentPinCheck::NotSet;
  return is_valid_parent_pin(pin) && matches_salted_hash(pin, *stored) ? ParentPinCheck::Passed : ParentPinCheck::Wrong;
}

ParentPinSetting set_parent_pin(const ParentPinStore& store, std::string_view pin) {
  if (store.load()) return ParentPinSetting::AlreadySet;
  if (!is_valid_parent_pin(pin)) return ParentPinSetting::Invalid;
  return store.save(salted_hash(pin)) ? ParentPinSetting::Set : ParentPinSetting::NotKept;
}

std::string parent_pin_check_text(ParentPinCheck check) {
  switch (check) {
    case ParentPinCheck::Passed: return kArenaFeedback.text("parent_pin_accepted");
    case ParentPinCheck::Wrong: return kArenaFeedback.text("parent_pin_wrong");
    case ParentPinCheck::NotSet: return kArenaFeedback.text("parent_pin_missing");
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
