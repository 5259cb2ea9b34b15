import type { GraphNode, Visualization } from "./report";

const BOX = { width: 132, height: 54 };
const PITCH = { x: 160, y: 76 };

function place(nodes: GraphNode[]) {
  const filled = new Map<number, number>();
  return nodes.map((node) => {
    const row = filled.get(node.layer_col) ?? 0;
    filled.set(node.layer_col, row + 1);
    return { ...node, x: node.layer_col * PITCH.x, y: row * PITCH.y };
  });
}

/** Downwards within a column, else from the right edge to the left edge. */
function edgePath(from: { x: number; y: number }, to: { x: number; y: number }) {
  if (from.x === to.x) return `M${from.x + BOX.width / 2} ${from.y + BOX.height}V${to.y}`;
  const [startY, endY, bend] = [from.y + BOX.height / 2, to.y + BOX.height / 2, (PITCH.x - BOX.width) / 2];
  return `M${from.x + BOX.width} ${startY}H${to.x - 2 * bend}C${to.x - bend} ${startY} ${to.x - bend} ${endY} ${to.x} ${endY}`;
}

/** How the inputs flow through a chain of formulas to the result. */
export function ComputationGraph({ suite }: { suite: Visualization }) {
  const nodes = place(suite.dag_nodes);
  const byId = new Map(nodes.map((node) => [node.node_id, node]));
  const width = Math.max(...nodes.map((node) => node.x)) + BOX.width;
  const height = Math.max(...nodes.map((node) => node.y)) + BOX.height;
  return (
    <div class="computation" role="group" aria-label="Rechengraph" tabIndex={0}>
      <svg viewBox={`0 0 ${width} ${height}`} style={{ minWidth: 0.7 * width, maxWidth: width }}>
        {suite.dag_edges.map(({ from_id, to_id }) => (
          <path d={edgePath(byId.get(from_id)!, byId.get(to_id)!)} />
        ))}
        {nodes.map((node) => (
          <foreignObject x={node.x} y={node.y} {...BOX}>
            <div class={`computation-node computation-${node.kind}`} title={`${node.label}: ${node.value_badge}`}>
              <span>{node.label}</span>
              <strong>{node.value_badge}</strong>
            </div>
          </foreignObject>
        ))}
      </svg>
    </div>
  );
}
