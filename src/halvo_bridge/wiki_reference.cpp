/*
 * Derives a name-based SHA-1 UUID from the address of a term's article, so equal terms give equal
 * references on every run.
 */
#include "halvo_bridge/wiki_reference.h"

#include <fmt/format.h>

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "support/encoding.h"
#include "support/text.h"

namespace oxel {

std::string wiki_source_reference(std::string_view term) {
  // Slashes are restored after encoding. Any change to this spelling changes the UUID.
  const std::string article = replace_all(percent_encode(replace_all(trim(term), " ", "_")), "%2F", "/");
  const std::string name = fmt::format("default:https://{}/wiki/{}", kEncyclopediaHost, article);
  return to_string(boost::uuids::name_generator_sha1(boost::uuids::ns::url())(name.data(), name.size()));
}

}  // namespace oxel
