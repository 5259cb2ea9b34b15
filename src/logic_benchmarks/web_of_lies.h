#pragma once

#include <string_view>

#include "logic_benchmarks/reasoning_report.h"

namespace oxel {

inline constexpr std::string_view kWebOfLiesPreset = "livebench_web_of_lies_v2_red_herrings";

/// Says for each person asked about whether they tell the truth: "**yes, no, yes**". Without questions it answers for
/// the first three names. Whoever could be either is answered "yes", and the protocol says so, as it does when the
/// statements contradict each other or a sentence about truth or lies fits none of the forms it reads. A prompt without
/// any statement gets "**Unbekannt**"; a blank one runs the built-in puzzle.
ReasoningBenchmarkReport solve_web_of_lies(std::string_view prompt);

struct WebOfLiesReply {
  /// "Ja, Lisa lügt." for "Lügt Lisa?", one sentence for each question, in German when a question was German. Empty
  /// when every question asks in English whether someone tells the truth, which the benchmark's "yes" answers.
  std::string answer;
  /// Every sentence was read, the statements agree, and each answer is the only value they allow.
  bool proven = false;
};

/// What a chat answers to a web of lies: each question in the words it was asked in, where the benchmark's answer
/// only ever says whether someone tells the truth.
WebOfLiesReply reply_to_web_of_lies(std::string_view prompt);

/// Whether a message is such a puzzle and no complaint about a liar: someone says something about someone, there is
/// a further statement or question, and a name comes up twice.
bool poses_web_of_lies(std::string_view message);

}  // namespace oxel
