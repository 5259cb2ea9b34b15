/*
 * Builds the start view by running the three research tools on fixed samples and keeping their
 * content without the notices. It does not count these runs itself; the total it shows is the one
 * passed in.
 */
#include "legal/status_view.h"

#include "legal/norm_chains.h"
#include "legal/norm_versions.h"
#include "legal/precedents.h"

namespace oxel {

Json legal_status_view(std::uint64_t total_queries) {
  return {{"edition", "legal-de"},
          {"title", "OXEL Legal Edition DE — Normenketten, Streitstand & Stichtags-Zeitreise"},
          {"sample_norm_chain", build_norm_chain(kSampleNormQuery).content},
          {"sample_precedents", lookup_precedents(kSampleNormQuery).content},
          {"sample_bitemporal", norm_version_as_of(kSampleVersionedNorm, kSampleAsOfDate).content},
          {"total_queries", total_queries}};
}

}  // namespace oxel
