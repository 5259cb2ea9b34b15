import { Loaded, mountPage, Page, useLoad } from "@kit";
import { LawDisclaimer } from "@views/Law";
import { ToolTabs } from "@views/Workbench";
import { CanonsTool } from "./Canons";
import { ChainTool } from "./Chain";
import { FeesTool } from "./Fees";
import { Overview, type LegalStatus } from "./Overview";
import { PleadingTool } from "./Pleading";
import { PrecedentsTool } from "./Precedents";
import { VersionsTool } from "./Versions";
import "./legal.css";

function LegalPage() {
  const status = useLoad<LegalStatus>("/api/legal/de");
  const [title, subtitle] = status.data?.title.split(" — ") ?? ["OXEL Legal Edition DE", "\u00a0"];
  const overview = <Loaded request={status}>{(data) => <Overview status={data} />}</Loaded>;
  return (
    <Page path="/legal-de" title={title} subtitle={subtitle}>
      <LawDisclaimer>
        Eingebaut sind §§ 280, 434, 437 und 439 BGB und die Gebührentabellen von 2021; die Gebühren sind im Juni 2025
        gestiegen.
      </LawDisclaimer>
      <ToolTabs
        label="Werkzeuge"
        onChange={(id) => id === "start" && status.reload()}
        tabs={[
          { id: "start", label: "Überblick", panel: overview },
          { id: "normenkette", label: "Normenkette", panel: <ChainTool /> },
          { id: "streitstand", label: "Streitstand", panel: <PrecedentsTool /> },
          { id: "stichtag", label: "Stichtag", panel: <VersionsTool /> },
          { id: "auslegung", label: "Auslegung", panel: <CanonsTool /> },
          { id: "schriftsatz", label: "Schriftsatz", panel: <PleadingTool /> },
          { id: "kostenrisiko", label: "Kostenrisiko", panel: <FeesTool /> },
        ]}
      />
    </Page>
  );
}

mountPage(<LegalPage />);
