import { useArena } from "../arena";
import { Choice, Choices, SubjectChoices } from "../Choice";
import { useStored } from "../stored";
import { stageOf, stageWord, subjectOf, type Subject } from "../subjects";

/** A subject opens at the grade where it was left. */
export function SubjectBar() {
  const { student, act } = useArena();
  const [lastGrades, setLastGrades] = useStored<Record<string, number>>("grades", {});
  const current = subjectOf(student.active_grade);

  function open(subject: Subject) {
    if (subject === current) return;
    setLastGrades({ ...lastGrades, [current.id]: student.active_grade });
    act("path", { action: "select_grade", grade: lastGrades[subject.id] ?? subject.base + 1 });
  }
  return <SubjectChoices value={current} onChange={open} />;
}

export function GradeChoices() {
  const { view, student, act } = useArena();
  const word = stageWord(student.active_grade);
  return (
    <Choices label={word} class="grades">
      <strong aria-hidden="true">{word}</strong>
      {view.available_grades.map((grade) => (
        <Choice
          key={grade}
          chosen={grade === student.active_grade}
          onChoose={() => act("path", { action: "select_grade", grade })}
        >
          <span class="visually-hidden">{word} </span>
          {stageOf(grade)}
        </Choice>
      ))}
    </Choices>
  );
}
