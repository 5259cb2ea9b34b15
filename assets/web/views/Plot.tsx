import { formatSignificant } from "@kit";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import "./plot.css";

export type Point = [x: number, y: number];

export interface PlotProps {
  title: string;
  xLabel: string;
  yLabel: string;
  line: Point[];
  /** Shaded corridors around the line. */
  bands?: [x: number, low: number, high: number][][];
  markers?: { x: number; y: number; label_de: string }[];
  /** A dashed horizontal line. */
  threshold?: number | null;
}

const HEIGHT = 230;
const MARGIN = { top: 24, right: 14, bottom: 38, left: 46 };

/** Round ticks that enclose `values`, and the map from a value to a pixel between `from` and `to`. */
function axisFor(values: number[], from: number, to: number) {
  const [least, most] = [Math.min(...values), Math.max(...values)];
  const rough = (most - least || 1) / 5;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = power * ([1, 2, 5].find((factor) => factor * power >= rough) ?? 10);
  const first = Math.floor(least / step);
  const count = Math.max(Math.ceil(most / step) - first, 1);
  const ticks = Array.from({ length: count + 1 }, (_, index) => (first + index) * step);
  return { ticks, at: (value: number) => from + ((value / step - first) / count) * (to - from) };
}

/** Drawing at the real width keeps the labels readable on a phone. */
function useWidth() {
  const element = useRef<HTMLElement>(null);
  const [width, setWidth] = useState(480);
  useLayoutEffect(() => {
    const observer = new ResizeObserver(([entry]) => setWidth(Math.max(entry.contentRect.width, 200)));
    observer.observe(element.current!);
    return () => observer.disconnect();
  }, []);
  return [element, width] as const;
}

export function Plot({ title, xLabel, yLabel, line, bands = [], markers = [], threshold }: PlotProps) {
  const [figure, width] = useWidth();
  const outlines = bands.map((band): Point[] => [
    ...band.map(([x, low]): Point => [x, low]),
    ...band.map(([x, , high]): Point => [x, high]).reverse(),
  ]);
  const points = [...line, ...outlines.flat()];
  const [left, right] = [MARGIN.left, width - MARGIN.right];
  const x = axisFor(
    points.map(([x]) => x),
    left,
    right,
  );
  const y = axisFor(points.map(([, y]) => y).concat(threshold ?? []), HEIGHT - MARGIN.bottom, MARGIN.top);
  const pixels = (points: Point[]) => points.map((point) => `${x.at(point[0])},${y.at(point[1])}`).join(" ");

  return (
    <figure class="plot" ref={figure}>
      <figcaption>{title}</figcaption>
      <svg height={HEIGHT} role="img" aria-label={title}>
        {y.ticks.map((tick) => (
          <g transform={`translate(0 ${y.at(tick)})`}>
            <line class="plot-grid" x1={left} x2={right} />
            <text x={left - 6} y={4} text-anchor="end">
              {formatSignificant(tick, 4)}
            </text>
          </g>
        ))}
        {x.ticks.map((tick) => (
          <text x={x.at(tick)} y={HEIGHT - 22} text-anchor="middle">
            {formatSignificant(tick, 4)}
          </text>
        ))}
        <text y={11}>{yLabel}</text>
        <text x={right} y={HEIGHT - 4} text-anchor="end">
          {xLabel}
        </text>
        {outlines.map((outline) => (
          <polygon class="plot-band" points={pixels(outline)} />
        ))}
        {threshold != null && (
          <line class="plot-threshold" x1={left} x2={right} y1={y.at(threshold)} y2={y.at(threshold)} />
        )}
        <polyline class="plot-line" points={pixels(line)} />
        {markers.map((marker) => (
          <circle class="plot-marker" cx={x.at(marker.x)} cy={y.at(marker.y)} r={4} />
        ))}
      </svg>
      {markers.length > 0 && <p class="muted small">{markers.map((marker) => marker.label_de).join(" · ")}</p>}
    </figure>
  );
}

export function Histogram({ title, bins }: { title: string; bins: [label: string, count: number][] }) {
  const most = Math.max(1, ...bins.map(([, count]) => count));
  return (
    <figure class="plot">
      <figcaption>{title}</figcaption>
      <div class="histogram">
        {bins.map(([label, count]) => (
          <>
            <span>{label}</span>
            <div style={{ width: `${(100 * count) / most}%` }} />
            <span>{formatSignificant(count)}</span>
          </>
        ))}
      </div>
    </figure>
  );
}
