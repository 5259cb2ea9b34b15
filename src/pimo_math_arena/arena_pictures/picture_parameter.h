#pragma once

/// The records of a subject's `parameters.json`, from which the arena page also makes its controls.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pimo_math_arena/arena_catalogue/grade_module.h"
#include "support/describe.h"
#include "support/text_template.h"

namespace oxel {

/// `Whole` and `Step` (a multiple of the parameter's step) round half away from zero and give a 32-bit integer.
BOOST_DEFINE_ENUM_CLASS(ParameterRounding, Whole, Step, None)
constexpr auto json_spelling(ParameterRounding) { return Spelling::Snake; }

/// A bound that follows an earlier parameter: `times` · its value + `plus`.
struct LinkedBound {
  std::string key;
  double times = 1;
  double plus = 0;

  static constexpr std::array kDefaulted{"times", "plus"};
};
BOOST_DESCRIBE_STRUCT(LinkedBound, (), (key, times, plus))

/// Defaults that follow an earlier choice, by the value chosen there.
struct LinkedDefault {
  std::string key;
  std::map<int, double> defaults;
};
BOOST_DESCRIBE_STRUCT(LinkedDefault, (), (key, defaults))

struct PictureParameter {
  std::string key;
  std::string label;
  double default_ = 0;
  std::optional<LinkedDefault> default_by;
  std::optional<double> min;
  std::optional<double> max;
  std::optional<LinkedBound> at_least;
  std::optional<LinkedBound> at_most;
  /// What the slider offers, where that is not `min` to `max`. It does not bound the value.
  std::optional<std::array<double, 2>> range;
  double step = 1;
  ParameterRounding rounding = ParameterRounding::Whole;
  /// The values of a choice and what its buttons say. A parameter without names is a slider.
  std::map<int, std::string> names;

  static constexpr std::array kDefaulted{"step", "rounding", "names"};
};
BOOST_DESCRIBE_STRUCT(PictureParameter, (),
                      (key, label, default_, default_by, min, max, at_least, at_most, range, step, rounding, names))

struct ParameterTables {
  /// The layout of every entry that names none.
  std::string layout;
  /// The picture for kinds that the subject does not know.
  std::string fallback;
  /// Further kinds, each with the picture that draws it.
  std::map<std::string, std::string, std::less<>> second_names;
  std::map<std::string, std::vector<PictureParameter>, std::less<>> pictures;

  static constexpr std::array kDefaulted{"second_names"};
};
BOOST_DESCRIBE_STRUCT(ParameterTables, (), (layout, fallback, second_names, pictures))

/// The value of each parameter: what `params` holds or else its default, rounded and then bounded.
NamedValues read_widget_params(const std::vector<PictureParameter>& parameters, const PimoWidgetParams& params);

}  // namespace oxel
