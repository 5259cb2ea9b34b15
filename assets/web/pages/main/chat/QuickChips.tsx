import { Icon } from "@kit";
import type { QuickChip } from "../surface";

const LEGAL_PAGE = "/legal-de";
const isLegal = (chip?: QuickChip) => chip?.chip_id.startsWith("chip_legal_de");

export function QuickChips({ chips, onSend }: { chips: QuickChip[]; onSend(message: string): void }) {
  return (
    <div class="quick-chips" role="group" aria-label="Vorschläge">
      {chips.map((chip) => (
        <div class="quick-chip" key={chip.chip_id}>
          <button type="button" title={chip.prompt_de} onClick={() => onSend(chip.prompt_de)}>
            <span aria-hidden="true">{chip.icon}</span>
            {chip.label_de}
          </button>
          {isLegal(chip) && (
            <a href={LEGAL_PAGE} aria-label="Zur Rechtsseite" title="Zur Rechtsseite">
              <Icon name="external" />
            </a>
          )}
        </div>
      ))}
    </div>
  );
}

/** Below the answer to a legal chip: the tools that really work the question out are on their own page. */
export function LegalLink({ chip }: { chip?: QuickChip }) {
  if (!isLegal(chip)) return null;
  return (
    <a class="button" href={LEGAL_PAGE}>
      ⚖️ Auf der Rechtsseite mit Normen und Fundstellen prüfen
    </a>
  );
}
