/// Tables in every format, alone and inside a prompt.

#include "data_benchmark_engine/data_solver.h"
#include "data_benchmark_engine/table_join.h"
#include "data_benchmark_engine/table_parser.h"
#include "data_benchmark_engine/table_writer.h"
#include "support/json.h"
#include "target.h"

constexpr std::size_t kMostRenderedBytes = 64 << 10;

void oxel::fuzz::try_input(std::string_view input) {
  LastDataReport last_report;
  solve_data_prompt(last_report, input);

  const auto source = parse_table(input);
  if (!source) return;
  const ParsedTable& table = source->table;
  // A few bytes of sparse rows or long headers make a table of megabytes, which would only slow the search down.
  const std::string json = render_table(table, TableFormat::Json);
  expect(parse_json(json).has_value());
  if (json.size() > kMostRenderedBytes) return;
  for (const TableFormat format : kVariants<TableFormat>)
    std::ignore = parse_table(render_table(table, format), format);
  if (table.columns.size() <= 4) match_table_join(table, table);
}
