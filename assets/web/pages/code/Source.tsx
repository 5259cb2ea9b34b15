import { Button, Row, Select, type Bound } from "@kit";

export const ECOSYSTEMS: Record<string, string> = {
  auto: "Automatisch",
  drupal: "Drupal (PHP)",
  python: "Python",
  rust: "Rust",
};

/** The choice of the ecosystem, and beside it examples by name, each as its lines. */
export function Source(props: {
  ecosystem: Bound<string>;
  examples: Record<string, string[]>;
  onExample(text: string): void;
}) {
  return (
    <Row spread>
      <Select inline label="Ökosystem" options={ECOSYSTEMS} {...props.ecosystem} />
      <Row>
        <span class="muted small">Beispiele</span>
        {Object.entries(props.examples).map(([name, lines]) => (
          <Button small kind="chip" onClick={() => props.onExample(lines.join("\n"))}>
            {name}
          </Button>
        ))}
      </Row>
    </Row>
  );
}
