/*
 * Hands libFuzzer's inputs to try_input and turns a broken expectation into an abort, which
 * libFuzzer records as a crash.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "target.h"

namespace oxel::fuzz {

void expect(bool holds, std::source_location where) {
  if (holds) return;
  fmt::print(stderr, "{}:{}: expectation failed\n", where.file_name(), where.line());
  std::abort();
}

std::string_view take_field(std::string_view& input) {
  const std::string_view field = input.substr(0, input.find('\0'));
  // The last field has no zero byte after it, so min keeps the removal within the input.
  input.remove_prefix(std::min(field.size() + 1, input.size()));
  return field;
}

}  // namespace oxel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  oxel::fuzz::try_input({data, size});
  return 0;
}
