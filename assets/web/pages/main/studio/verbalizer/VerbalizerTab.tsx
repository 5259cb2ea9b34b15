import type { SurfaceProps } from "../../surface";
import { Sections } from "../Sections";
import { EntropyRouter } from "./EntropyRouter";
import { Habits } from "./Habits";
import { ModelSettings } from "./ModelSettings";
import { Verbalizer } from "./Verbalizer";

/** The model comes first: the chat leads here when it finds none. */
export function VerbalizerTab(props: SurfaceProps) {
  const sections = {
    Sprachmodell: <ModelSettings />,
    Wortlaut: <Verbalizer {...props} />,
    "Entropie-Weiche": <EntropyRouter />,
    Gewohnheiten: <Habits />,
  };
  return <Sections label="Teile des Verbalizers" of={sections} />;
}
