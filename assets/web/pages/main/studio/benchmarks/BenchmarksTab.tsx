import { Sections } from "../Sections";
import { Guard } from "./Guard";
import { Reasoning } from "./Reasoning";
import { Scorecard } from "./Scorecard";
import { Tables } from "./Tables";

export function BenchmarksTab() {
  return (
    <Sections
      label="Prüfstände"
      of={{ Wächter: <Guard />, Logik: <Reasoning />, Tabellen: <Tables />, Selbsttest: <Scorecard /> }}
    />
  );
}
