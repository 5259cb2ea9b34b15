#pragma once

/// What a person tells of their own life, read by the words of `assets/chat_turn/life_words.json`: a coming event and
/// when it is, how an awaited matter went, and how they feel. The words are heard as typed, with or without umlauts
/// and with German endings; a negation in front ("nicht bestanden", "kein krebs", "halb so schlimm") turns a word
/// round.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oxel {

enum class Outcome {
  None,
  Good,
  Bad,
  /// Not yet decided, or put off: "immer noch nicht gemeldet", "verschoben auf nächsten monat".
  Pending,
  /// Good and bad of one matter together, neither to cheer nor to console: "schriftlich gut, mündlich nicht so",
  /// "nicht alles, aber das wichtigste", "hatte auf besser gehofft, aber naja".
  Mixed,
};

struct LifeNews {
  /// The event as the message names it: "Führerscheinprüfung", "mathe klausur", "date", "physik".
  std::optional<std::string> event;
  /// Seconds from now until the event is over, when the message says when ("morgen", "am donnerstag",
  /// "in drei wochen", "im oktober").
  std::optional<std::uint64_t> wait;
  /// The message waits or hopes for something: "ich warte auf", "hoffe", "er meldet sich", "angemeldet".
  bool awaited = false;
  /// The message speaks of what is over: "gestern", "letzte woche", "heute war".
  bool past = false;
  /// The matter is put off: "verschoben auf nächsten monat", "die op wurde vertagt".
  bool postponed = false;
  Outcome outcome = Outcome::None;
};

LifeNews read_life_news(std::string_view message, std::uint64_t now_epoch_sec);

/// "um 10", "um 18 uhr", "14:30", "um halb vier": the time of day the message names an event for, in minutes since
/// midnight. A time said as people speak it is in the morning from seven on and in the afternoon before.
std::optional<int> clock_time_of(std::string_view message);

/// What a message that is no question tells of a matter whose time has come, by words that judge only there.
enum class NewsOfADueMatter {
  /// "die kollegen sind voll nett", "sie hat kaum geweint".
  Good,
  /// "chef meinte kein budget dieses jahr", "sie is nich gekommen".
  Bad,
  /// "bin grad aus der bank raus": over, but how it went is not told.
  JustOver,
  /// "sitz grad vorm prüfungsraum", "noch 10 tage und ich hab immer noch kein kleid".
  NotYet,
  Unclear,
};

NewsOfADueMatter news_of_a_due_matter(std::string_view message);

/// The message says no more than how a matter stands: "bin wieder da", "so, vorbei", "noch 3 tage"; but "ich war noch
/// kurz einkaufen" and "hab heute lasagne gemacht" tell of something else.
bool tells_nothing_else(std::string_view message);

class Message;

/// The message asks something: a question word or mark, or "von 40 kollegen sind 14 krank, wie viel prozent fehlen",
/// which asks for a value of its numbers and tells no news and no feeling.
bool is_question(const Message& message);

/// "bei audi", "beim hausarzt", "mit meinem chef": where or with whom an event is, as the message writes it.
std::optional<std::string> companion_of(std::string_view message);

/// "papa meinte nein", "der vermieter sagt nö": the message reports someone's answer, and whom it names is the one who
/// answered.
bool reports_an_answer(std::string_view message);

/// "der film war super", "wir waren im zoo, war schön": the thing whose outcome the message tells, as its subject
/// before the verb in which it tells it or as a thing done; nothing for "es war super" or "die haben abgesagt".
std::optional<std::string> told_subject_of(std::string_view message);

/// "die nachbarn sind total nett", "meine freundin ist so lieb": the message names a thing or someone with its article
/// or as one's own, of whom its words may tell; "sie hat kaum geweint" and "war total nett" name nobody.
bool names_a_thing_or_someone(std::string_view message);

/// How plainly a message names a matter told before. Its title's own words outweigh any number of the others.
struct MatterNaming {
  /// Words of the title, or a part of its compound: "die klausur" of the "Matheklausur", "die op" of the "Zahn-OP".
  std::size_t by_title = 0;
  /// Words of the same kind of matter ("die verhandlung" of a court date, "befund" or "gutartig" of results,
  /// "bestanden" of an exam) and words of what was told ("bei lidl", "die wohnung"), the latter counting twice.
  std::size_t by_kin = 0;

  auto operator<=>(const MatterNaming&) const = default;
  bool names() const { return by_title + by_kin > 0; }
};

/// How plainly `message` names the matter told as `told` under `title`.
MatterNaming naming_of(std::string_view message, std::string_view title, std::string_view told);

/// "so, sind eingezogen" after a move, "sie sind da, beide gesund" after a birth, "heizung läuft wieder" after the
/// repairman: the message tells that the matter told as `told` under `title` is done as its kind ends when it went
/// well.
bool tells_it_is_done(std::string_view message, std::string_view title, std::string_view told);

/// "war schön, nur meine eltern haben sich gezofft" → "war schön, ": the message up to the first clause that "nur" or
/// "bloß" opens as a remark on the side.
std::string_view without_remarks_on_the_side(std::string_view message);

/// "nur die küche fehlt noch", "noch starke schmerzen": the message tells of a trouble that stays.
bool tells_of_a_trouble(std::string_view message);

/// "absage bekommen" after a job interview, "durchgerasselt" after an exam, "raus im elfmeterschießen" after a match:
/// the message tells how the matter told as `told` under `title` went in words that only the outcome of its kind has
/// (of any kind, where the matter is of none), or judges what its kind is about ("hab den job!!"). The person knows
/// when it was: such news is believed whatever day the matter was expected on. Words of the kind beside a word of this
/// day ("heute schon 15 kisten gepackt") tell of the days before it, unless they judge ("heute die zusage bekommen").
bool tells_an_outcome_of_its_kind(std::string_view message, std::string_view title, std::string_view told);

/// The message names a kind of matter, and neither a name nor an outcome of the kind of the matter told as `told`
/// under `title`: "hab die zusage für den kitaplatz" is no news of a holiday, "erster platz" is news of a tournament.
bool names_another_kind(std::string_view message, std::string_view title, std::string_view told);

/// The feeling that the message tells of, by its name in the lexicon ("crisis", "worry", "lonely", "sad", "joy" ...);
/// nothing when it tells of none. Where several are heard, the one in the most words wins, and then the first in the
/// lexicon's order. "ich fühl mich irgendwie komisch" tells of a feeling that the lexicon has no name for: "told".
std::optional<std::string> feeling_told(std::string_view message);

/// The message tells of a feeling that weighs and of joy together, on the two sides of an "aber" or "und": "bin
/// komplett im eimer aber die wohnung is ein traum", "war anstrengend aber schön", "müde und glücklich". Neither a
/// question nor grave news does.
bool tells_of_mixed_feelings(std::string_view message);

/// The message speaks of ending one's life or of despair without a way out, also in a question: "ich will nicht mehr
/// leben", "soll ich mich umbringen?", "es wäre besser, wenn es mich nicht gäbe", "ich will nicht mehr.".
bool tells_of_crisis(std::string_view message);

/// The message speaks of a death, of a grave finding ("leider doch ein knoten") or of despair: nothing in it is to be
/// cheered, whatever good words stand beside.
bool tells_of_grave_news(std::string_view message);

/// The message speaks of a death, told or asked about: "mein papa ist gestorben", "wenn jemand gestorben ist?".
bool speaks_of_a_death(std::string_view message);

/// The message denies a feeling: "ich bin nicht traurig", "keine angst".
bool denies_feeling(std::string_view message);

/// The message speaks of the one who writes it: "ich", "mir", "bin", "wir", or a verb without its "ich" ("war
/// gestern beim zahnarzt"), or what one calls one's own ("die wohnung ist unsere!").
bool speaks_of_oneself(std::string_view message);

/// The message speaks of the one who writes or of someone close, or names an event of a life first, as people tell
/// their own: "umzug is geschafft", "op gut überstanden"; not "der bvb hat gewonnen".
bool tells_of_own_matters(std::string_view message);

/// The message tells that nothing is amiss: "alles in ordnung", "werte unauffällig", "alles gut".
bool tells_all_is_well(std::string_view message);

/// The message speaks of a relative or a friend: "meine mutter", "mein papa", "meiner tochter".
bool names_someone_close(std::string_view message);

/// "meine oma ist gestorben" → "deiner Oma", "unser hund" → "eurem Hund": whom the loss is of, in the words of the one
/// who answers, after "von"; nothing when the message names nobody by a possessive.
std::optional<std::string> lost_one_of(std::string_view message);

/// The message thanks the companion for being there, or says what it has been to the one who writes: "danke fürs
/// zuhören", "danke für alles", "du bist echt ne hilfe", "tut gut mit dir zu reden"; not "danke" alone nor "danke für
/// die hilfe", which thank for a service.
bool thanks_for_support(std::string_view message);

/// The message wishes to be with the one who died, or to follow them: "will eigentlich nur noch zu ihm", "am liebsten
/// wär ich bei ihr", "ich komm bald nach". Only in the days after a loss is this despair.
bool longs_to_follow_the_dead(std::string_view message);

/// What a message in the days after a loss tells of it.
struct TellingOfALoss {
  /// "die beerdigung ist am freitag", "heute haben wir ihn beigesetzt".
  bool funeral = false;
  /// "heute haben wir ihn beigesetzt": the funeral is over.
  bool funeral_over = false;
  /// "ich soll ne rede halten", "ein gedicht vorlesen".
  bool task = false;
  /// "heut wär sein 70. geburtstag gewesen", "sein erster todestag".
  bool remembrance = false;
  /// "heute wars, war irgendwie schön": a day told as over, of nothing named.
  bool afterwards = false;
  /// "bestatter? papiere?", "was muss man jetzt alles erledigen".
  bool practical = false;
  /// "unser hund", "meine katze": the loss is of an animal.
  bool of_an_animal = false;
};

TellingOfALoss telling_of_a_loss(std::string_view message);

/// What a question to the companion asks of what the one who writes has told it.
enum class AskedOfOneself {
  Nothing,
  /// "was weißt du über mich?", "kennst du mich eigentlich?"
  AllThatIsKnown,
  /// "was hab ich dir letzte woche erzählt?"
  WhatWasTold,
  /// "was steht heute bei mir an?", "was hab ich diese woche noch vor?"
  WhatIsAhead,
  /// "wie gehts meinem mann nach der op?": asked of the companion, who knows only what it was told.
  HowSomeoneCloseIs,
};

/// What `message`, read as a question, asks of the user's own matters; `Nothing` for any other message.
AskedOfOneself asked_of_oneself(std::string_view message);

enum class OwnLife {
  /// "ess seit tagen fast nix", "heute irgendwie alles doof": how one is, in words the lexicon has no feeling for.
  HowOneIs,
  /// "hab heute lasagne gemacht", "wir waren am see", "mein vater ist stabil": what one did or what happened to
  /// oneself or someone close.
  WhatHappened,
};

/// What the message tells of the one who writes, where it asks and wishes for nothing ("ich suche ein rezept" does);
/// without a word for oneself, only judging words of nothing named tell of oneself ("die straße ist leer" does not).
/// Nothing where it tells of neither.
std::optional<OwnLife> told_of_own_life(std::string_view message);

}  // namespace oxel
