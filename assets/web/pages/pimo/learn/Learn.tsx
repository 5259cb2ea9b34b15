import { classes } from "@kit";
import { useArena } from "../arena";
import { Lab } from "../picture/Lab";
import { GuidingQuestion, Lesson } from "./Lesson";
import { ModulePath } from "./ModulePath";
import { GradeChoices, SubjectBar } from "./Navigation";
import { Practice } from "./Practice";
import { Source } from "./Source";
import "./learn.css";

/** Up to this grade the texts are set larger. */
const LAST_PRIMARY_GRADE = 4;

export function Learn() {
  const { view, student } = useArena();
  const { active_exercise: exercise } = student;
  return (
    <>
      <SubjectBar />
      <GradeChoices />
      <ModulePath />
      <div
        key={view.active_module.module_id}
        class={classes("module", student.active_grade <= LAST_PRIMARY_GRADE && "module-primary")}
      >
        <Lab />
        <div class="module-column">
          <GuidingQuestion />
          <Lesson />
        </div>
        {exercise && <Practice exercise={exercise} />}
      </div>
      <Source />
    </>
  );
}
