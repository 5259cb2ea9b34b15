#pragma once

#include <optional>
#include <vector>

#include "support/describe.h"

namespace oxel {

/// The part of the user's life that a matter belongs to.
BOOST_DEFINE_ENUM_CLASS(Sphere, InnerSelf, HouseholdTeam, EcosystemService)
constexpr auto json_spelling(Sphere) { return Spelling::ScreamingSnake; }

BOOST_DEFINE_ENUM_CLASS(VaultSlice, PrivateVault, HouseholdSharedVault, CompanyVault, RentedKaacVault, PimoKidsVault)
constexpr auto json_spelling(VaultSlice) { return Spelling::ScreamingSnake; }

/// Whether a turn sees only its own sphere or all local ones.
BOOST_DEFINE_ENUM_CLASS(IsolationMode, StrictSwitchMode, CombinedLocalSearch)
constexpr auto json_spelling(IsolationMode) { return Spelling::ScreamingSnake; }

/// The `sphere_session` area.
struct SphereSession {
  IsolationMode isolation_mode = IsolationMode::StrictSwitchMode;
  std::optional<Sphere> forced_sphere;
  bool biometric_unlocked_company = true;
  /// The sphere of the previous turn.
  std::optional<Sphere> last_sphere;
};

/// How much a message concerns each sphere (the scores sum to 1), and what follows from that.
struct SpherePerspective {
  double inner_self = 0;
  double household_team = 0;
  double ecosystem_service = 0;
  Sphere active_sphere = Sphere::InnerSelf;
  std::vector<VaultSlice> active_vault_slices;
  IsolationMode isolation_mode = IsolationMode::StrictSwitchMode;
  bool ram_context_flushed_for_strict_switch = false;
};
BOOST_DESCRIBE_STRUCT(SpherePerspective, (),
                      (inner_self, household_team, ecosystem_service, active_sphere, active_vault_slices,
                       isolation_mode, ram_context_flushed_for_strict_switch))

}  // namespace oxel
