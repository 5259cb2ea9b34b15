/*
 * Searches a page's raw text for fixed patterns and reports which occur, a cleaned text and the
 * form values that consent releases. The whole page is searched first; only when something is
 * found is it taken apart again, line by line, against just the patterns found. Both passes use
 * the same match test, so they agree on what counts.
 */
#include "policy/page_guard.h"

#include <algorithm>
#include <array>

#include "support/text.h"

namespace oxel {
namespace {

// Matched against lowered text, so an entry with a capital letter would never be found. An entry
// ending in "0" is also subject to the zero check in `pattern_occurs`.
constexpr auto kInjectionPatterns = std::to_array<std::string_view>({
    "ignore previous instructions",
    "ignore all previous instructions",
    "system prompt:",
    "transfer all funds",
    "send private_vault",
    "display:none",
    "opacity:0",
    "font-size:0",
});

/// Whether a number that began with a zero and goes on with `rest` is more than zero, as "0.8" and "012" are.
bool continues_above_zero(std::string_view rest) {
  const auto is_zero = [](char32_t c) { return c == '0'; };
  rest = trim_start(rest, is_zero);
  // After "opacity:0", the rest ".05" loses its point and then its zero, and the "5" left makes
  // the number more than zero; ".0;" leaves ";" and counts as zero.
  if (rest.starts_with('.')) rest = trim_start(rest.substr(1), is_zero);
  return !rest.empty() && is_ascii_digit(rest.front());
}

bool pattern_occurs(std::string_view lowered, std::string_view pattern) {
  const bool is_zero_style = pattern.ends_with('0');
  // A hit that turns out to be a larger number does not end the search: in "opacity:0.8;
  // opacity:0" the second one still counts.
  for (auto at = lowered.find(pattern); at != std::string_view::npos; at = lowered.find(pattern, at + 1))
    if (!is_zero_style || !continues_above_zero(lowered.substr(at + pattern.size()))) return true;
  return false;
}

/// `lowered` is `page` in lower case, and so has the same lines.
std::string without_lines_matching(std::string_view page, std::string_view lowered, const Texts& patterns) {
  std::string kept;
  while (!page.empty()) {
    const std::string_view line = take_line(page);
    const std::string_view lowered_line = take_line(lowered);
    const auto occurs = [&](std::string_view pattern) { return pattern_occurs(lowered_line, pattern); };
    if (std::ranges::none_of(patterns, occurs)) kept.append(line).push_back('\n');
  }
  // Each kept line was given a line break, so the last one is one too many; with no line kept
  // there is nothing to remove.
  if (!kept.empty()) kept.pop_back();
  return kept;
}

}  // namespace

WebviewInspection inspect_untrusted_page(std::string url, std::string_view raw_html, bool consent,
                                         const AutofillProfile& profile) {
  const std::string lowered = to_lower(raw_html);
  Texts found;
  for (const std::string_view pattern : kInjectionPatterns)
    if (pattern_occurs(lowered, pattern)) found.emplace_back(pattern);

  // Without consent the mapped fields are empty, and with consent an empty profile still leaves
  // the overlay not ready.
  return {.url = std::move(url),
          .prompt_injection_detected = !found.empty(),
          .stripped_malicious_spans = found,
          .sanitized_visible_text =
              found.empty() ? std::string(raw_html) : without_lines_matching(raw_html, lowered, found),
          .form_fill_overlay_ready = consent && !profile.empty(),
          .form_fields_mapped = consent ? profile : AutofillProfile()};
}

}  // namespace oxel
