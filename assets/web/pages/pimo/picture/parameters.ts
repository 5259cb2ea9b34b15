// The controls of a picture, from the tables that the server draws by; see docs/pictures.md.

import biology from "@assets/pimo_math_arena/pictures/biology/parameters.json";
import catalan from "@assets/pimo_math_arena/pictures/catalan/parameters.json";
import chemistry from "@assets/pimo_math_arena/pictures/chemistry/parameters.json";
import english from "@assets/pimo_math_arena/pictures/english/parameters.json";
import geography from "@assets/pimo_math_arena/pictures/geography/parameters.json";
import german from "@assets/pimo_math_arena/pictures/german/parameters.json";
import latin from "@assets/pimo_math_arena/pictures/latin/parameters.json";
import lowerMath from "@assets/pimo_math_arena/pictures/lower_math/parameters.json";
import physics from "@assets/pimo_math_arena/pictures/physics/parameters.json";
import upperMath from "@assets/pimo_math_arena/pictures/upper_math/parameters.json";
import type { Params } from "../view";

type Lookup<T> = Partial<Record<string, T>>;

interface LinkedBound {
  key: string;
  times?: number;
  plus?: number;
}

interface Parameter {
  key: string;
  label: string;
  default: number;
  default_by?: { key: string; defaults: Lookup<number> };
  rounding?: string;
  min?: number;
  max?: number;
  at_least?: LinkedBound;
  at_most?: LinkedBound;
  names?: Lookup<string>;
  range?: number[];
  step?: number;
}

interface Table {
  fallback: string;
  second_names?: Lookup<string>;
  pictures: Lookup<Parameter[]>;
}

const TABLES_BY_KIND: [RegExp, Table][] = [
  [/^k(08|09|10|11|12)_/, upperMath],
  [/^english_/, english],
  [/^(DEU|german)_/, german],
  [/^(LAT|latin)_/, latin],
  [/^(CAT|catalan)_/, catalan],
  [/^physics_/, physics],
  [/^(CHE|chemistry)_/, chemistry],
  [/^(BIO|biology)_/, biology],
  [/^(GEO|geography)_/, geography],
];

function parametersOf(kind: string): Parameter[] {
  const table: Table = TABLES_BY_KIND.find(([pattern]) => pattern.test(kind))?.[1] ?? lowerMath;
  return table.pictures[table.second_names?.[kind] ?? kind] ?? table.pictures[table.fallback] ?? [];
}

export interface Control {
  key: string;
  label: string;
  /** What the picture is drawn with, which the server does not report. */
  value: number;
  min: number;
  max: number;
  step: number;
  /** Makes it a choice rather than a slider. */
  rows?: { value: number; name: string }[];
}

function controlOf(parameter: Parameter, stored: Params, earlier: Params): Control {
  const { key, label, default_by, names, range, step = 1, rounding } = parameter;
  const bound = (link?: LinkedBound) => link && (link.times ?? 1) * earlier[link.key] + (link.plus ?? 0);
  const least = Math.max(parameter.min ?? -Infinity, bound(parameter.at_least) ?? -Infinity);
  const most = Math.min(parameter.max ?? Infinity, bound(parameter.at_most) ?? Infinity);
  const bounded = (value: number) => Math.min(Math.max(value, least), most);

  const given = stored[key] ?? default_by?.defaults[earlier[default_by.key]] ?? parameter.default;
  const unit = rounding === "step" ? step : 1;
  const value = bounded(rounding === "none" ? given : Math.round(given / unit) * unit);
  const [from, to] = range ?? [least, most];
  const slider = { key, label, value, step, min: bounded(Math.min(from, value)), max: bounded(Math.max(to, value)) };
  if (!names) return slider;

  const rows = Object.entries(names).map(([value, name]) => ({ value: Number(value), name: name! }));
  return { ...slider, value: value in names ? value : parameter.default, rows: rows.sort((a, b) => a.value - b.value) };
}

export function controlsOf(kind: string, stored: Params): Control[] {
  const earlier: Params = {};
  return parametersOf(kind).map((parameter) => {
    const control = controlOf(parameter, stored, earlier);
    earlier[control.key] = control.value;
    return control;
  });
}
