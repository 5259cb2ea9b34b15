import { Button, Card, classes, Disclosure, Form, TextField } from "@kit";
import { useLayoutEffect, useState } from "preact/hooks";
import { takeAnswerFocus, wantAnswerFocus } from "../answerFocus";
import { useArena } from "../arena";
import { Feedback } from "../Feedback";
import { ReadAloud } from "../ReadAloud";

export function Lesson() {
  const { curated_book_text_de: text, book_original_excerpts, audio_narration_de } = useArena().view.active_module;
  return (
    <Card title="📖 Verstehen" actions={<ReadAloud text={`${audio_narration_de} ${text}`} />}>
      <p class="lesson-narration">{audio_narration_de}</p>
      <p>{text}</p>
      {book_original_excerpts.map((sentence) => (
        <blockquote class="lesson-key">{sentence}</blockquote>
      ))}
    </Card>
  );
}

/** Leads on to the next module of the grade, once that is open. */
export function NextModuleButton() {
  const { view, act } = useArena();
  const next = view.modules_overview.find((row) => row.module_order > view.active_module.module_order);
  if (!next || next.locked_by_gate) return null;
  async function open() {
    wantAnswerFocus(next!.module_id);
    if (await act("path", { action: "select_module_gated", module_id: next!.module_id })) scrollTo(0, 0);
  }
  return <Button onClick={open}>Zum nächsten Modul →</Button>;
}

export function GuidingQuestion() {
  const { view, remark, act, requestAt } = useArena();
  const { question_de, quick_tiles } = view.active_module.socratic_challenge;
  const [typed, setTyped] = useState("");
  const [verdicts, setVerdicts] = useState(new Map<string, boolean>());
  // The question is drawn anew for each module.
  useLayoutEffect(() => takeAnswerFocus(view.active_module.module_id), []);

  async function check(answer: string) {
    if (requestAt("question").waiting) return;
    const reply = await act("question", { action: "check_step", answer });
    if (reply) setVerdicts((before) => new Map(before).set(answer, !!reply.student_state.last_feedback_is_correct));
  }

  return (
    <Card class="guiding-question" title="🤔 Pimos Frage" actions={<ReadAloud text={question_de} />}>
      <p class="prompt">{question_de}</p>
      <div class="tiles" role="group" aria-label="Antwort-Kacheln" aria-busy={requestAt("question").waiting}>
        {quick_tiles.map((tile) => (
          <button
            type="button"
            class={classes("tile", verdicts.has(tile) && (verdicts.get(tile) ? "tile-right" : "tile-wrong"))}
            onClick={() => check(tile)}
          >
            {tile}
          </button>
        ))}
      </div>
      <Disclosure summary="Antwort selbst eintippen" open={quick_tiles.length === 0}>
        <Form submit="Antworten" onSubmit={() => check(typed)}>
          <TextField label="Deine Antwort auf Pimos Frage" required value={typed} onChange={setTyped} />
        </Form>
      </Disclosure>
      <Feedback spot="question">{remark?.isCorrect && <NextModuleButton />}</Feedback>
    </Card>
  );
}
