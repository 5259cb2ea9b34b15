#include "app_shell/state_report.h"

namespace oxel {

Json state_report(AppState& state) {
  const auto sphere_session = state.sphere_session.lock();

  Json report;
  report["biometric_unlocked_company"] = sphere_session->biometric_unlocked_company;
  report["forced_sphere_override"] = sphere_session->forced_sphere;
  report["isolation_mode"] = sphere_session->isolation_mode;
  return report;
}

}  // namespace oxel
