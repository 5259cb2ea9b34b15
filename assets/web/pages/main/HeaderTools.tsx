import { Select, Switch } from "@kit";
import type { ChangeSurface, Surface } from "./surface";

export const TONES = {
  Auto: "Auto",
  ExecutiveCrisp: "Knapp",
  SocraticMentor: "Mentor",
  EmpatheticCompanion: "Einfühlsam",
  StrictBenchmarkLock: "Streng",
};

/** Until the user has chosen, the server says "auto" in lower case. */
export const selection = (value: string) => (value === "auto" ? "Auto" : value);

export function HeaderTools(props: { surface: Surface; change: ChangeSurface; companyLabel?: string }) {
  const { surface, change, companyLabel = "Firma" } = props;
  return (
    <>
      <Select
        inline
        label="Sphäre"
        options={
          { Auto: "Auto", PRIVATE: "Privat", FAMILY: "Familie", COMPANY: companyLabel } as Record<string, string>
        }
        value={selection(surface.active_sphere_selection)}
        onChange={(active_sphere_selection) => change({ active_sphere_selection })}
      />
      <Select<string>
        inline
        label="Ton"
        options={TONES}
        value={selection(surface.active_tone_selection)}
        onChange={(active_tone_selection) => change({ active_tone_selection })}
      />
      <Switch
        label="Prüfdetails"
        value={surface.show_verification_details}
        onChange={(show_verification_details) => change({ show_verification_details })}
      />
    </>
  );
}
