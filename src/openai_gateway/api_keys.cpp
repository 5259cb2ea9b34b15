/*
 * Creates API keys for applications and decides whether a request's Authorization header carries
 * one that may chat. Both work on a list that the caller owns: creation appends to it, and the
 * check finds a key by its secret and counts the request on it. There is no lock here, so a caller
 * that shares the list between threads has to guard it.
 */
#include "openai_gateway/api_keys.h"

#include <fmt/format.h>

#include "support/encoding.h"
#include "support/environment.h"

namespace oxel {
namespace {

constexpr std::size_t kSlugLength = 8;
// Written in hexadecimal, this gives 32 characters.
constexpr std::size_t kRandomTokenBytes = 16;
constexpr std::uint32_t kMinRateLimit = 10;
constexpr std::uint64_t kCreatedAtEpochSec = kFixedClockEpochSec + 500;

// Keeps ASCII letters and digits up to the limit, so "My App 2025" becomes "myapp202". A label
// without any gives an empty slug.
std::string slug_of(std::string_view label) {
  std::string slug;
  for (const char c : label)
    if (is_ascii_alphanumeric(c) && slug.size() < kSlugLength) slug += to_ascii_lower(c);
  return slug;
}

// Exactly these two spellings of the scheme are accepted. The token is a view into the header
// text, which must outlive it.
std::optional<std::string_view> bearer_token(std::string_view authorization) {
  for (const std::string_view scheme : {"Bearer ", "bearer "})
    if (authorization.starts_with(scheme)) return trim(authorization.substr(scheme.size()));
  return std::nullopt;
}

// Leaves `lacks_scope` at false; the refusal for a missing scope is built by hand for that reason.
template <class... Values>
std::unexpected<KeyRefusal> refuse(fmt::format_string<Values...> message, Values&&... values) {
  return std::unexpected(KeyRefusal{fmt::format(message, std::forward<Values>(values)...)});
}

}  // namespace

std::string token_preview(std::string_view token) {
  // The first 14 characters of a token of ours are its kind and the label of its application, which say nothing of
  // the secret; of any other token only a few are shown.
  const std::size_t head = token.starts_with("sk-oxel-") ? 14 : 4;
  constexpr std::size_t kTail = 4;
  constexpr std::size_t kHiddenAtLeast = 16;
  // Works on characters, not bytes, so that no multi-byte character is cut in half.
  const std::u32string characters = to_chars(token);
  const std::size_t size = characters.size();
  // For a token of another kind the limits are 24 and 20 characters: with 24 it shows the first 4
  // and the last 4, with 20 to 23 only the first 4, with fewer just the dots. For one of ours they
  // are 34 and 30.
  if (size >= head + kHiddenAtLeast + kTail)
    return to_utf8(characters.substr(0, head) + U"..." + characters.substr(size - kTail));
  if (size >= head + kHiddenAtLeast) return to_utf8(characters.substr(0, head) + U"...");
  return "...";
}

Texts default_key_scopes() { return {kChatScope, "vault.read"}; }

ScopedApiKey create_scoped_key(std::vector<ScopedApiKey>& keys, std::string_view app_label, Texts scopes,
                               std::uint32_t rate_limit_per_min) {
  const std::string token =
      fmt::format("sk-oxel-{}-{}", slug_of(app_label), hex_encode(random_bytes(kRandomTokenBytes)));
  // A key without scopes would be refused by every check, so it gets the chat scope.
  if (scopes.empty()) scopes.push_back(kChatScope);
  // The id follows from the length of the list, so ids stay distinct as long as keys are switched
  // off through `active` and not erased.
  keys.push_back({.key_id = fmt::format("key_scoped_{}", keys.size() + 1),
                  .app_label = std::string(app_label),
                  .token_preview = token_preview(token),
                  .token_secret = token,
                  .scopes = std::move(scopes),
                  .rate_limit_per_min = std::max(rate_limit_per_min, kMinRateLimit),
                  .created_at_epoch_sec = kCreatedAtEpochSec});
  // Returned by value, since a reference into the vector might not survive its next growth.
  return keys.back();
}

// The state and scopes of a key are looked at only after its token has matched, so the messages
// that name a key go only to someone who presents its token.
std::expected<std::string, KeyRefusal> check_chat_api_key(std::vector<ScopedApiKey>& keys,
                                                          const std::optional<std::string>& authorization) {
  if (!authorization)
    return refuse("Missing Authorization header. Expected `Authorization: Bearer {}...`", kLocalKeyPrefix);
  const std::optional<std::string_view> token = bearer_token(*authorization);
  if (!token) return refuse("Malformed Authorization header. Expected `Bearer <{}...>`", kLocalKeyPrefix);

  const auto key = std::ranges::find(keys, *token, &ScopedApiKey::token_secret);
  if (key == keys.end())
    return refuse("Invalid API key provided. Retrieve your local key from the Oxel Manager Suite or OS Keyring.");
  if (!key->active)
    return refuse("Scoped API key `{}` ({}) has been revoked in Oxel Manager Suite.", key->key_id, key->app_label);
  if (!is_one_of(kChatScope, key->scopes))
    return std::unexpected(KeyRefusal{.message = fmt::format("Scoped API key `{}` ({}) lacks the scope `{}`.",
                                                             key->key_id, key->app_label, kChatScope),
                                      .lacks_scope = true});
  // Reached only when no refusal applied, so rejected requests leave the count as it is.
  ++key->requests_count;
  return key->app_label;
}

}  // namespace oxel
