// The frame of a page that is a set of independent tools, each a form with its result.

import { Card, classes, Form, Notice, Stack, Tabs, useFields, useRequest } from "@kit";
import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import "./workbench.css";

export interface ToolTab {
  id: string;
  label: string;
  panel: ComponentChildren;
}

/** The chosen tool is named in the address. One that has been opened keeps its input and result while another shows. */
export function ToolTabs(props: { label: string; tabs: ToolTab[]; onChange?(id: string): void }) {
  const { tabs } = props;
  const addressed = () => (tabs.find((tab) => `#${tab.id}` === location.hash) ?? tabs[0]).id;
  const [opened, setOpened] = useState([addressed()]);
  const [chosen] = opened;

  useEffect(() => {
    function follow() {
      const id = addressed();
      setOpened((before) => [id, ...before.filter((other) => other !== id)]);
      props.onChange?.(id);
    }
    addEventListener("hashchange", follow);
    return () => removeEventListener("hashchange", follow);
  }, []);

  return (
    <Tabs label={props.label} tabs={tabs} value={chosen} onChange={(id) => (location.hash = id)}>
      {tabs.map((tab) => (
        <div key={tab.id} hidden={tab.id !== chosen}>
          {opened.includes(tab.id) && tab.panel}
        </div>
      ))}
    </Tabs>
  );
}

/** A form whose values are the body for `path`. It is sent once as it stands, so that the tool opens on an example. */
export function useTool<Reply, Values extends object>(path: string, example: Values) {
  const form = useFields(example);
  const request = useRequest<Reply>();
  const [answered, setAnswered] = useState<string>();
  async function send(changes: Partial<Values> = {}) {
    form.set(changes);
    const body = { ...form.values, ...changes };
    if (await request.post(path, body)) setAnswered(JSON.stringify(body));
  }
  useEffect(() => void send(), []);
  /** The result shown was given for other inputs than those in the form now, or the last request failed. */
  const isOutdated = request.data !== undefined && (!!request.error || answered !== JSON.stringify(form.values));
  return { ...form, request, send, isOutdated };
}

export interface ToolProps<Reply> {
  title: string;
  subtitle: string;
  submit: string;
  tool: Pick<ReturnType<typeof useTool<Reply, {}>>, "request" | "send" | "isOutdated">;
  /** The form above the result rather than beside it. */
  wide?: boolean;
  /** The fields. */
  children: ComponentChildren;
  result(reply: Reply): ComponentChildren;
}

export function Tool<Reply>({ title, subtitle, submit, tool, wide, children, result }: ToolProps<Reply>) {
  const { request } = tool;
  // A field that holds what it cannot take keeps its last good value, so the values alone do not show that the
  // result no longer fits what stands in the form: the form's validity does, once the fields have drawn it.
  const fields = useRef<HTMLDivElement>(null);
  const [isInvalid, setInvalid] = useState(false);
  const checkValidity = () =>
    setTimeout(() => setInvalid(fields.current?.querySelector("form")?.checkValidity() === false));
  const isOutdated = tool.isOutdated || isInvalid;
  return (
    <div class={wide ? "tool" : "tool tool-beside"} ref={fields} onInput={checkValidity}>
      <Card title={title} subtitle={subtitle}>
        <Form submit={submit} request={request} onSubmit={() => tool.send()}>
          {children}
        </Form>
      </Card>
      <section aria-label="Ergebnis" aria-busy={request.waiting}>
        {request.data && (
          <Stack gap={4}>
            {isOutdated && !request.waiting && (
              <Notice tone="neutral" title="Altes Ergebnis">
                Es gilt für die vorigen Eingaben. „{submit}“ rechnet es für die jetzigen neu.
              </Notice>
            )}
            <div class={classes(isOutdated && "tool-outdated")}>
              <Stack gap={4}>{result(request.data)}</Stack>
            </div>
          </Stack>
        )}
      </section>
    </div>
  );
}

/** Lines that come with their own numbers, such as "1. Prüfe …". */
export function NumberedSteps({ steps, draw }: { steps: string[]; draw?(text: string): ComponentChildren }) {
  return (
    <ol class="list">
      {steps.map((step) => {
        const [, number, text] = step.match(/^(?:(\d+)\. )?([^]*)$/)!;
        return <li value={number}>{draw ? draw(text) : text}</li>;
      })}
    </ol>
  );
}
