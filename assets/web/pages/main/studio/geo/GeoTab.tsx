import { Loaded, nowEpochSec, post, RequestError, useLoad } from "@kit";
import { LocationCard } from "./LocationCard";
import { LockCard } from "./LockCard";
import { PacksCard } from "./PacksCard";
import { RouteFinder } from "./RouteFinder";
import { Sensors } from "./Sensors";
import type { GeoState } from "./state";

export function GeoTab() {
  const request = useLoad<GeoState>("/api/geo/state");

  async function send<Reply>(route: string, body?: object) {
    const reply = await post<Reply>(`/api/geo/${route}`, { now_epoch_sec: nowEpochSec(), ...body });
    await request.reload();
    return reply;
  }

  return (
    <Loaded request={request}>
      {(state) => (
        <>
          <RequestError request={request} />
          <LocationCard state={state} send={send} />
          <RouteFinder state={state} send={send} />
          <Sensors state={state} send={send} />
          <PacksCard state={state} send={send} />
          <LockCard state={state} send={send} />
        </>
      )}
    </Loaded>
  );
}
