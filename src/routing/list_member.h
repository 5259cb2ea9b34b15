#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/json_reader.h"
#include "support/json_view.h"

namespace oxel {

/// The list under the first of these names that the body has; empty when it has none of them, or null there. Anything
/// else that is not a list of `T` fails, so that a default never stands in for input that could not be read.
template <class T>
Result<std::vector<T>> read_list_member(JsonView body, std::initializer_list<std::string_view> names,
                                        std::size_t most_elements = SIZE_MAX) {
  const auto name = std::ranges::find_if(names, [body](std::string_view name) { return body[name].present(); });
  if (name == names.end() || !body[*name].given()) return std::vector<T>();
  if (body[*name].elements().size() > most_elements)
    return fail("'{}' darf höchstens {} Einträge haben.", *name, most_elements);
  Result<std::vector<T>> list = from_value<std::vector<T>>(body[*name].json());
  if (!list) return fail("'{}' ist nicht lesbar: {}", *name, list.error());
  return list;
}

}  // namespace oxel
