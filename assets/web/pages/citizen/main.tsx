import { mountPage, Page } from "@kit";
import { LawDisclaimer } from "@views/Law";
import { ToolTabs } from "@views/Workbench";
import { ClaimGuide } from "./Claim";
import { CollectionGuide } from "./Collection";
import { WitnessGuide } from "./Witness";

mountPage(
  <Page path="/buerger-recht" title="Recht im Alltag" subtitle="Drei häufige Fragen, einfach beantwortet.">
    <ToolTabs
      label="Ratgeber"
      tabs={[
        { id: "forderung", label: "Geld einfordern", panel: <ClaimGuide /> },
        { id: "zeuge", label: "Zeuge sein", panel: <WitnessGuide /> },
        { id: "inkasso", label: "Inkasso prüfen", panel: <CollectionGuide /> },
      ]}
    />
    <LawDisclaimer>
      Die Gebühren sind im Juni 2025 gestiegen, und auch Wertgrenzen können sich geändert haben. Zu Ihrem eigenen Fall
      beraten Sie die Verbraucherzentrale oder eine Anwaltskanzlei.
    </LawDisclaimer>
  </Page>,
);
