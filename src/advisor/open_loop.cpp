/*
 * Seeds the open loops from a bundled asset and changes them by id: new ids are drawn, loops are
 * put off or closed. Both changes return a copy of the loop, which stays valid once the area's
 * lock is released.
 */
#include "advisor/open_loop.h"

#include "support/assets.h"

namespace oxel {
namespace {

constexpr std::uint64_t kSnoozeSeconds = 2 * 60 * 60;

}  // namespace

OpenLoopsArea seed_open_loops() {
  OpenLoopsArea area;
  for (const auto& loop : read_asset<std::vector<EpisodicOpenLoop>>("advisor/open_loops.json"))
    area.loops.emplace(loop.loop_id, loop);
  return area;
}

bool is_built_in_open_loop(std::string_view loop_id) {
  static const OpenLoopsArea seed = seed_open_loops();
  return seed.loops.contains(std::string(loop_id));
}

std::string take_next_loop_id(OpenLoopsArea& area) {
  while (true) {
    // With "loop_auto_1" taken and the counter at 1, this returns "loop_auto_2" and leaves the
    // counter at 3.
    std::string id = fmt::format("loop_auto_{}", area.next_loop_number++);
    if (!area.loops.contains(id)) return id;
  }
}

std::optional<EpisodicOpenLoop> snooze_open_loop(OpenLoopsArea& area, const std::string& loop_id,
                                                 std::uint64_t now_epoch_sec) {
  const auto found = area.loops.find(loop_id);
  if (found == area.loops.end()) return std::nullopt;
  EpisodicOpenLoop& loop = found->second;
  // The wait lies in the follow-up time alone: a call at 1000 gives 8200. A loop that was already
  // resolved becomes active again.
  loop.state = OpenLoopState::ActiveWaiting;
  loop.follow_up_after_epoch_sec = saturating_add(now_epoch_sec, kSnoozeSeconds);
  return loop;
}

std::optional<EpisodicOpenLoop> resolve_open_loop(OpenLoopsArea& area, const std::string& loop_id,
                                                  OpenLoopState outcome, std::string note) {
  const auto found = area.loops.find(loop_id);
  if (found == area.loops.end()) return std::nullopt;
  EpisodicOpenLoop& loop = found->second;
  loop.state = outcome;
  loop.resolution_note = std::move(note);
  return loop;
}

Json open_loops_to_value(const OpenLoopsArea& area) { return to_value(std::views::values(area.loops)); }

}  // namespace oxel
