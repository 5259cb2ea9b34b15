import { inGermanWords } from "./systemWords";

/** A request that failed. The message is fit to be shown; `status` is 0 when the server could not be reached. */
export class ApiError extends Error {
  constructor(
    message: string,
    readonly status: number,
    readonly body?: unknown,
  ) {
    super(message);
  }
}

interface ErrorBody {
  error?: string | { message?: string };
  message?: string;
}

function describeFailure(status: number, body: ErrorBody | undefined): string {
  const error = typeof body?.error === "string" ? body.error : body?.error?.message;
  return inGermanWords(body?.message ?? error ?? `Die Anfrage ist fehlgeschlagen (Status ${status}).`);
}

async function call<T>(path: string, init?: RequestInit): Promise<T> {
  const reply = await fetch(path, init).catch(() => {
    throw new ApiError("Oxel ist nicht erreichbar. Läuft das Programm noch?", 0);
  });
  const body = await reply.json().catch(() => undefined);
  if (!reply.ok || body === undefined) throw new ApiError(describeFailure(reply.status, body), reply.status, body);
  return body;
}

export function get<T>(path: string): Promise<T> {
  return call(path);
}

export function post<T>(path: string, body: object = {}, headers: Record<string, string> = {}): Promise<T> {
  return call(path, {
    method: "POST",
    headers: { "Content-Type": "application/json", ...headers },
    body: JSON.stringify(body),
  });
}

export function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
