import { Button, Card, Facts, Form, Grid, Notice, Row, Switch, TextField } from "@kit";
import { useState } from "preact/hooks";
import { GAMES } from "../arcade/games";
import { redeemTicket } from "../arcade/ticket";
import { useArena } from "../arena";
import { Feedback } from "../Feedback";
import { enterRoom } from "../rooms";
import { Progress } from "./Progress";

function Rules() {
  const arena = useArena();
  const { graph, act } = arena;
  async function giveTicket(gameId: string) {
    if (await redeemTicket(arena, "rules", gameId, { isGift: true })) enterRoom("arcade");
  }
  return (
    <Card title="Regeln">
      <Switch
        label="Aufbau-Modus"
        hint="Ein Modul öffnet sich, wenn das vorige verstanden ist. Ausgeschaltet gilt der freie Schul-Übungsmodus."
        value={graph.sequential_gate_enabled}
        onChange={(enabled) => act("rules", { action: "toggle_sequential_gate", enabled })}
      />
      <Switch
        label="Arcade sperren"
        hint="Solange die Sperre gilt, lässt sich nur mit einem geschenkten Ticket spielen."
        value={graph.arcade_parental_lock}
        onChange={(locked) => act("rules", { action: "toggle_arcade_parental_lock", locked })}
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

function ContainerLoader() {
  const { graph, act, requestAt } = useArena();
  const [path, setPath] = useState("");
  const [outcome, setOutcome] = useState<{ failure?: string }>();

  async function load() {
    setOutcome(undefined);
    // Only a failure sets the status line. Confirming the gate's setting first clears that of an earlier one.
    const before = await act("container", { action: "toggle_sequential_gate", enabled: graph.sequential_gate_enabled });
    const reply = await act("container", { action: "reload_kaac", kaac_json_path: path.trim() || undefined });
    if (!before || !reply) return;
    const text = reply.student_state.last_feedback_de;
    setOutcome({ failure: text === before.student_state.last_feedback_de ? undefined : text });
  }
  return (
    <Card title="Lernpaket">
      <Form submit="Lernpaket laden" request={requestAt("container")} onSubmit={load}>
        <TextField
          code
          label="Pfad zur Paketdatei (.kaac.json)"
          hint="Sie ersetzt die Module ihrer Klasse. Ohne Pfad wird die Datei für Mathematik, Klasse 1 gelesen, falls es sie gibt."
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

export function Parents() {
  const { student, graph } = useArena();
  return (
    <>
      <Grid min={400}>
        <Rules />
        <ContainerLoader />
      </Grid>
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
    </>
  );
}
