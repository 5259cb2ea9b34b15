#pragma once

/// What the fuzzers share. An input fails when it crashes, trips a sanitizer, runs too long or breaks an expectation.

#include <source_location>
#include <string_view>

namespace oxel::fuzz {

/// Defined once by each fuzzer.
void try_input(std::string_view input);

void expect(bool holds, std::source_location where = std::source_location::current());

/// Removes the text up to the next zero byte from `input`, so that one input can fill several arguments.
std::string_view take_field(std::string_view& input);

}  // namespace oxel::fuzz
