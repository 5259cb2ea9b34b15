import { TextField } from "@kit";
import { LegalTool, type LegalReply } from "@views/Law";
import { useTool, type ToolProps } from "@views/Workbench";

/** A tool that is asked with nothing but a norm or a keyword. */
export function QueryTool<Reply extends LegalReply>({
  path,
  ...props
}: { path: string } & Omit<ToolProps<Reply>, "tool" | "children">) {
  const tool = useTool<Reply, { query: string }>(path, { query: "§ 280 BGB" });
  return (
    <LegalTool {...props} tool={tool}>
      <TextField
        label="Norm oder Stichwort"
        hint="Zum Beispiel § 280 BGB, § 437 BGB oder Kaufvertrag"
        required
        {...tool.bind("query")}
      />
    </LegalTool>
  );
}
