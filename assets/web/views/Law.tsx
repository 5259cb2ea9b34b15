// What the page for law firms and the page for citizens share.

import { formatEuro, Notice, Table } from "@kit";
import type { ComponentChildren } from "preact";
import { Tool, type ToolProps } from "./Workbench";

export interface LegalReply {
  notice_de?: string;
}

export function LawDisclaimer({ children }: { children: ComponentChildren }) {
  return (
    <Notice>
      <strong>Keine Rechtsberatung. Rechtsstand: 2021 bis 2024.</strong> {children}
    </Notice>
  );
}

/** A tool whose result begins with the server's notice, where there is one. */
export function LegalTool<Reply extends LegalReply>(props: ToolProps<Reply>) {
  const result = (reply: Reply) => (
    <>
      {reply.notice_de && (
        <Notice tone="warning" title="Bitte beachten">
          {reply.notice_de}
        </Notice>
      )}
      {props.result(reply)}
    </>
  );
  return <Tool {...props} result={result} />;
}

/** Amounts below each other. With `summed`, the last is the outcome of those above it. */
export function Bill(props: { label: string; items: Record<string, number>; summed?: boolean }) {
  const rows = Object.entries(props.items).map(([item, amount], index, all) => ({
    item,
    amount: formatEuro(amount),
    isOutcome: props.summed === true && index === all.length - 1,
  }));
  const stressed = (name: "item" | "amount") => (row: (typeof rows)[number]) =>
    row.isOutcome ? <strong>{row[name]}</strong> : row[name];
  return (
    <Table
      label={props.label}
      rows={rows}
      highlight={(row) => row.isOutcome}
      columns={[
        { title: props.label, cell: stressed("item") },
        { title: "Betrag", numeric: true, cell: stressed("amount") },
      ]}
    />
  );
}
