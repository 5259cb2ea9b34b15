// What the operating system and network peers report is English; a person reads it in German.

const ERRNO: Record<string, string> = {
  "2": "Datei oder Ordner nicht gefunden",
  "12": "zu wenig Arbeitsspeicher",
  "13": "Zugriff verweigert",
  "17": "die Datei gibt es schon",
  "20": "das ist kein Ordner",
  "21": "das ist ein Ordner",
  "24": "zu viele offene Dateien",
  "28": "kein Speicherplatz mehr frei",
  "32": "die Verbindung ist abgerissen",
  "98": "die Adresse ist schon belegt",
  "99": "die Adresse ist hier nicht verfügbar",
  "101": "das Netz ist nicht erreichbar",
  "104": "die Gegenseite hat die Verbindung getrennt",
  "110": "die Verbindung hat zu lange gedauert",
  "111": "Verbindung abgelehnt, dort antwortet kein Dienst",
  "113": "der Rechner ist nicht erreichbar",
};

const PHRASES: [RegExp, string][] = [
  [
    /Invalid API key provided\. Retrieve your local key from the Oxel Manager Suite or OS Keyring\./g,
    "Der API-Schlüssel ist ungültig. Den lokalen Schlüssel gibt es in der Oxel Manager Suite oder im Schlüsselbund des Systems.",
  ],
  [/Invalid API key provided\.?/g, "Der API-Schlüssel ist ungültig."],
  [/\bConnect failed to (\S+?):/g, "Keine Verbindung zu $1:"],
  [/\bDNS\/Addr error for (\S+?):/g, "Die Adresse $1 ist nicht auflösbar:"],
  [/\bfailed to lookup address information: Name or service not known/g, "Name oder Dienst unbekannt"],
  [/\bWrite (header|body) failed:/g, "Senden fehlgeschlagen:"],
  [/\bRead failed:/g, "Empfangen fehlgeschlagen:"],
  [/\bInvalid HTTP response \(missing header separator\)/g, "Die Antwort war kein gültiges HTTP"],
  [/\bRequest refused:/g, "Anfrage abgelehnt:"],
  [/\bTimeout was reached\b/g, "Zeitüberschreitung"],
  [/\b(\d+) faces, (\d+) edges, (\d+) vertices\b/g, "$1 Flächen, $2 Kanten, $3 Ecken"],
];

/** Replaces the system's English phrases in `text`, such as "Connection refused (os error 111)", by German ones. */
export function inGermanWords(text: string): string {
  const errno = /(?:[A-Z][a-z]*(?: [a-z]+)* )?\(os error (\d+)\)/g;
  let german = text.replace(errno, (_, code: string) => ERRNO[code] ?? `Systemfehler ${code}`);
  for (const [phrase, words] of PHRASES) german = german.replace(phrase, words);
  return german;
}
