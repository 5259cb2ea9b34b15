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

interface Redemption {
  /** A gift takes the parents' PIN. */
  isGift?: boolean;
  parentPin?: string;
  /** Told the label of a refusal. */
  onRefusal?(label: string): void;
}

/** Undefined when the server refuses. */
export async function redeemTicket(arena: Arena, spot: Spot, gameId: string, redemption: Redemption = {}) {
  const { isGift = false, parentPin = "", onRefusal } = redemption;
  const action = {
    action: "unlock_arcade_session",
    game_id: gameId,
    parent_override: isGift,
  };
  const reply = await arena.act(spot, isGift ? { ...action, parent_pin: parentPin } : action);
  if (reply && reply.action_executed !== "unlock_arcade_session") onRefusal?.(reply.action_executed);
  if (reply?.action_executed !== "unlock_arcade_session") return undefined;
  const ticket: Ticket = { gameId, secondsLeft: TICKET_SECONDS, isGift };
  store("ticket", ticket);
  return ticket;
}

export const formatClock = (seconds: number) => `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
