#include "reading/asked_quantities.h"

#include <algorithm>

#include "reading/amounts.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct AskedKind {
  std::string kind;
  Texts quantities;
  Texts words;
  Texts symbols;
  static constexpr std::array kDefaulted{"symbols"};
};
BOOST_DESCRIBE_STRUCT(AskedKind, (), (kind, quantities, words, symbols))

struct AskedWords {
  std::string comment;
  std::vector<AskedKind> kinds;
  Texts asking_words;
  Texts unit_asking_words;
  Texts per_words;
  Texts given_after;
  Texts joining_words;
  Texts share_words;
  Texts shared_words;
  Texts span_words;
  Texts span_periods;
  Texts pronouns;
  Texts unit_prefixes;
  Texts open_questions;
  std::vector<std::pair<std::string, std::string>> also_read_as;
  /// Words that name a size by the number behind them: "höhe 4".
  Texts size_names;
  /// Words after which a kind is what something is shared or ranked by: "nach fläche verteilt".
  Texts criterion_words;
  /// Between a measure and its value, before the thing it is of: "umfang eines kreises 10 m".
  Texts of_articles;
};
BOOST_DESCRIBE_STRUCT(AskedWords, (),
                      (comment, kinds, asking_words, unit_asking_words, per_words, given_after, joining_words,
                       share_words, shared_words, span_words, span_periods, pronouns, unit_prefixes, open_questions,
                       also_read_as, size_names, criterion_words, of_articles))

const AskedWords& asked_words() {
  static const AskedWords words = read_asset<AskedWords>("reading/asked_words.json");
  return words;
}

const TextCatalogue kAskedTexts("reading/texts.txt");

constexpr std::size_t kLongestPhrase = 4;
constexpr std::string_view kTimeOfDay = "Uhrzeit";
/// The sign in front of each result of a reply.
constexpr std::string_view kResultMark = "🧮";

/// The words of a message, and which of them are numbers.
struct Sentence {
  std::string_view message;
  std::vector<Word> words;
  std::vector<bool> is_number;

  explicit Sentence(std::string_view text) : message(text), words(words_in(text)), is_number(words.size(), false) {
    const std::vector<NumberPart> numbers = numbers_in(text);
    for (std::size_t index = 0; index < words.size(); ++index)
      is_number[index] = std::ranges::any_of(
          numbers, [&](const NumberPart& number) { return number.span.overlaps(words[index].span); });
  }

  /// The words `first` to `first + length` as typed, with a power sign right behind them ("cm³").
  TextSpan phrase(std::size_t first, std::size_t length) const {
    TextSpan span{words[first].span.begin, words[first + length - 1].span.end};
    while (message.substr(span.end).starts_with("²") || message.substr(span.end).starts_with("³"))
      span.end += std::string_view("²").size();
    return span;
  }

  std::string folded(std::size_t first, std::size_t length) const {
    return folded_for_reading(
        message.substr(words[first].span.begin, words[first + length - 1].span.end - words[first].span.begin));
  }

  /// Whether a comma, colon, question mark, a joining word ("und") or the start of the message stands right before
  /// word `index`.
  bool begins_clause(std::size_t index) const {
    if (index == 0 || is_one_of(words[index - 1].folded, asked_words().joining_words)) return true;
    const std::string_view between =
        trim(message.substr(words[index - 1].span.end, words[index].span.begin - words[index - 1].span.end));
    return !between.empty() && between.find_first_of(",:;?!–-") != std::string_view::npos && !between.contains('/');
  }

  /// Whether the sign right behind word `last` is a question mark.
  bool asked_with_mark(std::size_t last) const {
    const std::string_view rest = trim(message.substr(words[last].span.end));
    return rest.starts_with('?');
  }

  /// Whether "/" stands right before word `index`, as in "0,32 €/kwh".
  bool after_slash(std::size_t index) const {
    if (index == 0) return false;
    return message.substr(words[index - 1].span.end, words[index].span.begin - words[index - 1].span.end).contains('/');
  }

  /// How many words of one of `phrases` begin at `index`, 0 for none; the longest counts.
  std::size_t phrase_at(std::size_t index, const Texts& phrases) const {
    for (std::size_t length = std::min(kLongestPhrase, words.size() - index); length > 0; --length)
      if (is_one_of(folded(index, length), phrases)) return length;
    return 0;
  }

  /// The first of the words of `asking` right before `index`: "wie viel" of "wie viel kwh".
  std::size_t asking_start(std::size_t index, const Texts& asking) const {
    for (std::size_t length = std::min<std::size_t>(3, index); length > 0; --length)
      if (is_one_of(folded(index - length, length), asking)) return index - length;
    return index;
  }

  /// Whether the words that end at `last` stand alone: at the end of the message or of a clause, or before a joining
  /// word or a rate ("kwh pro jahr"). "meter zaun kostet 15" and "F = m*a" begin with a unit that is not asked.
  bool stands_alone(std::size_t last) const {
    const std::string_view rest = trim(message.substr(words[last].span.end));
    if (rest.empty() || std::string_view(",;?!.)").contains(rest.front())) return true;
    return last + 1 < words.size() && (is_one_of(words[last + 1].folded, asked_words().joining_words) ||
                                       is_one_of(words[last + 1].folded, asked_words().per_words));
  }

  /// Whether a word of a share stands among the three words before `index`: "wie viel prozent der fläche".
  bool after_share(std::size_t index) const {
    for (std::size_t back = 1; back <= 3 && back <= index; ++back)
      if (is_one_of(words[index - back].folded, asked_words().share_words)) return true;
    return false;
  }

  /// Whether a word of a share stands among the four words from `next` on: "wie weit bin ich in prozent" asks for a
  /// share, not a distance.
  bool before_share(std::size_t next) const {
    for (std::size_t index = next; index < next + 4 && index < words.size(); ++index)
      if (is_one_of(words[index].folded, asked_words().share_words)) return true;
    return false;
  }

  bool has_time_of_day() const {
    for (std::size_t index = 0; index + 1 < words.size(); ++index) {
      const std::string_view between =
          message.substr(words[index].span.end, words[index + 1].span.begin - words[index].span.end);
      if (is_number[index] && is_number[index + 1] && between == ":") return true;
      if (is_number[index] && words[index + 1].folded == "uhr") return true;
    }
    return false;
  }
};

/// The unit that begins at word `index`, and how many words it takes. Beside "englisch" a "Pfund" is the imperial one.
std::pair<const ChatUnit*, std::size_t> unit_at_word(const Sentence& sentence, std::size_t index) {
  for (std::size_t length = std::min(kLongestPhrase, sentence.words.size() - index); length > 0; --length)
    if (const ChatUnit* unit = unit_spelled(folded_for_units(sentence.phrase(index, length).in(sentence.message)))) {
      if (unit->symbol == "Pfund" && is_imperial_context(amount_words_of(sentence.message)))
        unit = chat_unit_for_symbol("lb");
      return {unit, length};
    }
  return {nullptr, 0};
}

/// Whether a value stands right behind the words that end before `next`: "fläche 20 m²", "dauer: 45 min".
bool value_follows(const Sentence& sentence, std::size_t next) {
  while (next < sentence.words.size() && is_one_of(sentence.words[next].folded, asked_words().given_after)) ++next;
  // "umfang eines kreises 10 m": the thing that the measure is of stands before its value.
  if (next + 2 < sentence.words.size() && is_one_of(sentence.words[next].folded, asked_words().of_articles) &&
      !sentence.is_number[next + 1])
    next += 2;
  return next < sentence.words.size() && sentence.is_number[next];
}

bool shares_quantity(const AskedQuantity& a, const AskedQuantity& b) {
  return std::ranges::any_of(a.quantities,
                             [&](const std::string& quantity) { return is_one_of(quantity, b.quantities); });
}

/// "wie schnell ... in km/h": the unit says in what the speed is asked, one value. "in stunden und minuten" asks for
/// one time in two units, either of which gives it.
std::vector<AskedQuantity> joined_by_quantity(std::string_view message, std::vector<AskedQuantity> found) {
  std::vector<AskedQuantity> joined;
  for (AskedQuantity& value : found) {
    // "wie lang ist der zaun", "wie groß ist die fläche": the question and the value it names are one.
    if (!joined.empty() && is_one_of(joined.back().kind, asked_words().open_questions) && value.kind != "unit" &&
        shares_quantity(joined.back(), value)) {
      const std::string_view between =
          message.substr(joined.back().span.end, value.span.begin - joined.back().span.end);
      const std::vector<Word> words = words_in(between);
      if (between.find_first_of(",;?!") == std::string_view::npos && std::ranges::none_of(words, [](const Word& word) {
            return is_one_of(word.folded, asked_words().joining_words);
          })) {
        value.span.begin = joined.back().span.begin;
        joined.back() = std::move(value);
        continue;
      }
    }
    // "zaun rundherum ... was kostet der zaun": a value asked twice is one.
    if (value.kind != "unit" &&
        std::ranges::any_of(joined, [&](const AskedQuantity& earlier) { return earlier.kind == value.kind; }))
      continue;
    if (!joined.empty() && joined.back().unit && value.kind == "unit" &&
        joined.back().unit->quantity == value.unit->quantity &&
        is_one_of(
            folded_for_reading(trim(message.substr(joined.back().span.end, value.span.begin - joined.back().span.end))),
            asked_words().joining_words)) {
      joined.back().also.push_back(value.unit->symbol);
      joined.back().span.end = value.span.end;
      continue;
    }
    const auto same = std::ranges::find_if(joined, [&](const AskedQuantity& earlier) {
      return shares_quantity(earlier, value) && (!earlier.unit || !value.unit) && earlier.kind != value.kind &&
             (earlier.kind == "unit" || value.kind == "unit");
    });
    if (same == joined.end()) {
      joined.push_back(std::move(value));
      continue;
    }
    if (value.unit) {
      same->unit = value.unit;
      same->quantities = {value.unit->quantity};
    }
    same->span = {std::min(same->span.begin, value.span.begin), std::max(same->span.end, value.span.end)};
  }
  return joined;
}

}  // namespace

std::vector<AskedQuantity> asked_quantities(std::string_view message) {
  const AskedWords& lexicon = asked_words();
  const Sentence sentence(message);
  const std::vector<Word>& words = sentence.words;
  const bool tells_time_of_day = sentence.has_time_of_day();
  std::vector<AskedQuantity> found;
  // "zeig mir ein beispiel zur kinetischen energie": with no value of their own, nothing is worked out for them.
  if (std::ranges::none_of(sentence.is_number, std::identity())) return found;
  for (std::size_t index = 0; index < words.size(); ++index) {
    if (sentence.is_number[index]) continue;
    const std::size_t start = sentence.asking_start(index, lexicon.asking_words);
    const bool after_question = start < index;
    bool taken = false;
    for (const AskedKind& kind : lexicon.kinds) {
      const std::size_t length = sentence.phrase_at(index, kind.words);
      if (length == 0) continue;
      if (kind.quantities.front() == kTimeOfDay && !tells_time_of_day) break;
      // "7,2 l verbrauch": the value stands before the word; "10 cm fläche" names a side, not the area.
      const ChatUnit* unit_before =
          index > 1 && sentence.is_number[index - 2] ? unit_at_word(sentence, index - 1).first : nullptr;
      // "höhe 4 mantelfläche": a bare number that a size before it names is that size, and the word behind asks.
      const bool number_named =
          index > 1 && sentence.is_number[index - 1] && is_one_of(words[index - 2].folded, lexicon.size_names);
      const bool told_before =
          !sentence.begins_clause(index) && ((sentence.is_number[index - 1] && !number_named) ||
                                             (unit_before && is_one_of(unit_before->quantity, kind.quantities)));
      // "nach fläche verteilt": what a cost is shared by is not asked.
      const bool criterion = index > 0 && is_one_of(words[index - 1].folded, lexicon.criterion_words);
      const bool tells = told_before || criterion || (!after_question && value_follows(sentence, index + length));
      if (!tells && !sentence.after_share(index) && !sentence.before_share(index + length))
        found.push_back(
            {sentence.phrase(start, index + length - start), kind.kind, kind.quantities, nullptr, {}, kind.symbols});
      index += length - 1;
      taken = true;
      break;
    }
    if (taken) continue;
    const auto [unit, length] = unit_at_word(sentence, index);
    const std::size_t asked_from = sentence.asking_start(index, lexicon.unit_asking_words);
    // "wie viel quadratyard": a unit that is not known is asked all the same, and no result gives it.
    if (!unit && asked_from < index && begins_with_any(words[index].folded, lexicon.unit_prefixes) &&
        !std::ranges::any_of(lexicon.unit_prefixes,
                             [&](const std::string& prefix) { return words[index].folded == prefix; })) {
      found.push_back({sentence.phrase(asked_from, index + 1 - asked_from), "unknown unit", {}});
      continue;
    }
    if (!unit) continue;
    const std::size_t last = index + length - 1;
    const bool behind_number = index > 0 && sentence.is_number[index - 1];
    // "1,163 wh pro liter und grad, kwh 0,35 €", "… und grad, wie viele wh": a unit joined to the one a rate is per,
    // where values or a question follow, is part of that rate; "pace pro km und km/h" at the end asks for a second
    // value.
    const auto goes_on = [&] {
      for (std::size_t next = index + 1; next < words.size(); ++next)
        if (sentence.is_number[next] || is_one_of(words[next].folded, {"wie", "was", "wieviel", "wieviele"}))
          return true;
      return false;
    };
    const bool joins_rate = index > 2 && words[index - 1].folded == "und" &&
                            is_one_of(words[index - 3].folded, lexicon.per_words) && goes_on();
    const bool in_rate = sentence.after_slash(index) ||
                         (index > 0 && is_one_of(words[index - 1].folded, lexicon.per_words)) || joins_rate;
    // "..., kwh?", "pace pro km und km/h": a unit of more than a letter asked alone.
    const bool alone = sentence.begins_clause(index) && sentence.stands_alone(last) &&
                       sentence.phrase(index, length).in(message).size() > 1;
    if (!behind_number && !in_rate && (asked_from < index || alone) && !value_follows(sentence, last + 1)) {
      const TextSpan typed = sentence.phrase(index, length);
      Texts also;
      for (const auto& [spelling, symbol] : lexicon.also_read_as)
        if (folded_for_units(typed.in(message)) == spelling) also.push_back(symbol);
      found.push_back({sentence.phrase(asked_from, last + 1 - asked_from), "unit", {unit->quantity}, unit, also});
    }
    index += length - 1;
  }
  return joined_by_quantity(message, std::move(found));
}

std::vector<GivenQuantity> results_of_reply(std::string_view reply) {
  std::vector<std::string_view> paragraphs;
  for (std::size_t begin = 0; begin < reply.size();) {
    const std::size_t end = std::min(reply.find("\n\n", begin), reply.size());
    if (const std::string_view paragraph = reply.substr(begin, end - begin); paragraph.starts_with(kResultMark))
      paragraphs.push_back(paragraph);
    begin = end + 2;
  }
  if (paragraphs.empty()) paragraphs.push_back(reply.substr(0, reply.find("\n\n")));
  std::vector<GivenQuantity> given;
  const auto read_result = [&](std::string_view part) {
    const std::string text = replace_all(std::string(part), "`", "");
    std::string_view result = text;
    const std::size_t equals = text.rfind('='), about = text.rfind("≈");
    if (equals != std::string::npos || about != std::string::npos)
      result = std::string_view(text).substr(equals == std::string::npos ? about + std::string_view("≈").size()
                                             : about == std::string::npos
                                                 ? equals + 1
                                                 : std::max(equals + 1, about + std::string_view("≈").size()));
    // "V ≈ 150,7964": the symbol that the result is of.
    const std::string name(
        result.data() == text.data() ? "" : trim(std::string_view(text).substr(0, std::min(equals, about))));
    if (Sentence(result).has_time_of_day()) given.push_back({std::string(kTimeOfDay), "", ""});
    for (const NumberPart& number : numbers_in(result)) {
      if (const auto unit = unit_behind(result, number.span)) {
        given.push_back({unit->quantity, unit->symbol, std::string(unit->span.in(result)), name});
        continue;
      }
      // "4 a": a reply writes a unit by its symbol, which is not always one of its spellings.
      const TextSpan word = with_next_word(result, number.span);
      const std::string_view symbol = trim(result.substr(number.span.end, word.end - number.span.end));
      const ChatUnit* unit = symbol.empty() ? nullptr : chat_unit_for_symbol(symbol);
      given.push_back(unit ? GivenQuantity{unit->quantity, unit->symbol, std::string(symbol), name}
                           : GivenQuantity{.name = name});
    }
  };
  for (const std::string_view paragraph : paragraphs)
    for (std::size_t open = paragraph.find("**"); open != std::string_view::npos;) {
      const std::size_t close = paragraph.find("**", open + 2);
      if (close == std::string_view::npos) break;
      read_result(paragraph.substr(open + 2, close - open - 2));
      open = paragraph.find("**", close + 2);
    }
  return given;
}

namespace {

/// Whether `result` gives `asked`. A unit is given in its symbol, in another of the same size ("Pfund" and "lb"), or
/// in one that its spelling also stands for ("ms" typed for "m/s"). A bare number is the value in the unit asked
/// where no result names a unit: "ein blatt in cent" answered "19,99 / 2500 * 100".
bool gives(const GivenQuantity& result, const AskedQuantity& asked, bool any_with_unit) {
  // "kegel r=4 h=9, volumen": sizes without a unit give a bare number, named by the symbol of what is asked.
  if (!asked.unit && result.quantity.empty() && !any_with_unit && is_one_of(result.name, asked.symbols)) return true;
  // "radius und umfang": a result named by the symbol of another measure ("U = 25 cm") is no radius, though a length.
  const auto names_a_measure = [&] {
    return std::ranges::any_of(asked_words().kinds,
                               [&](const AskedKind& kind) { return is_one_of(result.name, kind.symbols); });
  };
  if (!asked.unit && !asked.symbols.empty() && !is_one_of(asked.kind, asked_words().open_questions) &&
      !is_one_of(result.name, asked.symbols) && names_a_measure())
    return false;
  if (!asked.unit) return is_one_of(result.quantity, asked.quantities);
  if (result.typed == asked.unit->symbol || is_one_of(result.symbol, asked.also)) return true;
  if (result.quantity.empty()) return !any_with_unit;
  if (result.quantity != asked.unit->quantity) return false;
  if (result.symbol == asked.unit->symbol) return true;
  const ChatUnit* unit = unit_spelled(folded_for_units(result.symbol));
  return unit && unit->offset == asked.unit->offset && unit_scale(*unit) == unit_scale(*asked.unit);
}

}  // namespace

std::vector<AskedQuantity> unanswered_quantities(const std::vector<AskedQuantity>& asked, std::string_view reply) {
  const std::vector<GivenQuantity> given = results_of_reply(reply);
  const bool any_with_unit =
      std::ranges::any_of(given, [](const GivenQuantity& result) { return !result.quantity.empty(); });
  std::vector<AskedQuantity> missing;
  for (const AskedQuantity& value : asked)
    if (std::ranges::none_of(given, [&](const GivenQuantity& result) { return gives(result, value, any_with_unit); }))
      missing.push_back(value);
  return missing;
}

std::string unanswered_sentence(std::string_view message, const std::vector<AskedQuantity>& unanswered) {
  std::vector<TextSpan> spans;
  for (const AskedQuantity& value : unanswered) spans.push_back(value.span);
  return kAskedTexts.fill("asked_unanswered", quoted_parts(message, spans));
}

AskedParts asked_parts(std::string_view message, const std::vector<AskedQuantity>& asked) {
  if (asked.size() < 2) return {};
  const Sentence sentence(message);
  AskedParts parts{{0, asked.front().span.begin}, {}};
  for (std::size_t at = 0; at < asked.size(); ++at) {
    std::size_t end = at + 1 < asked.size() ? asked[at + 1].span.begin : message.size();
    // "fläche und umfang": the joining word belongs to neither.
    for (auto word = sentence.words.rbegin(); word != sentence.words.rend(); ++word) {
      if (word->span.end > end || word->span.begin < asked[at].span.end) continue;
      if (!is_one_of(word->folded, asked_words().joining_words)) break;
      end = word->span.begin;
    }
    std::string_view part = message.substr(asked[at].span.begin, end - asked[at].span.begin);
    while (!part.empty() && std::string_view(" ,;").contains(part.back())) part.remove_suffix(1);
    parts.parts.push_back({asked[at].span.begin, asked[at].span.begin + part.size()});
    std::size_t share_at = std::min(asked[at].span.end, parts.parts.back().end);
    for (const Word& word : sentence.words)
      if (word.span.begin > share_at) {
        if (is_one_of(word.folded, asked_words().pronouns) && word.span.end <= parts.parts.back().end)
          share_at = word.span.end;
        break;
      }
    parts.share_at.push_back(share_at);
  }
  for (std::size_t index = 0; index < sentence.words.size(); ++index)
    if (const std::size_t length = sentence.phrase_at(index, asked_words().shared_words);
        length > 0 && sentence.words[index].span.begin >= asked.front().span.begin) {
      // "im monat (30 tage)": what the brackets behind the period say goes with it.
      TextSpan shared = sentence.phrase(index, length);
      if (const std::string_view rest = message.substr(shared.end); trim(rest).starts_with('('))
        if (const std::size_t close = rest.find(')'); close != std::string_view::npos) shared.end += close + 1;
      parts.shared.push_back(shared);
      index += length - 1;
    } else if (index + 2 < sentence.words.size() && sentence.words[index].span.begin >= asked.front().span.begin &&
               is_one_of(sentence.words[index].folded, asked_words().span_words) &&
               parse_real(sentence.words[index + 1].folded) &&
               is_one_of(sentence.words[index + 2].folded, asked_words().span_periods)) {
      // "wie viel kwh in 30 tagen und was kostet das": a span asked with one value holds for the others.
      parts.shared.push_back(sentence.phrase(index, 3));
      index += 2;
    }
  std::string_view told = parts.told.in(message);
  while (!told.empty() && std::string_view(" ,;:").contains(told.back())) told.remove_suffix(1);
  parts.told.end = told.size();
  // A comma between digits is a decimal one: "1,79 €".
  const auto clause_end = [&](std::size_t from) {
    for (std::size_t at = told.find_first_of(",;:", from); at != std::string_view::npos;
         at = told.find_first_of(",;:", at + 1))
      if (at == 0 || at + 1 >= told.size() || !is_ascii_digit(told[at - 1]) || !is_ascii_digit(told[at + 1])) return at;
    return told.size();
  };
  for (std::size_t begin = 0; begin < told.size();) {
    const std::size_t end = clause_end(begin);
    const std::string_view clause = told.substr(begin, end - begin);
    const std::vector<NumberPart> numbers = numbers_in(clause);
    if (!numbers.empty() && std::ranges::all_of(numbers, [&](const NumberPart& number) {
          const auto unit = unit_behind(clause, number.span);
          return unit && unit->quantity == "Geldbetrag";
        }))
      parts.prices.push_back({begin, end});
    begin = end + 1;
  }
  return parts;
}

}  // namespace oxel
