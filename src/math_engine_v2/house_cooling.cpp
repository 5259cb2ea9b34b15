/*
 * Simulates a cooling house with the classical fourth-order Runge-Kutta method and records each
 * half hour in a report. Everything it starts from is a constant, so each run gives the same
 * result. The integration carries the unrounded temperature along, and rounding touches only the
 * values that are reported.
 */
#include "math_engine_v2/house_cooling.h"

#include "math_engine_v2/texts.h"

namespace oxel {
namespace {

constexpr double kStartCelsius = 21.5;
constexpr double kOutsideCelsius = -2;
constexpr double kComfortCelsius = 18.5;
constexpr double kLossPerHour = 0.085;
constexpr double kHeatingKelvinPerHour = 0.95;
// Widens the band in proportion to the time, up to ±1.2 K after eight hours.
constexpr double kBandKelvinPerHour = 0.15;
constexpr double kStepHours = 0.5;
// Sixteen steps of half an hour make eight hours. The loop includes both ends and so records 17
// points.
constexpr int kSteps = 16;

// At the start 0.085 * 23.5 K are lost and 0.95 K gained, about -1.05 K per hour. The two balance
// near 9.2 °C, below the comfort limit.
double rate_of_change(double celsius) { return -kLossPerHour * (celsius - kOutsideCelsius) + kHeatingKelvinPerHour; }

// Samples the rate at the start, twice in the middle and at the end of the step. The weights 1, 2,
// 2, 1 add up to the 6 in the divisor.
double runge_kutta_step(double celsius) {
  const double k1 = rate_of_change(celsius);
  const double k2 = rate_of_change(celsius + kStepHours / 2 * k1);
  const double k3 = rate_of_change(celsius + kStepHours / 2 * k2);
  const double k4 = rate_of_change(celsius + kStepHours * k3);
  return celsius + (k1 + 2 * k2 + 2 * k3 + k4) * (kStepHours / 6);
}

}  // namespace

OdeSimulationReport simulate_house_cooling() {
  OdeSimulationReport report{.model_id = "thermal_house_cooling",
                             .title_de = kMathEngineTexts.text("cooling_title"),
                             .differential_equation = fmt::format("dT/dt = -{} * (T - ({:.1f})) + {}", kLossPerHour,
                                                                  kOutsideCelsius, kHeatingKelvinPerHour),
                             .time_unit = "h",
                             .state_variable = "T_innen",
                             .state_unit = "°C",
                             .initial_value = kStartCelsius,
                             .step_dt = kStepHours,
                             .critical_threshold = kComfortCelsius};
  double celsius = kStartCelsius;
  for (int step = 0; step <= kSteps; ++step) {
    const double hours = kStepHours * step;
    // Keeps the first recorded point at or below the limit, so the time is a multiple of the step:
    // 3.5 hours with these constants.
    if (!report.time_to_threshold && celsius <= kComfortCelsius) report.time_to_threshold = hours;
    report.trajectory.push_back({.t = hours,
                                 .y = round_to(celsius, 2),
                                 .dy_dt = round_to(rate_of_change(celsius), 2),
                                 .y_p5 = round_to(celsius - kBandKelvinPerHour * hours, 2),
                                 .y_p95 = round_to(celsius + kBandKelvinPerHour * hours, 2)});
    celsius = runge_kutta_step(celsius);
  }
  report.final_value = report.trajectory.back().y;
  // value() relies on the limit being reached within the simulated hours. Changed constants must
  // keep to that.
  report.summary_de = kMathEngineTexts.fill("cooling_summary", report.final_value, report.time_to_threshold.value());
  return report;
}

}  // namespace oxel
