#pragma once

/// The checks that every subject's pictures have to pass.

#include <gmock/gmock.h>

#include <set>

#include "pimo_math_arena/arena_pictures/picture_set.h"
#include "support/text.h"

namespace oxel::testing {

/// Everything that a parameter's control can be set to.
inline std::vector<double> control_values(const PictureParameter& parameter) {
  std::vector<double> values;
  for (const auto& [value, name] : parameter.names) values.push_back(value);
  if (!values.empty() || !(parameter.range || (parameter.min && parameter.max))) return values;
  const auto [first, last] = parameter.range ? *parameter.range : std::array{*parameter.min, *parameter.max};
  for (int i = 0; first + i * parameter.step <= last + 1e-9; ++i) values.push_back(first + i * parameter.step);
  return values;
}

/// At most about `count` of the control's values, both ends among them.
inline std::vector<double> some_control_values(const PictureParameter& parameter, std::size_t count) {
  const std::vector<double> all = control_values(parameter);
  std::vector<double> some;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (i % (all.size() / count + 1) == 0 || i + 1 == all.size()) some.push_back(all[i]);
  return some;
}

/// Everything in `text` that looks like `{name}`, `{name:.2}`, `{:.2}` or `{}`.
inline Texts placeholders_in(std::string_view text) {
  const auto is_name_char = [](char c) { return is_ascii_alphanumeric(c) || c == '_' || c == '.'; };
  Texts found;
  for (const std::string_view piece : split(text, "{") | std::views::drop(1)) {
    const std::string_view inner = piece.substr(0, piece.find('}'));
    const std::string_view name = inner.substr(0, inner.find(':'));
    if (inner.size() < piece.size() && std::ranges::all_of(name, is_name_char) &&
        (name.empty() || is_ascii_alpha(name.front())))
      found.push_back(fmt::format("{{{}}}", inner));
  }
  return found;
}

/// Each key alone, and each pair of keys, at values that no control offers; and each key across its control.
inline std::vector<PimoWidgetParams> sweep_of(const std::vector<PictureParameter>& parameters) {
  constexpr std::array kExtremes{0.0, -1.0, 1e12, -1e12, 1e308, -1e308};
  std::vector<PimoWidgetParams> sweep(1);
  for (const double value : kExtremes) {
    PimoWidgetParams all;
    for (const PictureParameter& parameter : parameters) all[parameter.key] = value;
    for (const PictureParameter& parameter : parameters) {
      sweep.push_back({{parameter.key, value}});
      for (const double other : kExtremes) (sweep.emplace_back(all))[parameter.key] = other;
    }
  }
  for (const PictureParameter& parameter : parameters)
    for (const double value : some_control_values(parameter, 40)) sweep.push_back({{parameter.key, value}});
  return sweep;
}

inline void expect_working_control(const PictureSet& subject, const std::string& kind,
                                   const PictureParameter& parameter) {
  SCOPED_TRACE(parameter.key);
  const std::vector<double> values = some_control_values(parameter, 40);
  ASSERT_GE(values.size(), 2u) << "a control needs names, a range or both bounds";
  EXPECT_FALSE(parameter.label.empty());
  EXPECT_TRUE(values.front() <= parameter.default_ && parameter.default_ <= values.back() + 1e-9);

  // A bound that follows another parameter may leave no room until that one is raised.
  PimoWidgetParams params;
  if (parameter.at_most && parameter.at_most->times > 0) params[parameter.at_most->key] = 1e12;
  std::set<std::string> drawn;
  for (const double value : values) {
    params[parameter.key] = value;
    const PimoWidgetRender render = subject.render(kind, params);
    drawn.insert(render.svg + render.summary_de);
  }
  EXPECT_GE(drawn.size(), std::max<std::size_t>(2, std::min(parameter.names.size(), values.size())))
      << "the control, or one of its choices, changes nothing";
}

/// No input leaves a placeholder unfilled, every control has an effect, and no two pictures share a summary.
/// `literal_braces` are texts such as "{x}" that are meant to be shown.
inline void expect_sound_pictures(const PictureSet& subject, const Texts& literal_braces = {}) {
  std::set<std::string> summaries;
  for (const auto& [kind, parameters] : subject.tables().pictures) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(summaries.insert(subject.render(kind, {}).summary_de).second) << "shares its summary";
    for (const PictureParameter& parameter : parameters) expect_working_control(subject, kind, parameter);

    std::set<std::string> unfilled;
    for (const PimoWidgetParams& params : sweep_of(parameters)) {
      const PimoWidgetRender render = subject.render(kind, params);
      for (const std::string& placeholder : placeholders_in(render.svg + render.summary_de))
        if (!is_one_of(placeholder, literal_braces)) unfilled.insert(placeholder);
      EXPECT_FALSE(render.summary_de.empty() || render.summary_de.contains('\n'));
    }
    EXPECT_THAT(unfilled, ::testing::IsEmpty());
  }
}

struct LabCase {
  std::string_view kind;
  PimoWidgetParams params;
  /// Each stands in the picture or in its summary.
  Texts shown;
};

inline void expect_shown(const PictureSet& subject, const std::vector<LabCase>& cases) {
  for (const auto& [kind, params, shown] : cases) {
    const PimoWidgetRender render = subject.render(kind, params);
    for (const std::string& text : shown)
      EXPECT_THAT(render.svg + render.summary_de, ::testing::HasSubstr(text)) << kind;
  }
}

}  // namespace oxel::testing
