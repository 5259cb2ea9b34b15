#include "reading/offer_comparison.h"

#include <ranges>

#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct OfferWords {
  std::string comment;
  Texts comparisons;
  Texts per_unit;
  Texts base_price;
  Texts price_before;
  Texts labels_before;
  Texts not_things;
  Texts alternatives;
  /// "2 x 500 g": between a count of packs and their size.
  Texts times;
  /// "was kostet ein kilo": before the one unit that the price of one pack is asked for.
  Texts one_unit;
  /// A pizza of 30 cm is 30 cm across: its price does not go by the length.
  Texts round_things;
  Texts each_asked;
  std::map<std::string, std::string> compared_units;
};
BOOST_DESCRIBE_STRUCT(OfferWords, (),
                      (comment, comparisons, per_unit, base_price, price_before, labels_before, not_things,
                       alternatives, times, one_unit, round_things, each_asked, compared_units))

const OfferWords& offer_words() {
  static const auto words = read_asset<OfferWords>("reading/offer_words.json");
  return words;
}

constexpr std::string_view kMoney = "Geldbetrag";

/// A run of letters (or the euro sign) of the message, folded for reading.
struct Word {
  TextSpan span;
  std::string folded;
};

std::vector<Word> words_of(std::string_view message) {
  std::vector<Word> words;
  for (std::size_t offset = 0; offset < message.size();) {
    const std::size_t begin = offset;
    const char32_t c = next_char(message, offset);
    if (c == U'€') {
      words.push_back({{begin, offset}, "€"});
      continue;
    }
    if (!is_alphabetic(c)) continue;
    std::size_t end = offset;
    while (end < message.size()) {
      std::size_t next = end;
      if (!is_alphabetic(next_char(message, next))) break;
      end = next;
    }
    words.push_back({{begin, end}, folded_for_reading(message.substr(begin, end - begin))});
    offset = end;
  }
  return words;
}

/// What stands at a number: its unit right behind it, or the word behind it, and the word before it.
struct NumberSite {
  const NumberPart* number = nullptr;
  const Word* behind = nullptr;
  const Word* before = nullptr;
  const ChatUnit* unit = nullptr;
};

const Word* word_behind(const std::vector<Word>& words, std::string_view message, std::size_t end) {
  for (const Word& word : words)
    if (word.span.begin >= end) return is_blank(message.substr(end, word.span.begin - end)) ? &word : nullptr;
  return nullptr;
}

const Word* word_before(const std::vector<Word>& words, std::size_t begin) {
  const Word* found = nullptr;
  for (const Word& word : words)
    if (word.span.end <= begin) found = &word;
  return found;
}

/// A price typed as money without a sign: "0,99", "4,95".
bool has_cents(std::string_view typed) {
  const std::size_t comma = typed.find_first_of(",.");
  return comma != std::string_view::npos && typed.size() - comma - 1 == 2;
}

class OfferReader {
 public:
  explicit OfferReader(std::string_view message)
      : message_(message), words_(words_of(message)), numbers_(numbers_in(message)) {}

  std::optional<OfferComparison> read() {
    const OfferWords& lexicon = offer_words();
    std::optional<Fraction> pending_price;
    for (const NumberPart& number : numbers_) {
      const NumberSite site = site_of(number);
      const std::optional<Fraction> value = Fraction::from_decimal(plain_decimal(number.value));
      if (!value) return std::nullopt;
      const std::optional<Fraction> in_si = site.unit ? *value * unit_scale(*site.unit) : value;
      if (!in_si) return std::nullopt;
      // "2 x 500 g": so many packs of the size behind.
      if (value->is_whole() && site.behind && is_one_of(site.behind->folded, lexicon.times) && !site.unit) {
        if (packs_) return std::nullopt;
        packs_ = *value;
        use(site);
        reading_.use(site.behind->span);
        continue;
      }
      if (site.unit && site.unit->quantity == kMoney) {
        // "1,99 € pro kilo" is a rate, of which the maths make a price.
        if (const Word* per = word_behind(words_, message_, site.behind->span.end);
            per && is_one_of(per->folded, lexicon.per_unit))
          return std::nullopt;
        // "pro kind 8 €": so is a price told after what it is per.
        if (const Word* per = site.before ? word_before(words_, site.before->span.begin) : nullptr;
            per && is_one_of(per->folded, lexicon.per_unit))
          return std::nullopt;
        if (!price(*in_si, site, pending_price)) return std::nullopt;
      } else if (site.unit && lexicon.compared_units.contains(site.unit->quantity) && site.before &&
                 is_one_of(site.before->folded, lexicon.per_unit)) {
        // "pro 100 g": the base that every price is given for.
        if (base_) return std::nullopt;
        base_ = Base{
            *in_si, site.unit->quantity,
            std::string(message_.substr(site.number->span.begin, site.behind->span.end - site.number->span.begin))};
        use(site);
      } else if (site.unit && lexicon.compared_units.contains(site.unit->quantity)) {
        if (!sized(*in_si, site, pending_price)) return std::nullopt;
      } else if (site.before && is_one_of(site.before->folded, lexicon.price_before) &&
                 !(site.behind && is_thing(*site.behind))) {
        if (!price(*value, site, pending_price)) return std::nullopt;
      } else if (value->is_whole() && site.behind && is_thing(*site.behind) && !site.unit) {
        if (!counted(*value, site, pending_price)) return std::nullopt;
      } else if (open_offer() && has_cents(number.span.in(message_))) {
        // "1,50 pro kugel": a price each without its sign.
        if (site.behind && is_one_of(site.behind->folded, lexicon.per_unit)) return std::nullopt;
        if (!price(*value, site, pending_price)) return std::nullopt;
      } else {
        return std::nullopt;
      }
    }
    if (pending_price || open_offer() || offers_.empty() || !asks_for_it()) return std::nullopt;
    if (std::ranges::any_of(offers_, [](const Offer& offer) { return offer.size == Fraction(); })) return std::nullopt;
    if (offers_.front().quantity == "Länge" &&
        std::ranges::any_of(words_, [&](const Word& w) { return begins_with_any(w.folded, lexicon.round_things); }))
      return std::nullopt;
    OfferComparison comparison{.offers = {offers_.begin(), offers_.end()}, .reading = std::move(reading_)};
    comparison.comparable = std::ranges::all_of(comparison.offers, [&](const Offer& offer) {
      return offer.quantity == comparison.offers.front().quantity &&
             (!offer.quantity.empty() || same_thing(offer.size_text, comparison.offers.front().size_text));
    });
    comparison.per = per_unit_asked(comparison.offers.front());
    if (base_) {
      if (!comparison.comparable || base_->quantity != comparison.offers.front().quantity) return std::nullopt;
      const ChatUnit* unit = unit_spelled(comparison.per);
      const auto size = base_->si / unit_scale(*unit);
      if (!size) return std::nullopt;
      comparison.per_size = *size;
      comparison.per = base_->text;
    }
    return comparison;
  }

 private:
  static std::string plain_decimal(double value) {
    std::string text = fmt::format("{:.6f}", value);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
  }

  NumberSite site_of(const NumberPart& number) const {
    NumberSite site{.number = &number,
                    .behind = word_behind(words_, message_, number.span.end),
                    .before = word_before(words_, number.span.begin)};
    if (site.behind) site.unit = unit_spelled(folded_for_units(site.behind->span.in(message_)));
    // "150 m³": the word behind the number is "m", the unit typed is a volume.
    if (const auto typed = unit_behind(message_, number.span);
        typed && site.unit && typed->quantity != site.unit->quantity)
      site.unit = unit_spelled(typed->symbol);
    return site;
  }

  bool is_thing(const Word& word) const {
    return word.folded.size() >= 2 && word.folded != "€" && !is_one_of(word.folded, offer_words().not_things) &&
           !is_one_of(word.folded, offer_words().price_before) && !unit_spelled(folded_for_units(word.folded));
  }

  bool open_offer() const { return !offers_.empty() && !offers_.back().price_given; }

  /// "Angebot A: 750 g": the letter that names the offer.
  std::string label_before(std::size_t begin) const {
    const Word* letter = word_before(words_, begin);
    if (!letter || letter->span.in(message_).size() != 1 || !is_ascii_upper(letter->span.in(message_)[0])) return "";
    const Word* noun = word_before(words_, letter->span.begin);
    if (!noun || !begins_with_any(noun->folded, offer_words().labels_before)) return "";
    reading_.use(letter->span);
    return std::string(letter->span.in(message_));
  }

  void use(const NumberSite& site) {
    reading_.use(site.number->span);
    if (site.unit || (site.behind && site.behind->folded == "€")) reading_.use(site.behind->span);
  }

  bool start_offer(const NumberSite& site, Fraction size, std::string quantity, std::string text,
                   std::optional<Fraction>& pending_price) {
    if (open_offer()) return false;
    OpenOffer offer;
    offer.label = label_before(site.number->span.begin);
    offer.size_text = std::move(text);
    offer.size = size;
    offer.quantity = std::move(quantity);
    offers_.push_back(std::move(offer));
    use(site);
    if (pending_price) {
      offers_.back().price = *pending_price;
      offers_.back().price_given = true;
      pending_price.reset();
    }
    return true;
  }

  bool sized(Fraction si_value, const NumberSite& site, std::optional<Fraction>& pending_price) {
    const std::string& compared = offer_words().compared_units.at(site.unit->quantity);
    const ChatUnit* unit = unit_spelled(compared);
    std::optional<Fraction> size = si_value / unit_scale(*unit);
    std::size_t begin = site.number->span.begin;
    if (packs_ && size) {
      size = *size * *packs_;
      begin = numbers_before(begin);
      packs_.reset();
    }
    if (!size) return false;
    const std::string text(message_.substr(begin, site.behind->span.end - begin));
    return start_offer(site, *size, site.unit->quantity, text, pending_price);
  }

  bool counted(Fraction count, const NumberSite& site, std::optional<Fraction>& pending_price) {
    const std::string text(message_.substr(site.number->span.begin, site.behind->span.end - site.number->span.begin));
    if (!start_offer(site, count, "", text, pending_price)) return false;
    reading_.use(site.behind->span);
    return true;
  }

  bool price(Fraction euros, const NumberSite& site, std::optional<Fraction>& pending_price) {
    if (open_offer()) {
      offers_.back().price = euros;
      offers_.back().price_given = true;
    } else if (!pending_price) {
      pending_price = euros;
    } else {
      return false;
    }
    use(site);
    return true;
  }

  /// Where the count of packs before `begin` starts: "2" of "2 x 500 g".
  std::size_t numbers_before(std::size_t begin) const {
    std::size_t found = begin;
    for (const NumberPart& number : numbers_)
      if (number.span.end <= begin) found = number.span.begin;
    return found;
  }

  /// "6 eier" and "10 eier", "10er" and "4er": counts of one kind of thing.
  static bool same_thing(std::string_view a, std::string_view b) {
    const auto noun = [](std::string_view text) {
      const std::size_t letter = text.find_first_not_of("0123456789,. ");
      return folded_for_reading(letter == std::string_view::npos ? "" : text.substr(letter)).substr(0, 3);
    };
    return noun(a) == noun(b);
  }

  bool asks_for_it() const {
    const OfferWords& lexicon = offer_words();
    const bool compares =
        std::ranges::any_of(words_, [&](const Word& w) { return begins_with_any(w.folded, lexicon.comparisons); });
    // "pro kg" asks a unit price; "für je 3,20" tells the price of each piece.
    const bool per_unit = std::ranges::any_of(std::views::iota(std::size_t{0}, words_.size()), [&](std::size_t at) {
      const std::size_t end = words_[at].span.end;
      const bool before_a_number = std::ranges::any_of(numbers_, [&](const NumberPart& number) {
        return number.span.begin >= end && trim(message_.substr(end, number.span.begin - end)).empty();
      });
      return (is_one_of(words_[at].folded, lexicon.per_unit) && !before_a_number) ||
             begins_with_any(words_[at].folded, lexicon.base_price);
    });
    // "500g zu 3,99 oder 1,2 kg zu 8,49?" asks which, with no word for it.
    const bool asks_which = message_.contains('?') && std::ranges::any_of(words_, [&](const Word& w) {
                              return is_one_of(w.folded, lexicon.alternatives);
                            });
    // "was kostet eine rolle jeweils" asks the price of one piece of every offer.
    const bool asks_each =
        std::ranges::any_of(words_, [&](const Word& w) { return is_one_of(w.folded, lexicon.each_asked); });
    if (offers_.size() >= 2) return compares || per_unit || base_ || asks_which || asks_each;
    // One pack of a weight or a volume, and its base price asked for: "pro kg", "grundpreis", "was kostet ein kilo".
    return !offers_.front().quantity.empty() && (per_unit || one_unit_asked(offers_.front().quantity)) &&
           !tells_price_per_unit();
  }

  /// "kilopreis 6,80 €, ich nehme 650 g": the price told is one of a unit already, and what is asked costs that rate.
  bool tells_price_per_unit() const {
    for (std::size_t at = 0; at + 1 < words_.size(); ++at) {
      const std::string& word = words_[at].folded;
      // "pro meter 11 euro": the price of one unit, with the number right behind it.
      if (is_one_of(word, {"pro", "je", "per"}) && unit_spelled(folded_for_units(words_[at + 1].folded))) {
        const std::size_t end = words_[at + 1].span.end;
        if (std::ranges::any_of(numbers_, [&](const NumberPart& number) {
              return number.span.begin >= end && trim(message_.substr(end, number.span.begin - end)).empty();
            }))
          return true;
      }
      if (!word.ends_with("preis") || word.size() <= 5) continue;
      const ChatUnit* unit = unit_spelled(folded_for_units(word.substr(0, word.size() - 5)));
      const std::size_t end = words_[at].span.end;
      const bool before_a_number = std::ranges::any_of(
          numbers_, [&](const NumberPart& number) { return number.span.begin >= end && number.span.begin - end <= 8; });
      if (unit && before_a_number) return true;
    }
    return false;
  }

  /// "was kostet ein kilo": one unit of the offer's kind named behind an article. Where the next number after it is a
  /// price ("ein kilo kostet 3 euro, was kosten 5 kilo"), the one unit is what the price is for, and the question is a
  /// rule of three; where it is another size ("was kostet ein kilo, wenn 400 g 2,36 kosten"), the one unit is asked.
  bool one_unit_asked(std::string_view quantity) const {
    const auto next_is_a_size = [&](std::size_t after) {
      const auto number = std::ranges::find_if(numbers_, [&](const NumberPart& n) { return n.span.begin >= after; });
      if (number == numbers_.end()) return true;
      // "400 g" or "400g": the letters behind the number.
      const auto word = std::ranges::find_if(words_, [&](const Word& w) { return w.span.end > number->span.end; });
      if (word == words_.end()) return false;
      const std::size_t from = std::max(word->span.begin, number->span.end);
      const ChatUnit* unit = unit_spelled(folded_for_units(message_.substr(from, word->span.end - from)));
      return unit && unit->quantity == quantity;
    };
    for (std::size_t at = 0; at + 1 < words_.size(); ++at)
      if (is_one_of(words_[at].folded, offer_words().one_unit))
        if (const ChatUnit* unit = unit_spelled(folded_for_units(words_[at + 1].span.in(message_)));
            unit && unit->quantity == quantity &&
            unit_scale(*unit) == unit_scale(*unit_spelled(compared_unit_of(quantity))) &&
            next_is_a_size(words_[at + 1].span.end))
          return true;
    return false;
  }

  /// "pro ei", "je rolle", "pro wäsche": the piece as the message names it.
  std::string per_unit_asked(const Offer& offer) const {
    if (!offer.quantity.empty()) return offer_words().compared_units.at(offer.quantity);
    for (std::size_t at = 0; at + 1 < words_.size(); ++at)
      if (is_one_of(words_[at].folded, offer_words().per_unit) && is_thing(words_[at + 1])) {
        std::string piece(words_[at + 1].span.in(message_));
        std::size_t first = 0;
        next_char(piece, first);
        return to_upper(piece.substr(0, first)) + piece.substr(first);
      }
    return "Stück";
  }

  std::string_view message_;
  std::vector<Word> words_;
  std::vector<NumberPart> numbers_;
  struct OpenOffer : Offer {
    bool price_given = false;
  };
  std::vector<OpenOffer> offers_;
  mutable Reading reading_;
  struct Base {
    Fraction si;
    std::string quantity;
    std::string text;
  };
  std::optional<Base> base_;
  std::optional<Fraction> packs_;
};

}  // namespace

std::string compared_unit_of(std::string_view quantity) {
  const auto& units = offer_words().compared_units;
  const auto found = units.find(std::string(quantity));
  return found == units.end() ? "" : found->second;
}

std::optional<OfferComparison> offer_comparison_in(std::string_view message) { return OfferReader(message).read(); }

}  // namespace oxel
