import { formatNumber } from "@kit";
import { Avatar } from "../Avatar";
import type { Student } from "../view";

/** A closed line that swings `waves` times around a circle, as on a banknote. */
function rosette(radius: number, swing: number, waves: number, phase: number): string {
  const points = Array.from({ length: 360 }, (_, degree) => {
    const angle = (degree * Math.PI) / 180;
    const distance = radius + swing * Math.sin(waves * angle + phase);
    return `${(distance * Math.cos(angle)).toFixed(2)} ${(distance * Math.sin(angle)).toFixed(2)}`;
  });
  return `M${points.join("L")}Z`;
}

const PHASES = [0, 1, 2, 3, 4, 5].map((sixth) => (sixth * Math.PI) / 3);
const CORNERS = [
  "translate(0 0)",
  "translate(210 0) scale(-1 1)",
  "translate(0 297) scale(1 -1)",
  "translate(210 297) scale(-1)",
];

/** In millimetres. */
function Ornament() {
  return (
    <svg class="certificate-ornament" viewBox="0 0 210 297" fill="none" aria-hidden="true">
      <rect x="10" y="10" width="190" height="277" rx="3" stroke="var(--ink)" stroke-width="1.6" />
      <g stroke="var(--gold)">
        <rect x="13.5" y="13.5" width="183" height="270" rx="1" stroke-width="0.4" />
        {CORNERS.map((transform) => (
          <g transform={transform} stroke-width="0.4">
            <path d="M17 48V25a8 8 0 0 0 8-8h23M20 40V27.600a11 11 0 0 0 7.6-7.600H40" />
            <path d="m19 16.5 2.5 2.5-2.5 2.5-2.5-2.500Z" fill="var(--gold)" />
          </g>
        ))}
        <g transform="translate(105 60)" stroke-width="0.2">
          {PHASES.map((phase) => (
            <path d={rosette(27, 4, 12, phase)} />
          ))}
          <circle r="22" stroke-width="0.6" />
        </g>
      </g>
    </svg>
  );
}

function Seal() {
  return (
    <svg class="certificate-seal" viewBox="-20 -20 40 50" aria-hidden="true">
      <path d="m-11 8-5 19 7-3 4 5 5-18 5 18 4-5 7 3-5-19Z" fill="var(--ink)" />
      <path d={rosette(17, 0.9, 24, 0)} fill="var(--gold)" />
      <circle r="13" fill="none" stroke="#fff" stroke-width="0.5" />
      <path d="m0-9 2.6 5.8 6.2.6-4.7 4.2 1.4 6.200L0 4.600l-5.5 3.2 1.4-6.2-4.7-4.2 6.2-.6Z" fill="#fff" />
    </svg>
  );
}

export function Certificate({ student, subject }: { student: Student; subject: string }) {
  const graph = student.personal_graph;
  const credited = student.certificate_figures;
  const figures = {
    Erfahrungspunkte: credited?.xp_points ?? 0,
    "Gelöste Übungsaufgaben": credited?.exercises_solved ?? 0,
    "Gemeisterte Module": credited?.modules_mastered ?? 0,
  };
  return (
    <div class="sheets">
      <article class="sheet certificate" aria-label="Lern-Zertifikat">
        <Ornament />
        <Avatar skin={graph.active_cube_skin} hat={graph.active_avatar_hat} mood="happy" />
        <div class="certificate-text">
          <header>
            <p class="certificate-issuer">Pimo Lernwelt</p>
            <h2>Lern-Zertifikat</h2>
          </header>
          <div>
            <p class="certificate-name" style={{ "--letters": graph.student_name.length }}>
              {graph.student_name}
            </p>
            <p class="certificate-title">{graph.active_honor_title_de}</p>
          </div>
          <p>
            hat mit Neugier und Ausdauer gelernt im Fach
            <strong class="certificate-subject">{subject}</strong>
          </p>
          <dl class="certificate-figures" aria-label={`Im Fach ${subject}`}>
            {Object.entries(figures).map(([name, count]) => (
              <div>
                <dt>{name}</dt>
                <dd>{formatNumber(count)}</dd>
              </div>
            ))}
          </dl>
          <footer>
            <p class="certificate-signature">
              <span>{new Date().toLocaleDateString("de-DE", { dateStyle: "long" })}</span>Datum
            </p>
            <Seal />
            <p class="certificate-signature">
              <span />
              Unterschrift
            </p>
          </footer>
          <p class="certificate-code">Prüfcode {graph.last_certificate_code}</p>
        </div>
      </article>
    </div>
  );
}
