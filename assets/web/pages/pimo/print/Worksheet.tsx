import { Markdown } from "@kit";
import { useArena } from "../arena";
import { OwnAvatar } from "../Avatar";
import { Picture } from "../picture/Picture";
import { gradeName, topicOf } from "../subjects";
import type { Exercise } from "../view";

/** Nothing is typed on paper. */
const onPaper = (label: string) => label.replace(/\s*\([^()]*eintippen[^()]*\)/, "");

function Heading({ kind, task }: { kind: string; task: Exercise }) {
  const title = useArena().graph.nodes[task.module_id]?.title_de ?? task.subtopic_title_de;
  return (
    <header class="worksheet-heading">
      <div>
        <p>
          {kind} · {gradeName(task.grade)}
        </p>
        <h2>{topicOf(title)}</h2>
      </div>
      <OwnAvatar />
    </header>
  );
}

function Blank({ label, unit }: { label: string; unit?: string }) {
  return (
    <p class="worksheet-blank">
      <span>{label}</span>
      <span class="worksheet-line">{unit}</span>
    </p>
  );
}

export function Worksheet({ tasks, withSolutions }: { tasks: Exercise[]; withSolutions: boolean }) {
  const { view } = useArena();
  const points = tasks.flatMap((task) => task.step_fields).length;
  return (
    <div class="sheets">
      <article class="sheet worksheet" aria-label="Arbeitsblatt">
        <Heading kind="Arbeitsblatt" task={tasks[0]} />
        <div class="worksheet-owner">
          <Blank label="Name" />
          <Blank label="Datum" />
          <Blank label="Punkte" unit={`/ ${points}`} />
        </div>
        {tasks[0].module_id === view.active_module.module_id && (
          <Picture whole svg={view.active_visual_svg} summary={view.active_visual_summary_de} />
        )}
        <ol class="worksheet-tasks">
          {tasks.map((task) => (
            <li>
              <h3>{task.kind_badge_de}</h3>
              <Markdown german inline text={task.prompt_de} />
              {task.step_fields.map((step) => (
                <Blank label={onPaper(step.label_de)} unit={step.unit_suffix} />
              ))}
            </li>
          ))}
        </ol>
      </article>
      {withSolutions && (
        <article class="sheet worksheet" aria-label="Lösungen">
          <Heading kind="Lösungen" task={tasks[0]} />
          <ol class="worksheet-tasks">
            {tasks.map((task) => (
              <li>
                <h3>{task.subtopic_title_de}</h3>
                <Markdown german inline text={task.model_solution_de} />
              </li>
            ))}
          </ol>
        </article>
      )}
    </div>
  );
}
