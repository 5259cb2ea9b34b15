#include "halvo_bridge/integrity_tag.h"

#include <gmock/gmock.h>

#include "testing/sandbox.h"

namespace oxel::testing {

// The expected tags were computed by a separate Python program.
TEST(IntegrityTag, CoversDataTimeAndKey) {
  EXPECT_EQ(vault_integrity_tag("", 0), "626ea4256836724a0476ce440b882957");
  EXPECT_EQ(vault_integrity_tag("Größe", 1'800'000'000), "d5344b6944dc06205346a9e3d20d9a69");
  set_env("OXEL_VAULT_TAG_KEY", "mine");
  EXPECT_EQ(vault_integrity_tag("", 0), "6151134b4b38f75e0b4db815c177d74e");
}

}  // namespace oxel::testing
