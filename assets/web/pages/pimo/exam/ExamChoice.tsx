import presets from "@assets/pimo_math_arena/exam_presets.json";
import { Button, Card, Notice, RequestError } from "@kit";
import { useState } from "preact/hooks";
import { useArena } from "../arena";
import { Choice, Choices, SubjectChoices } from "../Choice";
import { gradeName, splitSign, subjectOf, topicOf } from "../subjects";
import type { ExamMode } from "../view";
import { customExam, startExam, type ExamTopic } from "./attempt";

const MODES = [
  { mode: "drill", sign: "🎯", name: "Übungs-Training", about: "Eine Aufgabe nach der anderen, mit Tipps" },
  {
    mode: "exam_simulation",
    sign: "📝",
    name: "Probe-Klassenarbeit",
    about: "Acht Aufgaben auf einem Blatt, ohne Hilfe",
  },
] as const;

function Preset({ title, onStart }: { title: string; onStart(): void }) {
  const { sign, rest } = splitSign(title);
  const [name, ...topics] = rest.split(": ");
  return (
    <button type="button" class="choice" onClick={onStart}>
      <span class="choice-sign" aria-hidden="true">
        {sign}
      </span>
      <span>
        {name} <small>{topics.join(": ")}</small>
      </span>
    </button>
  );
}

function OwnSelection({ onStart }: { onStart(topic: ExamTopic): void }) {
  const { view, student } = useArena();
  const [picked, setPicked] = useState([view.active_module.module_id]);
  const toggle = (id: string) =>
    setPicked(picked.includes(id) ? picked.filter((other) => other !== id) : [...picked, id]);
  return (
    <Card title="Oder stelle selbst zusammen" subtitle={`Aus ${gradeName(student.active_grade)}`}>
      <Choices label="Module" class="choices-cards">
        {view.modules_overview.map(({ module_id: id, book_chapter_title }) => (
          <Choice sign={picked.includes(id) ? "✅" : "⬜"} chosen={picked.includes(id)} onChoose={() => toggle(id)}>
            {topicOf(book_chapter_title)}
          </Choice>
        ))}
      </Choices>
      <Button kind="primary" disabled={picked.length === 0} onClick={() => onStart(customExam(picked))}>
        Mit dieser Auswahl starten
      </Button>
    </Card>
  );
}

export function ExamChoice({ onStarted, onResume }: { onStarted(): void; onResume?(): void }) {
  const arena = useArena();
  const [subject, setSubject] = useState(subjectOf(arena.student.active_grade));
  const [mode, setMode] = useState<ExamMode>("drill");
  const request = arena.requestAt("exam");

  async function start(topic: ExamTopic) {
    if (await startExam(arena, "exam", topic, mode)) onStarted();
  }

  return (
    <>
      {onResume && (
        <Notice tone="accent" title="Zuletzt" action={<Button onClick={onResume}>Dorthin zurück</Button>}>
          {arena.student.exam_trainer.selected_preset_title_de}
        </Notice>
      )}
      <Card title="Wie möchtest du trainieren?">
        <Choices label="Art des Trainings" class="choices-cards">
          {MODES.map((choice) => (
            <Choice sign={choice.sign} chosen={choice.mode === mode} onChoose={() => setMode(choice.mode)}>
              {choice.name} <small>{choice.about}</small>
            </Choice>
          ))}
        </Choices>
      </Card>
      <RequestError request={request} />
      <Card title="Wähle ein Thema">
        <SubjectChoices value={subject} onChange={setSubject} />
        <div class="choices choices-cards" role="group" aria-label="Themen" aria-busy={request.waiting}>
          {presets
            .filter((preset) => preset.subject === subject.id)
            .map(({ id, title_de }) => (
              <Preset key={id} title={title_de} onStart={() => start({ preset_id: id })} />
            ))}
        </div>
      </Card>
      <OwnSelection onStart={start} />
    </>
  );
}
