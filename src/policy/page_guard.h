#pragma once

/// Looks at an untrusted web page before the assistant uses any of it.

#include <map>
#include <string>
#include <string_view>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// Values by the name of the form field.
using AutofillProfile = std::map<std::string, std::string>;

struct WebviewInspection {
  std::string url;
  std::string sandbox_mode = "STRICT_ISOLATED_UNTRUSTED";
  bool prompt_injection_detected = false;
  /// The patterns that occur, not the page's own text.
  Texts stripped_malicious_spans;
  /// The page without the lines in which a pattern occurs; byte for byte the page when there is none.
  std::string sanitized_visible_text;
  bool form_fill_overlay_ready = false;
  AutofillProfile form_fields_mapped;
};
BOOST_DESCRIBE_STRUCT(WebviewInspection, (),
                      (url, sandbox_mode, prompt_injection_detected, stripped_malicious_spans, sanitized_visible_text,
                       form_fill_overlay_ready, form_fields_mapped))

/// Searches the page, as plain text, for known instructions to the assistant and for styles that hide text.
/// `profile` is released only with `consent`.
WebviewInspection inspect_untrusted_page(std::string url, std::string_view raw_html, bool consent,
                                         const AutofillProfile& profile);

}  // namespace oxel
