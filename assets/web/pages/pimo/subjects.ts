export interface Subject {
  /** As the exam presets name it. */
  id: string;
  name: string;
  sign: string;
  /** Its grade codes count on from here. */
  base: number;
  /** Of its colour, in OKLCH. */
  hue: number;
}

export const SUBJECTS: Subject[] = [
  { id: "math", name: "Mathematik", sign: "🧮", base: 0, hue: 262 },
  { id: "english", name: "Englisch", sign: "🇬🇧", base: 100, hue: 295 },
  { id: "german", name: "Deutsch", sign: "📖", base: 110, hue: 15 },
  { id: "latin", name: "Latein", sign: "🏛️", base: 120, hue: 70 },
  { id: "catalan", name: "Katalanisch", sign: "🌞", base: 130, hue: 42 },
  { id: "physics", name: "Physik", sign: "⚡️", base: 200, hue: 230 },
  { id: "chemistry", name: "Chemie", sign: "🧪", base: 210, hue: 335 },
  { id: "biology", name: "Biologie", sign: "🌿", base: 220, hue: 148 },
  { id: "geography", name: "Geographie", sign: "🌍", base: 230, hue: 190 },
];

export const subjectOf = (grade: number) => SUBJECTS.findLast(({ base }) => grade > base) ?? SUBJECTS[0];

export const stageOf = (grade: number) => grade - subjectOf(grade).base;

export const stageWord = (grade: number) => (subjectOf(grade).base === 0 ? "Klasse" : "Stufe");

/** "Mathematik, Klasse 3" or "Latein, Stufe 2". */
export const gradeName = (grade: number) => `${subjectOf(grade).name}, ${stageWord(grade)} ${stageOf(grade)}`;

/** A chapter title without its "Modul 3: ". */
export const topicOf = (chapterTitle: string) => chapterTitle.replace(/^(Modul|Kapitel) \d+[^:]*:\s*/, "");

/** Parts a title from the emoji that it starts with, if any. */
export function splitSign(title: string): { sign?: string; rest: string } {
  const match = /^((?:\p{Extended_Pictographic}|\p{Regional_Indicator})\S*)\s+(.*)$/su.exec(title);
  if (!match) return { rest: title };
  const [first] = new Intl.Segmenter().segment(match[1]);
  return { sign: first.segment, rest: match[2] };
}
