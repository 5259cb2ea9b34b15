/*
 * Pins down the sealing of secrets for storage: a key made from two names seals a secret, and the
 * same key opens it again. The exact bytes are compared, because a changed form would make stored
 * secrets unreadable.
 */
#include "os_integration/sealing.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// Its 40 bytes of UTF-8 give the 80 hex digits below.
constexpr std::string_view kSecret = "Schlüssel, der länger ist als 32 Bytes";

// Users' files hold such values. These come from a separate implementation.
TEST(Sealing, KeepsTheStoredForm) {
  const std::string key = device_key(" anna ", "laptop\n");
  const SealedSecretEntry entry = seal_secret(key, "k", kSecret);
  EXPECT_EQ(entry.obfuscated_hex, "733cd5d8de30499f703c4f822b6240bfedd0d5a1341830ce50d3d00beafb9082136d9df664f85f9f");
  EXPECT_EQ(entry.blake3_seal, "f73351024419f31bc104bd1691a555074cafa0f2cce2acdf0ee82ab5229ae816");
  EXPECT_EQ(company_vault_ticket(key), "oxel_hw_ticket_af66f267669d6812948ca785");
  EXPECT_EQ(unseal_secret(key, entry), kSecret);
}

TEST(Sealing, ForeignAndDamagedEntriesReadAsAbsent) {
  const std::string key = device_key("anna", "laptop");
  SealedSecretEntry entry = seal_secret(key, "k", kSecret);
  EXPECT_FALSE(unseal_secret(device_key("anna", "desktop"), entry));
  // Too short, an odd number of digits, no hex digits, and nothing.
  for (const char* damaged : {"00", "abc", "zz", ""}) {
    entry.obfuscated_hex = damaged;
    EXPECT_FALSE(unseal_secret(key, entry)) << damaged;
  }
}

}  // namespace
}  // namespace oxel::testing
