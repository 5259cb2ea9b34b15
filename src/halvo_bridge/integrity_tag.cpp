#include "halvo_bridge/integrity_tag.h"

#include <fmt/format.h>

#include <bit>

#include "support/environment.h"
#include "support/hash.h"

namespace oxel {
namespace {

constexpr const char* kDefaultTagKey = "KKVNR_BE_AIV_3374";

/// A second lane beside FNV-1a, into which the position of each byte enters too.
std::uint64_t positional_hash(std::string_view bytes) {
  std::uint64_t hash = std::rotl(kFnvOffsetBasis, 32);
  for (std::uint64_t position = 0; const unsigned char byte : bytes)
    hash = std::rotl((hash ^ (position++ + byte)) * kFnvPrime, 13);
  return hash;
}

}  // namespace

std::string vault_integrity_tag(std::string_view data, std::uint64_t seconds) {
  const std::string key = env_setting("OXEL_VAULT_TAG_KEY").value_or(kDefaultTagKey);
  const std::string message = fmt::format("{}:{}:{}", key, data, seconds);
  return fmt::format("{:016x}{:016x}", fnv1a(message), positional_hash(message));
}

}  // namespace oxel
