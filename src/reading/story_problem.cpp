#include "reading/story_problem.h"

#include "reading/story_terms.h"

namespace oxel {

std::optional<StoryProblem> story_problem_in(std::string_view message) {
  using namespace story_reading;
  const Story story{message, number_tokens_in(message)};
  // The most particular first: a comparison of named people before the numbers of a group.
  for (const auto reader :
       {compared_amounts, consecutive_numbers, sum_and_difference, working_together, legs_of_animals,
        coins_of_two_kinds, shares_of_a_whole, two_who_move, mixture_of_two, number_thought_of})
    if (auto problem = reader(story)) return problem;
  return std::nullopt;
}

}  // namespace oxel
