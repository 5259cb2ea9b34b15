#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/assets.h"

namespace oxel {

struct OpenAIModelEntry {
  std::string id;
  std::string object;
  std::uint64_t created = 0;
  std::string owned_by;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(OpenAIModelEntry, (), (id, object, created, owned_by, description))

struct OpenAIModelList {
  std::string object;
  std::vector<OpenAIModelEntry> data;
};
BOOST_DESCRIBE_STRUCT(OpenAIModelList, (), (object, data))

/// The names offered to clients. Chat completions accepts any other too, and answers the same way for all.
inline OpenAIModelList list_local_models() { return read_asset<OpenAIModelList>("openai_gateway/models.json"); }

}  // namespace oxel
