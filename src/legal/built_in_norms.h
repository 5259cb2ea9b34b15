#pragma once

/// Only a few norms are built in, and every query gets one of them. This decides which, and says so when it is not the
/// one that was asked for.

#include <optional>
#include <string>
#include <string_view>

#include "support/json.h"

namespace oxel {

/// A tool's answer. As JSON it is `content`, with a last member `notice_de` only where there is a notice.
template <Record Content>
struct Noticed {
  Content content;
  std::optional<std::string> notice_de;
};

template <Record Content>
void emit_json(JsonSink& sink, const Noticed<Content>& answer) {
  sink.begin_object();
  sink.fields(answer.content);
  if (answer.notice_de) sink.member("notice_de", *answer.notice_de);
  sink.end_object();
}

BOOST_DEFINE_ENUM_CLASS(ResearchTool, NormVersions, NormChains, Precedents, Interpretations)
constexpr auto json_spelling(ResearchTool) { return Spelling::Snake; }

struct BuiltInChoice {
  /// Of an entry in assets/legal/scopes.json.
  std::string id;
  std::optional<std::string> notice_de;
};

/// The first of the tool's entries that the query triggers, or else its last. There is a notice when the query cites a
/// norm that the entry does not treat, or cites none and has none of the entry's topics. A blank query gets no notice.
BuiltInChoice choose_built_in_norm(ResearchTool tool, std::string_view query);

}  // namespace oxel
