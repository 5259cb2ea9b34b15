import { Card, Facts, formatCount, formatMicroseconds, formatNumber, List, Row, Verdict } from "@kit";
import { TONES } from "../HeaderTools";
import type { Turn } from "./turn";

const WORDS: Record<string, string> = {
  ...TONES,
  INNER_SELF: "Privat",
  HOUSEHOLD_TEAM: "Familie",
  ECOSYSTEM_SERVICE: "Firma",
  STRICT_SWITCH_MODE: "streng getrennt",
  COMBINED_LOCAL_SEARCH: "Suche über alle Sphären",
  LOCAL_HIT: "Lokal gefunden",
  STALE_SOFT_EXPIRY: "Lokal gefunden, aber abgelaufen",
  GLOBAL_HALVO_FETCH: "Lokal nicht gefunden",
  DIRECT_FAST_PATH: "Eindeutig",
  HIGH_ENTROPY_DISAMBIGUATION: "Mehrdeutig",
  OUT_OF_COVERAGE_RAA_S_HANDOFF: "Außerhalb des lokalen Wissens",
};

export const word = (name: string) => WORDS[name] ?? name;
const joined = (...parts: (string | false | null)[]) => parts.filter(Boolean).join(" · ");

function Checks({ turn }: { turn: Turn }) {
  const { reverse_validation: rules, ifeval_guard_report: guard, verbalizer_report: verbalizer } = turn;
  return (
    <Row>
      <Verdict ok={rules.passed_initial_check || rules.auto_repaired} yes="Feste Regeln" no="Feste Regeln verletzt" />
      {verbalizer && (
        <Verdict ok={verbalizer.audit_report.passed_all_checks} yes="Wortlaut" no="Wortlaut beanstandet" />
      )}
      {guard && guard.detected_constraints_count > 0 && (
        <Verdict
          ok={guard.all_ifeval_constraints_passed}
          yes={formatCount(guard.detected_constraints_count, "Formvorgabe", "Formvorgaben")}
          no="Formvorgaben nicht erfüllt"
        />
      )}
    </Row>
  );
}

/** How an answer came about. */
export function VerificationDetails({ turn }: { turn: Turn }) {
  const {
    perspective,
    llm_report: model,
    sliding_window: prompt,
    entropy_routing: routing,
    demonstrator_report: engine,
  } = turn;
  const audit = turn.verbalizer_report?.audit_report;
  const rules = prompt.injected_hard_rules.map((rule) => rule.constraint_text);
  return (
    <Card class="verification" title="So kam die Antwort zustande" actions={<Checks turn={turn} />}>
      <Facts
        of={{
          Sphäre: joined(word(perspective.active_sphere), word(perspective.isolation_mode)),
          Wissen: word(turn.local_cache_resolution.stage),
          Frage: joined(word(routing.decision), `Entropie ${formatNumber(routing.shannon_entropy_bits)} bit`),
          "Berechnet von": engine
            ? joined(engine.active_demonstrator, formatMicroseconds(engine.compute_latency_us))
            : (turn.logic_benchmark_report ?? turn.data_benchmark_report)?.active_solver,
          Entwurf: joined(model.model_id_used, model.effective_provider_used, `${formatNumber(model.latency_ms)} ms`),
          "Ohne Modell, weil": model.fallback_reason,
          Datenschutz: joined(
            model.sphere_privacy_enforced_local && "Nur lokale Modelle erlaubt",
            model.pii_tokens_scrubbed_count > 0 &&
              `${formatCount(model.pii_tokens_scrubbed_count, "Angabe", "Angaben")} geschwärzt`,
          ),
          Kontext: `${formatNumber(prompt.total_tokens)} von ${formatNumber(prompt.max_token_budget)} Token`,
          "Feste Regeln": rules.length > 0 ? <List items={rules} /> : null,
          Regelprüfung: turn.reverse_validation.audit_note,
          Ton: turn.verbalizer_report && word(turn.verbalizer_report.tone_register_used),
          "Belege ergänzt": audit?.missing_anchors_restored.join(", "),
          "Erfundene Belege entfernt": audit?.hallucinated_anchors_stripped.join(", "),
          "Entwurf ersetzt, weil": audit?.self_healing_reason,
        }}
      />
    </Card>
  );
}
