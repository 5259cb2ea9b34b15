#include "code_intelligence_engine/diagnosis.h"

#include "support/assets.h"

namespace oxel {
namespace {

struct KnownError {
  /// In lower case.
  Texts signatures;
  StackTraceDiagnosis diagnosis;
};
BOOST_DESCRIBE_STRUCT(KnownError, (), (signatures, diagnosis))

struct DiagnosisTable {
  std::vector<KnownError> known;
  /// Its ecosystem is replaced by the detected one, whose name also goes before its code.
  StackTraceDiagnosis generic;
};
BOOST_DESCRIBE_STRUCT(DiagnosisTable, (), (known, generic))

}  // namespace

StackTraceDiagnosis diagnose_stack_trace(std::string_view error_text, std::string_view ecosystem_hint) {
  static const auto table = read_asset<DiagnosisTable>("code_intelligence_engine/diagnoses.json");
  const std::string lower = to_lower(error_text);
  for (const KnownError& error : table.known)
    if (contains_any(lower, error.signatures)) return error.diagnosis;

  StackTraceDiagnosis diagnosis = table.generic;
  diagnosis.ecosystem = detect_code_ecosystem(error_text, ecosystem_hint);
  // Python is only the guess where nothing decided; the error of another language is not labelled with it.
  if (const auto language = unsupported_language_of(error_text, ecosystem_hint, diagnosis.ecosystem)) {
    diagnosis.error_code.insert(0, "STACKTRACE");
    diagnosis.root_cause_de = foreign_trace_notice(*language) + " " + diagnosis.root_cause_de;
    return diagnosis;
  }
  diagnosis.error_code.insert(0, to_ascii_upper(json_name(diagnosis.ecosystem)));
  return diagnosis;
}

}  // namespace oxel
