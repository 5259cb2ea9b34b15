/*
 * Swaps sensitive words for numbered placeholders and puts them back later. A cheap scan lets most
 * texts through untouched; otherwise the text is split into words, which are tried as a spaced
 * IBAN, then whole, then in pieces. Every hit is entered in two maps that mirror each other, so
 * restoring needs the same table that did the hiding. The test for local endpoints stands apart
 * and uses no table.
 */
#include "llm_verbalizer/redaction.h"

#include <fmt/format.h>

#include "http/url.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view kPlaceholderStart = "[REDACTED_";
// Room for the longest placeholder: 10 bytes of start, 6 for "SECRET", an underscore, up to 20
// digits and the bracket make 38.
constexpr std::size_t kMaxPlaceholderBytes = 40;
constexpr std::array kVendorPrefixes{"sk-", "ghp_", "xoxb-", "AVNS"};

/// Punctuation, brackets and Markdown that may stand directly beside something to hide.
bool is_delimiter(char32_t character) {
  // Hyphen, underscore, slash and "@" are not in the set, so they stay part of the core.
  return !is_ascii_alphanumeric(character) && std::u32string_view(U"\"',.:;!?()<>[]{}=`*„“”‚‘’«»").contains(character);
}

/// Where a word such as `IBAN:DE89…` or `key="sk-…"` falls apart.
bool is_inner_delimiter(char32_t character) { return character != '.' && is_delimiter(character); }

std::string_view core_of(std::string_view word) { return trim(word, is_delimiter); }

/// The length of that country's IBANs when `text` begins like one, with country and check digits; otherwise 0.
std::size_t iban_length(std::string_view text) {
  if (text.size() < 4 || !is_ascii_digit(text[2]) || !is_ascii_digit(text[3])) return 0;
  const std::string country = to_ascii_upper(text.substr(0, 2));
  return country == "DE" ? 22 : country == "CH" ? 21 : country == "AT" ? 20 : 0;
}

// Any length from 16 to 34 will do, not just the country's own, and no checksum is tested, so a
// mistyped number is hidden as well.
bool is_iban(std::string_view text) {
  return text.size() >= 16 && text.size() <= 34 && iban_length(text) > 0 &&
         std::ranges::all_of(text, is_ascii_alphanumeric);
}

bool is_secret(std::string_view text) {
  return text.size() >= 12 &&
         std::ranges::any_of(kVendorPrefixes, [text](std::string_view prefix) { return text.starts_with(prefix); });
}

bool is_email(std::string_view text) {
  return text.size() >= 6 && !text.starts_with('@') && std::ranges::count(text, '@') == 1;
}

/// Empty for harmless text.
std::string_view sensitive_kind(std::string_view text) {
  return is_iban(text) ? "IBAN" : is_secret(text) ? "SECRET" : is_email(text) ? "EMAIL" : "";
}

/// False for nearly every message, which then need not be taken apart.
bool may_hold_sensitive_text(std::string_view text) {
  // `digit` stands for the first check digit, so the candidate begins two bytes before it. A hit
  // only means that the words are worth a closer look.
  for (std::size_t digit = 2; digit < text.size(); ++digit)
    if (is_ascii_digit(text[digit]) && iban_length(text.substr(digit - 2)) > 0) return true;
  return text.contains('@') || contains_any(text, kVendorPrefixes);
}

/// How many of the first `words` spell an IBAN in its printed form, in groups of four; 0 when they spell none.
std::size_t count_iban_groups(Words words) {
  const std::size_t length = iban_length(core_of(words.front()));
  // Rounds up: 22 characters make 6 groups and 20 make 5. A length of 0 makes 0 groups, so the
  // loop is skipped and 0 returned.
  const std::size_t groups = (length + 3) / 4;
  if (groups > words.size()) return 0;
  for (std::size_t i = 0; i < groups; ++i) {
    const std::string_view group = core_of(words[i]);
    // The last group may be shorter: for 22 characters the sixth has 22 - 20 = 2. An IBAN written
    // without blanks fails at its first group and is left to `redact_word`.
    const std::size_t expected_size = std::min<std::size_t>(4, length - 4 * i);
    if (group.size() != expected_size || !std::ranges::all_of(group, is_ascii_alphanumeric)) return 0;
  }
  return groups;
}

/// Four decimal numbers. A leading zero would make the resolver read one as octal, so it does not count.
bool is_ipv4_literal(std::string_view host) {
  const std::vector<std::string_view> numbers = split(host, ".");
  // Writing the number out again must give the same digits: "010" comes back as "10" and is
  // refused.
  return numbers.size() == 4 && std::ranges::all_of(numbers, [](std::string_view digits) {
           const auto number = parse_integer<std::uint8_t>(digits);
           return number && std::to_string(*number) == digits;
         });
}

}  // namespace

std::string RedactionTable::redact(std::string_view text) {
  if (!may_hold_sensitive_text(text)) return std::string(text);
  const std::vector<std::string_view> words = split_words(text);
  std::string redacted;
  bool changed = false;
  for (Words rest = words; !rest.empty();) {
    const std::size_t groups = count_iban_groups(rest);
    // At least one word is taken, so that the loop moves on even where no IBAN begins.
    const Words taken = rest.first(std::max<std::size_t>(groups, 1));
    const std::string original = join(taken, " ");
    const std::string replacement = groups > 0 ? hide_core(original, "IBAN") : redact_word(original);
    changed |= replacement != original;
    rest = rest.subspan(taken.size());
    redacted.append(replacement).append(rest.empty() ? "" : " ");
  }
  // Joining the words loses line breaks and double blanks, so the untouched original is returned
  // when nothing was hidden.
  return changed ? redacted : std::string(text);
}

std::string RedactionTable::redact_word(std::string_view word) {
  if (const std::string_view kind = sensitive_kind(core_of(word)); !kind.empty()) return hide_core(word, kind);
  std::string redacted;
  // The pieces are views into `word`, so everything between two hits, delimiters included, can be
  // copied by pointer.
  const char* copied_up_to = word.data();
  for (const std::string_view piece : split_words(word, is_inner_delimiter)) {
    const std::string_view kind = sensitive_kind(core_of(piece));
    if (kind.empty()) continue;
    redacted.append(copied_up_to, piece.data()).append(hide_core(piece, kind));
    copied_up_to = piece.data() + piece.size();
  }
  return redacted.append(copied_up_to, word.data() + word.size());
}

std::string RedactionTable::hide_core(std::string_view word, std::string_view kind) {
  const std::string_view core = core_of(word);
  // The new entry already counts in `size()` below, so numbering starts at 1. It runs on across
  // kinds: an e-mail address followed by an IBAN gives EMAIL_1 and IBAN_2.
  const auto [entry, is_new] = placeholder_by_hidden_.try_emplace(std::string(core));
  if (is_new) {
    entry->second = fmt::format("{}{}_{}]", kPlaceholderStart, kind, placeholder_by_hidden_.size());
    hidden_by_placeholder_.emplace(entry->second, core);
  }
  // `core` points into `word`, so the difference of the pointers is its offset; punctuation on
  // both sides survives.
  return std::string(word).replace(core.data() - word.data(), core.size(), entry->second);
}

std::string RedactionTable::restore_redacted_spans(std::string_view text) const {
  std::string restored;
  for (std::size_t start; (start = text.find(kPlaceholderStart)) != text.npos;) {
    const std::string_view window = text.substr(start, kMaxPlaceholderBytes);
    // Without a closing bracket `npos + 1` wraps to 0, and the empty key matches no entry.
    const auto entry = hidden_by_placeholder_.find(window.substr(0, window.find(']') + 1));
    const bool is_known = entry != hidden_by_placeholder_.end();
    restored.append(text.substr(0, start)).append(is_known ? entry->second : kPlaceholderStart);
    // After an unknown placeholder only its start is skipped, so a known one that begins soon
    // after it is still found.
    text.remove_prefix(start + (is_known ? entry->first.size() : kPlaceholderStart.size()));
  }
  return restored.append(text);
}

bool is_local_endpoint(std::string_view endpoint) {
  const std::string host = url_host(endpoint);
  if (is_one_of(host, {"127.0.0.1", "localhost", "::1"}) || host.ends_with(".local")) return true;
  // The prefix alone would also accept a host name such as "10.example", hence the check for four
  // plain numbers.
  return (host.starts_with("10.") || host.starts_with("192.168.")) && is_ipv4_literal(host);
}

}  // namespace oxel
