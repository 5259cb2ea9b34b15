import { Card, Markdown, nowEpochSec, RequestError, Spinner } from "@kit";
import { Widget, type UiWidget } from "@views/widgets/Widget";
import { useChange, VAULT } from "../../changes";
import type { Turn } from "../../chat/turn";

/** Widgets outside the chat: what one of their buttons asks is answered right below them. */
export function LiveWidgets({ widgets }: { widgets: UiWidget[] }) {
  const turn = useChange<Turn>({ saveVault: true });
  const vault = useChange();
  const ask = (query: string) => turn.post("/api/interact", { query, now_epoch_sec: nowEpochSec() });
  return (
    <>
      {widgets.map((widget) => (
        <Widget widget={widget} onSend={ask} onChange={() => vault.post(VAULT, { op: "save" })} />
      ))}
      {turn.waiting && <Spinner label="Oxel antwortet …" />}
      <RequestError request={turn.error ? turn : vault} />
      {turn.data && !turn.waiting && (
        <Card title="Oxels Antwort">
          <Markdown text={turn.data.ui_envelope.executive_summary} />
        </Card>
      )}
    </>
  );
}
