/*
 * Answers with a copy of a description loaded once, so the call count never alters the shared
 * original.
 */
#include "code_intelligence_engine/overview.h"

#include "support/assets.h"

namespace oxel {

Json code_edition_overview(std::uint64_t calls) {
  static const auto description = read_asset<Json>("code_intelligence_engine/overview.json");
  Json overview = description;
  overview["total_queries_served"] = calls;
  return overview;
}

}  // namespace oxel
