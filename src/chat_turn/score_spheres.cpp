/*
 * Weighs the message's keywords per sphere, settles on the active sphere and reports it with the
 * vault slices it may see. The sphere is remembered in the session, where it tips the scores of
 * the next turn and shows whether a strict switch has to clear the chat history.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/policy_area.h"
#include "ui_protocol/sphere.h"

namespace oxel::steps {
namespace {

constexpr double kBaseWeight = 1;
constexpr double kKeywordWeight = 3;
/// Less than a keyword: a follow-up that names nothing stays in the sphere of the conversation.
constexpr double kLastSphereWeight = 0.5;

using SphereScores = std::array<double, kVariants<Sphere>.size()>;

SphereScores sphere_scores(const Message& message, std::optional<Sphere> last_sphere) {
  SphereScores scores{};
  double sum = 0;
  for (const Sphere sphere : kVariants<Sphere>) {
    const auto hits = static_cast<double>(message.count(fmt::format("spheres.{}", variant_name(sphere))));
    // One hit in one sphere while another was last gives 4, 1.5 and 1, which come to about 0.62,
    // 0.23 and 0.15 once divided by their sum. The base weight keeps that sum above zero.
    sum += scores[variant_index(sphere)] =
        kBaseWeight + kKeywordWeight * hits + (sphere == last_sphere ? kLastSphereWeight : 0);
  }
  for (double& score : scores) score /= sum;
  return scores;
}

std::vector<VaultSlice> visible_slices(Sphere sphere, IsolationMode mode) {
  using enum VaultSlice;
  if (mode == IsolationMode::CombinedLocalSearch)
    return {PrivateVault, HouseholdSharedVault, CompanyVault, RentedKaacVault};
  // Indexed by sphere, so the order has to follow the enumeration.
  constexpr VaultSlice kOwnSlices[] = {PrivateVault, HouseholdSharedVault, CompanyVault};
  return {kOwnSlices[variant_index(sphere)], RentedKaacVault};
}

}  // namespace

void score_spheres(Turn& turn) {
  const auto session = turn.areas.sphere_session.lock();
  const SphereScores scores = sphere_scores(turn.message, session->last_sphere);
  // A forced sphere overrides the scores, which are still reported as computed. On a tie the first
  // sphere in the enumeration wins.
  const Sphere sphere =
      session->forced_sphere.value_or(kVariants<Sphere>[std::ranges::max_element(scores) - scores.begin()]);
  // With no sphere remembered, the previous one counts as the current one, so a first turn never
  // flushes.
  const Sphere previous = std::exchange(session->last_sphere, sphere).value_or(sphere);

  // Strict isolation keeps what was said at work and what was said at home out of each other's prompts.
  const bool flush = session->isolation_mode == IsolationMode::StrictSwitchMode &&
                     (previous == Sphere::EcosystemService) != (sphere == Sphere::EcosystemService);
  if (flush) turn.areas.policy.lock()->chat_history.clear();

  turn.response.perspective = {.inner_self = scores[0],
                               .household_team = scores[1],
                               .ecosystem_service = scores[2],
                               .active_sphere = sphere,
                               .active_vault_slices = visible_slices(sphere, session->isolation_mode),
                               .isolation_mode = session->isolation_mode,
                               .ram_context_flushed_for_strict_switch = flush};
}

}  // namespace oxel::steps
