#pragma once

#include <vector>

#include "legal/built_in_norms.h"

namespace oxel {

struct NormVersion {
  std::string norm_key;
  std::string version_id;
  std::string version_label_de;
  /// The first and the last day in force, as YYYY-MM-DD. Today's version has no last day.
  std::string valid_from;
  std::optional<std::string> valid_until;
  std::string amending_act_title_de;
  std::string bgbl_citation;
  std::string bgbl_dejure_url;
  std::string recht_bund_vo_url;
  std::string recht_bund_pdf_url;
  std::string transitional_provision_de;
  std::string material_changes_summary_de;
};
BOOST_DESCRIBE_STRUCT(NormVersion, (),
                      (norm_key, version_id, version_label_de, valid_from, valid_until, amending_act_title_de,
                       bgbl_citation, bgbl_dejure_url, recht_bund_vo_url, recht_bund_pdf_url, transitional_provision_de,
                       material_changes_summary_de))

struct NormVersionReport {
  /// Of the norm that is shown, whichever was asked for.
  std::string norm_key;
  std::string requested_as_of_date;
  /// The date lies before today's version.
  bool is_historical_version = false;
  std::optional<NormVersion> version_in_force_on_date;
  NormVersion current_version_today;
  /// Oldest first.
  std::vector<NormVersion> all_timeline_versions;
};
BOOST_DESCRIBE_STRUCT(NormVersionReport, (),
                      (norm_key, requested_as_of_date, is_historical_version, version_in_force_on_date,
                       current_version_today, all_timeline_versions))

/// `as_of_date` must begin with a YYYY-MM-DD date that the timeline reaches; otherwise no version is named as in force,
/// and the notice says why.
Noticed<NormVersionReport> norm_version_as_of(std::string_view norm, std::string_view as_of_date);

}  // namespace oxel
