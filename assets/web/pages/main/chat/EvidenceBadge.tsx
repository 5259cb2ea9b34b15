import { Button, Dialog, Facts, formatPercent, List, Loaded, useLoad } from "@kit";
import { useState } from "preact/hooks";
import type { EvidenceReference } from "./turn";

interface Anchor {
  verified_statement: string;
  primary_sources: string[];
  merkle_proof_hash: string;
}

function Evidence({ reference }: { reference: EvidenceReference }) {
  const request = useLoad<Anchor>(reference.async_fetch_endpoint);
  return (
    <Loaded request={request}>
      {(anchor) => (
        <>
          <p>{anchor.verified_statement}</p>
          <Facts
            of={{
              Quellen: <List items={anchor.primary_sources} />,
              Sicherheit: reference.confidence > 0 ? formatPercent(reference.confidence, 0) : null,
              Prüfsumme: <code>{anchor.merkle_proof_hash}</code>,
            }}
          />
        </>
      )}
    </Loaded>
  );
}

/** The evidence is fetched when the badge is opened. */
export function EvidenceBadge({ reference }: { reference: EvidenceReference }) {
  const [isOpen, setOpen] = useState(false);
  return (
    <>
      <Button kind="chip" icon="shield" onClick={() => setOpen(true)}>
        {reference.badge_label}
      </Button>
      {isOpen && (
        <Dialog title={reference.badge_label} onClose={() => setOpen(false)}>
          <Evidence reference={reference} />
        </Dialog>
      )}
    </>
  );
}
