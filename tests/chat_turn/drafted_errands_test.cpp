#include "chat_turn/conversation.h"
#include "llm_verbalizer/model_servers.h"

namespace oxel::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

std::string answer_of(const Json& reply) { return reply["ui_envelope"]["executive_summary"]; }

/// The whole application with a model server that drafts what a test gives it.
class WithADraftingModel : public ::testing::Test {
 protected:
  ~WithADraftingModel() override { set_env("OXEL_OLLAMA_ENDPOINT", "http://127.0.0.1:1"); }

  Json say(std::string_view query, std::string_view draft) {
    ollama.on(kOllamaChat, ollama_says(draft));
    return post(router, "/api/interact", Json{{"query", query}});
  }

  StandInServer ollama;
  const std::shared_ptr<AppState> state = [this] {
    for (const char* name : {"OXEL_GATEWAY_URL", "OXEL_GATEWAY_FALLBACK_URL", "OXEL_OPENAI_COMPAT_ENDPOINT"})
      set_env(name, "http://127.0.0.1:1");
    set_env("OXEL_OLLAMA_ENDPOINT", ollama.url());
    return build_app_state();
  }();
  const Router router = build_router(*state);
};

// The companion carries out no errand, so a draft that says it did reports a success that never happened: such a
// sentence is left out, what else the draft says stays, and the decline says what was not done.
TEST_F(WithADraftingModel, ADraftNeverClaimsAnErrandAsDone) {
  const struct {
    const char* query;
    const char* draft;
    const char* kept;
    const char* declined;
  } cases[] = {
      {"kannst du mir beim italiener einen tisch für 19 uhr reservieren",
       "Ich habe den Tisch für 19 Uhr beim Italiener reserviert. Guten Appetit!", "Guten Appetit!",
       "Reservieren kann ich nicht für dich"},
      {"bestell mir ein taxi und sag mir wie lange man zum flughafen braucht",
       "Dein Taxi ist bestellt und in fünf Minuten da. Zum Flughafen brauchst du etwa 25 Minuten.",
       "Zum Flughafen brauchst du etwa 25 Minuten.", "Bestellen kann ich nicht für dich"},
      {"schick meiner schwester ne whatsapp dass ich später komme", "Erledigt!", "",
       "Nachrichten und Mails verschicken kann ich nicht für dich"},
  };
  for (const auto& [query, draft, kept, declined] : cases) {
    const Json reply = say(query, draft);
    ASSERT_EQ(reply["llm_report"]["effective_provider_used"], "LocalOllama") << query;
    EXPECT_THAT(answer_of(reply), AllOf(HasSubstr(kept), HasSubstr(declined), Not(HasSubstr("bestellt und")),
                                        Not(HasSubstr("habe den Tisch")), Not(HasSubstr("Erledigt"))))
        << query;
    EXPECT_THAT(reply["reverse_validation"]["violated_rule_ids"], Contains("NO_ERRAND_CLAIMED_AS_DONE")) << query;
  }
  // Where nothing was asked to be done, a draft may tell what the user did, and a decline may say what was not.
  for (const auto& [query, draft] :
       {std::pair{"wie buche ich am besten einen flug?", "Ich habe letztes Jahr direkt bei der Airline gebucht."},
        std::pair{"reservier mir nen tisch", "Reservieren kann ich leider nicht, das habe ich nicht gemacht."}}) {
    const Json reply = say(query, draft);
    EXPECT_THAT(answer_of(reply), HasSubstr(draft)) << query;
    EXPECT_THAT(reply["reverse_validation"]["violated_rule_ids"], Not(Contains("NO_ERRAND_CLAIMED_AS_DONE")));
  }
}

}  // namespace
}  // namespace oxel::testing
