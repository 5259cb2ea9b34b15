import { Button, Card, Facts, Form, Grid, Loaded, Notice, Row, Switch, TextField, useRequest } from "@kit";
import { useLayoutEffect, useState } from "preact/hooks";
import { GAMES } from "../arcade/games";
import { redeemTicket } from "../arcade/ticket";
import { ARENA_PATH, useArena } from "../arena";
import { Feedback } from "../Feedback";
import { enterRoom } from "../rooms";
import { Progress } from "./Progress";

/** The PIN stays in this room's memory only; a refusal by the server closes the room again. */
function Rules({ pin, close }: { pin: string; close(): void }) {
  const arena = useArena();
  const { graph, act } = arena;
  async function giveTicket(gameId: string) {
    const onRefusal = (label: string) => label === "parent_pin_refused" && close();
    if (
      await redeemTicket(arena, "rules", gameId, {
        isGift: true,
        parentPin: pin,
        onRefusal,
      })
    )
      enterRoom("arcade");
  }
  async function lock(locked: boolean) {
    const reply = await act("rules", {
      action: "toggle_arcade_parental_lock",
      locked,
      parent_pin: pin,
    });
    if (reply?.action_executed === "parent_pin_refused") close();
  }
  return (
    <Card title="Regeln">
      <Switch
        label="Aufbau-Modus"
        hint="Ein Modul öffnet sich, wenn das vorige verstanden ist. Ausgeschaltet gilt der freie Schul-Übungsmodus."
        value={graph.sequential_gate_enabled}
        onChange={async (enabled) => {
          const reply = await act("rules", { action: "toggle_sequential_gate", enabled, parent_pin: pin });
          if (reply?.action_executed === "parent_pin_refused") close();
        }}
      />
      <Switch
        label="Arcade sperren"
        hint="Solange die Sperre gilt, lässt sich nur mit einem geschenkten Ticket spielen."
        value={graph.arcade_parental_lock}
        onChange={lock}
      />
      <h3>Drei Minuten Spielzeit schenken</h3>
      <Row>
        {GAMES.map(({ id, sign, name }) => (
          <Button small onClick={() => giveTicket(id)}>
            {sign} {name}
          </Button>
        ))}
      </Row>
      <Feedback spot="rules" />
    </Card>
  );
}

function ContainerLoader({ pin, close }: { pin: string; close(): void }) {
  const { graph, act, requestAt } = useArena();
  const [path, setPath] = useState("");
  const [outcome, setOutcome] = useState<{ failure?: string }>();

  async function load() {
    setOutcome(undefined);
    // Only a failure sets the status line. Confirming the gate's setting first clears that of an earlier one.
    const before = await act("container", {
      action: "toggle_sequential_gate",
      enabled: graph.sequential_gate_enabled,
      parent_pin: pin,
    });
    if (before?.action_executed === "parent_pin_refused") return close();
    const reply = await act("container", {
      action: "reload_kaac",
      kaac_json_path: path.trim() || undefined,
      parent_pin: pin,
    });
    if (reply?.action_executed === "parent_pin_refused") return close();
    if (!before || !reply) return;
    const text = reply.student_state.last_feedback_de;
    setOutcome({
      failure: text === before.student_state.last_feedback_de ? undefined : text,
    });
  }
  return (
    <Card title="Lernpaket">
      <Form submit="Lernpaket laden" request={requestAt("container")} onSubmit={load}>
        <TextField
          code
          label="Pfad zur Paketdatei (.kaac.json)"
          hint="Eine .kaac.json-Datei im Ordner data/kaac_containers; sie ersetzt die Module ihrer Klasse. Ohne Pfad wird die Datei für Mathematik, Klasse 1 gelesen, falls es sie gibt."
          value={path}
          onChange={setPath}
        />
      </Form>
      {outcome && (
        <Notice tone={outcome.failure ? "danger" : "success"}>
          {outcome.failure ?? "Die Module sind auf dem neuesten Stand."}
        </Notice>
      )}
    </Card>
  );
}

const PARENTS_PATH = `${ARENA_PATH}/parents`;

/** The first visit sets the PIN; every later one asks for it. */
function PinGate({ isSet, open }: { isSet: boolean; open(pin: string): void }) {
  const { act, requestAt } = useArena();
  const [pin, setPin] = useState("");
  const [again, setAgain] = useState("");
  const [mismatch, setMismatch] = useState(false);

  async function submit() {
    if (!isSet && pin !== again) return setMismatch(true);
    setMismatch(false);
    const reply = await act(
      "rules",
      isSet ? { action: "check_parent_pin", parent_pin: pin } : { action: "set_parent_pin", new_pin: pin },
    );
    const accepted = isSet
      ? reply?.action_executed === "parent_pin_accepted"
      : reply?.action_executed === "set_parent_pin" && reply.student_state.last_feedback_is_correct === true;
    if (accepted) open(pin);
    else setPin("");
  }
  return (
    <Card title={isSet ? "Eltern-Bereich öffnen" : "Eltern-PIN festlegen"}>
      <p>
        {isSet
          ? "Regeln und geschenkte Spielzeit sind nur für Eltern. Bitte die Eltern-PIN eingeben."
          : "Regeln und geschenkte Spielzeit sind nur für Eltern. Legen Sie dafür zuerst eine PIN aus vier bis acht Ziffern fest."}
      </p>
      <Form submit={isSet ? "Öffnen" : "PIN festlegen"} request={requestAt("rules")} onSubmit={submit}>
        <TextField type="password" label={isSet ? "Eltern-PIN" : "Neue Eltern-PIN"} value={pin} onChange={setPin} />
        {!isSet && <TextField type="password" label="PIN wiederholen" value={again} onChange={setAgain} />}
      </Form>
      {mismatch && <Notice tone="danger">Die beiden PINs stimmen nicht überein.</Notice>}
      <Feedback spot="rules" />
    </Card>
  );
}

function Lernstand() {
  const { student, graph } = useArena();
  return (
    <Progress title="Lernstand">
      <Facts
        of={{
          "Antworten seit dem Start": `${student.correct_attempts} von ${student.total_attempts} richtig`,
          "Erkannte Stolperstellen": graph.total_misconceptions_detected,
          "Eingelöste Tickets": graph.arcade_tickets_redeemed,
          "Letztes Zertifikat": graph.last_certificate_code,
        }}
      />
    </Progress>
  );
}

export function Parents() {
  const status = useRequest<{ pin_set: boolean }>();
  const load = () => status.get(PARENTS_PATH);
  // A layout effect runs even while the page's timers are held, as the arcade's tests hold them.
  useLayoutEffect(() => void load(), []);
  const [pin, setPin] = useState<string>();
  if (pin === undefined)
    return (
      <Loaded request={{ ...status, reload: load }}>
        {({ pin_set }) => <PinGate isSet={pin_set} open={setPin} />}
      </Loaded>
    );
  return (
    <>
      <Grid min={400}>
        <Rules
          pin={pin}
          close={() => {
            setPin(undefined);
            load();
          }}
        />
        <ContainerLoader
          pin={pin}
          close={() => {
            setPin(undefined);
            load();
          }}
        />
      </Grid>
      <Lernstand />
    </>
  );
}
