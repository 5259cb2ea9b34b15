// What the forms for the gateway's and the model's settings share.

import { Notice, TextField, type Bound } from "@kit";
import { useState } from "preact/hooks";
import { useChange } from "../changes";

/**
 * The user's edits, laid over the `saved` settings. Only the edits are sent, so saving cannot undo a change made
 * elsewhere. The key is never shown: its field starts empty, and an empty field keeps it.
 */
export function useSettings<Settings extends { api_key: string }>(path: string, saved: Settings) {
  const [typed, setTyped] = useState<Partial<Settings>>({});
  const request = useChange<{ persisted_to_vault: boolean }>();
  const values: Settings = { ...saved, api_key: "", ...typed };
  const edits = { ...typed, api_key: typed.api_key?.trim() || undefined };

  function set(changes: Partial<Settings>) {
    setTyped((before) => ({ ...before, ...changes }));
    request.set(undefined);
  }
  const bind = <Name extends keyof Settings>(name: Name): Bound<Settings[Name]> => ({
    value: values[name],
    onChange: (value) => set({ [name]: value } as unknown as Partial<Settings>),
  });
  async function save() {
    if (await request.post(path, edits)) setTyped({});
  }
  return { values, edits, set, bind, save, request };
}

export function KeyField({ isSaved, ...bound }: Bound<string> & { isSaved: boolean }) {
  return (
    <TextField
      label="API-Schlüssel"
      type="password"
      placeholder={isSaved ? "Gespeichert; leer lassen, um ihn zu behalten" : "Keiner gespeichert"}
      hint="Steht unverschlüsselt in der Tresor-Datei, die nur du lesen kannst."
      {...bound}
    />
  );
}

export function SaveOutcome({ reply }: { reply?: { persisted_to_vault: boolean } }) {
  if (!reply) return null;
  if (reply.persisted_to_vault) return <Notice tone="success">Übernommen und im Tresor gespeichert.</Notice>;
  return <Notice tone="danger">Übernommen, aber nicht im Tresor gespeichert: Das gilt nur bis zum Neustart.</Notice>;
}
