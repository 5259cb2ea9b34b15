// Numbers and dates as German readers write them.

const LOCALE = "de-DE";

/** "1.234,5": at most `decimals` decimals. A number that is missing or not finite shows as a dash. */
export function formatNumber(value: number | null | undefined, decimals = 2): string {
  return isFinite(value)
    ? value.toLocaleString(LOCALE, { maximumFractionDigits: decimals, signDisplay: "negative" })
    : "–";
}

/** "1.234,50": exactly `decimals` decimals. */
export function formatFixed(value: number | null | undefined, decimals = 2): string {
  if (!isFinite(value)) return "–";
  return value.toLocaleString(LOCALE, { minimumFractionDigits: decimals, maximumFractionDigits: decimals });
}

/** For measured quantities of any size: "0,00123", "6,674E-11". */
export function formatSignificant(value: number | null | undefined, digits = 6): string {
  if (!isFinite(value)) return "–";
  const isExtreme = value !== 0 && (Math.abs(value) < 1e-4 || Math.abs(value) >= 1e12);
  const notation = isExtreme ? "scientific" : "standard";
  return value.toLocaleString(LOCALE, { maximumSignificantDigits: digits, notation, signDisplay: "negative" });
}

export const formatEuro = (amount: number) => `${formatFixed(amount)}\u00a0€`;

/** 0.425 is "42,5 %". */
export const formatPercent = (fraction: number, decimals = 1) => `${formatNumber(fraction * 100, decimals)}\u00a0%`;

export function formatBytes(bytes: number): string {
  const units = ["B", "KiB", "MiB", "GiB", "TiB"];
  const power = Math.min(Math.floor(Math.log2(Math.max(bytes, 1)) / 10), units.length - 1);
  return `${formatNumber(bytes / 1024 ** power, 1)}\u00a0${units[power]}`;
}

export function formatMicroseconds(microseconds: number): string {
  if (microseconds < 1e3) return `${formatNumber(microseconds, 0)}\u00a0µs`;
  if (microseconds < 1e6) return `${formatNumber(microseconds / 1e3, 1)}\u00a0ms`;
  return `${formatNumber(microseconds / 1e6, 1)}\u00a0s`;
}

/**
 * An engine's text with its decimals as German readers write them: "2.70 g/cm³" is "2,70 g/cm³". Dates, addresses,
 * versions ("v2.1") and thousands already grouped the German way ("10.000") stay as they are.
 */
export const germanDecimals = (text: string) =>
  text.replace(/(?<![\p{L}\d.,])(\d+)\.(\d+)(?![\d.]|,\d)/gu, (number, whole: string, fraction: string) =>
    fraction.length === 3 && whole !== "0" ? number : `${whole},${fraction}`,
  );

/** An engine's list of values in braces, `{"R": "46 Ohm", "U": "230 V"}`, as "R = 46 Ohm, U = 230 V". */
export const spelledOutValues = (text: string) =>
  text.replace(/\{("(?:[^"\\]|\\.)*": "(?:[^"\\]|\\.)*"(?:, )?)+\}/g, (list) =>
    [...list.matchAll(/"((?:[^"\\]|\\.)*)": "((?:[^"\\]|\\.)*)"/g)]
      .map(([, name, value]) => `${name} = ${value}`)
      .join(", "),
  );

/** "2021-05-14" is "14.05.2021"; any other text stays as it is. */
export const formatDate = (isoDate: string) => isoDate.replace(/^(\d{4})-(\d\d)-(\d\d)$/, "$3.$2.$1");

export function formatEpoch(seconds: number): string {
  return new Date(seconds * 1000).toLocaleString(LOCALE, { dateStyle: "medium", timeStyle: "short" });
}

/** "1 Regel", "3 Regeln". */
export const formatCount = (count: number, one: string, many: string) =>
  `${formatNumber(count)} ${count === 1 ? one : many}`;

/** A name of the API for the eye: "ACTIVE_WAITING" and "ActiveWaiting" are "Active waiting". */
export function formatName(name: string): string {
  const words = name.replace(/([a-z\d])([A-Z])/g, "$1 $2").replaceAll("_", " ");
  return words.charAt(0).toUpperCase() + words.slice(1).toLowerCase();
}

/**
 * Reads "1.234,56", "1234,56" and "1234.56"; null for anything else. Points that group thousands are read that way
 * ("5.000" is five thousand) unless `grouped` is false, as it should be for coordinates and measurements.
 */
export function parseNumber(text: string, grouped = true): number | null {
  const typed = text.trim();
  const hasGroups = /^[+-]?[1-9]\d{0,2}(\.\d{3})+(,\d*)?$/.test(typed) && (grouped || typed.includes(","));
  const plain = (hasGroups ? typed.replaceAll(".", "") : typed).replace(",", ".");
  return /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i.test(plain) && isFinite(Number(plain)) ? Number(plain) : null;
}

export const nowEpochSec = () => Math.floor(Date.now() / 1000);

/** Joins the class names that apply: `classes("cell", isGiven && "given")`. */
export const classes = (...names: (string | false | null | undefined)[]) => names.filter(Boolean).join(" ");

function isFinite(value: number | null | undefined): value is number {
  return Number.isFinite(value);
}
