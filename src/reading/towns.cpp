#include "reading/towns.h"

#include <charconv>
#include <map>

#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

/// "Bad Homburg vor der Höhe" has five words; no town in the list has more than six.
constexpr std::size_t kLongestNameWords = 6;
/// Shorter names are too close to one another, and to everyday words, to be guessed from a slip.
constexpr std::size_t kShortestSlipName = 6;
/// Words that end a town's proper name and start a description of where it lies: "Weil am Rhein" is also "Weil".
constexpr std::string_view kDescriptions[] = {" am ", " an der ", " im ",  " in der ",
                                              " in ", " ob ",     " bei ", " vor der "};

bool is_between_words(char32_t character) { return !is_alphanumeric(character); }

/// "St. Pölten" and "Sankt Pölten" are one town.
std::string folded(std::string_view word) {
  std::string plain = with_plain_letters(to_lower(word));
  return plain == "st" ? "sankt" : plain;
}

std::string key_of(std::string_view name) {
  Texts words;
  for (const std::string_view word : split_words(name, is_between_words)) words.push_back(folded(word));
  return join(words, " ");
}

double number_of(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::vector<Town> read_towns() {
  std::vector<Town> towns;
  for (const std::string_view line : split_lines(asset("reading/towns.tsv"))) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string_view> cells = split(line, "\t");
    if (cells.size() != 4) throw std::logic_error(fmt::format("asset reading/towns.tsv: bad line {}", line));
    towns.push_back({std::string(cells[0]), std::string(cells[1]), number_of(cells[2]), number_of(cells[3])});
  }
  return towns;
}

/// The names by which people call a town: its own, and its name without the description of where it lies
/// ("Halle" for "Halle (Saale)"), unless another town has that name of its own.
std::vector<std::string> names_of(const Town& town) {
  std::vector<std::string> names{town.name};
  std::string_view head = town.name;
  if (const std::size_t bracket = head.find(" ("); bracket != std::string_view::npos) head = head.substr(0, bracket);
  for (const std::string_view description : kDescriptions)
    if (const std::size_t at = head.find(description); at != std::string_view::npos) head = head.substr(0, at);
  if (head != town.name) names.emplace_back(head);
  return names;
}

using Index = std::map<std::string, const Town*, std::less<>>;

struct Nicknames {
  std::string town;
  Texts names;
};
BOOST_DESCRIBE_STRUCT(Nicknames, (), (town, names))

struct NicknameLexicon {
  std::vector<Nicknames> towns;
};
BOOST_DESCRIBE_STRUCT(NicknameLexicon, (), (towns))

/// "Kölle" and "FFM": the names by which people call a town besides its own, each to the town's entry.
Index nicknames(const Index& own_names) {
  Index names;
  for (const Nicknames& entry : read_asset<NicknameLexicon>("reading/town_nicknames.json").towns) {
    const auto town = own_names.find(key_of(entry.town));
    if (town == own_names.end())
      throw std::logic_error(fmt::format("asset reading/town_nicknames.json: no town {}", entry.town));
    for (const std::string& name : entry.names) names.emplace(key_of(name), town->second);
  }
  return names;
}

const Index& index() {
  static const Index index = [] {
    Index own_names;
    Index short_names;
    for (const Town& town : known_towns()) {
      const std::vector<std::string> names = names_of(town);
      own_names.emplace(key_of(names.front()), &town);
      for (std::size_t at = 1; at < names.size(); ++at) short_names.emplace(key_of(names[at]), &town);
    }
    Index spoken_names = nicknames(own_names);
    own_names.merge(short_names);  // keeps a town's own name where a short name of another town is the same
    own_names.merge(spoken_names);
    return own_names;
  }();
  return index;
}

/// Whether `a` becomes `b` by one letter added, dropped, changed or swapped with its neighbour.
bool is_one_slip_apart(std::u32string_view a, std::u32string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t at = 0;
  while (at < a.size() && a[at] == b[at]) ++at;
  if (at == a.size()) return a.size() != b.size();
  if (a.size() < b.size()) return a.substr(at) == b.substr(at + 1);
  if (a.substr(at + 1) == b.substr(at + 1)) return true;
  return at + 1 < a.size() && a[at] == b[at + 1] && a[at + 1] == b[at] && a.substr(at + 2) == b.substr(at + 2);
}

}  // namespace

const Town* town_spelt_like(std::string_view word) {
  const std::string key = key_of(word);
  const std::u32string typed = to_chars(key);
  if (typed.size() < kShortestSlipName || index().contains(key)) return nullptr;
  const Town* found = nullptr;
  for (const auto& [name, town] : index()) {
    const std::u32string known = to_chars(name);
    // A slip of the first letter is rare, and turns words into towns: "in metern" is not Detern.
    if (known.size() + 1 < typed.size() || known.size() > typed.size() + 1 || known.front() != typed.front() ||
        !is_one_slip_apart(typed, known))
      continue;
    if (found && found != town) return nullptr;
    found = town;
  }
  return found;
}

std::span<const Town> known_towns() {
  static const std::vector<Town> towns = read_towns();
  return towns;
}

std::vector<TownMention> town_names_in(std::string_view text) {
  const Index& towns = index();
  const std::vector<std::string_view> words = split_words(text, is_between_words);
  std::vector<std::string> keys;
  for (const std::string_view word : words) keys.push_back(folded(word));
  std::vector<TownMention> mentions;
  for (std::size_t at = 0; at < words.size();) {
    std::size_t taken = 0;
    for (std::size_t count = std::min(kLongestNameWords, words.size() - at); count > 0 && taken == 0; --count) {
      const auto found = towns.find(join(std::span(keys).subspan(at, count), " "));
      if (found == towns.end()) continue;
      const char* end = words[at + count - 1].data() + words[at + count - 1].size();
      mentions.push_back({found->second, std::string_view(words[at].data(), end)});
      taken = count;
    }
    at += std::max<std::size_t>(taken, 1);
  }
  return mentions;
}

}  // namespace oxel
