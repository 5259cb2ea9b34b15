import { messageOf, nowEpochSec, post } from "@kit";
import type { HabitReport, UiWidget } from "@views/widgets/Widget";
import { useEffect, useRef, useState } from "preact/hooks";
import { readTextFile } from "./textFile";
import { widgetsOf, type Turn } from "./turn";

export interface Answer {
  text: string;
  widgets: UiWidget[];
  /** Absent for the summary of a file. */
  turn?: Turn;
  /** What came of the answer's buttons. */
  advice?: { option_id: string; advisor_feedback: string };
  isSnoozed?: boolean;
  reservation?: { action_id: string; status: string };
}

/** Something the user sent. It is waiting for as long as it has neither answer nor error. */
export interface Exchange {
  id: number;
  message: string;
  isFile?: boolean;
  answer?: Answer;
  error?: string;
}

interface Stored {
  turns: number;
  exchanges: Exchange[];
}

/** Kept for the life of the browser tab, so that a visit to another page does not end the conversation. */
const STORAGE_KEY = "oxel.conversation";
const EXCHANGES_STORED = 30;

function restore(): Stored {
  try {
    const { turns, exchanges }: Stored = JSON.parse(sessionStorage[STORAGE_KEY]);
    const settled = (exchange: Exchange) =>
      exchange.answer ? exchange : { error: "Die Antwort kam nicht mehr an.", ...exchange };
    return { turns, exchanges: exchanges.map(settled) };
  } catch {
    return { turns: 0, exchanges: [] };
  }
}

function store({ turns, exchanges }: Stored) {
  try {
    sessionStorage.removeItem(STORAGE_KEY);
    sessionStorage.setItem(STORAGE_KEY, JSON.stringify({ turns, exchanges: exchanges.slice(-EXCHANGES_STORED) }));
  } catch {
    // Full or forbidden: the conversation then lasts as long as the page.
  }
}

async function summarize(file: File): Promise<Answer> {
  const report = await post<HabitReport>("/api/habits/action", {
    action: "summarize_drop",
    source_title: file.name,
    source_type: "TEXT_DOCUMENT",
    raw_content: await readTextFile(file),
    user_focus_hint: "Das Wichtigste",
    now_epoch_sec: nowEpochSec(),
  });
  return { text: report.summary_markdown_de, widgets: report.widgets };
}

/** `onChanged` is called whenever the server's memory may have changed. Messages are answered one after the other. */
export function useConversation(onChanged: () => void) {
  const [restored] = useState(restore);
  const [exchanges, setExchanges] = useState(restored.exchanges);
  const turns = useRef(restored.turns);
  const lastId = useRef(restored.exchanges.at(-1)?.id ?? 0);
  const queue = useRef(Promise.resolve());
  useEffect(() => store({ turns: turns.current, exchanges }), [exchanges]);

  function update(id: number, change: (exchange: Exchange) => Exchange) {
    setExchanges((all) => all.map((exchange) => (exchange.id === id ? change(exchange) : exchange)));
  }

  function begin(sent: Omit<Exchange, "id">, work: () => Promise<Answer>) {
    const id = ++lastId.current;
    setExchanges((all) => [...all, { id, ...sent }]);
    queue.current = queue.current.then(work).then(
      (answer) => (update(id, (exchange) => ({ ...exchange, answer })), onChanged()),
      (error) => update(id, (exchange) => ({ ...exchange, error: messageOf(error) })),
    );
  }

  async function runTurn(query: string): Promise<Answer> {
    const turn = await post<Turn>("/api/interact", {
      query,
      turn_number: turns.current + 1,
      now_epoch_sec: nowEpochSec(),
    });
    ++turns.current;
    return { text: turn.ui_envelope.executive_summary, widgets: widgetsOf(turn), turn };
  }

  const ask = (message: string) => begin({ message }, () => runTurn(message));

  return {
    exchanges,
    ask,
    summarize: (file: File) => begin({ message: file.name, isFile: true }, () => summarize(file)),
    retry(failed: Exchange) {
      setExchanges((all) => all.filter((exchange) => exchange.id !== failed.id));
      ask(failed.message);
    },
    /** Records what one of an answer's buttons has done on the server. */
    amend(id: number, changes: Partial<Answer>) {
      update(id, (exchange) => ({ ...exchange, answer: exchange.answer && { ...exchange.answer, ...changes } }));
      onChanged();
    },
    clear: () => setExchanges([]),
  };
}

export type Conversation = ReturnType<typeof useConversation>;
