#include "support/numbers.h"

#include <fmt/format.h>

#include <cstdlib>

namespace oxel {
namespace {

DecimalDigits split_scientific(std::string_view text) {
  const std::size_t mark = text.find('e');
  DecimalDigits decimal{.sign = text.starts_with('-') ? "-" : "",
                        .exponent = *parse_integer<int>(text.substr(mark + 1))};
  for (const char c : text.substr(0, mark))
    if (c != '-' && c != '.') decimal.digits += c;
  return decimal;
}

std::string non_finite_text(double value) { return std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf"; }

}  // namespace

std::string DecimalDigits::positional() const {
  if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
  const std::size_t whole = exponent + 1;
  if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
  return sign + digits.substr(0, whole) + '.' + digits.substr(whole);
}

std::string DecimalDigits::scientific() const {
  return fmt::format("{}{}{}{}e{}", sign, digits.front(), digits.size() > 1 ? "." : "", digits.substr(1), exponent);
}

DecimalDigits shortest_decimal(double value) {
  char text[32];
  return split_scientific({text, std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr});
}

double round_to(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  return std::isfinite(scaled) ? std::round(scaled) / scale : value;
}

std::string plain_number(double value) {
  return std::isfinite(value) ? shortest_decimal(value).positional() : non_finite_text(value);
}

std::string fixed_number(double value, int decimals) {
  return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : non_finite_text(value);
}

std::string scientific_number(double value, int decimals) {
  if (!std::isfinite(value)) return non_finite_text(value);
  return split_scientific(fmt::format("{:.{}e}", value, decimals)).scientific();
}

std::string json_number(double value) {
  const DecimalDigits decimal = shortest_decimal(value);
  if (decimal.exponent < -5 || decimal.exponent > 15) return decimal.scientific();
  std::string text = decimal.positional();
  if (!text.contains('.')) text += ".0";
  return text;
}

double widen(float value) {
  char text[32];
  return *parse_real({text, std::to_chars(text, std::end(text), value).ptr});
}

std::optional<double> parse_real(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::invalid_argument || end != text.data() + text.size() || text.ends_with(')'))
    return std::nullopt;
  if (error == std::errc::result_out_of_range) return std::strtod(std::string(text).c_str(), nullptr);
  return value;
}

}  // namespace oxel
