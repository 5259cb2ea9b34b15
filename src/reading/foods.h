#pragma once

/// What people cannot eat, by food group (`assets/reading/foods.json`): the fourteen allergens that EU food law names
/// (cereals with gluten, crustaceans, eggs, fish, peanuts, soy, milk, tree nuts, celery, mustard, sesame, sulphites,
/// lupin, molluscs), and milk sugar, histamine and fruit sugar, which people do not tolerate. It knows the words of
/// foods that typically hold them ("Dinkelbrot" holds gluten, "Satay" peanuts), not the recipe of a dish.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

struct FoodGroup {
  std::string name;
  /// Words for the substance itself: "Garnele" and "Hummer" for crustaceans.
  Texts members;
  /// Dishes and products that typically hold it: "Paella", "Surimi".
  Texts foods;
  /// Words that hold a member or a food but not the substance: "Hafermilch", "Erdnuss" for tree nuts.
  Texts except;
  /// Groups whose members and foods this group covers too: seafood covers crustaceans and molluscs.
  Texts includes;
  /// Dishes named in several words: "Bayerische Creme", "Pad Thai".
  Texts phrases;
  /// Whether the group comes from animals, so that "veganer Käse" holds no milk.
  bool animal = false;
  /// Whether the group is none of the fourteen that food labels must name, as histamine: what holds it is known only
  /// by its usual foods.
  bool unlabelled = false;
  static constexpr std::array kDefaulted{"includes", "phrases", "animal", "unlabelled"};
};
BOOST_DESCRIBE_STRUCT(FoodGroup, (), (name, members, foods, except, includes, phrases, animal, unlabelled))

/// The form in which words are compared: lower case, with "ä", "ö", "ü" and "ß" as "a", "o", "u" and "ss", also
/// where they were typed as "ae", "oe" and "ue".
std::string food_key(std::string_view word);

/// The group of which `word` (a word or a stem as "garnel") names the substance: the group of a member that the word
/// is, or else of the longest member that it ends with ("Cashewnüsse" are tree nuts, "Kokosnüsse" are not). Null
/// when none does.
const FoodGroup* food_group_named_by(std::string_view word);

/// The member of a group as written in the lexicon ("Milcheiweiß") for a word that names it ("milcheiweiss").
std::optional<std::string> food_member_named_by(std::string_view word);

/// The member as `food_member_named_by` finds it, or else the member that `word` names with one letter more, fewer,
/// changed or swapped: "Sellerie" for the "Selleri" of "Selleriallergie", where the word around it says that a food is
/// meant. Words of fewer than five letters are taken only as they stand.
std::optional<std::string> food_member_nearly_named_by(std::string_view word);

/// The member, food or everyday food as written in the lexicon for a word or stem that names it: "Tomate" for "tomat",
/// "Rotwein" for "rotwei".
std::optional<std::string> food_named_by(std::string_view word);

/// Whether `word` of a message names something that `group` holds: one of its members or foods, or those of the
/// groups that it includes, and none of its exceptions. A word of four letters or more also counts inside a compound
/// ("Vollkornbrot"); a shorter one only as a whole word ("Eis", not "Reis"), and so does one that the lexicon marks so
/// ("=Pita", not "Kapital"). A word that the lexicon does not know as typed also counts with one small slip in it:
/// "Garnellen", "Mozarella", "Lasange".
bool food_holds(const FoodGroup& group, std::string_view word);

/// Whether `word` is one of the group's exceptions: "Hafermilch" holds no milk, "Küchenschrank" no "Kuchen".
bool food_is_excepted(const FoodGroup& group, std::string_view word);

/// Whether `word` holds `part` (a food or a stem of one, as "nuss") as a food: "Haselnusskuchen" does, "Nussbaum" and
/// "Buttermarkt" do not, since what they end with is no food.
bool holds_as_food(std::string_view word, std::string_view part);

/// Whether `word` means something other than a food where `text` (what is said around it) says so: "Krebs" in "meine
/// Mutter hat Krebs".
bool means_no_food_in(std::string_view word, std::string_view text);

/// How many of `words`, from the first on, name together a dish that `group` or a group that it includes holds: 2 for
/// "Bayerische Creme als Dessert"; 0 when they name none.
std::size_t food_phrase_size(const FoodGroup& group, std::span<const std::string_view> words);

/// Whether `word` is a member or food of any group.
bool is_known_food(std::string_view word);

/// Whether `word` names a food, also one that holds none of the groups ("Apfel", "Kartoffelsalat"), or a meal.
bool names_a_food(std::string_view word);

/// Whether `word` names a meal rather than a dish: "Frühstück", "Nachtisch".
bool names_a_meal(std::string_view word);

/// Whether `word` names something that people are allergic to but do not eat, also as the last part of a compound:
/// "Pollen", "Birkenpollen", "Katzenhaare", "Hausstaubmilbe", "Wespenstiche", "Penicillin". "Bienenstich", the cake,
/// is eaten.
bool is_not_eaten(std::string_view word);

/// The first `count` foods of `group` as written in the lexicon: "Wein", "Sekt", "Bier" for histamine.
Texts usual_foods_of(const FoodGroup& group, std::size_t count);

/// A dish known by its name (`assets/reading/dishes.json`), with the food groups that it typically holds: those named
/// for it, and those of its usual ingredients ("Fischsauce" in "Som Tam" holds fish).
struct Dish {
  std::string name;
  Texts holds;
  /// For each group that an ingredient brings, the first such ingredient as written: "Fisch" by "Fischsauce".
  std::vector<std::pair<std::string, std::string>> ingredients;
};

/// The dish that `words` name from the first on, and how many of them its name takes: "Pizza Marinara" (2) in "pizza
/// marinara zum mitnehmen", "Tom Kha Gai" before "Tom Kha". A name of one word is matched only as a word of its own.
struct NamedDish {
  const Dish* dish = nullptr;
  std::size_t size = 0;
};
std::optional<NamedDish> dish_named_at(std::span<const std::string_view> words);

/// Whether `dish` typically holds `group`, or a group that `group` covers: a dish with milk holds what a rule against
/// milk sugar rules out.
bool dish_holds(const Dish& dish, const FoodGroup& group);

/// The usual ingredient by which `dish` holds `group` or a group that it covers, as written in the lexicon:
/// "Austernsoße" for molluscs in "Brokkoli mit Austernsoße". Nothing where the dish names the group itself.
std::optional<std::string> ingredient_holding(const Dish& dish, const FoodGroup& group);

/// A kitchen that people go out to eat or order from ("wir gehen thailändisch essen", "beim Italiener"), with the
/// dishes to name when somebody with a rule asks what to watch out for there, in that order.
struct NamedKitchen {
  /// As the lexicon writes it: "Thailändisch".
  std::string name;
  std::vector<const Dish*> usual;
};

/// The kitchen that a word of `text` names, or nothing.
std::optional<NamedKitchen> kitchen_named_in(std::string_view text);

/// The substance that a condition stands for: "Gluten" for "Zöliakie", "Laktose" for "laktoseintolerant", "Soja" for
/// "Sojaunverträglichkeit".
std::optional<std::string> substance_of_condition(std::string_view word);

}  // namespace oxel
