import { useLayoutEffect, useState } from "preact/hooks";

/** The page's rooms, by the fragment of their address. */
export const ROOMS = [
  { id: "lernen", sign: "🧭", name: "Lernen" },
  { id: "trainer", sign: "📝", name: "Trainer" },
  { id: "drucken", sign: "🖨️", name: "Drucken" },
  { id: "arcade", sign: "🕹️", name: "Arcade" },
  { id: "profil", sign: "🎩", name: "Profil" },
  { id: "eltern", sign: "🔑", name: "Eltern" },
] as const;

export type RoomId = (typeof ROOMS)[number]["id"];

const currentRoom = () => (ROOMS.find(({ id }) => location.hash === `#${id}`) ?? ROOMS[0]).id;

export function enterRoom(id: RoomId) {
  location.hash = id;
  scrollTo(0, 0);
}

export function useRoom(): RoomId {
  const [room, setRoom] = useState(currentRoom);
  useLayoutEffect(() => {
    const follow = () => setRoom(currentRoom());
    addEventListener("hashchange", follow);
    return () => removeEventListener("hashchange", follow);
  }, []);
  return room;
}
