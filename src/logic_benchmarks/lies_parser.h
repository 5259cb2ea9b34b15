#pragma once

/// Reads who is where, who says what about whom, and who is asked about, in English or German.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/text.h"

namespace oxel::lies {

enum class StatementKind {
  /// "Ada lies."
  Direct,
  /// "Ada says Ben lies."
  Says,
  /// "Ada says both Ben and Cy lie."
  SaysBoth,
};

struct WebOfLiesStatement {
  StatementKind kind;
  /// The subject or speaker, and then those spoken about.
  Texts people;
  /// Whether they are said to tell the truth.
  bool truthful;
  std::string sentence;
};

struct Puzzle {
  /// Without the questions.
  std::size_t sentence_count = 0;
  std::map<std::string, std::string> person_at;
  std::map<std::string, std::string> location_of;
  std::vector<WebOfLiesStatement> statements;
  /// Each name once, in the order of the questions.
  Texts asked;
  /// Those of `asked` whose question was whether they lie ("Lügt Ada?").
  std::set<std::string> asked_about_lying;
  bool asked_in_german = false;
  /// "Wer lügt?", "Who tells the truth?"
  bool asks_about_everybody = false;
  /// Sentences and questions that speak of truth or lies but fit no pattern, such as "Cy meint, Ada sei ehrlich", as
  /// written.
  /// The statements above do not include what they say.
  Texts unread;
};

/// Sentences that fit no pattern are passed over; those that speak of truth or lies are kept in `unread`. "The person
/// at the zoo" becomes the name of whoever is there.
Puzzle parse_puzzle(std::string_view prompt);

}  // namespace oxel::lies
