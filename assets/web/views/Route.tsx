import {
  Badge,
  Button,
  ExampleNote,
  Facts,
  formatCount,
  formatNumber,
  List,
  Markdown,
  Notice,
  Row,
  Stack,
  type ExampleMark,
} from "@kit";
import { useState } from "preact/hooks";
import "./route.css";

export interface Orientation {
  icon_name: string;
  title: string;
  subtitle_address: string;
  prose_instruction: string;
  maneuver_steps: string[];
  compass_bearing_deg: number;
  turn_command: string;
  distance_meters: number;
  eta_minutes: number;
  open_status_badge: string;
  skipped_closed_alternatives: string[];
  bypassed_construction_edges: string[];
}

export interface Door {
  door_id: string;
  label: string;
  poi_count_in_cell: number;
  teaser: string;
}

export interface RouteReport {
  query_resolved_region: string;
  destination_poi: { name: string; phone: string; wheelchair: boolean; schedule: { raw: string } };
  orientation_chip: Orientation;
  traversal_doors: Door[];
  example: ExampleMark;
}

const ICONS: Record<string, string> = { medical_services: "💊", bakery_dining: "🥐", local_cafe: "☕", handyman: "🛠️" };

function Compass({ degrees }: { degrees: number }) {
  return (
    <svg class="compass" viewBox="-40 -40 80 80" role="img" aria-label={`Richtung ${degrees} Grad`}>
      <circle r={38} />
      <text y={-27}>N</text>
      <text x={31} y={3}>
        O
      </text>
      <text y={34}>S</text>
      <text x={-30} y={3}>
        W
      </text>
      <path d="M0-22 11 14 0 7-11 14Z" transform={`rotate(${degrees})`} />
    </svg>
  );
}

/** The destination at a glance. */
export function OrientationCard({ card }: { card: Orientation }) {
  return (
    <div class="orientation">
      <Compass degrees={card.compass_bearing_deg} />
      <Stack gap={1}>
        <h3>
          {ICONS[card.icon_name] ?? "📍"} {card.title}
        </h3>
        <p class="muted small">{card.subtitle_address}</p>
        <p>
          <strong>
            {formatNumber(card.distance_meters)} m · etwa {card.eta_minutes} Min. zu Fuß
          </strong>{" "}
          · {card.turn_command}
        </p>
        <Row>
          <Badge tone="info">{card.open_status_badge}</Badge>
        </Row>
      </Stack>
    </div>
  );
}

/** The way there, what it avoids, and what is known about the destination. */
export function RouteSteps({ report }: { report: RouteReport }) {
  const { orientation_chip: card, destination_poi: place } = report;
  const avoided = [...card.skipped_closed_alternatives, ...card.bypassed_construction_edges];
  return (
    <Stack>
      <ol class="route-steps">
        {card.maneuver_steps.map((step) => (
          <li>
            <Markdown inline text={step.replace(/^\d+\.\s+/, "")} />
          </li>
        ))}
      </ol>
      {avoided.length > 0 && (
        <Notice tone="neutral" title="Geschlossen oder gesperrt">
          <List items={avoided} />
        </Notice>
      )}
      <Facts of={{ Öffnungszeiten: place.schedule.raw, Telefon: place.phone, Rollstuhlgerecht: place.wheelchair }} />
      <ExampleNote mark={report.example} />
    </Stack>
  );
}

/** Crossings nearby; a door opens on what is known about its crossing. */
export function Doors({ doors }: { doors: Door[] }) {
  const [openedId, setOpenedId] = useState<string>();
  const opened = doors.find((door) => door.door_id === openedId);
  return (
    <>
      <Row>
        {doors.map((door) => (
          <Button
            kind="chip"
            icon="pin"
            aria-pressed={door === opened}
            onClick={() => setOpenedId(door === opened ? undefined : door.door_id)}
          >
            {door.label}
          </Button>
        ))}
      </Row>
      {opened && (
        <Notice tone="accent" title={opened.teaser}>
          {formatCount(opened.poi_count_in_cell, "bekannter Ort", "bekannte Orte")} an dieser Kreuzung
        </Notice>
      )}
    </>
  );
}

export function RouteView({ report }: { report: RouteReport }) {
  return (
    <Stack gap={4}>
      <OrientationCard card={report.orientation_chip} />
      <RouteSteps report={report} />
      {report.traversal_doors.length > 0 && <h3>In der Umgebung</h3>}
      <Doors doors={report.traversal_doors} />
    </Stack>
  );
}
