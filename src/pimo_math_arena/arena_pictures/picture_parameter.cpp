/*
 * Turns stored widget parameters into the named values a picture starts with. The list is worked
 * through in order, and each finished value is kept for the parameters after it. A linked default
 * or bound must therefore name a parameter that stands earlier in the list.
 */
#include "pimo_math_arena/arena_pictures/picture_parameter.h"

#include <algorithm>
#include <cmath>

namespace oxel {
namespace {

double rounded(double value, const PictureParameter& parameter) {
  if (parameter.rounding == ParameterRounding::None) return value;
  // With step 5, 12 becomes 10 and 12.5 becomes 15.
  const double unit = parameter.rounding == ParameterRounding::Step ? parameter.step : 1;
  return saturating_cast<int>(std::round(value / unit) * unit);
}

double value_of(const LinkedBound& bound, const PimoWidgetParams& earlier) {
  return bound.times * earlier.at(bound.key) + bound.plus;
}

double default_of(const PictureParameter& parameter, const PimoWidgetParams& earlier) {
  if (!parameter.default_by) return parameter.default_;
  const auto& [key, defaults] = *parameter.default_by;
  // A choice without a default of its own falls back to the general one.
  const auto linked = defaults.find(saturating_cast<int>(earlier.at(key)));
  return linked == defaults.end() ? parameter.default_ : linked->second;
}

double read_widget_param(const PictureParameter& parameter, const PimoWidgetParams& params,
                         const PimoWidgetParams& earlier) {
  const auto stored = params.find(parameter.key);
  double value = rounded(stored == params.end() ? default_of(parameter, earlier) : stored->second, parameter);
  // The bounds apply in this order, so a later one wins over an earlier one, and `at_most` over
  // all. A stored 12 with max 10 and a linked limit of 8 gives 8. As they follow the rounding, the
  // result need not be a multiple of the step.
  if (parameter.min) value = std::max(value, *parameter.min);
  if (parameter.max) value = std::min(value, *parameter.max);
  if (parameter.at_least) value = std::max(value, value_of(*parameter.at_least, earlier));
  if (parameter.at_most) value = std::min(value, value_of(*parameter.at_most, earlier));
  return value;
}

}  // namespace

NamedValues read_widget_params(const std::vector<PictureParameter>& parameters, const PimoWidgetParams& params) {
  PimoWidgetParams earlier;
  NamedValues values;
  for (const PictureParameter& parameter : parameters) {
    const double value = read_widget_param(parameter, params, earlier);
    earlier[parameter.key] = value;
    // A bound can bring a fraction back after the rounding, hence the second cast.
    if (parameter.rounding == ParameterRounding::None)
      values.emplace_back(parameter.key, value);
    else
      values.emplace_back(parameter.key, saturating_cast<int>(value));
  }
  return values;
}

}  // namespace oxel
