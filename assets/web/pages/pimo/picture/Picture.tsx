import { Button, classes, germanDecimals } from "@kit";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { fitTexts } from "./fitTexts";
import { stackCards } from "./stackCards";

const NARROW = matchMedia("screen and (width < 640px)");

function useIsNarrow(): boolean {
  const [isNarrow, setNarrow] = useState(NARROW.matches);
  useLayoutEffect(() => {
    const follow = () => setNarrow(NARROW.matches);
    NARROW.addEventListener("change", follow);
    return () => NARROW.removeEventListener("change", follow);
  }, []);
  return isNarrow;
}

/** The picture's texts with their decimals in German form, before they are measured. */
function germanTexts(root: SVGSVGElement) {
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    node.textContent = germanDecimals(node.textContent ?? "");
}

/**
 * A picture of the server, with its texts fitted. On a narrow screen its cards stand below each other; a drawing that
 * cannot be taken apart keeps a readable size and is pushed sideways. `whole` does neither.
 */
export function Picture({ svg, summary, whole }: { svg: string; summary: string; whole?: boolean }) {
  const frame = useRef<HTMLDivElement>(null);
  const isNarrow = useIsNarrow() && !whole;
  const [isTooWide, setTooWide] = useState(false);
  const [isOverview, setOverview] = useState(false);

  useLayoutEffect(() => {
    const { scrollLeft } = frame.current!;
    // As HTML, since a bare "&" or "<" in a text is no well-formed XML.
    frame.current!.innerHTML = svg;
    const root = frame.current!.querySelector("svg")!;
    germanTexts(root);
    setTooWide(isNarrow && !stackCards(root));
    fitTexts(root);
    frame.current!.scrollLeft = scrollLeft;
  }, [svg, isNarrow]);

  const pans = isTooWide && !isOverview;
  return (
    <div class="picture">
      <div
        ref={frame}
        class={classes("picture-frame", pans && "picture-pans")}
        role="img"
        aria-label={germanDecimals(summary)}
        tabIndex={pans ? 0 : undefined}
      />
      {isTooWide && (
        <p class="picture-zoom">
          {pans && "👈 Bild verschieben 👉"}
          <Button small onClick={() => setOverview(!isOverview)}>
            {pans ? "Ganzes Bild" : "🔍 Größer"}
          </Button>
        </p>
      )}
    </div>
  );
}
