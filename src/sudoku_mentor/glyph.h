#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace oxel::sudoku {

/// 16 by 16 pixels, from the top; bit 15 is the leftmost pixel of its row, and a set bit is ink.
using Glyph = std::array<std::uint16_t, 16>;

inline constexpr float kHighestConfidence = 0.99F;

/// What a cell was read as; by default, surely blank.
struct Recognition {
  std::uint8_t digit = 0;
  float confidence = kHighestConfidence;
  std::optional<std::uint8_t> runner_up;
};

/// `digit` is 1 to 9, or 0 for a glyph without ink.
const Glyph& glyph_template(std::uint8_t digit);

/// The digit whose template is most alike, with the second best as runner-up when it comes close. A speck is blank.
Recognition classify_glyph(const Glyph& glyph);

}  // namespace oxel::sudoku
