#pragma once

#include <gmock/gmock.h>

#include "openai_gateway/routes.h"
#include "testing/routes.h"

namespace oxel::testing {

inline const std::string kMasterKey = "sk-oxel-local-31a4c6e8b0d2f5a7c9e1b3d5f7a2c4e6";

/// The manager's and the OpenAI routes around a chat turn that repeats its prompt.
class Hub : public ::testing::Test {
 protected:
  Hub() {
    mount_manager_routes(router, manager);
    mount_openai_routes(router, manager, [this](const std::string& prompt) -> Result<CompletedTurn> {
      if (prompt.size() > 1000) return fail("Zu lang");
      CompletedTurn turn{.answer = prompt, .matched_node_count = 2, .audit_ticket = audit(prompt, "Echo")};
      after_turn();
      return turn;
    });
  }

  AuditTicket audit(std::string_view query, std::string container) {
    return audit_chat_turn(manager.lock()->audit_trail, {query, kFixedClockEpochSec, std::move(container)});
  }

  Json view() { return get(router, "/api/manager/state"); }

  KeystoreHandle keystore = load_keystore();
  Guarded<ManagerSuiteState> manager{LockRank::ManagerSuite, seed_manager_suite(keystore)};
  /// What other requests do between a turn and its bookkeeping.
  std::function<void()> after_turn = [] {};
  Router router;
};

}  // namespace oxel::testing
