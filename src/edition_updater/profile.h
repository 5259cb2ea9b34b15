#pragma once

#include <cstdint>
#include <string>

#include "edition_updater/edition.h"
#include "support/text.h"

namespace oxel {

/// What sets one edition apart from the others.
struct EditionProfile {
  Edition edition = Edition::Universal;
  /// The edition's name towards the gateway.
  std::string edition_slug;
  std::string app_id;
  std::string display_name;
  std::string subtitle_de;
  std::string binary_name;
  std::string appimage_name;
  std::string data_dir_slug;
  std::string default_entry_path;
  std::string company_vault_label_de;
  Texts default_subscribed_kaac_groups;
  /// "*" stands for every tag.
  Texts allowed_kaac_tags;
  /// Only reported; the listener does not use it.
  std::uint16_t default_port = 0;
};
BOOST_DESCRIBE_STRUCT(EditionProfile, (),
                      (edition, edition_slug, app_id, display_name, subtitle_de, binary_name, appimage_name,
                       data_dir_slug, default_entry_path, company_vault_label_de, default_subscribed_kaac_groups,
                       allowed_kaac_tags, default_port))

const EditionProfile& edition_profile(Edition edition);

/// The universal edition's id, which names the product in the keyring and at autostart whatever edition is active.
const std::string& product_app_id();

}  // namespace oxel
