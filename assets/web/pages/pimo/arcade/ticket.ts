import type { Arena, Spot } from "../arena";
import { store, useStored } from "../stored";

export const TICKET_PRICE = 30;
const TICKET_SECONDS = 180;

/** The server only sells tickets. The page keeps their time, which runs while a game does. */
export interface Ticket {
  gameId: string;
  secondsLeft: number;
  /** Given by a parent: free, and valid while the arcade is locked. */
  isGift: boolean;
}

export const useTicket = () => useStored<Ticket | null>("ticket", null);

/** Undefined when the server refuses. */
export async function redeemTicket(arena: Arena, spot: Spot, gameId: string, { isGift = false } = {}) {
  const reply = await arena.act(spot, { action: "unlock_arcade_session", game_id: gameId, parent_override: isGift });
  if (reply?.action_executed !== "unlock_arcade_session") return undefined;
  const ticket: Ticket = { gameId, secondsLeft: TICKET_SECONDS, isGift };
  store("ticket", ticket);
  return ticket;
}

export const formatClock = (seconds: number) => `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
