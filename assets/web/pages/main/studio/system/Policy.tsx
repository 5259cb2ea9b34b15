import { Badge, Button, Card, formatCount, formatPercent, Meter, RequestError, Select, Stack, Switch } from "@kit";
import { useChange } from "../../changes";
import { Entries, Entry } from "../Entries";
import type { SystemState } from "./state";

const TUNABLE = {
  precision_depth: "Genauigkeit",
  directness_tonality: "Direktheit",
  sustainability_weight: "Nachhaltigkeit",
  regional_preference: "Regionalität",
};
const FIXED = { price_sensitivity: "Preisbewusstsein", risk_tolerance: "Risikofreude" };

function Weight({ label, value, onReward }: { label: string; value: number; onReward?(delta: number): void }) {
  return (
    <div class="studio-weight">
      <span>{label}</span>
      <Meter label={label} value={value} tone={onReward ? "accent" : "neutral"} />
      <span>{formatPercent(value, 0)}</span>
      {onReward && (
        <div class="studio-actions">
          <Button small aria-label={`Weniger ${label}`} onClick={() => onReward(-0.5)}>
            −
          </Button>
          <Button small aria-label={`Mehr ${label}`} onClick={() => onReward(0.5)}>
            +
          </Button>
        </div>
      )}
    </div>
  );
}

export function Preferences({ state }: { state: SystemState }) {
  const { policy_vector: weights, safe_twins: twins } = state;
  const request = useChange({ saveVault: true });
  const send = (feedback: object) => request.post("/api/profile/rl-feedback", feedback);
  return (
    <Card
      title="Vorlieben"
      subtitle="Worauf Oxel in Antworten und Empfehlungen Wert legt."
      actions={<Badge>{formatCount(weights.rl_update_steps, "Rückmeldung", "Rückmeldungen")}</Badge>}
    >
      <Stack gap={1}>
        {Object.entries(TUNABLE).map(([dimension, label]) => (
          <Weight
            label={label}
            value={weights[dimension]}
            onReward={(reward_delta) => send({ dimension, reward_delta })}
          />
        ))}
        {Object.entries(FIXED).map(([dimension, label]) => (
          <Weight label={label} value={weights[dimension]} />
        ))}
      </Stack>
      <Select
        label="Schutzprofil (Safe Twin)"
        hint={twins.find((twin) => twin.twin_id === state.active_safe_twin)?.description}
        options={Object.fromEntries(twins.map((twin) => [twin.twin_id, twin.label]))}
        value={state.active_safe_twin}
        onChange={(safe_twin_id) => send({ safe_twin_id })}
      />
      <RequestError request={request} />
    </Card>
  );
}

export function Rules({ state }: { state: SystemState }) {
  const request = useChange();
  return (
    <Card title="Regeln und Sphären" subtitle="An feste Regeln hält sich jede Antwort.">
      <Switch
        label="Sphären streng trennen"
        hint="Sonst sucht Oxel in Privat, Familie und Firma zugleich. Gilt bis zum Neustart."
        value={state.isolation_mode === "STRICT_SWITCH_MODE"}
        onChange={() => request.post("/api/profile/isolation-mode")}
      />
      <RequestError request={request} />
      <Entries empty="Noch keine feste Regel. Sag im Chat zum Beispiel „Ich habe eine Erdnussallergie“.">
        {state.hard_rules.map((rule) => (
          <Entry title={rule.constraint_text} badges={!rule.active && <Badge>Ruht</Badge>} />
        ))}
      </Entries>
    </Card>
  );
}
