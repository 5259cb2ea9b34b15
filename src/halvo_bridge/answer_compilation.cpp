/*
 * Turns a resolved question into a markdown answer from what a gateway knows about its entities.
 * For each address in turn, compile_graph_answer has gather_findings fetch text chunks, facts and
 * neighbours, and the first address with any finding is rendered by render_answer. Findings of
 * different addresses are never mixed, so the source line names the one address behind the whole
 * answer. Nothing is kept between calls.
 */
#include "halvo_bridge/answer_compilation.h"

#include <ranges>
#include <set>

#include "halvo_bridge/texts.h"
#include "halvo_bridge/wiki_reference.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

// More chunks are asked for than kept, which leaves room for blank and repeated ones: of 8 primary
// chunks 4 may drop out and 4 texts still remain.
struct ChunkQuery {
  std::size_t asked_for;
  std::size_t kept;
  HttpTimeouts timeouts;
};
constexpr ChunkQuery kPrimaryChunks{.asked_for = 8, .kept = 4, .timeouts = {.connect = 1200ms, .read = 5000ms}};
constexpr ChunkQuery kHubChunks{.asked_for = 4, .kept = 2, .timeouts = {.connect = 1000ms, .read = 3500ms}};
constexpr HttpTimeouts kContextTimeouts{.connect = 1200ms, .read = 8000ms};
constexpr std::size_t kFactsPerEntity = 4;
constexpr std::size_t kEnoughNeighbours = 6;

/// What one address knew.
struct Findings {
  Texts chunks;
  Texts hub_chunks;
  Texts fact_lines;
  Texts neighbours;

  bool empty() const { return chunks.empty() && hub_chunks.empty() && fact_lines.empty() && neighbours.empty(); }
};

// Only "hi" has to be the whole message, since as a mere beginning it would also catch words such
// as "Hilfe". The two greetings count at the start, "wie geht" anywhere, and "kommentar" and
// "englisch" only together.
bool is_small_talk(std::string_view query) {
  const std::string lower = to_lower(trim(query));
  return lower == "hi" || lower.starts_with("hallo") || lower.starts_with("guten morgen") ||
         lower.contains("wie geht") || contains_all(lower, {"kommentar", "englisch"});
}

Texts distinct_chunk_texts(JsonView reply, std::size_t limit) {
  Texts texts;
  std::set<std::uint64_t> seen;
  // The reply may be the list itself or an object that holds it under "chunks".
  for (const JsonView chunk : (reply.is_array() ? reply : reply["chunks"]).elements()) {
    const std::string text(trim(chunk.first_of("text", "chunk_text").text_or("")));
    // The text is tested first, so a blank chunk does not use up its id. Chunks without an id all
    // count as 0, so only the first of them with text is kept.
    if (!text.empty() && seen.insert(chunk["chunk_id"].count().value_or(0)).second) texts.push_back(text);
    if (texts.size() == limit) break;
  }
  return texts;
}

Texts fetch_chunks(GatewayClient& gateway, const GatewayAddress& address, std::string_view entity,
                   const ChunkQuery& query) {
  const auto path = fmt::format("/api/v1/catalog/{}/chunks?limit={}", wiki_source_reference(entity), query.asked_for);
  const Json reply = gateway.get(address, path, query.timeouts);
  return distinct_chunk_texts(reply, query.kept);
}

/// The entity alone goes out, not the question.
std::string context_request(const std::string& entity) {
  return to_json(Json{{"question", ""},
                      {"entities", Json::array({entity})},
                      {"max_hops", 1},
                      {"min_confidence", 0.4},
                      {"limit_per_entity", 6},
                      {"include_provenance", false},
                      {"include_conflicts", false},
                      {"auto_ingest_missing", false},
                      {"use_cache", true}});
}

/// "Eiffel_Turm#Q243" as "Eiffel Turm".
std::string display_name(std::string_view term) { return replace_all(term.substr(0, term.find('#')), "_", " "); }

// Makes one markdown line per outgoing fact. The limit of 4 is applied before incomplete facts are
// skipped, so an entity whose first four include one without an object gives three lines, even if
// it has more.
Texts fact_lines(JsonView entities, std::string_view primary_entity) {
  Texts lines;
  for (const JsonView entity : entities.elements()) {
    const std::string term = display_name(entity["resolved_term"].text_or(primary_entity));
    for (const JsonView fact : entity["neighbors"]["outgoing_facts"].elements() | std::views::take(kFactsPerEntity)) {
      const std::string object = display_name(fact["object"].text_or(""));
      if (term.empty() || object.empty()) continue;
      lines.push_back(fmt::format("• **{}** — *{}* → **{}**", term, fact["predicate"].text_or("RELATED_TO"), object));
    }
  }
  return lines;
}

/// Once there are enough, each further entity still adds one.
Texts neighbour_names(JsonView entities, std::string_view primary_entity) {
  // Brought into the form of a lowered display name, so that "Eiffel_Turm" is recognised in an
  // edge that names it "Eiffel Turm".
  const std::string subject = replace_all(to_lower(primary_entity), "_", " ");
  Texts names;
  std::set<std::string> seen;
  for (const JsonView entity : entities.elements()) {
    for (const JsonView edge : entity["neighbors"]["anchored_edges"].elements()) {
      std::string name = display_name(edge["source"].text_or(""));
      // The subject can be at either end of an edge. When the source is the subject, the neighbour
      // is the target.
      if (to_lower(name) == subject) name = display_name(edge["target"].text_or(""));
      // Drops edges without a name, edges from the subject to itself and names already listed. The
      // insert comes last, so only names that pass the other tests are remembered.
      if (name.empty() || to_lower(name) == subject || !seen.insert(name).second) continue;
      names.push_back(std::move(name));
      if (names.size() >= kEnoughNeighbours) break;
    }
  }
  return names;
}

// Makes two or three requests one after the other. With a second hub their connect and read limits
// add up to 19.9 seconds, and that for every address that brings nothing.
Findings gather_findings(GatewayClient& gateway, const GatewayAddress& address, const GraphResolveResult& resolution) {
  const std::string& entity = resolution.primary_entity;
  Findings findings;
  findings.chunks = fetch_chunks(gateway, address, entity, kPrimaryChunks);
  if (resolution.secondary_hub)
    findings.hub_chunks = fetch_chunks(gateway, address, *resolution.secondary_hub, kHubChunks);

  const Json context =
      gateway.post(address, "/api/v1/graph/compile-context", context_request(entity), kContextTimeouts);
  findings.fact_lines = fact_lines(JsonView(context)["entities"], entity);
  findings.neighbours = neighbour_names(JsonView(context)["entities"], entity);
  return findings;
}

// Works on its own copy, so the lists of the caller stay as they are. With the mark "**" the term
// "Berlin" becomes "**Berlin**".
Texts wrap_terms(Texts terms, std::string_view mark) {
  for (std::string& term : terms) term = fmt::format("{0}{1}{0}", mark, term);
  return terms;
}

// Adds the blocks in reading order and leaves out those without content. The source line is always
// added, so the answer is never empty.
std::string render_answer(const GraphResolveResult& resolution, const Findings& findings,
                          const GatewayAddress& address) {
  Texts blocks;
  const auto add = [&](std::string_view name, const auto&... values) {
    blocks.push_back(kBridgeTexts.fill(name, values...));
  };
  if (const auto& typo = resolution.typo_correction) add("answer.typo_correction", typo->original, typo->corrected);
  if (resolution.disambiguation_note) blocks.push_back(*resolution.disambiguation_note);
  // Without chunks a lead-in sentence opens the answer, so that facts or neighbours do not stand
  // there without a subject.
  if (findings.chunks.empty())
    add("answer.lead_in", resolution.primary_entity);
  else
    blocks.push_back(join(findings.chunks, " "));
  // The hub can be read without a test here, because gather_findings fills hub_chunks only when
  // there is a second hub.
  if (!findings.hub_chunks.empty()) add("answer.second_hub", *resolution.secondary_hub, join(findings.hub_chunks, " "));
  if (!findings.fact_lines.empty()) add("answer.facts", join(findings.fact_lines, "\n"));
  if (!findings.neighbours.empty()) add("answer.neighbours", join(wrap_terms(findings.neighbours, "**"), " • "));
  // A single candidate would only repeat the entity, so the path of hubs is shown from two on.
  if (resolution.candidate_hubs.size() > 1) add("answer.hubs", join(wrap_terms(resolution.candidate_hubs, "`"), " → "));
  add("answer.source", kEncyclopediaHost, address.host_port);
  return join(blocks, "\n\n");
}

}  // namespace

std::optional<CompiledGraphAnswer> compile_graph_answer(std::string_view query, const GraphResolveResult& resolution,
                                                        GatewayClient& gateway) {
  // Tested before any address is tried, so small talk and questions without an entity cost no
  // request here.
  if (is_small_talk(query) || resolution.primary_entity.empty()) return std::nullopt;
  for (const GatewayAddress& address : gateway.addresses()) {
    const Findings findings = gather_findings(gateway, address, resolution);
    // One kind of finding is enough to stop here: an address that knows only neighbours still
    // decides the answer.
    if (findings.empty()) continue;
    return CompiledGraphAnswer{.answer_markdown = render_answer(resolution, findings, address),
                               .endpoint_label = address.url + "/api/v1/catalog+graph/compile-context (LIVE)"};
  }
  return std::nullopt;
}

}  // namespace oxel
