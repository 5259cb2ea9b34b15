import { useState } from "preact/hooks";

/** Leaves a value for the `useStored` of that key that is mounted next. */
export function store(key: string, value: unknown) {
  sessionStorage.setItem(`pimo.${key}`, JSON.stringify(value));
}

/** State that the server does not keep, and that must survive a change of room or a reload. */
export function useStored<T>(key: string, initial: T): [T, (value: T) => void] {
  const [value, setValue] = useState<T>(() => JSON.parse(sessionStorage.getItem(`pimo.${key}`) ?? "null") ?? initial);
  return [value, (next) => (store(key, next), setValue(next))];
}
