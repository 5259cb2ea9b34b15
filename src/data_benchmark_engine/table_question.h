#pragma once

/// Questions about a table that a person pastes into the chat: "wie viel ist das zusammen", "durchschnittsalter?",
/// "wer ist am ältesten", "an wie vielen tagen mehr als 3 mm", "sortiere nach preis". The table may be separated by
/// semicolons, tabs, pipes, " - ", spaces or commas, also with decimal commas inside comma-separated lines. The words
/// of the questions are data in assets/data_benchmark_engine/table_questions.json.

#include <optional>
#include <string>
#include <string_view>

#include "data_benchmark_engine/data_report.h"
#include "reading/reading.h"

namespace oxel {

struct TableQuestionAnswer {
  /// The values alone, in German form, separated by "; ".
  std::string final_answer;
  std::string text_de;
  /// A value was computed; otherwise `text_de` says why not.
  bool answered = false;
  /// The table, and the words and numbers of the question that the answer rests on.
  Reading reading;
};

/// Nothing when the message holds no table of at least two rows with a column of numbers, or no question beside it.
std::optional<TableQuestionAnswer> answer_table_question(std::string_view message);

/// The answer as the table engine reports it: solver "TableQuestionSolver", the values as the final answer. A prompt
/// without such a table gives a text that says so.
DataBenchmarkReport table_question_report(std::string_view prompt);
DataBenchmarkReport table_question_report(const TableQuestionAnswer& answer);

/// "1.250,50", "3.755.251", "39,99 €", "12.5" and "-4" as numbers; nothing for "A", "kw1" or "".
std::optional<double> table_cell_number(std::string_view cell);

/// Rounded to two places, with dots between thousands: "4.766,45", "38,8", "8.244.695". A column whose cells have two
/// places keeps both ("8,00" with `decimals` 2); otherwise trailing zeros go.
std::string german_table_number(double value, int decimals = 0);

}  // namespace oxel
