/// Tables in every format, alone and inside a prompt.

#include "data_benchmark_engine/data_solver.h"
#include "data_benchmark_engine/table_join.h"
#include "data_benchmark_engine/table_parser.h"
#include "data_benchmark_engine/table_writer.h"
#include "support/json.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  LastDataReport last_report;
  solve_data_prompt(last_report, input);

  const auto source = parse_table(input);
  if (!source) return;
  const ParsedTable& table = source->table;
  for (const TableFormat format : kVariants<TableFormat>)
    std::ignore = parse_table(render_table(table, format), format);
  expect(parse_json(render_table(table, TableFormat::Json)).has_value());
  if (table.columns.size() <= 4) match_table_join(table, table);
}
