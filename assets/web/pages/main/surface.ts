import { useLoad, type LoadRequest } from "@kit";

export type StudioTabId = "system" | "geo" | "mentors" | "verbalizer" | "benchmarks" | "gateway" | "all";

export interface StudioTabCard {
  tab_id: StudioTabId;
  title_de: string;
  subtitle_de: string;
  icon: string;
  module_count: number;
}

export interface QuickChip {
  chip_id: string;
  icon: string;
  label_de: string;
  prompt_de: string;
}

/** What the main page shows, as the server remembers it. */
export interface Surface {
  active_surface: "chat" | "lab";
  active_studio_tab: StudioTabId;
  active_sphere_selection: string;
  active_tone_selection: string;
  show_verification_details: boolean;
  studio_tabs: StudioTabCard[];
  consumer_quick_chips: QuickChip[];
}

export type ChangeSurface = (changes: Partial<Surface>) => void;

export interface SurfaceProps {
  surface: Surface;
  change: ChangeSurface;
}

const SURFACE = "/api/ui/surface";

/** A change shows at once; the server's reply then has the last word. */
export function useSurface(): [LoadRequest<Surface>, ChangeSurface] {
  const request = useLoad<Surface>(SURFACE);
  function change(changes: Partial<Surface>) {
    if (request.data) request.set({ ...request.data, ...changes });
    request.post(SURFACE, { action: "update", ...changes });
  }
  return [request, change];
}

/** The address that opens the page as it is now. */
export function addressOf({ active_surface, active_studio_tab }: Surface): string {
  return active_surface === "chat" ? "/chat" : `/studio?tab=${active_studio_tab}`;
}
