import type { ComponentChildren } from "preact";
import { Empty, readable } from "./display";
import { classes } from "./format";

export interface Column<Row> {
  title: ComponentChildren;
  /** What it returns is shown as by `readable`. */
  cell(row: Row, index: number): ComponentChildren;
  numeric?: boolean;
}

export interface TableProps<Row> {
  label: string;
  rows: readonly Row[];
  columns: Column<Row>[];
  /** Shown in place of a table without rows. */
  empty?: string;
  highlight?(row: Row): boolean;
}

/** Scrolls sideways where it does not fit. */
export function Table<Row>({ label, rows, columns, empty = "Keine Einträge.", highlight }: TableProps<Row>) {
  if (rows.length === 0) return <Empty>{empty}</Empty>;
  return (
    // A region of its own that the keyboard can reach, for it scrolls where it is wide.
    <div class="table-frame" tabIndex={0} role="region" aria-label={label}>
      <table aria-label={label}>
        <thead>
          <tr>
            {columns.map((column) => (
              <th scope="col" class={classes(column.numeric && "numeric")}>
                {column.title}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row, index) => (
            <tr class={classes(highlight?.(row) && "highlighted")}>
              {columns.map((column) => (
                <td class={classes(column.numeric && "numeric")}>{readable(column.cell(row, index))}</td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
