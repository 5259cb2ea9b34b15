// What the tests of the chat share.

export async function type(page, message) {
  await page.getByLabel("Nachricht").fill(message);
  await page.keyboard.press("Enter");
}

/** Does `action`, waits for the answer that it brings, and gives that answer. */
export async function answerTo(page, action) {
  await page.getByLabel("Nachricht").waitFor();
  const answers = page.getByRole("article");
  const answer = answers.nth(await answers.count());
  await action();
  await answer.waitFor();
  return answer;
}

export const ask = (page, message) => answerTo(page, () => type(page, message));

/** The next turn runs as if a language model had answered `draft`. */
export function draftNextAnswer(page, draft_llm_output) {
  const withDraft = (route) => route.continue({ postData: { ...route.request().postDataJSON(), draft_llm_output } });
  return page.route("/api/interact", withDraft, { times: 1 });
}
