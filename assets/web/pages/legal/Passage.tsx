/** One of several texts that stand side by side. */
export function Passage({ title, text }: { title: string; text: string }) {
  return (
    <div class="legal-passage">
      <h3>{title}</h3>
      <p>{text}</p>
    </div>
  );
}
