import { Button, classes, Row, TextField, useRequest } from "@kit";
import { useLayoutEffect, useState } from "preact/hooks";
import { ARENA_PATH, useArena } from "../arena";
import { customExam, startExam } from "../exam/attempt";
import { Feedback } from "../Feedback";
import { wantAnswerFocus } from "../answerFocus";
import { enterRoom } from "../rooms";
import { useRovingFocus } from "../roving";
import { splitSign, subjectOf, topicOf } from "../subjects";
import type { ModuleRow } from "../view";

function Stop({ row }: { row: ModuleRow }) {
  const { view, student, act } = useArena();
  const { module_id, module_order, mastery_percent, locked_by_gate } = row;
  const state = locked_by_gate ? "gesperrt" : `${mastery_percent} % geschafft`;
  return (
    <button
      type="button"
      class={classes("stop", locked_by_gate && "stop-locked")}
      style={{ "--mastery": `${mastery_percent}%` }}
      title={row.book_chapter_title}
      aria-label={`${row.book_chapter_title} (${state})`}
      aria-current={module_id === view.active_module.module_id && "step"}
      onClick={() => {
        wantAnswerFocus(module_id);
        act("path", { action: "select_module_gated", module_id });
      }}
    >
      <span class="stop-ring">
        <span class="stop-sign">
          {splitSign(row.visual_widget_title_de).sign ?? subjectOf(student.active_grade).sign}
        </span>
        {/* Spaces keep the number a word of its own in the text that the button's name must hold. */}{" "}
        <span class="stop-number">{module_order}</span>{" "}
        <span class="stop-mark">{locked_by_gate ? "🔒" : mastery_percent === 100 && "⭐"}</span>
      </span>{" "}
      <span class="stop-title">{topicOf(row.book_chapter_title)}</span>
    </button>
  );
}

/** The two ways past the gate that its refusal names. Once the parents have a PIN, only they open a module directly. */
function GateOffer({ row }: { row: ModuleRow }) {
  const arena = useArena();
  const parents = useRequest<{ pin_set: boolean }>();
  useLayoutEffect(() => void parents.get(`${ARENA_PATH}/parents`), []);
  const [pin, setPin] = useState("");
  async function check(prerequisite: string) {
    if (await startExam(arena, "path", customExam([prerequisite]), "drill")) enterRoom("trainer");
  }
  async function unlock() {
    await arena.act("path", { action: "quick_unlock", module_id: row.module_id, parent_pin: pin || undefined });
    setPin("");
  }
  return (
    <Row>
      {parents.data?.pin_set && <TextField type="password" label="Eltern-PIN" value={pin} onChange={setPin} />}
      <Button onClick={unlock}>🔓 Direkt für Schule freischalten</Button>
      {row.requires_module_id && <Button onClick={() => check(row.requires_module_id!)}>⚡ 3-Fragen-Check</Button>}
    </Row>
  );
}

export function ModulePath() {
  const { view, student, requestAt } = useArena();
  const refused = view.modules_overview.find(
    (row) => row.locked_by_gate && row.module_id === student.gate_blocked_module_id,
  );
  const { ref: path, onKeyDown } = useRovingFocus<HTMLElement>();
  useLayoutEffect(() => {
    const open = path.current!.querySelector<HTMLElement>("[aria-current=step]");
    if (open) path.current!.scrollLeft = open.offsetLeft - (path.current!.clientWidth - open.clientWidth) / 2;
  }, [view.active_module.module_id]);
  return (
    <>
      <nav ref={path} onKeyDown={onKeyDown} class="path" aria-label="Module" aria-busy={requestAt("path").waiting}>
        {view.modules_overview.map((row) => (
          <Stop key={row.module_id} row={row} />
        ))}
      </nav>
      <Feedback spot="path">{refused && <GateOffer row={refused} />}</Feedback>
    </>
  );
}
