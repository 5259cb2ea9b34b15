/*
 * Serves the page's surface state and the evidence records out of areas guarded by locks. A POST
 * to the surface changes only what its body names, under both locks, and replies with the whole
 * view. Evidence is looked up by the rest of the path, and an unknown id gets a 404 that repeats
 * it.
 */
#include "ui_protocol/routes.h"

namespace oxel {
namespace {

struct SphereSelection {
  std::string_view label;
  std::optional<Sphere> forced_sphere;
};

// " Familie " is trimmed and lowered to "familie", which gives "FAMILY" and forces HouseholdTeam.
// An unknown name gives "Auto" without a sphere, so it lifts an earlier choice rather than keeping
// it.
SphereSelection parse_sphere_selection(std::string_view text) {
  const std::string name = to_ascii_lower(trim(text));
  if (is_one_of(name, {"privat", "private", "personal", "personal_self", "inner_self"}))
    return {"PRIVATE", Sphere::InnerSelf};
  if (is_one_of(name, {"family", "familie", "household", "household_team"})) return {"FAMILY", Sphere::HouseholdTeam};
  if (is_one_of(name, {"work", "firma", "company", "company_realm", "ecosystem_service"}))
    return {"COMPANY", Sphere::EcosystemService};
  return {"Auto", std::nullopt};
}

void update_surface(JsonView body, SphereSession& session, UiSurfaceView& view, const ForceTone& force_tone) {
  if (const auto name = body.first_of("surface", "active_surface").text()) {
    const UiSurface chosen = parse_ui_surface(*name);
    // The exchange returns the old surface, so only a real change counts: "lab" posted twice from
    // the chat adds 1, not 2.
    if (std::exchange(view.active_surface, chosen) != chosen) ++view.total_surface_switches;
  }
  if (const auto tab = body.first_of("tab", "studio_tab", "active_studio_tab").text())
    view.active_studio_tab = parse_studio_tab(*tab);
  if (const auto shown = body["show_verification_details"].flag()) view.show_verification_details = *shown;
  if (const auto sphere = body.first_of("sphere", "active_sphere_selection").text()) {
    const SphereSelection selection = parse_sphere_selection(*sphere);
    view.active_sphere_selection = selection.label;
    session.forced_sphere = selection.forced_sphere;
  }
  // An unknown tone is not ignored: the override is lifted, and the header shows "Auto".
  if (const auto tone = body.first_of("tone", "active_tone_selection").text())
    view.active_tone_selection = force_tone(*tone).value_or("Auto");
}

}  // namespace

void mount_surface_routes(Router& router, GuardedView<SphereSession> session, GuardedView<UiSurfaceView> surface,
                          ForceTone force_tone) {
  // Written out of a copy, so that the requests of many clients do not wait for one another to be written.
  router.get("/api/ui/surface", [surface](const Request&) { return json_reply(surface.copy()); });
  router.post("/api/ui/surface", [=](const Request& request) {
    // The session is locked before the surface; code that holds both must keep this order, or two
    // threads can wait for each other.
    const auto locked_session = session.lock();
    const auto view = surface.lock();
    update_surface(request.body(), *locked_session, *view, force_tone);
    return json_reply(*view);
  });
}

void mount_evidence_routes(Router& router, GuardedView<EvidenceAnchors> anchors) {
  router.get_prefix(kEvidencePathPrefix, [anchors](const Request& request) {
    const std::string_view id = evidence_anchor_from_path(request.path);
    // The lock ends with the lookup, and the reply is written from the copy.
    if (const auto anchor = find_evidence_anchor(*anchors.lock(), id)) return json_reply(*anchor);
    return json_response(404, {{"anchor_id", id}, {"error", "Evidence anchor not found"}});
  });
}

}  // namespace oxel
