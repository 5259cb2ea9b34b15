// Keeps what the page shows of the server's state in step with the changes that the page makes.

import { post, useLoad, useRequest, type ApiRequest, type LoadRequest } from "@kit";
import { useEffect } from "preact/hooks";

export const VAULT = "/api/vault/persist";

const watchers = new Set<() => Promise<unknown>>();

/** Like `useLoad`, and loaded again after every change. */
export function useWatched<T>(path: string): LoadRequest<T> {
  const request = useLoad<T>(path);
  useEffect(() => {
    watchers.add(request.reload);
    return () => void watchers.delete(request.reload);
  }, [path]);
  return request;
}

export const reloadWatched = () => Promise.all([...watchers].map((reload) => reload()));

/**
 * A request whose `post` changes the server, and waits until all that is watched shows it. With `saveVault` the change
 * is also saved, and a failure to do so becomes the request's error.
 */
export function useChange<T>({ saveVault = false } = {}): ApiRequest<T> {
  const request = useRequest<T>();
  const vault = useRequest();

  async function change(path: string, body?: object) {
    try {
      const reply = await post<T>(path, body);
      if (saveVault) await vault.post(VAULT, { op: "save" });
      return reply;
    } finally {
      await reloadWatched();
    }
  }

  return {
    ...request,
    error: request.error ?? (vault.error && `Geändert, aber nicht im Tresor gespeichert: ${vault.error}`),
    post: (path, body) => request.run(() => change(path, body)),
  };
}
