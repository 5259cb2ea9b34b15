import { useLayoutEffect, useRef } from "preact/hooks";

const KEYS: Record<string, (index: number, count: number) => number> = {
  ArrowRight: (index, count) => (index + 1) % count,
  ArrowDown: (index, count) => (index + 1) % count,
  ArrowLeft: (index, count) => (index + count - 1) % count,
  ArrowUp: (index, count) => (index + count - 1) % count,
  Home: () => 0,
  End: (_, count) => count - 1,
};

const buttonsIn = (group: HTMLElement) => [...group.querySelectorAll<HTMLButtonElement>("button")];

/**
 * A group of buttons that the Tab key passes in one step: it lands on the chosen one (pressed or current), and the
 * arrow keys move among them. Spread the result on the group's element.
 */
export function useRovingFocus<T extends HTMLElement>() {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const buttons = buttonsIn(ref.current!);
    const chosen =
      buttons.find((button) => button.matches("[aria-pressed=true], [aria-current]:not([aria-current=false])")) ??
      buttons[0];
    for (const button of buttons) button.tabIndex = button === chosen ? 0 : -1;
  });
  function onKeyDown(event: KeyboardEvent) {
    const move = KEYS[event.key];
    const buttons = buttonsIn(ref.current!);
    const index = buttons.indexOf(document.activeElement as HTMLButtonElement);
    if (!move || index < 0) return;
    event.preventDefault();
    buttons[move(index, buttons.length)].focus();
  }
  return { ref, onKeyDown };
}
