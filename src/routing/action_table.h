#pragma once

/// A route that does one of several things, chosen by a member of its body such as "action", keeps them in a table:
/// each entry lists the names that a request may give for it and the function that runs.
///
///     const RouteAction<Reply (*)(State&, JsonView)> kActions[] = {{{"solve", "solve_prompt"}, solve}, ...};
///     if (const auto run = find_route_action(kActions, name)) return (*run)(state, body);

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace oxel {

template <class Run>
struct RouteAction {
  std::initializer_list<std::string_view> names;
  Run run;
};

/// The function of the entry that lists `name`; null when none does.
template <class Run, std::size_t Count>
const Run* find_route_action(const RouteAction<Run> (&actions)[Count], std::string_view name) {
  for (const RouteAction<Run>& action : actions)
    for (const std::string_view listed : action.names)
      if (listed == name) return &action.run;
  return nullptr;
}

}  // namespace oxel
