/*
 * Decides whether the sliders still miss the fraction that a mission asks for. An exercise that
 * asks for no sliders is let through first, then one whose targets are each met within 0.01, and
 * last one whose fraction has the same value, so 2/4 passes for 1/2.
 */
#include "pimo_math_arena/arena_core/slider_mission.h"

#include <cmath>

namespace oxel {
namespace {

bool asks_for_sliders(const PimoExercise& exercise, const PimoModules& modules) {
  if (exercise.kind != kWidgetMission || !exercise.exercise_id.starts_with(exercise.module_id + "_wm_")) return false;
  const PimoGradeModule* module = find_module_by_id(modules, exercise.module_id);
  // Without targets this is true, but `shows_each_target` is then true as well, so nothing is
  // missed.
  return module && std::ranges::all_of(exercise.target_widget_params, [&](const auto& target) {
           return module->default_params.contains(target.first);
         });
}

bool shows_each_target(const PimoWidgetParams& targets, const PimoWidgetParams& sliders) {
  return std::ranges::all_of(targets, [&](const auto& target) {
    const auto slider = sliders.find(target.first);
    return slider != sliders.end() && std::abs(slider->second - target.second) <= 0.01;
  });
}

std::optional<double> fraction_of(const PimoWidgetParams& params) {
  const auto numerator = params.find("conv_num"), denominator = params.find("conv_den");
  // No value for a missing control or a denominator of zero or less, which also prevents a
  // division by zero; then only the match control by control counts.
  if (numerator == params.end() || denominator == params.end() || denominator->second <= 0) return std::nullopt;
  return numerator->second / denominator->second;
}

}  // namespace

bool sliders_miss_target(const PimoExercise& exercise, const PimoModules& modules, const PimoWidgetParams& sliders) {
  if (!asks_for_sliders(exercise, modules) || shows_each_target(exercise.target_widget_params, sliders)) return false;
  const std::optional<double> wanted = fraction_of(exercise.target_widget_params), shown = fraction_of(sliders);
  return !(wanted && shown && std::abs(*wanted - *shown) < 1e-6);
}

}  // namespace oxel
