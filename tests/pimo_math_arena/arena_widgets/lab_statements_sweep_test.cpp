// Every widget and lab at the ends and the middle of each of its controls: the texts a child reads show numbers the
// German way, without noise, and say what follows from the values set.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <regex>

#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/arena_widgets/visual_widget.h"
#include "pimo_math_arena/picture_sweep.h"
#include "support/json.h"

namespace oxel::testing {
namespace {

/// What a child reads: the texts between the tags, and the summary.
std::string readable_text(const PimoWidgetRender& render) {
  std::string text;
  bool in_tag = false;
  // The order of the three tests keeps both brackets out of the text: < closes the gate before the
  // character is added, and > opens it afterwards. The line break keeps neighbouring texts apart,
  // so that a 3 and a 5 from two elements are not read as 35.
  for (const char c : render.svg) {
    if (c == '<') in_tag = true;
    if (!in_tag) text += c;
    if (c == '>') in_tag = false, text += '\n';
  }
  return text + "\n" + render.summary_de;
}

struct NumberFault {
  std::string_view what;
  std::regex pattern;
};

const std::vector<NumberFault>& number_faults() {
  // Static, so the patterns are compiled once for the whole sweep. The zero pattern catches "-0,0"
  // but lets "-0,5" pass, because neither a comma nor a digit may follow the match. The long minus
  // stands in an alternative and not in a character class, since it takes several bytes in UTF-8
  // and std::regex matches single chars here.
  static const std::vector<NumberFault> faults = {
      {"decimal point", std::regex(R"((^|[^\w.,])\d+\.\d+($|[^\d.]))")},
      {"noise of binary fractions", std::regex(R"(\d[.,]\d{7,})")},
      {"sign on a zero", std::regex(R"((^|[\s(=:])(-|−)0(,0+)?($|[^\d,]))")},
      {"sign after a sign", std::regex(R"((- |\+ |− )(-|−)\d)")},
      {"not a number", std::regex(R"(\b(nan|NaN|inf)\b)")},
  };
  return faults;
}

/// The value set, else the default, which may follow the value of an earlier control.
double value_of(const PimoWidgetParams& params, const std::vector<PictureParameter>& parameters, std::string_view key) {
  // Values come back as they were set, neither rounded nor bounded, so a rule that depends on the
  // bound has to clamp for itself.
  if (const auto found = params.find(std::string(key)); found != params.end()) return found->second;
  // The key has to be one that the lab lists, because the result of the search is used directly.
  const PictureParameter& parameter = *std::ranges::find(parameters, key, &PictureParameter::key);
  if (parameter.default_by) {
    // The controlling value is looked up the same way, so it may itself be a default. It is
    // rounded to a whole number to find its entry; if there is none, the parameter's own default
    // applies.
    const auto chosen = std::lround(value_of(params, parameters, parameter.default_by->key));
    if (const auto linked = parameter.default_by->defaults.find(static_cast<int>(chosen));
        linked != parameter.default_by->defaults.end())
      return linked->second;
  }
  return parameter.default_;
}

/// A statement that has to follow from the values: given the values, whether the text is right.
struct StatementRule {
  // The rule is applied to the picture of exactly this name.
  std::string_view kind;
  std::string_view what;
  std::function<bool(const std::function<double(std::string_view)>& value, const std::string& text)> holds;
};

const std::vector<StatementRule>& statement_rules() {
  static const std::vector<StatementRule> rules = {
      {"physics_s1_m01_density_archimedes_lab", "gold only at the density of gold",
       [](const auto& value, const std::string& text) {
         // The rules work in one direction: the words need the values, but fitting values do not
         // demand the words. Here 193 g in 10 cm³ gives 19.3 and may be called gold, while 150 g
         // may not.
         return !text.contains("Reines Gold") || std::abs(value("mass_g") / value("volume_cm3") - 19.3) <= 0.5;
       }},
      {"physics_s1_m01_density_archimedes_lab", "water only at the density of water",
       [](const auto& value, const std::string& text) {
         return !text.contains("Wasser / Eis") || std::abs(value("mass_g") / value("volume_cm3") - 1) <= 0.1;
       }},
      {"GEO_EARTH_SUN_SEASONS_CORIOLIS", "no seasons without a tilt",
       [](const auto& value, const std::string& text) {
         return value("axial_tilt_deg") > 0.1 || !text.contains("Sommerhalbjahr");
       }},
      {"GEO_EARTH_SUN_SEASONS_CORIOLIS", "a northern summer from April to August only",
       [](const auto& value, const std::string& text) {
         // Month 0 is drawn as January, so the rule has to judge the bounded month.
         const double month = std::clamp(value("month_of_year"), 1.0, 12.0);
         return !text.contains("Sommerhalbjahr im Norden") || (month >= 4 && month <= 8);
       }},
      {"CHE_COMBUSTION_OXIDE_LAB", "no burning without oxygen",
       [](const auto& value, const std::string& text) {
         return value("oxygen_pct") > 0.5 ||
                (!text.contains("glüht auf") && !text.contains("SINKT") && !text.contains("MEHR"));
       }},
      {"GEO_DEMOGRAPHIC_PYRAMID_TRANSITION", "the outlook of the fertility rate set",
       [](const auto& value, const std::string& text) {
         const double rate = std::clamp(value("fertility_rate_tfr"), 1.0, 7.0);
         // Between 1.95 and 2.25 either outlook passes, which leaves room for rates that round to
         // about 2,1. The short form with the sign < is refused at whatever rate.
         return !text.contains("TFR < 2,1") && !(rate > 2.25 && text.contains("TFR unter")) &&
                !(rate < 1.95 && text.contains("TFR über"));
       }},
  };
  return rules;
}

struct Sweep {
  std::size_t pictures = 0;
  std::vector<std::string> faults;
};

/// Each control alone at its ends and its middle, and all of them at their ends together.
std::vector<PimoWidgetParams> settings_of(const std::vector<PictureParameter>& parameters) {
  // The first setting is empty and shows the defaults. Two controls with values thus give 1 + 2 ·
  // 3 + 2 = 9 settings.
  std::vector<PimoWidgetParams> settings(1);
  PimoWidgetParams lowest, highest;
  for (const PictureParameter& parameter : parameters) {
    const std::vector<double> values = control_values(parameter);
    // A control without values keeps its default, also in the two joint settings.
    if (values.empty()) continue;
    // Of five values these are the first, third and fifth. With fewer than three values some
    // settings repeat, which costs time but changes no result.
    for (const double value : {values.front(), values[values.size() / 2], values.back()})
      settings.push_back({{parameter.key, value}});
    lowest[parameter.key] = values.front();
    highest[parameter.key] = values.back();
  }
  settings.push_back(lowest);
  settings.push_back(highest);
  return settings;
}

void sweep_subject(Sweep& sweep, const PictureSet& subject) {
  for (const auto& [kind, parameters] : subject.tables().pictures) {
    for (const PimoWidgetParams& params : settings_of(parameters)) {
      ++sweep.pictures;
      // The text needs a name of its own, because the match below points into it.
      const std::string text = readable_text(subject.render(kind, params));
      // Names the picture and the values set, so that a fault can be reproduced from its message.
      const std::string where = fmt::format("{} {}", kind, to_json(params));
      for (const NumberFault& fault : number_faults()) {
        std::smatch match;
        // Reports the first match of a pattern, so a picture adds at most one fault for each kind
        // of number fault.
        if (std::regex_search(text, match, fault.pattern))
          sweep.faults.push_back(fmt::format("{}: {} in '{}'", where, fault.what, match.str()));
      }
      // Binds the settings of this picture, so that a rule can ask for a control by its key alone.
      const auto value = [&](std::string_view key) { return value_of(params, parameters, key); };
      for (const StatementRule& rule : statement_rules())
        if (rule.kind == kind && !rule.holds(value, text))
          sweep.faults.push_back(where + ": " + std::string(rule.what));
    }
  }
}

// Faults are collected over the whole sweep and judged at the end, so one run shows problems from
// several subjects together.
TEST(LabStatementSweep, EveryLabWritesGermanNumbersAndSaysWhatItsValuesGive) {
  Sweep sweep;
  for (const PictureSet* subject :
       {&lower_math_widgets(), &english_labs(), &physics_labs(), &geography_labs(), &biology_labs(), &chemistry_labs(),
        &catalan_labs(), &latin_labs(), &german_labs(), &upper_math_labs()})
    sweep_subject(sweep, *subject);
  std::cout << "labs: " << sweep.pictures << " pictures, " << sweep.faults.size() << " faults\n";
  // Guards against an empty sweep: with no pictures there would be no faults, and the check below
  // would pass without having tested anything.
  EXPECT_GT(sweep.pictures, 1000u);
  // Limits the failure message to 60 faults; the line printed above gives the full count. Taking
  // the smaller of the two numbers keeps the range inside the list when there are fewer.
  EXPECT_THAT(std::vector(sweep.faults.begin(), sweep.faults.begin() + std::min<std::size_t>(sweep.faults.size(), 60)),
              ::testing::IsEmpty());
}

}  // namespace
}  // namespace oxel::testing
