#pragma once

/// How numbers and maps of symbols are written in the messages of both mathematical cores.

#include <map>
#include <string>

namespace oxel {

/// A text for each symbol of a formula: its description, its unit or its value as typed.
using SymbolTexts = std::map<std::string, std::string>;

/// Within 1e-9 of a whole number, that number; otherwise at most four decimals, and scientific notation for what those
/// would show as zero: "2", "0.3333", "2.5e-5".
std::string format_number(double value);

/// `{"R": "46 Ohm", "U": "230 V"}`
std::string format_symbol_texts(const SymbolTexts& texts);

}  // namespace oxel
