/// The two JSON readers accept the same texts, and what is written reads back.

#include "support/json_reader.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  using Nested = std::map<std::string, std::vector<std::optional<double>>>;
  std::ignore = read_json<Nested>(input);
  std::ignore = read_json<std::vector<std::pair<std::int64_t, std::uint8_t>>>(input);
  // Here the input is the content of a string, so any bytes must be written as JSON that parses.
  expect(parse_json(to_json(input)).has_value());

  const auto value = parse_json(input);
  const auto scanned = read_json<Json>(input);
  // A text that parse_json refuses may still be read as Json, but only as null.
  if (!value) return expect(!scanned || scanned->is_null());
  // An empty optional equals no value, so this also fails if read_json refused the text.
  expect(scanned == *value);
  expect(parse_json(to_json(*value)) == value);
  expect(parse_json(to_pretty_json(*value)) == value);
  if (value->is_string()) expect(read_json<std::string>(input) == value->get<std::string>());
  if (value->is_number()) expect(read_json<double>(input) == value->get<double>());
}
