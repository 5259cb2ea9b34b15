import type { EditionProfile } from "../edition";
import type { StudioTabId, Surface } from "../surface";

export interface ChatProps {
  hidden: boolean;
  surface: Surface;
  edition?: EditionProfile;
  openStudio(tab: StudioTabId): void;
}

export function Chat({ hidden, edition }: ChatProps) {
  return (
    <main class="page" hidden={hidden}>
      <h1>{edition?.display_name}</h1>
    </main>
  );
}
