/** Where a child answers Pimo's question: the first tile, or the typed answer when there are none. */
export function answerField(): HTMLElement | null {
  return document.querySelector<HTMLElement>(".room .tiles .tile, .room .guiding-question input");
}

let wantedModule: string | undefined;

/** When `moduleId` opens next, its answer field takes the focus. */
export function wantAnswerFocus(moduleId: string) {
  wantedModule = moduleId;
}

/** Called once the question of a newly opened module is drawn. */
export function takeAnswerFocus(moduleId: string) {
  if (wantedModule !== moduleId) return;
  wantedModule = undefined;
  answerField()?.focus();
}
