import type { VNode } from "preact";
import { useArena } from "./arena";

export const SKINS: Record<string, { name: string; front: string; top: string; side: string }> = {
  cyan_classic: { name: "Türkis", front: "#22d3ee", top: "#a5f3fc", side: "#0891b2" },
  sun_gold: { name: "Gold", front: "#fbbf24", top: "#fde68a", side: "#d97706" },
  lava_red: { name: "Lava", front: "#fb7185", top: "#fecdd3", side: "#e11d48" },
  forest_green: { name: "Wald", front: "#4ade80", top: "#bbf7d0", side: "#16a34a" },
  galaxy_violet: { name: "Galaxie", front: "#a78bfa", top: "#ddd6fe", side: "#7c3aed" },
  steel_grey: { name: "Stahl", front: "#94a3b8", top: "#e2e8f0", side: "#475569" },
};

export const HATS: Record<string, { name: string; drawing?: VNode }> = {
  explorer: {
    name: "Entdeckerhut",
    drawing: (
      <g>
        <ellipse cx="51" cy="32" rx="35" ry="7" fill="#b4833f" />
        <path d="M30 31c0-26 42-26 42 0q-21 6-42 0Z" fill="#dcb26b" />
        <path d="M30.6 25q20.4 6 40.8 0l.6 6q-21 6-42 0Z" fill="#7c4a1e" />
      </g>
    ),
  },
  wizard: {
    name: "Zauberhut",
    drawing: (
      <g>
        <ellipse cx="51" cy="32" rx="32" ry="6.5" fill="#3730a3" />
        <path d="M34 31 56 1l12 30q-17 5-34 0Z" fill="#4f46e5" />
        <path d="m53 15 1.8 4.2 4.2 1.8-4.2 1.800L53 27l-1.8-4.200L47 21l4.2-1.800Z" fill="#fde047" />
      </g>
    ),
  },
  crown: {
    name: "Krone",
    drawing: (
      <g>
        <path d="m32 34-4-22 13 10 10-15 10 15 13-10-4 22Z" fill="#facc15" stroke="#ca8a04" stroke-width="2" />
        <circle cx="51" cy="26" r="3.5" fill="#e11d48" />
      </g>
    ),
  },
  scholar: {
    name: "Doktorhut",
    drawing: (
      <g>
        <path d="M35 21h32v11q-16 6-32 0Z" fill="#334155" />
        <path d="m51 8 35 10-35 10-35-10Z" fill="#475569" />
        <path d="m51 18 26 3v13" fill="none" stroke="#facc15" stroke-width="2.5" />
      </g>
    ),
  },
  headphones: {
    name: "Kopfhörer",
    drawing: (
      <g>
        <path d="M12 58C8 4 92 4 87 54" fill="none" stroke="#475569" stroke-width="6" />
        <rect x="5" y="50" width="13" height="27" rx="6.5" fill="#f43f5e" />
        <rect x="77" y="46" width="16" height="28" rx="8" fill="#f43f5e" />
      </g>
    ),
  },
  none: { name: "Ohne" },
};

const MOUTHS = {
  calm: <path d="M37 74q8 7 16 0" fill="none" />,
  happy: <path d="M36 72h18c0 14-18 14-18 0Z" fill="#9f1239" />,
  thinking: <path d="m39 78 12-2" fill="none" />,
};

export type Mood = keyof typeof MOUTHS;

/** Pimo, the cube. A skin or hat that the page does not know gives the first skin and a bare head. */
export function Avatar({ skin, hat, mood = "calm" }: { skin: string; hat: string; mood?: Mood }) {
  const { front, top, side } = Object.hasOwn(SKINS, skin) ? SKINS[skin] : SKINS.cyan_classic;
  const gaze = mood === "thinking" ? -2.5 : 0.5;
  return (
    <svg class={`avatar avatar-${mood}`} viewBox="0 0 100 100" aria-hidden="true">
      <g stroke-width="6" stroke-linejoin="round">
        <path d="m72 40 12-10v52L72 93Z" fill={side} stroke={side} />
        <path d="m18 40 13-10h52L71 40Z" fill={top} stroke={top} />
        <path d="M18 42h54v51H18Z" fill={front} stroke={front} />
      </g>
      {[33, 57].map((x) => (
        <g>
          <g class="avatar-eye">
            <circle cx={x} cy="59" r="8" fill="#fff" />
            <circle cx={x + 1} cy={59 + gaze} r="4.2" fill="#0f172a" />
            <circle cx={x + 2.5} cy={57.5 + gaze} r="1.3" fill="#fff" />
          </g>
          <ellipse cx={x < 45 ? 25 : 65} cy="73" rx="4.5" ry="3" fill="#f43f5e" opacity="0.3" />
        </g>
      ))}
      <g stroke="#0f172a" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round">
        {MOUTHS[mood]}
      </g>
      <g stroke-linejoin="round" stroke-linecap="round">
        {HATS[hat]?.drawing}
      </g>
    </svg>
  );
}

export function OwnAvatar({ mood }: { mood?: Mood }) {
  const { graph } = useArena();
  return <Avatar skin={graph.active_cube_skin} hat={graph.active_avatar_hat} mood={mood} />;
}
