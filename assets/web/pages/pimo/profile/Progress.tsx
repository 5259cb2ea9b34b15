import { Badge, Card, Empty, Markdown, Meter, Row, Stack, Stats } from "@kit";
import type { ComponentChildren } from "preact";
import { useArena } from "../arena";
import { withoutCodes } from "../childText";
import { gradeName, subjectOf, topicOf } from "../subjects";
import type { LearnerGraph, LearnerNode } from "../view";

/** Modules worked through to the end. A single right answer, or a waiver for school, is not enough. */
export const masteredCount = (graph: LearnerGraph) =>
  Object.values(graph.nodes).filter((node) => node.deep_mastered).length;

function ModuleProgress({ node }: { node: LearnerNode }) {
  const { sign, hue } = subjectOf(node.grade);
  return (
    <li class="progress-module" style={{ "--hue": hue }}>
      <span aria-hidden="true">{node.deep_mastered ? "🏅" : sign}</span>
      <Stack gap={1}>
        <Row spread>
          <strong>{topicOf(node.title_de)}</strong>
          {node.mastery_percent} %
        </Row>
        <Meter label="Lernstand" value={node.mastery_percent / 100} />
        <p class="muted small">
          {gradeName(node.grade)} · {node.exercises_solved} gelöst · {node.unassisted_streak} in Folge ohne Tipp
        </p>
        {node.misconceptions.map(({ title_de, explanation_de, occurrences, resolved }) => (
          <p class="small">
            <Badge tone={resolved ? "success" : "warning"}>
              {resolved ? "Überwunden" : "Stolperstelle"} ({occurrences}×)
            </Badge>{" "}
            <strong>{title_de}</strong> {!resolved && <Markdown german inline text={withoutCodes(explanation_de)} />}
          </p>
        ))}
      </Stack>
    </li>
  );
}

/** The totals, and every module that has been worked on. */
export function Progress({ title, children }: { title: string; children?: ComponentChildren }) {
  const { student, graph } = useArena();
  const begun = Object.values(graph.nodes)
    .filter((node) => node.mastery_percent > 0 || node.misconceptions.length > 0)
    .sort((a, b) => a.grade - b.grade);
  return (
    <Card title={title}>
      <Stats
        of={{
          "⭐ XP": student.xp_points,
          "✅ Richtige Antworten": student.correct_attempts,
          "💪 Gelöste Übungsaufgaben": graph.total_generated_solved,
          "🏅 Gemeisterte Module": masteredCount(graph),
          "🧗 Stolperstellen überwunden": graph.total_misconceptions_resolved,
        }}
      />
      {children}
      {begun.length === 0 ? (
        <Empty>Hier erscheint jedes Modul, sobald die erste Aufgabe darin gelöst ist.</Empty>
      ) : (
        <ul class="progress-modules">
          {begun.map((node) => (
            <ModuleProgress key={node.module_id} node={node} />
          ))}
        </ul>
      )}
    </Card>
  );
}
