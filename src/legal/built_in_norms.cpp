/*
 * Picks one of a tool's entries by substrings of the query, then judges whether the pick fits.
 * Citations decide that if there are any; otherwise the topics do. The order of entries in the
 * asset matters, as the first match wins and the last entry is the fallback.
 */
#include "legal/built_in_norms.h"

#include "legal/citations.h"
#include "legal/texts.h"
#include "support/text.h"

namespace oxel {
namespace {

struct NormScope {
  std::string id;
  std::string shown_as;
  /// Substrings of the lower-cased query that choose this entry.
  Texts triggers;
  /// The sections of the BGB that it treats.
  Texts sections;
  /// Substrings that show a query without citations to be about it.
  Texts topics;

  // The last entry can do without triggers, because the search never looks at them.
  static constexpr std::array kDefaulted{"triggers"};

  bool treats(const NormCitation& norm) const {
    // A section cited without a statute counts as one of the BGB.
    return !norm.is_article && is_one_of(norm.statute, {"", "BGB"}) && is_one_of(norm.section, sections);
  }

  bool is_topic_of(std::string_view lower_query) const {
    return contains_any(lower_query, topics) ||
           std::ranges::any_of(sections, [&](const auto& section) { return contains_word(lower_query, section); });
  }
};
BOOST_DESCRIBE_STRUCT(NormScope, (), (id, shown_as, triggers, sections, topics))

using NormScopes = std::vector<NormScope>;

const NormScopes& scopes_of(ResearchTool tool) {
  // Read once, on the first call. A tool that the asset lacks makes at() throw.
  static const auto scopes = read_asset<std::map<ResearchTool, NormScopes>>("legal/scopes.json");
  return scopes.at(tool);
}

std::optional<std::string> notice_for_citations(const NormScopes& scopes, const NormScope& shown,
                                                const std::vector<NormCitation>& cited) {
  // A norm that no entry treats is reported first, even if the shown entry treats another cited
  // one. After that, one citation treated by the shown entry is enough for no notice. `cited` must
  // not be empty, because front() is read.
  for (const NormCitation& norm : cited)
    if (std::ranges::none_of(scopes, [&](const NormScope& scope) { return scope.treats(norm); }))
      return kLegalTexts.fill("norm_not_built_in", norm.text(), shown.shown_as);
  if (std::ranges::any_of(cited, [&](const NormCitation& norm) { return shown.treats(norm); })) return std::nullopt;
  return kLegalTexts.fill("other_norm_chosen", cited.front().text(), shown.shown_as);
}

}  // namespace

BuiltInChoice choose_built_in_norm(ResearchTool tool, std::string_view query) {
  const NormScopes& scopes = scopes_of(tool);
  const std::string lower = to_lower(query);
  // Ending the search one short makes a failed search point at the last entry, so the result can
  // be dereferenced. The list must have at least one entry.
  const NormScope& shown = *std::find_if(scopes.begin(), scopes.end() - 1,
                                         [&](const NormScope& scope) { return contains_any(lower, scope.triggers); });

  if (const auto cited = find_norm_citations(query); !cited.empty())
    return {shown.id, notice_for_citations(scopes, shown, cited)};
  if (is_blank(query) || shown.is_topic_of(lower)) return {shown.id, std::nullopt};
  return {shown.id, kLegalTexts.fill("topic_not_built_in", shown.shown_as)};
}

}  // namespace oxel
