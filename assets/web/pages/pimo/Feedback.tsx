import { Markdown, RequestError } from "@kit";
import type { ComponentChildren } from "preact";
import { useEffect, useRef } from "preact/hooks";
import { useArena, type Remark, type Spot } from "./arena";
import { OwnAvatar } from "./Avatar";

const CONFETTI_PIECES = 14;

export function Confetti() {
  return (
    <span class="confetti" aria-hidden="true">
      {Array.from({ length: CONFETTI_PIECES }, (_, index) => (
        <i style={{ "--turn": index / CONFETTI_PIECES, "--reach": `${44 + (index % 3) * 16}px` }} />
      ))}
    </span>
  );
}

function Bubble({ remark, children }: { remark: Remark; children?: ComponentChildren }) {
  const { isCorrect, text, spot } = remark;
  const [tone, mood] =
    isCorrect === null ? ["accent"] : isCorrect ? ["success", "happy" as const] : ["warning", "thinking" as const];
  const bubble = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (spot !== "path" || isCorrect === false) bubble.current?.scrollIntoView({ block: "nearest" });
  }, []);
  return (
    <div ref={bubble} class={`feedback tone-${tone}`}>
      <span class="feedback-speaker">
        <OwnAvatar mood={mood} />
        {isCorrect && <Confetti />}
      </span>
      <div class="feedback-bubble">
        <Markdown german inline text={text} />
        {children}
      </div>
    </div>
  );
}

/** The status line, spoken by Pimo, while it answers an action of `spot`; and that spot's error. */
export function Feedback({ spot, children }: { spot: Spot; children?: ComponentChildren }) {
  const { remark, requestAt } = useArena();
  return (
    <>
      <div class="feedback-place" role="status">
        {remark?.spot === spot && (
          <Bubble key={remark.number} remark={remark}>
            {children}
          </Bubble>
        )}
      </div>
      <RequestError request={requestAt(spot)} />
    </>
  );
}
