import { Badge, Card, ConfirmButton, Notice, RequestError, TextField, useFields, useRequest } from "@kit";
import type { GeoProps } from "./state";

export function LockCard({ state, send }: GeoProps) {
  const form = useFields({ reason: "" });
  const request = useRequest<{ reason: string }>();
  const isLocked = state.vault_locked_by_anti_tamper;
  const lock = () =>
    request.run(() => send("anti-tamper", { reason: form.values.reason.trim() || "Im Studio gesperrt" }));
  return (
    <Card
      title="Standortsperre"
      subtitle="Löscht die genaue Position. Bis zum Neustart gibt Oxel dann keine Wege mehr aus."
      actions={<Badge tone={isLocked ? "danger" : "neutral"}>{isLocked ? "Gesperrt" : "Offen"}</Badge>}
    >
      {request.data && <Notice tone="neutral">Grund: {request.data.reason}</Notice>}
      {!isLocked && (
        <>
          <TextField label="Grund" placeholder="Gerät verliehen" {...form.bind("reason")} />
          <ConfirmButton
            question="Die Sperre lässt sich nur durch einen Neustart von Oxel aufheben. Standort jetzt sperren?"
            confirm="Jetzt sperren"
            waiting={request.waiting}
            onConfirm={lock}
          >
            Standort sperren
          </ConfirmButton>
        </>
      )}
      <RequestError request={request} />
    </Card>
  );
}
