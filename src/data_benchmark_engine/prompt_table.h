#pragma once

/// Finding the table among the sentences of a prompt.

#include <optional>
#include <string>
#include <string_view>

#include "support/text.h"

namespace oxel {

struct PromptWithTable {
  /// The lines before and behind the table.
  std::string instructions;
  std::string table;
};

/// The table reaches from the first line that looks like part of one to the last, without empty lines and the list of
/// candidates. Nothing when there is no such line.
std::optional<PromptWithTable> split_table_prompt(std::string_view prompt);

/// The table's lines, or the whole prompt when none looks like one.
std::string extract_table_text(std::string_view prompt);

/// The labels of the first line "Candidates: Person, City".
Texts candidate_labels(std::string_view prompt);

}  // namespace oxel
