/*
 * Reads a small bitmap as a digit by comparing it with nine drawn templates. `classify_glyph`
 * first sorts out near-empty bitmaps, then scores the others by the ink they share with each
 * template and keeps the best two. The templates are loaded on first use and shared from then on.
 */
#include "sudoku_mentor/glyph.h"

#include <bit>

#include "support/assets.h"
#include "support/text.h"

namespace oxel::sudoku {
namespace {

// This floor also keeps the divisor in `jaccard_similarity` above zero.
constexpr int kMinimumInk = 10;
constexpr float kRunnerUpMargin = 0.25F;

Glyph glyph_from_drawing(std::string_view drawing) {
  Glyph glyph{};
  for (std::size_t row = 0; const std::string_view line : split_lines(drawing)) {
    // Each pixel pushes the earlier ones to the left, so a line must have 16 characters for its
    // first to end up in bit 15.
    for (const char pixel : line) glyph.at(row) = static_cast<std::uint16_t>(glyph.at(row) << 1 | (pixel == '#'));
    ++row;
  }
  return glyph;
}

int shared_ink(const Glyph& a, const Glyph& b) {
  using Words = std::array<std::uint64_t, 4>;
  const auto words_a = std::bit_cast<Words>(a), words_b = std::bit_cast<Words>(b);
  int pixels = 0;
  for (std::size_t n = 0; n < words_a.size(); ++n) pixels += std::popcount(words_a[n] & words_b[n]);
  return pixels;
}

int ink(const Glyph& glyph) { return shared_ink(glyph, glyph); }

float jaccard_similarity(const Glyph& a, const Glyph& b) {
  const int both = shared_ink(a, b);
  // Shared ink over the ink of either: 40 and 50 pixels with 30 in common give 30 / 60 = 0.5.
  return static_cast<float>(both) / static_cast<float>(ink(a) + ink(b) - both);
}

}  // namespace

const Glyph& glyph_template(std::uint8_t digit) {
  static const auto templates = [] {
    const TextCatalogue drawings("sudoku_mentor/glyphs.txt");
    std::array<Glyph, 10> glyphs{};
    for (std::size_t n = 1; n < glyphs.size(); ++n) glyphs[n] = glyph_from_drawing(drawings.view(std::to_string(n)));
    return glyphs;
  }();
  return templates.at(digit);
}

Recognition classify_glyph(const Glyph& glyph) {
  if (ink(glyph) < kMinimumInk) return {};
  struct Match {
    std::uint8_t digit = 0;
    float score = -1;
  } best, second;
  for (std::uint8_t digit = 1; digit <= 9; ++digit) {
    const Match match{digit, jaccard_similarity(glyph, glyph_template(digit))};
    // On a tie the lower digit stays ahead. The starting score of -1 lies below any real one, so
    // both places hold real digits at the end.
    if (match.score > best.score)
      second = std::exchange(best, match);
    else if (match.score > second.score)
      second = match;
  }
  // A score of 0.5 gives a confidence of 0.77, and a perfect match reaches the cap of 0.99.
  return {.digit = best.digit,
          .confidence = std::min(best.score * 0.44F + 0.55F, kHighestConfidence),
          .runner_up = best.score - second.score < kRunnerUpMargin ? std::optional(second.digit) : std::nullopt};
}

}  // namespace oxel::sudoku
