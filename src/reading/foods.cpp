#include "reading/foods.h"

#include <map>

#include "support/assets.h"
#include "support/unicode.h"

namespace oxel {
namespace {

/// Shorter words occur by chance inside other words.
constexpr std::size_t kShortestCompoundPart = 4;
/// A lexicon word written "=Pita" is matched only as a word of its own ("Pitas"), never inside one ("Kapital").
constexpr char kWholeWordMark = '=';
/// An exception written "!küche" keeps its umlauts: "Küchenschrank" holds no "Kuchen", and "Bürgeramt" no "Burger".
constexpr char kSpelledMark = '!';
/// A word written "^Laugen" counts only where a word begins with it ("Laugenbrezel", not "Bullaugen"), one written
/// "~Senf" also where a word ends with it ("Dijonsenf", not "Busenfreund").
constexpr char kStartMark = '^';
constexpr char kEdgeMark = '~';

/// The part of `key` that a word ending so stands in for: "eier" of "eiersatz", "milch" of "milchersatz".
std::optional<std::string_view> stood_in_for(std::string_view key) {
  constexpr std::string_view kStandIn = "ersatz";
  if (!key.ends_with(kStandIn) || key.size() == kStandIn.size()) return std::nullopt;
  return key.substr(0, key.size() - kStandIn.size());
}

bool is_mark(char character) {
  return character == kWholeWordMark || character == kSpelledMark || character == kStartMark || character == kEdgeMark;
}

/// A lexicon word without its mark.
std::string_view unmarked(std::string_view word) { return word.substr(!word.empty() && is_mark(word[0]) ? 1 : 0); }
/// A word of this many letters that is typed with a letter doubled or undoubled, or two letters swapped, still names
/// the lexicon's word, also inside a compound: "Garnellen", "Mozarella", "Lasange", "Mozarellasticks". With any other
/// letter more, fewer or changed only a longer word does, and only as a whole word ("Tiramissu"), since shorter ones
/// change into other words that way: "Butter" and "Mutter", "Brötchen" and "Broschen", "Alfredo" and "Alfred".
constexpr std::size_t kShortestSlip = 6;
/// A whole word of five letters is still heard with a letter doubled or undoubled: "Piza", "Paela" (whose key is
/// "palla").
constexpr std::size_t kShortestDoubledSlip = 5;
constexpr std::size_t kShortestSlipInACompound = 7;
constexpr std::size_t kShortestOtherSlip = 10;

/// A food word that also means something else, and the words around it that mean the other.
struct OtherSense {
  std::string word;
  Texts when;
};
BOOST_DESCRIBE_STRUCT(OtherSense, (), (word, when))

struct FoodLexicon {
  std::vector<FoodGroup> groups;
  std::vector<OtherSense> other_senses;
  /// The last parts of compounds that are no food, whatever food stands before them: "Nussbaum", "Buttermarkt".
  Texts other_heads;
  std::map<std::string, std::string> conditions;
  Texts everyday;
  /// "Frühstück", "Nachtisch": a question about food that names no dish.
  Texts meals;
  /// What people are allergic to that is not eaten: "Pollen", "Hausstaub", "Wespenstiche", "Penicillin".
  Texts not_eaten;
  /// The foods and everyday words as written, by their key form.
  std::map<std::string, std::string> written;
  static constexpr std::array kDefaulted{"written"};
};
BOOST_DESCRIBE_STRUCT(FoodLexicon, (),
                      (groups, other_senses, other_heads, conditions, everyday, meals, not_eaten, written))

/// A member this short ("Ei") names a group only as a word of its own, or at the end of a compound that the lexicon
/// lists: "mein" and "Polizei" hold no egg.
constexpr std::size_t kShortestMemberByEnding = 3;

/// What people call their condition after the food: "Sojaunverträglichkeit", "Glutensensitivität", "nussempfindlich".
constexpr std::array kConditionEndings{"unvertraglichkeit", "unvertraglich", "intoleranz",      "intolerant",
                                       "sensitivitat",      "sensitiv",      "empfindlichkeit", "empfindlich"};

/// "küche" as typed, with "ae", "oe" and "ue" read as umlauts.
std::string spelled_key(std::string_view word) {
  std::string key = to_lower(word);
  for (const auto& [typed, letter] : {std::pair("ae", "ä"), {"oe", "ö"}, {"ue", "ü"}})
    if (key.contains(typed)) key = replace_all(key, typed, letter);
  return key;
}

/// The key form of a lexicon word, with its mark kept.
std::string lexicon_key(std::string_view word) {
  if (word.starts_with(kSpelledMark)) return std::string(1, kSpelledMark) + spelled_key(word.substr(1));
  return food_key(word);
}

std::string written_form(std::string_view word) { return std::string(unmarked(word)); }

/// The key form of a member, which names its group also where it is marked.
std::string member_key(std::string_view member) { return food_key(unmarked(member)); }

enum class Slip { None, Doubled, Swapped, Other, TooMany };

/// How `a` and `b` differ: not at all, by one letter doubled or undoubled ("mozarella"), by two neighbours swapped
/// ("lasange"), by one other letter more, fewer or changed, or by more.
Slip slip_between(std::string_view a, std::string_view b) {
  if (a == b) return Slip::None;
  if (a.size() < b.size()) std::swap(a, b);
  const std::size_t size_gap = a.size() - b.size();
  if (size_gap > 1) return Slip::TooMany;
  std::size_t at = 0;
  while (at < b.size() && a[at] == b[at]) ++at;
  if (size_gap == 1) {
    if (a.substr(at + 1) != b.substr(at)) return Slip::TooMany;
    const bool doubled = (at > 0 && a[at] == a[at - 1]) || (at + 1 < a.size() && a[at] == a[at + 1]);
    if (doubled) return Slip::Doubled;
    return at > 0 ? Slip::Other : Slip::TooMany;
  }
  if (at + 1 < a.size() && a[at] == b[at + 1] && a[at + 1] == b[at] && a.substr(at + 2) == b.substr(at + 2))
    return Slip::Swapped;
  // A word is seldom mistyped in its first letter: "Kornfelder" is no "Dornfelder".
  return at > 0 && a.substr(at + 1) == b.substr(at + 1) ? Slip::Other : Slip::TooMany;
}

/// `whole`: `typed` is the whole word, not a piece of a compound.
bool is_near_miss(std::string_view typed, std::string_view part, bool whole) {
  switch (slip_between(typed, part)) {
    case Slip::Doubled: return part.size() >= (whole ? kShortestDoubledSlip : kShortestSlipInACompound);
    case Slip::Swapped: return part.size() >= (whole ? kShortestSlip : kShortestSlipInACompound);
    case Slip::Other: return whole && part.size() >= kShortestOtherSlip;
    default: return false;
  }
}

/// Whether `key` is `part`, or begins or ends (before a plural ending) with it, typed with one small slip.
bool nearly_holds(std::string_view key, std::string_view part) {
  if (part.size() < kShortestDoubledSlip || is_mark(part[0])) return false;
  for (const std::string_view ending : {"", "e", "n", "en", "s", "er", "es"})
    if (key.ends_with(ending) && is_near_miss(key.substr(0, key.size() - ending.size()), part, true)) return true;
  for (const std::size_t size : {part.size() - 1, part.size(), part.size() + 1}) {
    if (size >= key.size()) continue;
    if (is_near_miss(key.substr(0, size), part, false)) return true;
    for (const std::string_view ending : {"", "e", "n", "en", "s", "er", "es"}) {
      if (!key.ends_with(ending) || key.size() <= size + ending.size()) continue;
      if (is_near_miss(key.substr(key.size() - ending.size() - size, size), part, false)) return true;
    }
  }
  return false;
}

/// Endings of the person who has a condition, in key form.
constexpr std::array kPersonEndings{"patientinnen", "patientin", "patienten", "patient",    "kranken",
                                    "kranker",      "kranke",    "erkrankte", "erkrankter", "betroffene",
                                    "betroffener",  "krank",     "betroffen", "e",          "er"};

/// The lexicon with every word in its key form.
const FoodLexicon& lexicon() {
  static const FoodLexicon keyed = [] {
    FoodLexicon read = read_asset<FoodLexicon>("reading/foods.json");
    for (FoodGroup& group : read.groups) {
      for (const std::string& word : group.foods) read.written.emplace(lexicon_key(word), written_form(word));
      for (Texts* words : {&group.foods, &group.except})
        for (std::string& word : *words) word = lexicon_key(word);
    }
    for (std::string& head : read.other_heads) head = food_key(head);
    for (std::string& word : read.not_eaten) word = food_key(word);
    for (std::string& word : read.meals) word = food_key(word);
    for (std::string& word : read.everyday) {
      read.written.emplace(lexicon_key(word), written_form(word));
      word = lexicon_key(word);
    }
    std::map<std::string, std::string> conditions;
    for (const auto& [condition, substance] : read.conditions) conditions.emplace(food_key(condition), substance);
    read.conditions = std::move(conditions);
    return read;
  }();
  return keyed;
}

/// The size of the part of `key` before a last part that is no food ("nuss" of "nussbaum"), or of all of `key`.
std::size_t food_part_size(std::string_view key) {
  for (const std::string& head : lexicon().other_heads)
    if (key.size() > head.size() && key.ends_with(head)) return key.size() - head.size();
  return key.size();
}

/// A group's members in the key forms that matching compares, in the order of the members: as `member_key` has them
/// ("garnele") and as `lexicon_key` has them, with their marks ("=pita").
struct MemberKeys {
  Texts plain;
  Texts marked;
};

MemberKeys keys_of_members(const FoodGroup& group) {
  MemberKeys keys;
  for (const std::string& member : group.members) {
    keys.plain.push_back(member_key(member));
    keys.marked.push_back(lexicon_key(member));
  }
  return keys;
}

/// The keys of the members of every group of the lexicon, in its order: a message's words are held against them on
/// every turn.
const std::vector<MemberKeys>& lexicon_member_keys() {
  static const std::vector<MemberKeys> keys = [] {
    std::vector<MemberKeys> all;
    for (const FoodGroup& group : lexicon().groups) all.push_back(keys_of_members(group));
    return all;
  }();
  return keys;
}

/// The keys of the members of `group`: the lexicon's own where it is one of the lexicon's groups.
class KeysOfMembers {
 public:
  explicit KeysOfMembers(const FoodGroup& group) {
    const std::vector<FoodGroup>& groups = lexicon().groups;
    const auto known = std::ranges::find(groups, &group, [](const FoodGroup& listed) { return &listed; });
    if (known == groups.end()) own_ = keys_of_members(group);
    keys_ = known == groups.end() ? &own_ : &lexicon_member_keys()[static_cast<std::size_t>(known - groups.begin())];
  }
  KeysOfMembers(const KeysOfMembers&) = delete;
  KeysOfMembers& operator=(const KeysOfMembers&) = delete;
  const MemberKeys* operator->() const { return keys_; }

 private:
  MemberKeys own_;
  const MemberKeys* keys_ = nullptr;
};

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

bool is_inflection_of(std::string_view key, std::string_view word) {
  if (!key.starts_with(word)) return false;
  return is_one_of(key.substr(word.size()), std::array{"", "e", "n", "en", "s", "es", "er"});
}

/// `key` is the word in key form; `spelled` the word as `spelled_key` has it, for the exceptions marked so.
bool holds_word(std::string_view key, std::string_view part, std::string_view spelled = {}) {
  if (part.starts_with(kWholeWordMark)) return is_inflection_of(key, part.substr(1));
  if (part.starts_with(kSpelledMark)) return spelled.contains(part.substr(1));
  if (part.starts_with(kStartMark)) return key.starts_with(part.substr(1));
  if (part.starts_with(kEdgeMark)) {
    const std::string_view word = part.substr(1);
    if (key.starts_with(word)) return true;
    return std::ranges::any_of(std::array{"", "e", "n", "en", "s", "es"}, [&](std::string_view ending) {
      return key.ends_with(ending) && key.substr(0, key.size() - ending.size()).ends_with(word);
    });
  }
  if (part.size() >= kShortestCompoundPart) {
    // "Studentenfutter" is a food although "Fischfutter" is none.
    const std::size_t found = key.rfind(part);
    if (found == std::string_view::npos) return false;
    const std::size_t food_part = food_part_size(key);
    return food_part == key.size() || found + part.size() > food_part;
  }
  return key == part || key == std::string(part) + "er";
}

/// `parts` in key form.
bool holds_any(std::string_view key, const Texts& parts) {
  return std::ranges::any_of(parts, [&](const std::string& part) { return holds_word(key, part); });
}

/// `key` and `spelled`: the word as `food_key` and `spelled_key` have it.
bool is_excepted(const FoodGroup& group, std::string_view key, std::string_view spelled) {
  // "Eiersatz" and "Milchersatz" are made to stand in for what they are named after.
  if (const auto stood_in = stood_in_for(key); stood_in && holds_any(*stood_in, KeysOfMembers(group)->marked))
    return true;
  return std::ranges::any_of(group.except, [&](const std::string& part) { return holds_word(key, part, spelled); });
}

}  // namespace

bool food_is_excepted(const FoodGroup& group, std::string_view word) {
  return is_excepted(group, food_key(word), spelled_key(word));
}

namespace {

/// `parts` in key form.
bool nearly_holds_any(std::string_view key, const Texts& parts) {
  return std::ranges::any_of(parts, [&](const std::string& part) { return nearly_holds(key, part); });
}

/// Whether the word holds what the group or a group that it includes holds, and is no exception of that group.
bool holds_itself_or_included(const FoodGroup& group, std::string_view word, int depth, bool nearly) {
  const std::string key = food_key(word);
  if (is_excepted(group, key, spelled_key(word))) return false;
  const KeysOfMembers members(group);
  if (nearly ? nearly_holds_any(key, members->marked) || nearly_holds_any(key, group.foods)
             : holds_any(key, members->marked) || holds_any(key, group.foods))
    return true;
  if (depth == 0) return false;
  return std::ranges::any_of(group.includes, [&](const std::string& name) {
    const FoodGroup* included = group_called(name);
    return included && holds_itself_or_included(*included, word, depth - 1, nearly);
  });
}

}  // namespace

namespace {

struct RegionalFoodWords {
  /// Typed part to standard part, both in key form.
  std::map<std::string, std::string> parts;
};
BOOST_DESCRIBE_STRUCT(RegionalFoodWords, (), (parts))

/// "weißwurscht" as "weißwurst", "kasspatzn" as "kasspatzle": `key` with the parts typed in dialect read as the
/// standard ones, where it does not go on as the standard part already ("spatzle" stays as it is).
std::string with_regional_parts(std::string key) {
  static const RegionalFoodWords regional = read_asset<RegionalFoodWords>("reading/regional_food_words.json");
  for (const auto& [typed, standard] : regional.parts)
    for (std::size_t at = key.find(typed); at != std::string::npos; at = key.find(typed, at + 1))
      if (!std::string_view(key).substr(at).starts_with(standard)) {
        key.replace(at, typed.size(), standard);
        at += standard.size() - 1;
      }
  return key;
}

}  // namespace

std::string food_key(std::string_view word) {
  std::string key = to_lower(word);
  // Most words are typed in ASCII, and only the last three of the letters below can stand in them.
  if (std::ranges::all_of(key, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    for (const std::string_view typed : {"ae", "oe", "ue"})
      if (key.contains(typed)) key = replace_all(key, typed, typed.substr(0, 1));
    return with_regional_parts(std::move(key));
  }
  for (const auto& [typed, letter] :
       {std::pair("ä", "a"), {"ö", "o"}, {"ü", "u"},  {"ß", "ss"}, {"é", "e"}, {"è", "e"}, {"ê", "e"},
        {"à", "a"},          {"á", "a"}, {"â", "a"},  {"ù", "u"},  {"ú", "u"}, {"û", "u"}, {"ì", "i"},
        {"í", "i"},          {"ò", "o"}, {"ó", "o"},  {"ç", "c"},  {"ñ", "n"}, {"ı", "i"}, {"\u0307", ""},
        {"ğ", "g"},          {"ş", "s"}, {"ae", "a"}, {"oe", "o"}, {"ue", "u"}})
    if (key.contains(typed)) key = replace_all(key, typed, letter);
  return with_regional_parts(std::move(key));
}

const FoodGroup* food_group_named_by(std::string_view word) {
  const std::string key = food_key(word);
  const std::string spelled = spelled_key(word);
  const FoodGroup* longest = nullptr;
  std::size_t longest_size = 0;
  for (std::size_t at = 0; at < lexicon().groups.size(); ++at) {
    const FoodGroup& group = lexicon().groups[at];
    if (is_excepted(group, key, spelled)) continue;
    for (const std::string& keyed : lexicon_member_keys()[at].plain) {
      if (names_member(keyed, key)) return &group;
      if (ends_with_member(key, keyed) && keyed.size() > longest_size) {
        longest = &group;
        longest_size = keyed.size();
      }
    }
  }
  return longest;
}

std::optional<std::string> food_member_named_by(std::string_view word) {
  const std::string key = food_key(word);
  for (std::size_t at = 0; at < lexicon().groups.size(); ++at) {
    const Texts& members = lexicon().groups[at].members;
    const Texts& keys = lexicon_member_keys()[at].plain;
    for (std::size_t member = 0; member < members.size(); ++member)
      if (names_member(keys[member], key)) return std::string(unmarked(members[member]));
  }
  return std::nullopt;
}

std::optional<std::string> food_member_nearly_named_by(std::string_view word) {
  if (auto member = food_member_named_by(word)) return member;
  const std::string key = food_key(word);
  if (key.size() < kShortestDoubledSlip) return std::nullopt;
  for (const FoodGroup& group : lexicon().groups)
    for (const std::string& member : group.members)
      if (const Slip slip = slip_between(key, member_key(member)); slip != Slip::None && slip != Slip::TooMany)
        return std::string(unmarked(member));
  return std::nullopt;
}

std::optional<std::string> food_named_by(std::string_view word) {
  if (auto member = food_member_named_by(word)) return member;
  const std::string key = food_key(word);
  for (const auto& [food_key, written] : lexicon().written)
    if (names_member(unmarked(food_key), key)) return written;
  return std::nullopt;
}

namespace {

constexpr int kDepthOfIncludes = 2;

/// A word that the lexicon lists as it stands is not read as a slip for another: "Krapfen" is no "Karpfen".
bool is_known_as_typed(std::string_view word) {
  const std::string key = food_key(word);
  const auto lists = [&key](const Texts& keys) {
    return std::ranges::any_of(keys,
                               [&](const std::string& listed) { return is_inflection_of(key, unmarked(listed)); });
  };
  if (lists(lexicon().everyday)) return true;
  for (std::size_t at = 0; at < lexicon().groups.size(); ++at)
    if (lists(lexicon_member_keys()[at].plain) || lists(lexicon().groups[at].foods)) return true;
  return false;
}

}  // namespace

/// A word that holds a food as typed is not read as a slip for another: "Karpfenteich" is no "Krapfen".
bool holds_a_food_as_typed(std::string_view word) {
  return is_known_as_typed(word) || std::ranges::any_of(lexicon().groups, [word](const FoodGroup& group) {
           return holds_itself_or_included(group, word, 0, false);
         });
}

bool food_holds(const FoodGroup& group, std::string_view word) {
  if (holds_itself_or_included(group, word, kDepthOfIncludes, false)) return true;
  // "Karpfenteich" ends with no food, and no slip makes it one.
  const std::string key = food_key(word);
  return food_part_size(key) == key.size() && !holds_a_food_as_typed(word) &&
         holds_itself_or_included(group, word, kDepthOfIncludes, true);
}

bool holds_as_food(std::string_view word, std::string_view part) {
  // "senf" is held as the lexicon's member "~Senf" is: at an edge of the word.
  const std::string part_key = food_key(part);
  for (std::size_t at = 0; at < lexicon().groups.size(); ++at) {
    const Texts& members = lexicon().groups[at].members;
    const MemberKeys& keys = lexicon_member_keys()[at];
    for (std::size_t member = 0; member < members.size(); ++member)
      if (is_mark(members[member][0]) && keys.plain[member] == part_key)
        return holds_word(food_key(word), keys.marked[member]);
  }
  return holds_word(food_key(word), part_key);
}

bool means_no_food_in(std::string_view word, std::string_view text) {
  const std::string key = food_key(word);
  const std::string said = food_key(text);
  return std::ranges::any_of(lexicon().other_senses, [&](const OtherSense& sense) {
    return is_inflection_of(key, food_key(sense.word)) &&
           std::ranges::any_of(sense.when,
                               [&said](const std::string& words) { return said.contains(food_key(words)); });
  });
}

namespace {

std::size_t phrase_size(const FoodGroup& group, std::span<const std::string_view> words, int depth) {
  for (const std::string& phrase : group.phrases) {
    const std::vector<std::string_view> parts = split_words(phrase);
    if (parts.size() > words.size()) continue;
    bool same = true;
    for (std::size_t at = 0; same && at < parts.size(); ++at) {
      const std::string typed = food_key(words[at]);
      const std::string part = food_key(parts[at]);
      same = at + 1 == parts.size() ? is_inflection_of(typed, part) : typed == part || is_inflection_of(typed, part);
    }
    if (same) return parts.size();
  }
  if (depth == 0) return 0;
  for (const std::string& name : group.includes)
    if (const FoodGroup* included = group_called(name))
      if (const std::size_t size = phrase_size(*included, words, depth - 1)) return size;
  return 0;
}

}  // namespace

std::size_t food_phrase_size(const FoodGroup& group, std::span<const std::string_view> words) {
  return phrase_size(group, words, kDepthOfIncludes);
}

bool is_known_food(std::string_view word) {
  return std::ranges::any_of(lexicon().groups, [word](const FoodGroup& group) { return food_holds(group, word); });
}

bool names_a_food(std::string_view word) {
  // "Eiersatz", "Milchersatz" stand in for a food.
  const std::string key = food_key(word);
  if (const auto stood_in = stood_in_for(key); stood_in && food_member_named_by(*stood_in)) return true;
  return is_known_food(word) || holds_any(key, lexicon().everyday) || names_a_meal(word);
}

bool names_a_meal(std::string_view word) {
  const std::string key = food_key(word);
  return std::ranges::any_of(lexicon().meals, [&key](const std::string& meal) { return is_inflection_of(key, meal); });
}

bool is_not_eaten(std::string_view word) {
  const std::string key = food_key(word);
  return std::ranges::any_of(lexicon().not_eaten, [&key](const std::string& listed) {
    return std::ranges::any_of(std::array{"", "e", "n", "en", "s", "er"}, [&](std::string_view ending) {
      if (!key.ends_with(ending)) return false;
      const std::string_view stem = std::string_view(key).substr(0, key.size() - ending.size());
      return stem == listed || (listed.size() >= kShortestCompoundPart && stem.ends_with(listed));
    });
  });
}

namespace {

/// The condition of a person noun: "Zöliakiepatientin" and "Zöliakiekranke" have "Zöliakie", "Laktoseintoleranter"
/// is "laktoseintolerant".
std::string without_person_ending(std::string key) {
  // "Zöliakiker" as "Allergiker" is of "Allergie".
  for (const std::string_view ending : {"ikerinnen", "ikerin", "ikern", "iker"})
    if (key.ends_with(ending) && key.size() > ending.size() + kShortestCompoundPart)
      return key.substr(0, key.size() - ending.size()) + "ie";
  for (const std::string_view ending : kPersonEndings)
    if (key.ends_with(ending) && key.size() > ending.size() + kShortestCompoundPart)
      return key.substr(0, key.size() - ending.size());
  return key;
}

/// A condition's name is no other word with any one letter more, fewer or changed: "Zölikie" is "Zöliakie".
constexpr std::size_t kShortestConditionSlip = 7;

/// The condition as the lexicon has it, also typed with one slip: "Zölliakie", "Zoliakie", "Zölikie".
std::optional<std::string> condition_named(std::string_view key) {
  const auto& conditions = lexicon().conditions;
  if (const auto found = conditions.find(std::string(key)); found != conditions.end()) return found->second;
  for (const auto& [condition, substance] : conditions)
    if (is_near_miss(key, condition, true) ||
        (condition.size() >= kShortestConditionSlip && slip_between(key, condition) == Slip::Other))
      return substance;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> substance_of_condition(std::string_view word) {
  const auto& conditions = lexicon().conditions;
  const std::string typed = food_key(word);
  for (const std::string& key : {typed, without_person_ending(typed)}) {
    if (auto substance = condition_named(key)) return substance;
    for (const std::string_view ending : kConditionEndings) {
      if (!key.ends_with(ending) || key.size() == ending.size()) continue;
      const std::string_view food = std::string_view(key).substr(0, key.size() - ending.size());
      if (const auto found = conditions.find(std::string(food)); found != conditions.end()) return found->second;
      return food_member_named_by(food);
    }
  }
  return std::nullopt;
}

Texts usual_foods_of(const FoodGroup& group, std::size_t count) {
  Texts written;
  for (const std::string& food : group.foods | std::views::take(count))
    if (const auto found = lexicon().written.find(food); found != lexicon().written.end())
      written.push_back(found->second);
  return written;
}

namespace {

struct Kitchen {
  std::string kitchen;
  Texts called;
  Texts usual;
  std::map<std::string, Texts> dishes;
  static constexpr std::array kDefaulted{"called", "usual"};
};
BOOST_DESCRIBE_STRUCT(Kitchen, (), (kitchen, called, usual, dishes))

struct DishLexicon {
  std::vector<Kitchen> kitchens;
};
BOOST_DESCRIBE_STRUCT(DishLexicon, (), (kitchens))

/// A dish with its name in key form, word by word.
struct KeyedDish {
  Dish dish;
  Texts words;
};

bool is_between_name_words(char32_t character) { return is_whitespace(character) || character == U'-'; }

/// A group named in a dish's list is held as it stands; any other item is a usual ingredient, which brings every
/// labelled group that holds it.
void add_to_dish(Dish& dish, const std::string& item) {
  const auto add = [&dish](const std::string& group) {
    if (std::ranges::find(dish.holds, group) == dish.holds.end()) dish.holds.push_back(group);
  };
  if (group_called(item) != nullptr) return add(item);
  bool brings = false;
  for (const FoodGroup& group : lexicon().groups) {
    if (group.unlabelled || !food_holds(group, item)) continue;
    brings = true;
    add(group.name);
    if (std::ranges::find(dish.ingredients, group.name, &std::pair<std::string, std::string>::first) ==
        dish.ingredients.end())
      dish.ingredients.emplace_back(group.name, item);
  }
  if (!brings)
    throw std::logic_error(fmt::format("{} holds {}, which is neither a food group nor in one", dish.name, item));
}

const DishLexicon& dish_lexicon() {
  static const DishLexicon read = read_asset<DishLexicon>("reading/dishes.json");
  return read;
}

const std::vector<KeyedDish>& dishes() {
  static const std::vector<KeyedDish> keyed = [] {
    std::vector<KeyedDish> read;
    for (const Kitchen& kitchen : dish_lexicon().kitchens)
      for (const auto& [name, listed] : kitchen.dishes) {
        Dish dish{name, {}, {}};
        for (const std::string& item : listed) add_to_dish(dish, item);
        Texts words;
        for (const std::string_view word : split_words(name, is_between_name_words)) words.push_back(food_key(word));
        read.push_back({std::move(dish), std::move(words)});
      }
    return read;
  }();
  return keyed;
}

bool holds_group(const Dish& dish, const FoodGroup& group, int depth) {
  if (std::ranges::find(dish.holds, group.name) != dish.holds.end()) return true;
  return depth > 0 && std::ranges::any_of(group.includes, [&](const std::string& name) {
           const FoodGroup* included = group_called(name);
           return included && holds_group(dish, *included, depth - 1);
         });
}

}  // namespace

namespace {

/// "Zimt-Sterne" for "Zimtsterne": two words joined by a hyphen, as one.
std::optional<std::string> hyphenated_pair(std::span<const std::string_view> words) {
  if (words.size() < 2) return std::nullopt;
  const char* end = words[0].data() + words[0].size();
  if (words[1].data() != end + 1 || *end != '-') return std::nullopt;
  return std::string(words[0]) + std::string(words[1]);
}

}  // namespace

std::optional<NamedDish> dish_named_at(std::span<const std::string_view> words) {
  std::optional<NamedDish> longest;
  if (const std::optional<std::string> joined = hyphenated_pair(words)) {
    const std::string key = food_key(*joined);
    for (const KeyedDish& keyed : dishes())
      if (keyed.words.size() == 1 && is_inflection_of(key, keyed.words[0])) longest = NamedDish{&keyed.dish, 2};
  }
  for (const KeyedDish& keyed : dishes()) {
    const std::size_t size = keyed.words.size();
    if (size > words.size() || (longest && longest->size >= size)) continue;
    bool same = true;
    for (std::size_t at = 0; same && at < size; ++at) {
      const std::string typed = food_key(words[at]);
      same = at + 1 == size ? is_inflection_of(typed, keyed.words[at]) : typed == keyed.words[at];
    }
    if (same) longest = NamedDish{&keyed.dish, size};
  }
  return longest;
}

bool dish_holds(const Dish& dish, const FoodGroup& group) { return holds_group(dish, group, kDepthOfIncludes); }

namespace {

/// A kitchen with the words that name it in key form.
struct KeyedKitchen {
  NamedKitchen kitchen;
  Texts called;
};

const std::vector<KeyedKitchen>& kitchens() {
  static const std::vector<KeyedKitchen> keyed = [] {
    std::vector<KeyedKitchen> read;
    for (const Kitchen& kitchen : dish_lexicon().kitchens) {
      KeyedKitchen named{{kitchen.kitchen, {}}, {}};
      for (const std::string& called : kitchen.called) named.called.push_back(food_key(called));
      for (const std::string& name : kitchen.usual) {
        const auto found = std::ranges::find(dishes(), name, [](const KeyedDish& dish) { return dish.dish.name; });
        if (found == dishes().end())
          throw std::logic_error(fmt::format("{} names {} as usual, which is no dish", kitchen.kitchen, name));
        named.kitchen.usual.push_back(&found->dish);
      }
      read.push_back(std::move(named));
    }
    return read;
  }();
  return keyed;
}

}  // namespace

std::optional<NamedKitchen> kitchen_named_in(std::string_view text) {
  for (const std::string_view word :
       split_words(text, [](char32_t character) { return !is_alphanumeric(character); })) {
    const std::string key = food_key(word);
    for (const KeyedKitchen& kitchen : kitchens())
      if (std::ranges::any_of(kitchen.called,
                              [&key](const std::string& called) { return is_inflection_of(key, called); }))
        return kitchen.kitchen;
  }
  return std::nullopt;
}

std::optional<std::string> ingredient_holding(const Dish& dish, const FoodGroup& group) {
  if (!dish_holds(dish, group)) return std::nullopt;
  std::vector<const FoodGroup*> covered{&group};
  for (std::size_t at = 0; at < covered.size(); ++at)
    for (const std::string& name : covered[at]->includes)
      if (const FoodGroup* included = group_called(name)) covered.push_back(included);
  for (const FoodGroup* held : covered) {
    const auto found = std::ranges::find(dish.ingredients, held->name, &std::pair<std::string, std::string>::first);
    if (found != dish.ingredients.end()) return found->second;
  }
  return std::nullopt;
}

}  // namespace oxel
