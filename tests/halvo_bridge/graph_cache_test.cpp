/*
 * Checks the cache's building blocks without any gateway: keyword extraction, lookup by label,
 * size accounting, batch commits, purging and the canned replies. Nodes are stored under a key and
 * found through the words of their label, so replacing or erasing a node must also change what a
 * lookup finds. New nodes wait in a pending batch until a commit moves them into the map.
 */
#include "halvo_bridge/graph_cache.h"

#include <gmock/gmock.h>

#include "halvo_bridge/canned_reply.h"
#include "halvo_bridge/keywords.h"

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

LocalGraphNode node(std::string id, std::string label, std::string statement = "", std::uint64_t raw_bytes = 0) {
  LocalGraphNode node;
  node.node_id = std::move(id);
  node.label = std::move(label);
  node.statement = std::move(statement);
  node.raw_bytes = raw_bytes;
  return node;
}

TEST(Keywords, AreTheLongWordsThatAreNoStopWords) {
  EXPECT_THAT(extract_keywords("was weißt du über den laubfrosch?"), ElementsAre("laubfrosch"));
  // Hyphens inside a word stay and those at its edges go. "öde" has three letters but four bytes
  // in UTF-8 and is dropped while "test" is kept, so length is not counted in bytes. Repeated
  // words are kept.
  EXPECT_THAT(extract_keywords("e-mail-adresse für _test_, -öde- test"), ElementsAre("e-mail-adresse", "test", "test"));
}

TEST(GraphNodeMap, MatchesEqualWordSetsAndFixedSubjectsInKeyOrder) {
  GraphNodeMap map;
  // Inserted out of order on purpose: results must come back sorted by key.
  map.put(node("c", "Halvo Wissen (Roter Mohn)"));
  map.put(node("a", "MOHN, roter Mohn"));
  map.put(node("b", "Laubfroschlaich"));
  map.put(node("d", "Halvo Wissen ()"));
  map.put(node("e", "Roter Mohn am Weg"));

  EXPECT_THAT(map.keys_matching("was ist mohn, roter?"), ElementsAre("a", "c"));
  // The short words do not stop "a" and "c" from matching on "roter" and "mohn", while "e" needs
  // its whole label to be present.
  EXPECT_THAT(map.keys_matching("roter mohn am weg"), ElementsAre("a", "c", "e"));
  // Laubfrosch is a fixed subject, so extra words in the question do no harm here, and it is found
  // inside the longer word of the label.
  EXPECT_THAT(map.keys_matching("wo lebt der laubfrosch im winter"), ElementsAre("b"));
  EXPECT_THAT(map.keys_matching("roter mohn am"), ElementsAre("a", "c")) << "a label's short words all count";
  for (const char* miss : {"mohn", "roter mohn blüht", "was ist das", ""})
    EXPECT_THAT(map.keys_matching(miss), IsEmpty()) << miss;

  // Putting a node under an existing key has to remove the old label from the lookup, or "roter
  // mohn" would still find "a".
  map.put(node("a", "Klatschmohn"));
  EXPECT_EQ(map.erase_if([](const LocalGraphNode& node) { return node.node_id == "b"; }), 1);
  EXPECT_THAT(map.keys_matching("roter mohn"), ElementsAre("c"));
  EXPECT_THAT(map.keys_matching("klatschmohn"), ElementsAre("a"));
  EXPECT_THAT(map.keys_matching("laubfrosch"), IsEmpty());
}

// Short words and stop words do not hide a label from a question that names it.
TEST(GraphNodeMap, EveryFactIsFoundByItsOwnLabel) {
  const char* labels[] = {"Dom zu Köln", "Frage der Woche", "Thema Nummer999", "Laubfrosch", "Roter Mohn am Weg"};
  GraphNodeMap map;
  for (const char* label : labels) map.put(node(label, label));
  for (const char* label : labels) {
    // The map is queried with lower-case text throughout; only the labels keep their capitals.
    const std::string lower = to_lower(label);
    EXPECT_THAT(map.keys_matching(lower), ElementsAre(label));
    EXPECT_THAT(map.keys_matching("was weißt du über " + lower + "?"), ElementsAre(label));
  }
  map.put(node("synced", "Halvo Wissen (Paris)"));
  EXPECT_THAT(map.keys_matching("was weißt du über paris?"), ElementsAre("synced"));
  EXPECT_THAT(map.keys_matching("was ist köln?"), IsEmpty());
  // Words must match whole: "nummer9990" merely begins with "nummer999".
  EXPECT_THAT(map.keys_matching("thema nummer9990"), IsEmpty());
  EXPECT_THAT(map.keys_matching("die woche"), IsEmpty());
}

TEST(GraphCache, EffectiveSizeSaturatesAndRecovers) {
  GraphCacheArea cache = seed_graph_cache();
  EXPECT_EQ(graph_cache_effective_bytes(cache), 2765 + 2074);
  cache.node_map.put(node("riesig", "", "", UINT64_MAX));
  // A wrapped sum would make an overfull cache look small, so the total stops at the maximum.
  EXPECT_EQ(graph_cache_effective_bytes(cache), UINT64_MAX);
  cache.node_map.put(node("riesig", "", "", 3));
  // Replacing the huge node brings back an exact total, so nothing is lost by the earlier cap. Its
  // 3 raw bytes count as 4, giving 4843.
  EXPECT_EQ(graph_cache_effective_bytes(cache), 4839 + 4);
}

TEST(GraphCache, ACommitKeepsTheLaterOfTwoNodesAndCountsOnce) {
  GraphCacheArea cache;
  cache.pending_batch = {node("x", "erster"), node("x", "zweiter")};
  // The result counts the nodes in the batch, not the distinct keys, hence 2 for one stored node.
  // The empty commit that follows returns 0 and leaves the counter alone.
  EXPECT_EQ(commit_pending_batch(cache), 2);
  EXPECT_EQ(commit_pending_batch(cache), 0);
  EXPECT_EQ(cache.node_map.find("x")->label, "zweiter");
  EXPECT_EQ(cache.batch_commits_count, 1);
}

TEST(GraphCache, OnlySyncedPlaceholdersArePurged) {
  const LocalGraphNode miscorrected = node("", "", "🔎 „Zirkonit“ → **Zirkoniten***");
  // Removal needs both a synced key and a placeholder text: "notiz" holds the same text as the
  // first entry but stays because of its key.
  GraphNodeMap map({{"halvo_synced_1", miscorrected},
                    {"halvo_synced_2", node("", "", canned_local_reply("hi"))},
                    {"halvo_synced_3", node("", "", canned_local_reply("Paris"))},
                    {"halvo_synced_4", node("", "", "Paris liegt an der Seine.")},
                    {"notiz", miscorrected}});
  purge_placeholder_answers(map);
  EXPECT_THAT(map.entries(), ElementsAre(::testing::Key("halvo_synced_4"), ::testing::Key("notiz")));
}

TEST(CannedReply, SaysOnlyWhatTheQuestionWarrants) {
  // Several rows match more than one rule, which fixes the order: an allergy beats the language
  // wish, and a business topic beats the greeting. The braces in the last row must come through
  // unchanged, so the question may not be treated as a format string.
  const std::pair<const char*, const char*> cases[] = {
      {"Kommentare auf Englisch, ich habe eine Erdnussallergie", "strikt auf deine Erdnuss-Allergie – auch"},
      {"Kommentare auf Englisch", "konsequent auf Englisch – auch nach tausend Nachrichten."},
      {"Hallo, was kostet ein Quartals-Angebot?", "geschützten Firmen-Kontext"},
      {"Was ist Quantenverschränkung?", "Kurz und anschaulich erklärt"},
      {"Was ist ein Quantencomputer?", "Dazu liegen mir gerade keine geprüften Fakten vor."},
      {"Thermodynamik", "Dazu liegen mir gerade keine geprüften Fakten vor."},
      {"Hi", "Hey! Schön, dass du da bist."},
      {" hi", "Hier ist meine Einschätzung zu „hi“:\n\n"},
      {"Was meinst du zu {}?", "durchdenken (Was meinst du zu {}?):"}};
  for (const auto& [question, expected] : cases)
    EXPECT_THAT(canned_local_reply(question), ::testing::HasSubstr(expected));
  // Neither "Quanten" nor "Thermodynamik" is enough in the rows above; together they select this
  // explanation.
  EXPECT_THAT(canned_local_reply("Quanten-Thermodynamik"), ::testing::EndsWith("(Dekohärenz)."));
}

}  // namespace
}  // namespace oxel::testing
