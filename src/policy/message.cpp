#include "policy/message.h"

#include "support/assets.h"
#include "support/files.h"

namespace oxel {
namespace {

struct Cue {
  Texts any;
  Texts words;
  Texts starts;
  std::vector<Cue> either;
  std::vector<Cue> all;
  Texts unless;
  /// ... or as the whole message, marks aside: "morgen!" greets, "morgen hab ich frei" does not.
  Texts whole;
  /// Also heard with letters drawn out or doubled, as greetings are typed: "moooin", "heyy", "morgääähn".
  bool drawn_out = false;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(Cue, (), (any, words, starts, either, all, unless, whole, drawn_out))

void add_plain_spellings(Texts& texts) {
  const std::size_t given = texts.size();
  for (std::size_t at = 0; at < given; ++at)
    if (std::string plain = with_plain_letters(texts[at]);
        plain != texts[at] && std::ranges::find(texts, plain) == texts.end())
      texts.push_back(std::move(plain));
}

/// Each cue also hears its words as typed without umlauts.
void add_plain_spellings(Cue& cue) {
  for (Texts* texts : {&cue.any, &cue.words, &cue.starts, &cue.unless, &cue.whole}) add_plain_spellings(*texts);
  for (Cue& inner : cue.either) add_plain_spellings(inner);
  for (Cue& inner : cue.all) add_plain_spellings(inner);
}

/// "moooin" → "moin", "hallo" → "halo": each run of one letter typed once. Said of the cue's texts and of the message
/// alike, so that a letter held long meets the word with its letter single or double.
std::string with_runs_squeezed(std::string_view text) {
  std::string squeezed;
  char32_t last = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t character = next_char(text, at);
    if (character != last || !is_alphabetic(character)) append_utf8(squeezed, character);
    last = character;
  }
  return squeezed;
}

void squeeze(Texts& texts) {
  for (std::string& text : texts) text = with_runs_squeezed(text);
}

/// The cue as it hears a message whose runs of letters are squeezed.
Cue squeezed(Cue cue) {
  for (Texts* texts : {&cue.any, &cue.words, &cue.starts, &cue.unless, &cue.whole}) squeeze(*texts);
  for (Cue& inner : cue.either) inner = squeezed(std::move(inner));
  for (Cue& inner : cue.all) inner = squeezed(std::move(inner));
  return cue;
}

const Cue& cue_named(std::string_view name) {
  static const auto cues = [] {
    std::map<std::string, Cue, std::less<>> all;
    for (const EmbeddedFile& file : assets_under("chat_turn/cues/"))
      for (auto& [key, cue] : read_asset<std::map<std::string, Cue>>(file.name)) {
        add_plain_spellings(cue);
        if (cue.drawn_out) {
          Cue heard = squeezed(cue);
          heard.drawn_out = true;
          cue = std::move(heard);
        }
        all[fmt::format("{}.{}", Path(file.name).stem().native(), key)] = std::move(cue);
      }
    return all;
  }();
  const auto found = cues.find(name);
  if (found == cues.end()) throw std::logic_error(fmt::format("no cue {}", name));
  return found->second;
}

bool is_between_words(char32_t character) { return !is_alphanumeric(character); }

bool begins_with_words(std::string_view text, std::string_view words) {
  text = trim_start(text, is_between_words);
  std::size_t behind = words.size();
  return text.starts_with(words) && (behind == text.size() || is_between_words(next_char(text, behind)));
}

bool holds(const Cue& cue, std::string_view lower) {
  const auto inner_holds = [lower](const Cue& inner) { return holds(inner, lower); };
  const bool found =
      contains_any(lower, cue.any) || std::ranges::any_of(cue.words, std::bind_front(contains_word, lower)) ||
      std::ranges::any_of(cue.starts, std::bind_front(begins_with_words, lower)) ||
      is_one_of(trim(lower, is_between_words), cue.whole) || std::ranges::any_of(cue.either, inner_holds) ||
      (!cue.all.empty() && std::ranges::all_of(cue.all, inner_holds));
  return found && !contains_any(lower, cue.unless);
}

}  // namespace

bool Message::mentions(std::string_view name) const {
  const Cue& cue = cue_named(name);
  return holds(cue, cue.drawn_out ? with_runs_squeezed(lower_) : lower_);
}

std::size_t Message::count(std::string_view name) const {
  const Cue& cue = cue_named(name);
  const std::string heard = cue.drawn_out ? with_runs_squeezed(lower_) : lower_;
  return std::ranges::count_if(cue.any, [&](const std::string& text) { return heard.contains(text); }) +
         std::ranges::count_if(cue.words, [&](const std::string& word) { return contains_word(heard, word); });
}

std::vector<std::string_view> words_of(std::string_view text) { return split_words(text, is_between_words); }

namespace {

/// Whether `text` ends with a pictograph of the emoji planes (U+1F000 and above, four bytes in UTF-8): "für mich 😢".
bool ends_with_a_pictograph(std::string_view text) {
  constexpr std::size_t kBytes = 4;
  return text.size() >= kBytes && static_cast<unsigned char>(text[text.size() - kBytes]) == 0xF0 &&
         static_cast<unsigned char>(text[text.size() - kBytes + 1]) == 0x9F;
}

}  // namespace

std::vector<std::string_view> sentences_of(std::string_view text) {
  std::vector<std::string_view> sentences;
  std::size_t start = 0;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    // In a chat an emoji or a " // " ends a sentence as a full stop does: "keine Nudeln mehr 😢 Zöliakie".
    const std::string_view before = text.substr(0, end - 1);
    const bool after_mark =
        end >= 2 && text[end - 1] == ' ' &&
        (std::string_view(".!?").contains(text[end - 2]) || ends_with_a_pictograph(before) || before.ends_with(" //"));
    // The point of "1. Schritt" or "am 3. Mai" ends no sentence.
    const bool after_ordinal = end >= 3 && text[end - 2] == '.' && is_ascii_digit(text[end - 3]);
    if (end < text.size() && text[end - 1] != '\n' && (!after_mark || after_ordinal)) continue;
    sentences.push_back(text.substr(start, end - start));
    start = end;
  }
  return sentences;
}

}  // namespace oxel
