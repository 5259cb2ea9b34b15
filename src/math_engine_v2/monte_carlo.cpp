/*
 * Estimates by simulation how an uncertain value spreads and how often it exceeds a threshold. The
 * samples are drawn and sorted once, after which percentiles are a matter of indexing, and the
 * threshold and the histogram of binary searches. All of these therefore depend on the ascending
 * order.
 */
#include "math_engine_v2/monte_carlo.h"

#include <bit>
#include <numbers>
#include <numeric>

#include "math_engine_v2/texts.h"

namespace oxel {
namespace {

// Must be even, as samples are drawn in pairs, and a multiple of 100, as percentiles are found by
// index.
constexpr std::size_t kSamples = 10'000;
constexpr int kBins = 8;

/// One step of a xorshift generator, as a number in [0, 1).
double next_uniform(std::uint64_t& state) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  // The upper 53 bits fill a double's precision exactly, so the result cannot round up to 1.
  return static_cast<double>(state >> 11) * 0x1p-53;
}

/// By the Box-Muller transform, in ascending order.
std::vector<double> draw_sorted_samples(double mean, double sigma) {
  // A xorshift generator never leaves the state 0. The constant prevents that for a mean of 0,
  // whose bits are all zero.
  std::uint64_t state = std::bit_cast<std::uint64_t>(mean) ^ 0x5DEECE66D;
  std::vector<double> samples(kSamples);
  for (std::size_t index = 0; index < kSamples; index += 2) {
    // The lower bound avoids the logarithm of 0 and limits a sample to about 7.4 sigma from the
    // mean.
    const double radius = std::sqrt(-2 * std::log(std::max(next_uniform(state), 1e-12)));
    const double angle = 2 * std::numbers::pi * next_uniform(state);
    samples[index] = mean + sigma * radius * std::cos(angle);
    samples[index + 1] = mean + sigma * radius * std::sin(angle);
  }
  std::sort(samples.data(), samples.data() + kSamples);
  return samples;
}

std::vector<std::pair<std::string, std::uint64_t>> histogram(const std::vector<double>& sorted, double from,
                                                             double to) {
  // Keeps the edges apart when all samples are equal, as for a nominal value of 0.
  const double width = std::max(to - from, 1e-6);
  const auto edge = [&](int bin) { return from + bin * (1.0 / kBins) * width; };
  std::vector<std::pair<std::string, std::uint64_t>> bins;
  // A sample on an edge counts in the upper bin. The caller passes the 5th and 95th percentiles,
  // so the tails are left out and the counts normally add up to about 9,000.
  for (int bin = 0; bin < kBins; ++bin)
    bins.emplace_back(fmt::format("{:.2f}..{:.2f}", edge(bin), edge(bin + 1)),
                      std::ranges::lower_bound(sorted, edge(bin + 1)) - std::ranges::lower_bound(sorted, edge(bin)));
  return bins;
}

}  // namespace

MonteCarloRiskReport analyse_monte_carlo_risk(const UncertainResult& value, double threshold) {
  // A nominal 230 without a tolerance gets a sigma of 13.8.
  const double sigma = value.std_dev_sigma > 1e-9 ? value.std_dev_sigma : 0.06 * std::abs(value.nominal);
  const std::vector<double> samples = draw_sorted_samples(value.nominal, sigma);
  // The 5th percentile is samples[500], without interpolation.
  const auto percentile = [&](std::size_t percent) { return samples[kSamples / 100 * percent]; };
  // A sample equal to the threshold still counts as within it.
  const auto within = std::ranges::upper_bound(samples, threshold) - samples.begin();
  const double below_pct = static_cast<double>(within) / kSamples * 100;
  const std::string& unit = value.unit_symbol;
  // The mean is that of the samples, whereas std_dev is the sigma they were drawn with.
  return {.iterations_run = kSamples,
          .target_variable = value.variable,
          .unit_symbol = unit,
          .mean_value = std::accumulate(samples.begin(), samples.end(), 0.0) / kSamples,
          .std_dev = sigma,
          .p5_optimistic_or_low = percentile(5),
          .p10_value = percentile(10),
          .p50_median = percentile(50),
          .p90_value = percentile(90),
          .p95_pessimistic_or_high = percentile(95),
          .threshold_value = threshold,
          .probability_below_threshold_pct = round_to(below_pct, 1),
          .risk_above_threshold_pct = round_to(100 - below_pct, 1),
          .histogram_bins = histogram(samples, percentile(5), percentile(95)),
          .summary_de = kMathEngineTexts.fill("monte_carlo_summary", kSamples, format_number(percentile(50)), unit,
                                              format_number(percentile(5)), format_number(percentile(95)), unit,
                                              format_number(threshold), unit, below_pct, 100 - below_pct)};
}

}  // namespace oxel
