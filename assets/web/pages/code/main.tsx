import { mountPage, Page } from "@kit";
import { ToolTabs } from "@views/Workbench";
import { AuditTool } from "./Audit";
import { DiagnosisTool } from "./Diagnosis";
import "./code.css";

mountPage(
  <Page path="/code" title="Oxel Code" subtitle="Für Drupal, Python und Rust. Dein Code bleibt auf diesem Rechner.">
    <ToolTabs
      label="Werkzeuge"
      tabs={[
        { id: "audit", label: "Code prüfen", panel: <AuditTool /> },
        { id: "diagnose", label: "Fehler verstehen", panel: <DiagnosisTool /> },
      ]}
    />
  </Page>,
);
