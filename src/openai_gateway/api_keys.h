#pragma once

/// The keys with which other applications on this machine use the chat-completions route.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/clock.h"
#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// How the master key begins.
inline constexpr std::string_view kLocalKeyPrefix = "sk-oxel-local-";
inline constexpr const char* kChatScope = "chat.completions";
inline constexpr std::uint32_t kDefaultRateLimit = 60;

struct ScopedApiKey {
  std::string key_id;
  std::string app_label;
  std::string token_preview;
  std::string token_secret;
  Texts scopes;
  /// Recorded, but not enforced.
  std::uint32_t rate_limit_per_min = kDefaultRateLimit;
  std::uint64_t requests_count = 0;
  bool active = true;
  /// Whether the key's token lies in the operating system's keyring. Only the master key is ever stored; every other
  /// key lives in memory and is gone after a restart.
  bool stored_in_os_keyring = false;
  std::uint64_t created_at_epoch_sec = kFixedClockEpochSec;

  static constexpr std::array kDefaulted{"rate_limit_per_min", "requests_count", "active", "stored_in_os_keyring",
                                         "created_at_epoch_sec"};
};
BOOST_DESCRIBE_STRUCT(ScopedApiKey, (),
                      (key_id, app_label, token_preview, token_secret, scopes, rate_limit_per_min, requests_count,
                       active, stored_in_os_keyring, created_at_epoch_sec))

/// The display form of a token, which never shows it whole: the first 14 characters of one of ours ("sk-oxel-…"), or
/// the first 4 of another, and the last 4, around "...", so long as at least 16 stay hidden; fewer are shown of a
/// shorter token, down to "..." alone.
std::string token_preview(std::string_view token);

Texts default_key_scopes();

/// Appends a key with a random token and returns a copy. No scopes means chat only; the rate is at least 10.
ScopedApiKey create_scoped_key(std::vector<ScopedApiKey>& keys, std::string_view app_label, Texts scopes,
                               std::uint32_t rate_limit_per_min);

struct KeyRefusal {
  std::string message;
  /// The key is valid, but not for chat.
  bool lacks_scope = false;
};

/// The label of the application whose key `authorization` carries as "Bearer <token>". Counts only accepted requests.
std::expected<std::string, KeyRefusal> check_chat_api_key(std::vector<ScopedApiKey>& keys,
                                                          const std::optional<std::string>& authorization);

}  // namespace oxel
