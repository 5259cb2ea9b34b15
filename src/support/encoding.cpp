/*
 * Turns bytes into base64, hexadecimal or percent-encoded text, and hexadecimal back into bytes.
 * The functions share no state and the encoders take any byte, NUL included; only the decoder can
 * refuse its input.
 */
#include "support/encoding.h"

#include <fmt/format.h>

#include <cstdint>

#include "support/numbers.h"
#include "support/unicode.h"

namespace oxel {

std::string base64_encode(std::string_view bytes) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < group.size(); ++i) bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
    // A group of n bytes fills n + 1 characters and the rest is padding: "Ma" gives T, W and E
    // from its 16 bits and two zero bits, then "=".
    for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? kAlphabet[(bits >> (18 - 6 * i)) & 63] : '=';
  }
  return text;
}

std::string hex_encode(std::string_view bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

std::optional<std::string> hex_decode(std::string_view digits) {
  if (digits.size() % 2 != 0 || digits.contains('+')) return std::nullopt;
  std::string bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    const auto byte = parse_integer<std::uint8_t>(digits.substr(at, 2), 16);
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::string percent_encode(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    // The bytes of a longer UTF-8 character are escaped one by one, so "ü" becomes "%C3%BC".
    if (is_ascii_alphanumeric(byte) || std::string_view("-._~").contains(byte))
      text += byte;
    else
      text += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return text;
}

}  // namespace oxel
