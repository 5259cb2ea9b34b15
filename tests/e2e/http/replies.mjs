// Reads the replies of a raw socket one by one, for tests that write their requests byte for byte.

/**
 * `next()` resolves to the next whole reply, `{ status, head, body, text }` (a "100 Continue" counts as one), or to
 * null once the server has closed the connection, with `rest` holding any bytes of an unfinished reply.
 */
export function replyReader(socket) {
  let buffered = Buffer.alloc(0);
  let ended = false;
  let wake = () => {};
  socket.on("data", (chunk) => {
    buffered = Buffer.concat([buffered, Buffer.from(chunk)]);
    wake();
  });
  socket.on("close", () => {
    ended = true;
    wake();
  });
  socket.on("error", () => {});

  function take() {
    const headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0) return null;
    const head = buffered.subarray(0, headEnd).toString();
    const status = Number(head.split(" ")[1]);
    const length = status === 100 ? 0 : Number(/\r\ncontent-length: *(\d+)/i.exec(head)?.[1] ?? 0);
    const end = headEnd + 4 + length;
    if (buffered.length < end) return null;
    const text = buffered.subarray(0, end).toString();
    buffered = buffered.subarray(end);
    return { status, head, body: text.slice(head.length + 4), text };
  }

  const reader = {
    async next() {
      for (;;) {
        const reply = take();
        if (reply) return reply;
        if (ended) {
          reader.rest = buffered.toString();
          return null;
        }
        await new Promise((resolve) => (wake = resolve));
      }
    },
    rest: "",
  };
  return reader;
}
