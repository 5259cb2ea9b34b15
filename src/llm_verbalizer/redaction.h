#pragma once

/// Keeps e-mail addresses, IBANs and access tokens from leaving the user's own network.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace oxel {

/// The hidden texts of one model call. The same text always gets the same placeholder, such as "[REDACTED_EMAIL_1]",
/// in whichever message it stands.
class RedactionTable {
 public:
  /// A text with nothing to hide comes back as it is; any other as its words, joined by single blanks.
  std::string redact(std::string_view text);

  /// Placeholders that this table has not handed out stay as they are.
  std::string restore_redacted_spans(std::string_view text) const;

  std::size_t size() const { return hidden_by_placeholder_.size(); }

 private:
  std::string redact_word(std::string_view word);
  /// `word` with a placeholder for all but the punctuation around it.
  std::string hide_core(std::string_view word, std::string_view kind);

  std::map<std::string, std::string, std::less<>> placeholder_by_hidden_;
  std::map<std::string, std::string, std::less<>> hidden_by_placeholder_;
};

/// Whether the URL's host is this machine ("localhost", 127.0.0.1, ::1), lies in 10.0.0.0/8 or 192.168.0.0/16, or
/// ends in ".local".
bool is_local_endpoint(std::string_view endpoint);

}  // namespace oxel
