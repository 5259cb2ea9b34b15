import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { get, messageOf, post } from "./api";
import { Button } from "./Button";
import { Notice, Spinner } from "./display";

export interface RequestState {
  waiting: boolean;
  error?: string;
}

export interface ApiRequest<T> extends RequestState {
  /** The last reply that succeeded; it stays while the next one is awaited, and when that fails. */
  data?: T;
  /** Never rejects: resolves to undefined when the work failed, or when a later run has overtaken it. */
  run(work: () => Promise<T>): Promise<T | undefined>;
  get(path: string): Promise<T | undefined>;
  post(path: string, body?: object): Promise<T | undefined>;
  set(data: T | undefined): void;
}

/** The waiting, error and result of one place on a page. */
export function useRequest<T>(): ApiRequest<T> {
  const [state, setState] = useState<RequestState & { data?: T }>({ waiting: false });
  const latest = useRef(0);

  async function run(work: () => Promise<T>) {
    const ticket = ++latest.current;
    setState(({ data }) => ({ data, waiting: true }));
    try {
      const data = await work();
      if (ticket !== latest.current) return;
      setState({ data, waiting: false });
      return data;
    } catch (error) {
      if (ticket === latest.current) setState(({ data }) => ({ data, waiting: false, error: messageOf(error) }));
    }
  }

  return {
    ...state,
    run,
    get: (path) => run(() => get<T>(path)),
    post: (path, body) => run(() => post<T>(path, body)),
    set(data) {
      ++latest.current;
      setState({ data, waiting: false });
    },
  };
}

export interface LoadRequest<T> extends ApiRequest<T> {
  reload(): Promise<T | undefined>;
}

/** A request that starts with a GET of `path`. */
export function useLoad<T>(path: string): LoadRequest<T> {
  const request = useRequest<T>();
  const reload = () => request.get(path);
  useEffect(() => void reload(), [path]);
  return { ...request, reload };
}

/** The request's error, if it has one. */
export function RequestError({ request }: { request: RequestState }) {
  return request.error ? <Notice tone="danger">{request.error}</Notice> : null;
}

/** Draws the reply once there is one; until then a spinner, or the error with a way to try again. */
export function Loaded<T>(props: { request: LoadRequest<T>; children: (data: T) => ComponentChildren }) {
  const { data, error, reload } = props.request;
  if (data !== undefined) return <>{props.children(data)}</>;
  if (!error) return <Spinner label="Wird geladen …" />;
  const retry = (
    <Button small onClick={reload}>
      Erneut versuchen
    </Button>
  );
  return (
    <Notice tone="danger" action={retry}>
      {error}
    </Notice>
  );
}
