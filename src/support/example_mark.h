#pragma once

#include <string>

#include "support/describe.h"

namespace oxel {

/// Carried by the report of an engine whose result rests on built-in examples rather than on what the user gave or
/// on a measurement. The chat turn ends its reply with the note, and the pages mark what they show from that report.
struct ExampleMark {
  bool is_example = false;
  /// One German sentence that says what is an example, such as "Apotheken und Notdienste sind Beispieldaten.".
  std::string note_de;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(ExampleMark, (), (is_example, note_de))

inline ExampleMark example_of(std::string note_de) { return {true, std::move(note_de)}; }

}  // namespace oxel
