import { Button } from "@kit";
import { useEffect, useState } from "preact/hooks";

const speech: SpeechSynthesis | undefined = globalThis.speechSynthesis;

/** Only a voice of this computer: the others send what they read to a server. */
const germanVoice = () => speech?.getVoices().find((voice) => voice.localService && voice.lang.startsWith("de"));

const spoken = (text: string) => text.replace(/[*`$]|\p{Extended_Pictographic}/gu, "").replace(/_{2,}/g, "Lücke");

/** Shows nothing where the browser has no German voice. */
export function ReadAloud({ text }: { text: string }) {
  const [voice, setVoice] = useState(germanVoice);
  const [isSpeaking, setSpeaking] = useState(false);
  useEffect(() => {
    const look = () => setVoice(germanVoice());
    look();
    speech?.addEventListener("voiceschanged", look);
    return () => speech?.removeEventListener("voiceschanged", look);
  }, []);
  useEffect(() => () => speech?.cancel(), [text]);
  if (!speech || !voice) return null;

  const toggle = () => {
    speech.cancel();
    setSpeaking(!isSpeaking);
    if (isSpeaking) return;
    const done = () => setSpeaking(false);
    const settings = { voice, lang: voice.lang, rate: 0.95, onend: done, onerror: done };
    speech.speak(Object.assign(new SpeechSynthesisUtterance(spoken(text)), settings));
  };
  return (
    <Button small aria-pressed={isSpeaking} onClick={toggle}>
      {isSpeaking ? "⏹️ Anhalten" : "🔊 Vorlesen"}
    </Button>
  );
}
