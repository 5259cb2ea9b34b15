import { Field, germanDecimals, Markdown, Row } from "@kit";
import { ReadAloud } from "./ReadAloud";
import { topicOf } from "./subjects";
import type { Exercise, StepAnswers } from "./view";

/** An exercise with one input for each of its steps. */
export function Task(props: { exercise: Exercise; answers: StepAnswers; onChange(answers: StepAnswers): void }) {
  const { exercise, answers } = props;
  return (
    <div class="task">
      <Row spread>
        <p class="task-kind">{exercise.kind_badge_de}</p>
        <ReadAloud text={exercise.prompt_de} />
      </Row>
      <h3>{topicOf(exercise.subtopic_title_de)}</h3>
      <p class="prompt">
        <Markdown german inline text={exercise.prompt_de} />
      </p>
      {exercise.step_fields.map(({ field_id, label_de, placeholder_de, unit_suffix }, index) => (
        <Field key={index} label={germanDecimals(label_de)}>
          {(id) => (
            <div class="input-with-unit">
              <input
                id={id}
                class="input"
                autocomplete="off"
                autocapitalize="off"
                spellcheck={false}
                placeholder={germanDecimals(placeholder_de)}
                value={answers[field_id] ?? ""}
                onInput={(event) => props.onChange({ ...answers, [field_id]: event.currentTarget.value })}
              />
              {unit_suffix && <span>{unit_suffix}</span>}
            </div>
          )}
        </Field>
      ))}
    </div>
  );
}
