#include "reading/foods.h"

#include <map>

#include "support/assets.h"
#include "support/unicode.h"

namespace oxel {
namespace {

/// Shorter words occur by chance inside other words.
constexpr std::size_t kShortestCompoundPart = 4;

struct FoodLexicon {
  std::vector<FoodGroup> groups;
  std::map<std::string, std::string> conditions;
  Texts everyday;
};
BOOST_DESCRIBE_STRUCT(FoodLexicon, (), (groups, conditions, everyday))

/// A member this short ("Ei") names a group only as a word of its own, or at the end of a compound that the lexicon
/// lists: "mein" and "Polizei" hold no egg.
constexpr std::size_t kShortestMemberByEnding = 3;

/// What people call their condition after the food: "Sojaunverträglichkeit", "Glutensensitivität", "nussempfindlich".
constexpr std::array kConditionEndings{"unvertraglichkeit", "unvertraglich", "intoleranz",      "intolerant",
                                       "sensitivitat",      "sensitiv",      "empfindlichkeit", "empfindlich"};

/// The lexicon with every word in its key form.
const FoodLexicon& lexicon() {
  static const FoodLexicon keyed = [] {
    FoodLexicon read = read_asset<FoodLexicon>("reading/foods.json");
    for (FoodGroup& group : read.groups)
      for (Texts* words : {&group.foods, &group.except})
        for (std::string& word : *words) word = food_key(word);
    for (std::string& word : read.everyday) word = food_key(word);
    std::map<std::string, std::string> conditions;
    for (const auto& [condition, substance] : read.conditions) conditions.emplace(food_key(condition), substance);
    read.conditions = std::move(conditions);
    return read;
  }();
  return keyed;
}

const FoodGroup* group_called(std::string_view name) {
  for (const FoodGroup& group : lexicon().groups)
    if (group.name == name) return &group;
  return nullptr;
}

/// "garnel", the stem of a rule, names "Garnele", and so does the plural "Garnelen".
bool names_member(std::string_view member_key, std::string_view key) {
  const auto is_inflected = [](std::string_view longer, std::string_view shorter) {
    return longer.starts_with(shorter) && longer.size() <= shorter.size() + 2;
  };
  return is_inflected(member_key, key) || is_inflected(key, member_key);
}

/// "Cashewnüsse" ends with the member "Nuss" once its plural ending is off.
bool ends_with_member(std::string_view key, std::string_view member_key) {
  if (member_key.size() < kShortestMemberByEnding) return false;
  for (const std::string_view ending : {"", "e", "n", "en", "s"})
    if (key.ends_with(ending) && key.substr(0, key.size() - ending.size()).ends_with(member_key)) return true;
  return false;
}

bool holds_word(std::string_view key, std::string_view part) {
  if (part.size() >= kShortestCompoundPart) return key.contains(part);
  return key == part || key == std::string(part) + "er";
}

bool holds_any(std::string_view key, const Texts& parts, bool are_members) {
  return std::ranges::any_of(parts, [&](const std::string& part) {
    return holds_word(key, are_members ? food_key(part) : std::string_view(part));
  });
}

bool holds_itself_or_included(const FoodGroup& group, std::string_view key, int depth) {
  if (holds_any(key, group.members, true) || holds_any(key, group.foods, false)) return true;
  if (depth == 0) return false;
  return std::ranges::any_of(group.includes, [&](const std::string& name) {
    const FoodGroup* included = group_called(name);
    return included && holds_itself_or_included(*included, key, depth - 1);
  });
}

}  // namespace

std::string food_key(std::string_view word) {
  std::string key = to_lower(word);
  for (const auto& [typed, letter] : {std::pair("ä", "a"),
                                      {"ö", "o"},
                                      {"ü", "u"},
                                      {"ß", "ss"},
                                      {"é", "e"},
                                      {"è", "e"},
                                      {"ê", "e"},
                                      {"ae", "a"},
                                      {"oe", "o"},
                                      {"ue", "u"}})
    if (key.contains(typed)) key = replace_all(key, typed, letter);
  return key;
}

const FoodGroup* food_group_named_by(std::string_view word) {
  const std::string key = food_key(word);
  const FoodGroup* longest = nullptr;
  std::size_t longest_size = 0;
  for (const FoodGroup& group : lexicon().groups) {
    if (holds_any(key, group.except, false)) continue;
    for (const std::string& member : group.members) {
      const std::string member_key = food_key(member);
      if (names_member(member_key, key)) return &group;
      if (ends_with_member(key, member_key) && member_key.size() > longest_size) {
        longest = &group;
        longest_size = member_key.size();
      }
    }
  }
  return longest;
}

std::optional<std::string> food_member_named_by(std::string_view word) {
  const std::string key = food_key(word);
  for (const FoodGroup& group : lexicon().groups)
    for (const std::string& member : group.members) {
      const std::string member_key = food_key(member);
      if (names_member(member_key, key)) return member;
    }
  return std::nullopt;
}

bool food_holds(const FoodGroup& group, std::string_view word) {
  const std::string key = food_key(word);
  if (holds_any(key, group.except, false)) return false;
  return holds_itself_or_included(group, key, 2);
}

bool is_known_food(std::string_view word) {
  return std::ranges::any_of(lexicon().groups, [word](const FoodGroup& group) { return food_holds(group, word); });
}

bool names_a_food(std::string_view word) {
  return is_known_food(word) || holds_any(food_key(word), lexicon().everyday, false);
}

std::optional<std::string> substance_of_condition(std::string_view word) {
  const auto& conditions = lexicon().conditions;
  const std::string key = food_key(word);
  if (const auto found = conditions.find(key); found != conditions.end()) return found->second;
  for (const std::string_view ending : kConditionEndings) {
    if (!key.ends_with(ending) || key.size() == ending.size()) continue;
    const std::string_view food = std::string_view(key).substr(0, key.size() - ending.size());
    if (const auto found = conditions.find(std::string(food)); found != conditions.end()) return found->second;
    return food_member_named_by(food);
  }
  return std::nullopt;
}

}  // namespace oxel
