/*
 * Turns a dropped document into a summary card in HabitState and, when it is ingested, also into a
 * fact in the graph. Both public ways choose a card number and hand it to add_card, which stores
 * the card and builds the report. The number names the card and its graph node alike, so it has to
 * be settled before either is made.
 */
#include "habits/document_summary.h"

#include "habits/habit_state.h"
#include "habits/presentation.h"

namespace oxel {
namespace {

constexpr std::size_t kQuotedCharacters = 180;
// 365 days, which is 31,536,000 seconds.
constexpr std::uint64_t kFactLifetimeSec = 365 * 24 * 60 * 60;

const ContextLinkedSummaryCard& demo_card() {
  static const auto card = read_asset<ContextLinkedSummaryCard>("habits/summary_card.json");
  return card;
}

// The card, the search for a free number and the stored fact all take the id from here; they must
// agree, or the card would point to another node.
std::string document_node_id(std::size_t card_number) { return fmt::format("g_fact_bitemporal_doc_{}", card_number); }

// The result is a view and not a copy, so `drop` must outlive it. Blank content gives the
// catalogue's default text.
std::string_view content_of(const DocumentDrop& drop) {
  return non_blank_or(trim(drop.raw_content), kHabitTexts.view("summary.default_content"));
}

ContextLinkedSummaryCard make_card(const DocumentDrop& drop, std::size_t card_number, std::uint64_t now_epoch_sec) {
  // Members that are not set below keep the demonstration's values.
  ContextLinkedSummaryCard card = demo_card();
  card.document_id = fmt::format("doc_summary_{}_{}", now_epoch_sec, card_number);
  card.source_title = non_blank_or(trim(drop.source_title), demo_card().source_title);
  card.source_type = non_blank_or(drop.source_type, demo_card().source_type);
  card.bitemporal_ingest_node_id = document_node_id(card_number);
  // Quotes at most 180 characters of the trimmed content, and names the node id, which therefore
  // has to be set first.
  card.executive_tldr_de =
      kHabitTexts.fill("summary.tldr", non_blank_or(drop.focus_hint, kHabitTexts.view("summary.default_focus")),
                       first_chars(content_of(drop), kQuotedCharacters), card.bitemporal_ingest_node_id);
  return card;
}

UserHabitReport add_card(HabitState& habits, const DocumentDrop& drop, std::size_t card_number,
                         std::uint64_t now_epoch_sec) {
  ++habits.total_habit_invocations;
  // The number may have jumped ahead over facts already in the graph. With a counter of 2 and
  // facts 3 and 4 taken, the card gets 5, the counter becomes 5 and the next search starts at 6.
  habits.summary_cards_made = std::max(habits.summary_cards_made, card_number);
  auto& cards = habits.ingested_summaries;
  // New cards are added at the end, so the first is the oldest. It goes before the new one is
  // added, since erasing later would invalidate the reference to the new card.
  if (cards.size() >= kMaxSummaryCards) cards.erase(cards.begin());
  const auto& card = cards.emplace_back(make_card(drop, card_number, now_epoch_sec));

  std::string summary = kHabitTexts.fill("summary.markdown", card.source_title, card.bitemporal_ingest_node_id,
                                         card.valid_from_iso, card.recorded_at_iso, card.executive_tldr_de);
  // Compares the content actually used, so a blank drop, or one that repeats the default text,
  // gets the demonstration's notice.
  const bool is_own_document = content_of(drop) != kHabitTexts.view("summary.default_content");

  const std::string widget_title = "Bitemporale Zusammenfassung: " + card.source_title;
  return {.habit_id = HabitId::BitemporalSummarization,
          .habit_title_de = kHabitTexts.text("summary.title"),
          .summary_markdown_de = std::move(summary),
          .widgets = {make_habit_widget(WidgetType::ContextLinkedSummaryCard, widget_title, to_value(card))},
          .ingested_graph_node_id = card.bitemporal_ingest_node_id,
          .example = example_of(kHabitTexts.text(is_own_document ? "summary.notice" : "summary.demo_notice"))};
}

}  // namespace

const std::string& demo_document_title() { return demo_card().source_title; }

UserHabitReport summarize_document_drop(HabitState& habits, const DocumentDrop& drop, std::uint64_t now_epoch_sec) {
  return add_card(habits, drop, habits.summary_cards_made + 1, now_epoch_sec);
}

UserHabitReport ingest_document_drop(HabitState& habits, GraphNodeMap& graph, const DocumentDrop& drop,
                                     std::uint64_t now_epoch_sec) {
  // Starts after the last card made and takes the first number whose node is not in the graph, so
  // an existing fact is not overwritten.
  std::size_t card_number = habits.summary_cards_made + 1;
  while (graph.find(document_node_id(card_number))) ++card_number;

  // Comes before the fact is stored, because the fact's statement is the summary text of this
  // report.
  UserHabitReport report = add_card(habits, drop, card_number, now_epoch_sec);
  const std::string node_id = document_node_id(card_number);
  // The expiry is one year from now: 1,700,000,000 becomes 1,731,536,000. The saturating addition
  // keeps a very large time from wrapping round to one in the past.
  graph.put({.node_id = node_id,
             .kw_uuid = "kw_bitemporal_doc_" + node_id,
             .label = drop.source_title,
             .statement = report.summary_markdown_de,
             .volatility = VolatilityClass::SemiStableDomain,
             .expires_at = saturating_add(now_epoch_sec, kFactLifetimeSec),
             .vault_slice = VaultSlice::PrivateVault,
             .epistemic_status = "BITEMPORAL_INGESTED_DOCUMENT",
             .confidence = 0.96,
             .raw_bytes = 2048});
  return report;
}

}  // namespace oxel
