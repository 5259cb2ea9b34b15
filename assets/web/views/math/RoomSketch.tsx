import { Facts, formatNumber, Grid } from "@kit";
import type { Room } from "./report";

/** A box in oblique projection, with its depth drawn at half size. */
function Box({ size: [length, width, height] }: { size: [number, number, number] }) {
  const scale = Math.min(200 / (length + width * 0.4), 130 / (height + width * 0.3));
  const [across, up, backX, backY] = [length * scale, height * scale, width * 0.4 * scale, width * 0.3 * scale];
  const metres = (value: number) => `${formatNumber(value)} m`;
  return (
    <svg
      class="room"
      viewBox={`-44 ${-up - backY - 4} 296 ${up + backY + 24}`}
      role="img"
      aria-label="Skizze des Raums"
    >
      <path class="room-floor" d={`M0 0h${across}l${backX} ${-backY}h${-across}Z`} />
      <path
        d={`M0 0v${-up}h${across}v${up}m0 ${-up}l${backX} ${-backY}v${up}m0 ${-up}h${-across}v${up}m0 ${-up}L0 ${-up}`}
      />
      <text x={across / 2} y={15} text-anchor="middle">
        {metres(length)}
      </text>
      <text x={across + backX / 2 + 8} y={-backY / 2 + 10}>
        {metres(width)}
      </text>
      <text x={-6} y={-up / 2} text-anchor="end">
        {metres(height)}
      </text>
    </svg>
  );
}

export function RoomSketch({ room }: { room: Room }) {
  const { room_dims_m: size, calculated_wall_area_m2: walls, calculated_volume_m3: volume } = room;
  return (
    <Grid>
      {size && <Box size={size} />}
      <Facts
        of={{
          Raum: room.entity_title_de,
          Wandfläche: walls && `${formatNumber(walls)} m²`,
          Volumen: volume && `${formatNumber(volume)} m³`,
        }}
      />
    </Grid>
  );
}
