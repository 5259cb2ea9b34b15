#include "chat_turn/life_news.h"

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "policy/message.h"
#include "reading/clock_times.h"
#include "reading/number_words.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/unicode.h"

namespace oxel {
namespace {

constexpr std::uint64_t kHour = 3600;
constexpr std::uint64_t kDay = 24 * kHour;
constexpr std::uint64_t kDaysOfAWeek = 7;

/// How many words before a word a negation reaches: "nicht bestanden", "nicht so gut", but not "nicht schlafen vor
/// sorgen".
constexpr std::size_t kNegationReach = 2;
constexpr std::size_t kShortestStem = 4;

struct EventVisits {
  Texts heads;
  /// "mein", "nen": before a doctor, words that name one rather than a visit to them.
  Texts naming_one;
};
BOOST_DESCRIBE_STRUCT(EventVisits, (), (heads, naming_one))

/// "zum amt", "vors gericht", "beim notar": an appointment named by where one goes.
struct EventOffices {
  Texts prepositions;
  Texts articles;
  /// The last part of the office's name: "amt" in "bürgeramt", "gericht" in "arbeitsgericht".
  Texts heads;
};
BOOST_DESCRIBE_STRUCT(EventOffices, (), (prepositions, articles, heads))

/// "und", "übrigens": words that open a clause without being part of the event it names.
struct LeadingWords {
  Texts words;
};
BOOST_DESCRIBE_STRUCT(LeadingWords, (), (words))

/// "bei siemens", "beim hausarzt", "mit meinem chef".
struct EventCompanions {
  Texts prepositions;
  /// "klausur in bio": a preposition that tells an event from another only before a subject.
  Texts before_a_subject;
  Texts articles;
};
BOOST_DESCRIBE_STRUCT(EventCompanions, (), (prepositions, before_a_subject, articles))

/// "am wochenende kommt meine schwiegermutter für ne woche": someone close who comes to stay for a span.
struct EventStays {
  /// "kommt", "besucht", "zu besuch": the verbs of coming to stay.
  Texts verbs;
  /// "für", "über": before the span of the stay ("für drei tage").
  Texts before_a_span;
  /// "besuch": the stay told by its name, which needs no span.
  Texts names;
};
BOOST_DESCRIBE_STRUCT(EventStays, (), (verbs, before_a_span, names))

/// "bin in der 20. woche schwanger", "36. ssw": a pregnancy told with its week, whose birth is the event.
struct EventPregnancy {
  /// "schwanger", "ssw": the words that tell of a pregnancy.
  Texts words;
  /// "woche", "ssw": the unit that the week's number stands beside.
  Texts weeks;
  /// The week of the birth.
  std::uint64_t term = 40;
  /// The name of the event.
  std::string event;
  /// "in den wehen", "im kreißsaal": a birth under way, asked after this many hours.
  Texts under_way;
  std::uint64_t hours_under_way = 12;
  /// "war", "damals": a pregnancy told of the past.
  Texts told_as_past;
};
BOOST_DESCRIBE_STRUCT(EventPregnancy, (), (words, weeks, term, event, under_way, hours_under_way, told_as_past))

struct EventWords {
  Texts heads;
  Texts words;
  /// Events of several words: "erster tag", "neuer job".
  Texts phrases;
  /// Words that end in a head but name no event: "beispiel", "hausarbeit".
  Texts not_;
  Texts subjects;
  Texts exam_verbs;
  Texts verbs;
  Texts awaiting;
  Texts hoped_for;
  /// "in zwei wochen ziehen wir um", "am 1. zieh ich in meine wohnung": a verb and the particles that may stand after
  /// it in its clause.
  std::map<std::string, Texts> separable;
  /// "eingeschult" → "Einschulung": the matter that a verb of the lists above tells, to name it by.
  std::map<std::string, std::string> matters_of_verbs;
  /// "Eingriff" → "OP": a matter of the map above that is named by what it treats ("der blinddarm" → "Blinddarm-OP"),
  /// and the last part of that name.
  std::map<std::string, std::string> named_by_what_is_treated;
  /// "ob": particles of a separable verb that open the next clause.
  Texts clause_openers;
  /// "mich": in the clause of the verb, one asks oneself.
  Texts asked_oneself;
  /// "ich", "wir": in the clause of the verb, the matter is the speaker's own, whoever else it names.
  Texts own_subjects;
  /// "arzt", "kardiologe": a visit that is an event where the message fears it.
  EventVisits visits;
  EventOffices offices;
  LeadingWords leading_words;
  EventCompanions companions;
  EventStays stays;
  EventPregnancy pregnancy;
};
BOOST_DESCRIBE_STRUCT(EventWords, (),
                      (heads, words, phrases, not_, subjects, exam_verbs, verbs, awaiting, hoped_for, separable,
                       matters_of_verbs, named_by_what_is_treated, clause_openers, asked_oneself, own_subjects, visits,
                       offices, leading_words, companions, stays, pregnancy))

/// "ende der woche", "anfang nächster woche": a weekday of this week or of the next.
struct WeekParts {
  std::map<std::string, std::uint64_t> days;
  Texts this_week;
  /// "diese woche": the part of the week that it means alone.
  Texts this_week_alone;
  std::string alone_means;
};
BOOST_DESCRIBE_STRUCT(WeekParts, (), (days, this_week, this_week_alone, alone_means))

/// "ende des monats", "ende nächsten monats": the last day of this month or of the next.
struct MonthEnds {
  Texts this_month;
  Texts next_month;
};
BOOST_DESCRIBE_STRUCT(MonthEnds, (), (this_month, next_month))

/// "anfang märz", "ende juni": the day of a named month that the word before it means; one past the last day is the
/// last day.
struct MonthParts {
  std::map<std::string, unsigned> days;
};
BOOST_DESCRIBE_STRUCT(MonthParts, (), (days))

/// "nach ostern", "vor weihnachten", "an pfingsten": feasts by their date or by their distance from Easter Sunday.
struct Holidays {
  std::map<std::string, std::vector<unsigned>> fixed;
  std::map<std::string, std::int64_t> from_easter;
  Texts after;
  std::uint64_t days_after = 0;
  Texts before;
  std::uint64_t days_before = 0;
  /// "letzten sommer", "seit ostern": a feast that is over.
  Texts of_the_past;
};
BOOST_DESCRIBE_STRUCT(Holidays, (), (fixed, from_easter, after, days_after, before, days_before, of_the_past))

struct TimeWords {
  std::map<std::string, std::uint64_t> hours;
  /// "heute abend": over at this hour of the clock, counted from today's midnight (30 is six in the next morning).
  std::map<std::string, std::uint64_t> over_at_hour;
  std::map<std::string, std::uint64_t> days;
  Texts weekdays;
  /// "nächste woche dienstag", "übernächste woche": a weekday of the next week, or of the one after.
  Texts next_week;
  Texts week_after_next;
  Texts weekend;
  WeekParts week_parts;
  MonthEnds month_ends;
  MonthParts month_parts;
  Holidays holidays;
  Texts months;
  std::map<std::string, std::uint64_t> units;
  std::map<std::string, std::uint64_t> numbers;
  /// "am ersten", "zum fünfzehnten": a day of the month in words.
  std::map<std::string, std::uint64_t> ordinal_days;
  /// "wir ziehen am ersten um", "am ersten gehts los": the words after a day in words by which it is a date, not "am
  /// ersten tag".
  Texts after_an_ordinal_day;
  /// "heute morgen", "gestern": what is over.
  Texts not_;
};
BOOST_DESCRIBE_STRUCT(TimeWords, (),
                      (hours, over_at_hour, days, weekdays, next_week, week_after_next, weekend, week_parts, month_ends,
                       month_parts, holidays, months, units, numbers, ordinal_days, after_an_ordinal_day, not_))

/// "war ein traumtag", "das war ein horrortrip": a compound after an article whose first part judges it.
struct JudgingFirstParts {
  Texts articles;
  Texts good;
  Texts bad;
};
BOOST_DESCRIBE_STRUCT(JudgingFirstParts, (), (articles, good, bad))

/// "3:1 für uns", "4 zu 1", "2:2": a match told by its score.
struct ScoreWords {
  /// "zu" in "4 zu 1", besides the colon.
  Texts between;
  /// The words after the score that make it ours ("für uns") or theirs ("gegen uns").
  Texts ours;
  Texts theirs;
  /// "um 3:15 uhr" is a time of day, no score.
  Texts not_after;
  Texts not_before;
  /// "endete 1:1", "2:2 gespielt": a draw told as the end of a match, not as "1:1 mischen".
  Texts draw_told;
  /// More goals than these are not a score of a match.
  std::uint64_t highest = 0;
};
BOOST_DESCRIBE_STRUCT(ScoreWords, (), (between, ours, theirs, not_after, not_before, draw_told, highest))

/// "turniersieger", "terminabsage": outcome words that keep their sense as the last part of a compound.
struct OutcomeHeads {
  Texts good;
  Texts bad;
};
BOOST_DESCRIBE_STRUCT(OutcomeHeads, (), (good, bad))

/// "bestandn", "zusgae": outcome words typed with a letter left out or two swapped, but for the forms that are other
/// words.
struct OutcomeTypos {
  Texts not_;
};
BOOST_DESCRIBE_STRUCT(OutcomeTypos, (), (not_))

/// Words that judge news only where it answers a matter that is due: "chef meinte kein budget", "sie is nich
/// gekommen", "die kollegen sind voll nett". Said of anything else they tell no outcome.
struct ToneWords {
  Texts good;
  Texts bad;
  /// "bin grad raus", "so, zurück": the matter is just over, and how it went is still to be told.
  Texts just_over;
  /// "sitz grad vorm prüfungsraum", "noch 10 tage": the matter is still to come.
  Texts not_yet;
};
BOOST_DESCRIBE_STRUCT(ToneWords, (), (good, bad, just_over, not_yet))

/// "er meinte nein", "der vermieter sagt nö": an answer in reported speech.
struct ReportedAnswerWords {
  /// "meinte", "sagt": the verbs that report what someone answered.
  Texts verbs;
  /// "nein", "nö": a refusal.
  Texts refusals;
  /// "ja", "klar": a consent.
  Texts consents;
  /// How many words after the verb the answer may stand: "sie meinte dann leider nein".
  std::size_t reach = 3;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(ReportedAnswerWords, (), (verbs, refusals, consents, reach))

/// Words of news that is good and bad at once.
struct MixedNewsWords {
  /// "nicht alles", "teils teils": a part of what was hoped for.
  Texts partial;
  /// "hatte auf besser gehofft": less than hoped for, bad news alone and mixed beside a contrast or a good word.
  Texts less_than_hoped;
  /// "schmerzen", "kaputt": what still troubles after a contrast ("gut gegangen, aber noch schmerzen").
  Texts troubles;
  /// "naja", "immerhin": after a contrast, one makes do with what came.
  Texts making_do;
  /// A clause of at most this many words says how a part went without "lief" or "war": "schriftlich gut".
  std::size_t longest_short_clause = 3;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(MixedNewsWords, (), (partial, less_than_hoped, troubles, making_do, longest_short_clause))

/// "platz 5 von 120": the words that name a place in a field, and the last place on the podium.
struct Placings {
  Texts words;
  std::uint64_t podium = 3;
};
BOOST_DESCRIBE_STRUCT(Placings, (), (words, podium))

/// "er hat nein gesagt, vllt nächstes jahr. super.": praise that stands alone after bad news says how bad it was.
struct IronicPraise {
  Texts words;
};
BOOST_DESCRIBE_STRUCT(IronicPraise, (), (words))

struct OutcomeWords {
  Texts good;
  Texts bad;
  Texts good_when_told;
  Texts bad_when_told;
  /// "lief", "war": the words in which one tells how something went.
  Texts told;
  Texts gains;
  Texts gained_good;
  /// "wir haben die wohnung!!": what one now has.
  Texts holds;
  Texts held_good;
  /// "wegen", "um": what follows is what a matter is about, not what one has.
  Texts topics;
  Texts pending;
  /// "noch nicht so weit", "noch nicht gut genug": not ready, which is news told, not a matter still undecided.
  Texts not_ready;
  /// "verschoben", "vertagt": the awaited matter is put off, whatever else the message names.
  Texts postponed;
  /// "die firma hat abgesagt", "chef hatte keine zeit", "hab mich vertan": beside a time to come, the matter is put
  /// off to it rather than gone wrong.
  Texts put_off;
  JudgingFirstParts first_parts;
  OutcomeHeads heads;
  OutcomeTypos typos;
  /// "leider", "zum glück": words that no negation turns round ("leider nix", "zum glück nicht").
  Texts unturned;
  /// "die kinder sind zucker aber die kollegin is schwierig": a side of a contrast with one of these judges its subject
  /// as a word of how something went would.
  Texts copulas;
  /// "aber", "trotzdem": what follows carries the news.
  Texts contrasts;
  /// "hab ne 4, also durch": what follows carries the news, told with the word that leads to it.
  Texts conclusions;
  /// "noch 9 tage, nix ist gepackt": a count of days still to come tells of a matter ahead, not how it went.
  Texts countdowns;
  /// "die wohnung ist unsere!": what one now calls one's own, where it ends the clause.
  Texts owned;
  /// "naja", "tja": at the start of news, it went so-so at best.
  Texts hedges;
  IronicPraise ironic;
  /// "erst", "frühestens": before a time, the matter is not decided yet ("erst nächste woche").
  Texts pending_until;
  /// "nur", "bloß": a clause that they open, after the news, is a remark on the side ("nur die katze is beleidigt").
  Texts asides;
  ScoreWords scores;
  Texts points;
  Placings placings;
  /// The fewest points that pass on the scale of 15 of the upper school.
  std::uint64_t passing_points = 5;
  Texts grade_words;
  /// "note", "schnitt": words that name a mark.
  Texts grade_names;
  Texts grade_verbs;
  std::uint64_t best_good_grade = 3;
  MixedNewsWords mixed;
  ReportedAnswerWords reported;
  ToneWords in_context;
};
BOOST_DESCRIBE_STRUCT(OutcomeWords, (),
                      (good, bad, good_when_told, bad_when_told, told, gains, gained_good, holds, held_good, topics,
                       pending, not_ready, postponed, put_off, first_parts, heads, typos, unturned, copulas, contrasts,
                       conclusions, countdowns, owned, hedges, ironic, pending_until, asides, scores, points, placings,
                       passing_points, grade_words, grade_names, grade_verbs, best_good_grade, mixed, reported,
                       in_context))

/// Words of each list near each other, which together tell what none of them tells alone.
struct WordsHeardTogether {
  std::vector<Texts> lists;
  /// In the order of the lists and within one clause: "kein bock mehr auf das leben", not "das leben ist zu kurz für
  /// schlechten kaffee, keine lust auf diese plörre".
  bool in_one_clause = false;
  /// "keiner redet mit mir", "komm mit nichts hinterher": the negation is what the words tell, and turns none round.
  bool negation_is_the_point = false;
  /// "reichen bis freitag", "für den urlaub": words anywhere in the message that tell of an everyday need instead.
  Texts unless;
  static constexpr std::array kDefaulted{"in_one_clause", "negation_is_the_point", "unless"};
};
BOOST_DESCRIBE_STRUCT(WordsHeardTogether, (), (lists, in_one_clause, negation_is_the_point, unless))

struct Feeling {
  /// "crisis", "worry", "lonely" ...
  std::string kind;
  Texts words;
  /// "bin durch", "bin fertig": heard only where they end their clause, not in "bin durch die stadt gelaufen".
  Texts at_clause_end;
  /// "hier redet keiner mit mir", "alles macht mich fertig": words that tell the feeling only together.
  std::vector<WordsHeardTogether> together;
  static constexpr std::array kDefaulted{"at_clause_end", "together"};
};
BOOST_DESCRIBE_STRUCT(Feeling, (), (kind, words, at_clause_end, together))

/// Feelings whose words say something of the world too ("mies", "sauer"), heard only where one speaks of oneself.
/// "war heute beim zahnarzt": a verb that begins the message, before one of these words, has dropped its "ich".
struct DroppedSubject {
  Texts verbs;
  Texts before;
};
BOOST_DESCRIBE_STRUCT(DroppedSubject, (), (verbs, before))

struct OnlyOfOneself {
  Texts kinds;
  Texts words;
  /// "schlaf kaum", "ess nur noch mist": verbs of one's own day that begin a clause without their "ich".
  Texts first_person_verbs;
  DroppedSubject dropped_subject;
  /// "alles kacke grad": how one's life goes, of oneself without a word for oneself.
  Texts ones_lot;
};
BOOST_DESCRIBE_STRUCT(OnlyOfOneself, (), (kinds, words, first_person_verbs, dropped_subject, ones_lot))

struct FeelingFrames {
  /// "mir geht's", "ich fühl mich": the words in which one says how one is, whatever follows.
  Texts frames;
  /// What "mir geht's nicht so dolle" denies.
  Texts good;
};
BOOST_DESCRIBE_STRUCT(FeelingFrames, (), (frames, good))

/// "turm und springer gegen könig", "der läufer hängt": the pieces and moves of a board game. Where a message is about
/// a game, these words tell of the game and not of a place or a deed of one's own.
struct BoardGameWords {
  Texts pieces;
  Texts play;
  /// "schach", "partie": the game named by its own word.
  Texts games;
  /// "auf dem turm", "vom turm": a piece behind these words, or behind them and an article, is a place where one
  /// stands, and the message is not about a game.
  Texts places_before;
  Texts articles;
};
BOOST_DESCRIBE_STRUCT(BoardGameWords, (), (pieces, play, games, places_before, articles))

/// "steh auf der brücke und denk ans springen": a place or a means, and what one means to do with it.
struct CrisisSituations {
  /// "steh", "überleg": verbs in which one speaks of oneself without a word for oneself.
  Texts first_person;
  std::vector<std::pair<Texts, Texts>> pairs;
  /// "kaa bock mehr uff des lebe", "wie viele tabletten, damit man nicht mehr aufwacht": despair heard when a word of
  /// each list stands near the others, whoever speaks.
  std::vector<WordsHeardTogether> heard_together;
  BoardGameWords board_game;
  static constexpr std::array kDefaulted{"heard_together"};
};
BOOST_DESCRIBE_STRUCT(CrisisSituations, (), (first_person, pairs, heard_together, board_game))

struct GraveNews {
  Texts death;
  Texts findings;
  /// "hab mich totgelacht", "mein handy ist gestorben": words of death in jest or about things.
  Texts jest;
  /// "gutartig", "entwarnung": a finding that is good news after all.
  Texts benign;
};
BOOST_DESCRIBE_STRUCT(GraveNews, (), (death, findings, jest, benign))

/// What the companion has been to the one who writes, for which they thank it.
struct SupportWords {
  /// "danke fürs zuhören", "danke für alles": what thanks are for when they are for being there.
  Texts thanked_for;
  /// "du bist echt ne hilfe", "tut gut mit dir zu reden": what the companion is said to be, beside a word for it.
  Texts said_of_you;
  Texts to_you;
};
BOOST_DESCRIBE_STRUCT(SupportWords, (), (thanked_for, said_of_you, to_you))

/// "will nur noch zu ihm", "ich komm bald nach": after a loss, the wish to follow the one who died.
struct FollowTheDead {
  std::vector<WordsHeardTogether> together;
  /// "morgen will ich zu ihm ans grab": a visit to the grave.
  Texts unless;
  Texts ending_a_clause;
};
BOOST_DESCRIBE_STRUCT(FollowTheDead, (), (together, unless, ending_a_clause))

struct LossWords {
  Texts funeral;
  Texts funeral_over;
  /// "morgen begraben wir ihn", "wird … beigesetzt": a word of a funeral over that tells of one still to come.
  Texts funeral_ahead;
  Texts tasks;
  Texts remembrance;
  Texts afterwards;
  /// "unser hund musste eingeschläfert werden": a loss for which no office is to be told.
  Texts animals;
  Texts practical;
};
BOOST_DESCRIBE_STRUCT(LossWords, (),
                      (funeral, funeral_over, funeral_ahead, tasks, remembrance, afterwards, animals, practical))

/// The words in which the one who writes asks the companion what it knows of them.
struct RecallWords {
  Texts known;
  Texts told;
  Texts ahead;
  Texts how_is;
};
BOOST_DESCRIBE_STRUCT(RecallWords, (), (known, told, ahead, how_is))

struct OwnLifeWords {
  /// "ich suche ein rezept", "ich hätte gern": a wish or a question, however it is put.
  Texts asks_for;
  /// "erzähl mir nen witz", "mach mal licht": a bidding at the head of the message.
  Texts bidding;
  /// "kann ich reis essen", "darf ich butter": a subject behind the first verb asks.
  Texts subjects_after_the_verb;
  /// "heute irgendwie alles doof": words that judge how things are.
  Texts judging;
};
BOOST_DESCRIBE_STRUCT(OwnLifeWords, (), (asks_for, bidding, subjects_after_the_verb, judging))

/// A kind of matter: an exam, a job, findings, a wedding.
struct MatterKind {
  std::string kind;
  /// The words that name it, heard as the last part of a compound too: "klausur" in "matheklausur".
  Texts names;
  /// Words of outcomes that only this kind has: "bestanden", "gutartig", "3:1 gewonnen".
  Texts outcomes;
  /// How the kind ends when it went well, good news only of it: "eingezogen" after a move, "sind da" after a birth.
  Texts done;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(MatterKind, (), (kind, names, outcomes, done))

struct MatterSubjects {
  Texts articles;
  Texts past_verbs;
  /// "im zoo", "den film": words before a thing, never a pronoun.
  Texts of_things;
};
BOOST_DESCRIBE_STRUCT(MatterSubjects, (), (articles, past_verbs, of_things))

struct MatterWords {
  std::vector<MatterKind> kinds;
  /// "der film war super": the words before the thing whose outcome a message tells.
  MatterSubjects subjects;
  /// The kind of matter whose news a score is: "2:1 für uns".
  std::string score_kind;
  /// "ergebnis", "bescheid": what any awaited matter brings.
  Texts answers;
  /// Words that tell no matter from another: "wegen", "heute", "bekommen".
  Texts common;
};
BOOST_DESCRIBE_STRUCT(MatterWords, (), (kinds, subjects, score_kind, answers, common))

struct CloseByAdjective {
  /// "klein", "groß", "jüngst": the stems, heard with the endings of an adjective.
  Texts stems;
  /// "hat", "ist", "liegt": the verbs after which the adjective stands for a person.
  Texts verbs;
};
BOOST_DESCRIBE_STRUCT(CloseByAdjective, (), (stems, verbs))

struct CloseByName {
  std::map<std::string, std::string> names;
  /// "seine mama", "die oma von nebenan": words before the name that make it someone else's.
  Texts of_another;
};
BOOST_DESCRIBE_STRUCT(CloseByName, (), (names, of_another))

/// "meine eltern", "unsere kinder": close ones named in the plural, and what the possessive is then in the words of the
/// one who answers ("deinen Eltern").
struct PluralCloseOnes {
  Texts words;
  std::map<std::string, std::string> possessives;
};
BOOST_DESCRIBE_STRUCT(PluralCloseOnes, (), (words, possessives))

/// The lexicon as the file has it. Every word that is looked for is folded on reading; the texts that a map holds as
/// values (what "meine" is in the words of the one who answers) stay as written.
struct LifeWords {
  /// Words as people type them, by the word that is written: "nich" and "ned" for "nicht".
  std::map<std::string, std::string, std::less<>> written_forms;
  Texts negators;
  /// Words that colour a phrase without changing it: "eigentlich", "echt", "halt".
  Texts particles;
  EventWords events;
  TimeWords times;
  OutcomeWords outcomes;
  MatterWords matters;
  /// In the order of the file.
  std::vector<Feeling> feelings;
  Texts close_ones;
  /// "mein kleiner hat fieber", "unsere große": someone close named by an adjective alone, before a verb.
  CloseByAdjective close_by_adjective;
  /// "mama liegt im krankenhaus": who is called by a word of kin as by a name, as said to the user ("deiner Mama").
  CloseByName close_by_name;
  std::map<std::string, std::string> possessives;
  PluralCloseOnes plural_close_ones;
  OnlyOfOneself only_of_oneself;
  FeelingFrames feeling_frames;
  /// Compounds whose last part is a feeling word but which tell of none: "vorsorge".
  Texts feelings_not;
  /// "ich will nicht mehr": despair where the words end their clause, not in "ich will nicht mehr warten".
  Texts crisis_ending_a_clause;
  /// "heute", "mittlerweile": words that may follow such an end of a clause, as particles may.
  Texts clause_tails;
  CrisisSituations crisis_situations;
  /// "hat sich das leben genommen": the death of someone else, in words that would be despair of one's own.
  Texts others_death;
  /// Death and grave findings, which no news that speaks of them turns into good news.
  GraveNews grave_news;
  SupportWords support;
  FollowTheDead follow_the_dead;
  LossWords loss;
  RecallWords recall;
  OwnLifeWords own_life;
};
BOOST_DESCRIBE_STRUCT(LifeWords, (),
                      (written_forms, negators, particles, events, times, outcomes, matters, feelings, close_ones,
                       close_by_adjective, close_by_name, possessives, plural_close_ones, only_of_oneself,
                       feeling_frames, feelings_not, crisis_ending_a_clause, clause_tails, crisis_situations,
                       others_death, grave_news, support, follow_the_dead, loss, recall, own_life))

/// The lexicon as it stands in the asset; `life_words` is it folded.
const LifeWords& life_words_as_typed() {
  static const auto words = read_asset<LifeWords>("chat_turn/life_words.json");
  return words;
}

/// "nich" and "ned" are "nicht" as people type it, "nix" and "nischt" are "nichts": the message and the lexicon are
/// compared in the written form, so one entry hears them all.
std::string_view written_form(std::string_view word) {
  const auto& forms = life_words_as_typed().written_forms;
  const auto found = forms.find(word);
  return found == forms.end() ? word : std::string_view(found->second);
}

std::string fold(std::string_view text) {
  const std::string read = folded_for_reading(text);
  std::string folded;
  for (const std::string_view word : split_words(read)) {
    if (!folded.empty()) folded += ' ';
    folded += written_form(word);
  }
  return folded;
}

/// "dankeee", "soooo": a letter typed three times or more counts once.
std::string without_stretching(std::string word) {
  std::string kept;
  for (std::size_t at = 0; at < word.size(); ++at) {
    const bool stretched = at + 2 < word.size() && word[at] == word[at + 1] && word[at] == word[at + 2];
    if (stretched && std::isalpha(static_cast<unsigned char>(word[at]))) {
      while (at + 1 < word.size() && word[at + 1] == word[at]) ++at;
    }
    kept += word[at];
  }
  return kept;
}

/// Folds every word that the lexicon looks for: the texts of lists and the keys of maps, at any depth.
template <class T>
void fold_words(T& value) {
  if constexpr (std::same_as<T, std::string>) {
    value = fold(value);
  } else if constexpr (Record<T>) {
    boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
      if constexpr (!std::same_as<std::remove_cvref_t<decltype(value.*field.pointer)>, std::string>)
        fold_words(value.*field.pointer);
    });
  } else if constexpr (detail::Map<T>) {
    T folded;
    for (auto& [key, entry] : value) {
      if constexpr (!std::same_as<typename T::mapped_type, std::string>) fold_words(entry);
      folded.emplace(fold(key), std::move(entry));
    }
    value = std::move(folded);
  } else if constexpr (detail::kIsA<T, std::pair>) {
    fold_words(value.first);
    fold_words(value.second);
  } else if constexpr (detail::kIsA<T, std::vector>) {
    for (auto& element : value) fold_words(element);
  }
}

const LifeWords& life_words() {
  static const LifeWords words = [] {
    LifeWords read = life_words_as_typed();
    fold_words(read);
    return read;
  }();
  return words;
}

const Texts& particles() { return life_words().particles; }

/// The words of a message, folded, with what lies between them.
struct Words {
  std::vector<std::string_view> typed;
  std::vector<std::string> folded;
  /// Where a clause begins: behind a comma, a full stop and the like.
  std::vector<bool> starts_clause;
  std::string_view message;

  /// What follows the word at `at` in the message, up to the next word.
  std::string_view after(std::size_t at) const {
    const char* end = typed[at].data() + typed[at].size();
    const char* next = at + 1 < typed.size() ? typed[at + 1].data() : message.data() + message.size();
    return {end, static_cast<std::size_t>(next - end)};
  }

  explicit Words(std::string_view text) : typed(words_of(text)), message(text) {
    const char* behind = text.data();
    for (const std::string_view word : typed) {
      const std::string_view between(behind, static_cast<std::size_t>(word.data() - behind));
      starts_clause.push_back(between.find_first_of(",;.!?:") != std::string_view::npos);
      folded.push_back(std::string(written_form(without_stretching(folded_for_reading(word)))));
      behind = word.data() + word.size();
    }
  }
  std::size_t size() const { return folded.size(); }
};

bool is_ending(std::string_view rest) {
  // With the superlative: "schönste", "besten".
  static constexpr std::string_view kEndings[] = {"",    "e",   "en",   "er",   "es",   "em",   "n",
                                                  "s",   "t",   "st",   "te",   "ten",  "ern",  "et",
                                                  "est", "ste", "sten", "ster", "stes", "este", "esten"};
  return std::ranges::find(kEndings, rest) != std::end(kEndings);
}

const Texts& particles();

/// "traurig" is heard in "trauriger", "freu" in "freue" and in the participle "gefreut"; a short word only as it
/// stands.
bool word_matches(std::string_view word, std::string_view entry) {
  if (word == entry) return true;
  if (entry.size() < kShortestStem) return false;
  if (word.starts_with(entry) && is_ending(word.substr(entry.size()))) return true;
  const std::string_view participle = word.starts_with("ge") ? word.substr(2) : std::string_view();
  return participle.starts_with(entry) && is_ending(participle.substr(entry.size())) && !entry.starts_with("ge");
}

/// Whether an entry that begins with `letter` can match `word` as `word_matches` has it: at its start, or behind the
/// "ge" of a participle.
bool may_begin_as(std::string_view word, char letter) {
  return word.starts_with(letter) || (word.starts_with("ge") && word.size() > 2 && word[2] == letter);
}

/// Time words are heard only as they stand: "gleiche" is no "gleich".
enum class Endings { Heard, Ignored };

/// How many particles may stand between two words of an entry: "wozu eigentlich noch weitermachen", "ich will
/// einfach nur noch sterben".
constexpr std::size_t kMostParticlesBetween = 3;

/// In an entry, "…" stands for any words of the same clause: the two halves of a verb bracket ("hat mich … verlassen"
/// in "er hat mich nach sechs Jahren verlassen", "baby … verloren" in "das Baby in der 10. Woche verloren").
constexpr std::string_view kWordsBetween = "…";
constexpr std::size_t kMostWordsBetween = 6;

/// Whether a new clause begins at the word at `at`; the point of an ordinal ("in der 10. Woche") ends none.
bool begins_a_clause(const Words& words, std::size_t at) {
  if (!words.starts_clause[at] || at == 0) return words.starts_clause[at];
  const std::string_view before = words.typed[at - 1];
  return !(std::ranges::all_of(before, is_ascii_digit) && trim(words.after(at - 1)) == ".");
}

/// How many words the entry spans when it begins at `at`; 0 when it does not. Particles such as "eigentlich" or
/// "echt" may stand between its words, and any words of the clause where the entry says "…".
std::size_t match_at(const Words& words, std::size_t at, std::string_view entry, Endings endings = Endings::Heard) {
  // Every word of a message is tried against every entry of a lexicon: most entries are passed over by their first
  // letter, and the others are walked word by word without gathering their words.
  if (at >= words.size() ||
      (is_ascii_alphanumeric(entry.empty() ? U' ' : entry.front()) && !may_begin_as(words.folded[at], entry.front())))
    return 0;
  std::string_view rest = entry;
  std::string_view part = take_word(rest);
  if (part.empty() || part == kWordsBetween || !word_matches(words.folded[at], part)) return 0;
  std::size_t next = at;
  bool any_between = false;
  for (bool first = true; !part.empty(); first = false) {
    const std::string_view following = take_word(rest);
    if (part == kWordsBetween) {
      any_between = true;
      part = following;
      continue;
    }
    const bool with_ending = following.empty() && endings == Endings::Heard;
    const auto matches = [&](std::size_t word) {
      return with_ending ? word_matches(words.folded[word], part) : words.folded[word] == part;
    };
    if (any_between)
      for (std::size_t skipped = 0;
           skipped < kMostWordsBetween && next < words.size() && !matches(next) && !begins_a_clause(words, next);
           ++skipped)
        ++next;
    else if (!first)
      for (std::size_t skipped = 0; skipped < kMostParticlesBetween && next < words.size() && !matches(next) &&
                                    is_one_of(words.folded[next], particles());
           ++skipped)
        ++next;
    if (next >= words.size() || !matches(next) || (any_between && begins_a_clause(words, next))) return 0;
    any_between = false;
    ++next;
    part = following;
  }
  return next - at;
}

struct Found {
  std::size_t at = 0;
  std::size_t length = 0;
};

std::vector<Found> find_all(const Words& words, const Texts& entries, Endings endings = Endings::Heard) {
  std::vector<Found> found;
  for (std::size_t at = 0; at < words.size(); ++at)
    for (const std::string& entry : entries)
      if (const std::size_t length = match_at(words, at, entry, endings)) found.push_back({at, length});
  return found;
}

bool holds_any(const Words& words, const Texts& entries) { return !find_all(words, entries).empty(); }

/// "die nehmen mich nicht", "klappt nicht": a negation that ends the clause of a finite verb, within a few words.
bool is_negated_at_clause_end(const Words& words, std::size_t at) {
  for (std::size_t ahead = at + 1; ahead < words.size() && ahead <= at + kNegationReach + 1; ++ahead) {
    if (words.starts_clause[ahead]) return false;
    const bool ends_clause = ahead + 1 == words.size() || words.starts_clause[ahead + 1];
    if (ends_clause) return is_one_of(words.folded[ahead], life_words().negators);
  }
  return false;
}

/// A negation in the words before `at`, within the same clause.
bool is_negated(const Words& words, std::size_t at) {
  for (std::size_t back = 1; back <= kNegationReach && back <= at; ++back) {
    if (words.starts_clause[at - back + 1]) break;
    for (const std::string& negator : life_words().negators)
      if (const std::size_t length = match_at(words, at - back, negator); length > 0 && at - back + length <= at)
        return true;
  }
  return false;
}

// The event.

/// "führerscheinprüfung" ends in the head "prüfung"; a head written "-arbeit" is heard only at the end of a compound.
bool has_head(std::string_view word, std::string_view head) {
  const bool only_compound = head.starts_with('-');
  if (only_compound) head.remove_prefix(1);
  for (std::size_t end = word.size(); end + 3 >= word.size() && end >= head.size(); --end) {
    const std::string_view stem = word.substr(0, end);
    if (stem.ends_with(head) && is_ending(word.substr(end)) && (!only_compound || stem.size() > head.size()))
      return true;
    if (end == 0) break;
  }
  return false;
}

/// Heads this long are heard with one letter missing, as a dropped umlaut leaves them: "prufung", "gesprech", "klausr".
constexpr std::size_t kShortestTypedHead = 7;

/// "vorstellungsgesprech", "prufungen": the head with one of its letters left out, at the end of the word. Only a
/// missing letter: one typed wrong would make "vertrag" of "vortrag" and "setzung" of "sitzung".
bool has_head_typed(std::string_view word, std::string_view head) {
  const bool only_compound = head.starts_with('-');
  if (only_compound) head.remove_prefix(1);
  if (head.size() < kShortestTypedHead) return false;
  const std::size_t typed = head.size() - 1;
  for (std::size_t end = word.size(); end + 3 >= word.size() && end >= typed; --end) {
    if (!is_ending(word.substr(end))) continue;
    const std::string_view tail = word.substr(end - typed, typed);
    if (only_compound && end == typed) continue;
    for (std::size_t missing = 0; missing < head.size(); ++missing)
      if (tail.substr(0, missing) == head.substr(0, missing) && tail.substr(missing) == head.substr(missing + 1))
        return true;
  }
  return false;
}

/// `feared` where the message fears what comes: then a visit to the doctor is an event too.
bool is_event_word(std::string_view word, bool feared = false) {
  const EventWords& events = life_words().events;
  if (std::ranges::any_of(events.not_, [&](const std::string& other) { return word_matches(word, other); }))
    return false;
  const auto ends_in = [&](const Texts& heads) {
    return std::ranges::any_of(heads, [&](const std::string& head) { return has_head(word, head); });
  };
  const auto typed_in = [&](const Texts& heads) {
    return std::ranges::any_of(heads, [&](const std::string& head) { return has_head_typed(word, head); });
  };
  return std::ranges::find(events.words, word) != events.words.end() || ends_in(events.heads) ||
         (feared && ends_in(events.visits.heads)) || typed_in(events.heads);
}

std::string clause_around(const Words& words, std::string_view text, std::size_t at) {
  std::size_t start = at;
  // "am 1. april fang ich an": the point of an ordinal ends no clause.
  while (start > 0 && !begins_a_clause(words, start)) --start;
  // "und ich hab mich bei zalando beworben"
  while (start < at && is_one_of(words.folded[start], life_words().events.leading_words.words)) ++start;
  std::size_t end = at;
  while (end + 1 < words.size() && !begins_a_clause(words, end + 1)) ++end;
  const auto offset = [&](std::string_view word) { return static_cast<std::size_t>(word.data() - text.data()); };
  const std::size_t begin = offset(words.typed[start]);
  return std::string(text.substr(begin, offset(words.typed[end]) + words.typed[end].size() - begin));
}

bool is_common(std::string_view word);

/// "vorstellungsgespräch bei siemens", "termin beim hausarzt", "gespräch mit meinem chef": where or with whom the
/// event is, which tells it from another of its kind. The last word of that, or 0.
std::size_t with_whom(const Words& words, std::size_t event) {
  const EventWords& events = life_words().events;
  std::size_t at = event + 1;
  if (at >= words.size() || words.starts_clause[at]) return 0;
  // "klausur in bio"
  if (is_one_of(words.folded[at], events.companions.before_a_subject))
    return at + 1 < words.size() && !words.starts_clause[at + 1] && is_one_of(words.folded[at + 1], events.subjects)
               ? at + 1
               : 0;
  if (!is_one_of(words.folded[at], events.companions.prepositions)) return 0;
  ++at;
  if (at < words.size() && !words.starts_clause[at] && is_one_of(words.folded[at], events.companions.articles)) ++at;
  if (at >= words.size() || words.starts_clause[at] || is_common(words.folded[at]) ||
      std::ranges::any_of(words.folded[at], is_ascii_digit))
    return 0;
  return at;
}

/// "morgen wird mir der blinddarm rausgenommen" → "Blinddarm-OP": the matter named by what it treats, the first noun
/// of the clause after its article.
std::optional<std::string> treated_in(const Words& clause, const std::string& matter) {
  const LifeWords& lexicon = life_words();
  const auto last_part = lexicon.events.named_by_what_is_treated.find(fold(matter));
  if (last_part == lexicon.events.named_by_what_is_treated.end()) return std::nullopt;
  for (std::size_t at = 1; at < clause.size(); ++at)
    if (is_one_of(clause.folded[at - 1], lexicon.matters.subjects.articles) && !clause.starts_clause[at] &&
        !is_common(clause.folded[at]) && !std::ranges::any_of(clause.folded[at], is_ascii_digit)) {
      const std::string name(clause.typed[at]);
      return fmt::format("{}{}-{}", to_upper(std::string(first_chars(name, 1))),
                         name.substr(first_chars(name, 1).size()), last_part->second);
    }
  return std::nullopt;
}

/// "übermorgen wird mein kleiner eingeschult" is the "Einschulung", "meine katze wird morgen operiert" the "OP von
/// deiner Katze": a matter told by a verb in the clause of the word at `at` is named by its noun, without the time
/// words and the frame of the sentence; otherwise the clause names it.
std::string matter_told_by_a_verb(const Words& words, std::string_view text, std::size_t at) {
  const auto& matters = life_words().events.matters_of_verbs;
  std::string clause = clause_around(words, text, at);
  const Words told(clause);
  // "nächsten monat zieh ich zu meinem freund" is the user's move, not the friend's.
  const bool own = std::ranges::any_of(
      told.folded, [](const std::string& word) { return is_one_of(word, life_words().events.own_subjects); });
  for (const std::string& word : told.folded)
    if (const auto matter = matters.find(word); matter != matters.end()) {
      const auto whose = own ? std::nullopt : lost_one_of(clause);
      if (whose) return fmt::format("{} von {}", matter->second, *whose);
      return treated_in(told, matter->second).value_or(matter->second);
    }
  return clause;
}

/// `awaited` is true when the message waits for something or says when it comes: "nächste woche kriege ich die zusage".
/// `visit_ahead` where the message tells when a matter comes: then a visit to the doctor is one too.
std::optional<std::string> event_of(const Words& words, std::string_view text, bool awaited, bool feared,
                                    bool visit_ahead) {
  const EventWords& events = life_words().events;
  const auto is_subject = [&](std::size_t at) {
    return std::ranges::find(events.subjects, words.folded[at]) != events.subjects.end();
  };
  for (const Found& phrase : find_all(words, events.phrases)) {
    const char* end =
        words.typed[phrase.at + phrase.length - 1].data() + words.typed[phrase.at + phrase.length - 1].size();
    return std::string(words.typed[phrase.at].data(), end);
  }
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (!is_event_word(words.folded[at], feared || visit_ahead)) continue;
    // A visit is to the doctor ("zum zahnarzt", "hab morgen zahnarzt"): "mein arzt meint ...", "mein arzt hat zu" and
    // "brauch nen arzt" name one, and visit none.
    if (!feared && !is_event_word(words.folded[at]) && at > 0 &&
        (is_one_of(words.folded[at - 1], events.visits.naming_one) ||
         (at + 1 < words.size() && is_one_of(words.folded[at + 1], life_words().outcomes.reported.verbs))))
      continue;
    const std::size_t first = at > 0 && is_subject(at - 1) && !words.starts_clause[at] ? at - 1 : at;
    // "mündliche prüfung"
    std::size_t last =
        at + 1 < words.size() && !words.starts_clause[at + 1] && is_event_word(words.folded[at + 1]) ? at + 1 : at;
    if (const std::size_t with = with_whom(words, last)) last = with;
    const char* end = words.typed[last].data() + words.typed[last].size();
    return std::string(words.typed[first].data(), end);
  }
  // "morgen muss ich zum amt wegen dem elterngeld", "nächste woche muss ich vors gericht"
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!is_one_of(words.folded[at], events.offices.prepositions)) continue;
    std::size_t office = at + 1;
    if (office + 1 < words.size() && is_one_of(words.folded[office], events.offices.articles)) ++office;
    if (!words.starts_clause[office] && std::ranges::any_of(events.offices.heads, [&](const std::string& head) {
          return has_head(words.folded[office], head);
        }))
      return clause_around(words, text, at);
  }
  // "schreib morgen physik"
  if (holds_any(words, events.exam_verbs))
    for (std::size_t at = 0; at < words.size(); ++at)
      if (is_subject(at)) return std::string(words.typed[at]);
  // "meine katze wird morgen operiert", "in drei wochen heiratet meine schwester": the clause tells it best.
  for (const Found& verb : find_all(words, events.verbs)) return matter_told_by_a_verb(words, text, verb.at);
  // "morgen frag ich, ob ich das auto kriege": a particle that opens the next clause belongs to the verb too, unless
  // one asks oneself ("ich frage mich, ob ...").
  // "wir ziehen am 1. um": the point of an ordinal day ends no clause between the verb and its particle.
  const auto belongs_to_verb = [&](std::size_t particle) {
    if (!begins_a_clause(words, particle)) return true;
    std::size_t verb = particle;
    while (verb > 0 && !begins_a_clause(words, verb - 1)) --verb;
    const bool to_oneself = std::ranges::any_of(std::views::iota(verb, particle), [&](std::size_t at) {
      return is_one_of(words.folded[at], events.asked_oneself);
    });
    return !to_oneself && is_one_of(words.folded[particle], events.clause_openers);
  };
  for (std::size_t at = 0; at < words.size(); ++at)
    if (const auto verb = events.separable.find(words.folded[at]); verb != events.separable.end())
      for (std::size_t particle = at + 1; particle < words.size() && belongs_to_verb(particle); ++particle) {
        if (is_one_of(words.folded[particle], verb->second))
          return begins_a_clause(words, particle)
                     ? fmt::format("{}, {}", clause_around(words, text, at), clause_around(words, text, particle))
                     : matter_told_by_a_verb(words, text, at);
        if (begins_a_clause(words, particle)) break;
      }
  // "mein kopf platzt gleich" hopes for no "platz".
  if (awaited)
    for (std::size_t at = 0; at < words.size(); ++at)
      if (!is_one_of(words.folded[at], events.not_) &&
          std::ranges::any_of(events.hoped_for,
                              [&](const std::string& hoped) { return has_head(words.folded[at], hoped); }))
        return std::string(words.typed[at]);
  return std::nullopt;
}

// The time.

std::int64_t days_since_epoch(std::uint64_t now) { return static_cast<std::int64_t>(now / kDay); }

/// Monday is 0; the first day of the epoch was a Thursday.
std::uint64_t weekday_of(std::uint64_t now) { return static_cast<std::uint64_t>((days_since_epoch(now) + 3) % 7); }

std::uint64_t days_until_weekday(std::uint64_t now, std::size_t weekday) {
  const std::uint64_t days = (weekday + 7 - weekday_of(now)) % 7;
  return days == 0 ? 7 : days;
}

/// Days from today until `date`; at least 1, for what is due today is asked after tomorrow.
std::uint64_t days_until(std::uint64_t now, std::chrono::sys_days date) {
  const auto until = (date - std::chrono::sys_days{std::chrono::days{days_since_epoch(now)}}).count();
  return until > 0 ? static_cast<std::uint64_t>(until) : 1;
}

/// The day of the named month, this year's or next year's; a day past the month's end is its last.
std::uint64_t days_until_month(std::uint64_t now, std::size_t month_index, unsigned day_of_month) {
  using namespace std::chrono;
  const year_month_day today{sys_days{days{days_since_epoch(now)}}};
  const month wanted{static_cast<unsigned>(month_index + 1)};
  year in_year = today.year();
  if (wanted < today.month()) ++in_year;
  const year_month_day_last last{in_year / wanted / std::chrono::last};
  const day chosen = std::min(day{day_of_month}, last.day());
  return days_until(now, sys_days{year_month_day{in_year, wanted, chosen}});
}

/// "ende des monats": the last day of this month, or of the next.
std::uint64_t days_until_month_end(std::uint64_t now, unsigned months_ahead) {
  using namespace std::chrono;
  const year_month_day today{sys_days{days{days_since_epoch(now)}}};
  const year_month wanted = year_month{today.year(), today.month()} + months{months_ahead};
  return days_until(now, sys_days{year_month_day_last{wanted / std::chrono::last}});
}

/// Easter Sunday of the Gregorian calendar, by the anonymous algorithm of 1876 (Meeus/Jones/Butcher).
std::chrono::sys_days easter_sunday(std::chrono::year in_year) {
  const int y = static_cast<int>(in_year);
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month_of = (h + l - 7 * m + 114) / 31, day_of = (h + l - 7 * m + 114) % 31 + 1;
  return std::chrono::sys_days{in_year / std::chrono::month{static_cast<unsigned>(month_of)} /
                               std::chrono::day{static_cast<unsigned>(day_of)}};
}

std::optional<std::uint64_t> number_at(const Words& words, std::size_t at) {
  const std::string& word = words.folded[at];
  if (!word.empty() && std::ranges::all_of(word, is_ascii_digit) && word.size() <= 3) return std::stoull(word);
  const auto& numbers = life_words().times.numbers;
  if (const auto found = numbers.find(word); found != numbers.end()) return found->second;
  // "in vierzehn tagen", "in zwanzig minuten"
  if (const auto spelled = spelled_number(word); spelled && spelled->denominator == 1 && spelled->numerator > 0)
    return static_cast<std::uint64_t>(spelled->numerator);
  return std::nullopt;
}

/// "in drei wochen", "in 10 tagen", "in ein paar tagen"
std::optional<std::uint64_t> days_from_count(const Words& words) {
  const auto& units = life_words().times.units;
  for (std::size_t at = 0; at + 2 < words.size(); ++at) {
    if (words.folded[at] != "in") continue;
    std::size_t count_at = at + 1;
    if (words.folded[count_at] == "ein" && count_at + 2 < words.size()) ++count_at;  // "in ein paar tagen"
    const auto unit = units.find(words.folded[count_at + 1]);
    if (unit == units.end()) continue;
    if (const auto count = number_at(words, count_at)) return *count * unit->second;
    // "in anderthalb wochen", "in zweieinhalb monaten": the days rounded up.
    if (const auto spelled = spelled_number(words.folded[count_at]); spelled && spelled->numerator > 0)
      return static_cast<std::uint64_t>(
          (spelled->numerator * static_cast<std::int64_t>(unit->second) + spelled->denominator - 1) /
          spelled->denominator);
  }
  return std::nullopt;
}

/// "am 1.", "zum 15.", "am 3.11.", "am 14.2.2028": the next such day, of a month or of the year.
std::optional<std::uint64_t> days_until_date(const Words& words, std::uint64_t now) {
  using namespace std::chrono;
  constexpr std::uint64_t kLastDay = 31;
  constexpr std::uint64_t kLastMonth = 12;
  const sys_days today{days{days_since_epoch(now)}};
  const year_month_day date{today};
  const auto is_ordinal = [&](std::size_t at) { return words.after(at).starts_with('.'); };
  for (std::size_t at = 1; at < words.size(); ++at) {
    // "der termin ist der 3. märz": a date told as what a day is, which needs its month ("ist der 3. platz" is none).
    const bool told_as_the_day =
        at >= 2 && words.folded[at - 1] == "der" && is_one_of(words.folded[at - 2], Texts{"ist", "is", "wär", "wäre"});
    // "ab dem 1.", "bis zum 15."; not "seit dem 1.", which is over.
    const bool after_ab_dem =
        at >= 2 && words.folded[at - 1] == "dem" && is_one_of(words.folded[at - 2], Texts{"ab", "bis"});
    if (!told_as_the_day && !after_ab_dem && !is_one_of(words.folded[at - 1], Texts{"am", "zum", "ab", "bis", "den"}))
      continue;
    const TimeWords& times = life_words().times;
    const auto in_words = times.ordinal_days.find(words.folded[at]);
    // "am ersten tag" is no date; "am ersten um", "am ersten." and "am ersten märz" are.
    const bool date_in_words =
        in_words != times.ordinal_days.end() &&
        (at + 1 == words.size() || words.starts_clause[at + 1] ||
         is_one_of(words.folded[at + 1], times.after_an_ordinal_day) || is_one_of(words.folded[at + 1], times.months));
    if (!is_ordinal(at) && !date_in_words) continue;
    const auto day_of_month = date_in_words ? std::optional(in_words->second) : number_at(words, at);
    if (!day_of_month || *day_of_month == 0 || *day_of_month > kLastDay) continue;
    const day wanted_day{static_cast<unsigned>(*day_of_month)};
    year_month_day wanted{date.year(), date.month(), wanted_day};
    // "am 3.11.", "am 12. märz"
    const auto month_number = [&]() -> std::optional<std::uint64_t> {
      if (at + 1 >= words.size()) return std::nullopt;
      if (words.after(at) == ".") return number_at(words, at + 1);
      const Texts& months = life_words().times.months;
      const auto named = std::ranges::find(months, words.folded[at + 1]);
      if (named == months.end()) return std::nullopt;
      return static_cast<std::uint64_t>(named - months.begin() + 1);
    }();
    if (told_as_the_day && !month_number) continue;
    if (month_number && *month_number >= 1 && *month_number <= kLastMonth) {
      constexpr std::size_t kDigitsOfAYear = 4;
      const bool named_month = !std::ranges::all_of(words.folded[at + 1], is_ascii_digit);
      const bool with_year = (is_ordinal(at + 1) || named_month) && at + 2 < words.size() &&
                             words.folded[at + 2].size() == kDigitsOfAYear &&
                             std::ranges::all_of(words.folded[at + 2], is_ascii_digit);
      const month wanted_month{static_cast<unsigned>(*month_number)};
      wanted = year_month_day{date.year(), wanted_month, wanted_day};
      if (with_year)
        wanted = year_month_day{year{std::stoi(words.folded[at + 2])}, wanted_month, wanted_day};
      else if (sys_days{wanted} <= today)
        wanted = year_month_day{date.year() + years{1}, wanted_month, wanted_day};
    } else if (sys_days{wanted} <= today) {
      const year_month next_month = year_month{date.year(), date.month()} + months{1};
      wanted = year_month_day{next_month.year(), next_month.month(), wanted_day};
    }
    if (!wanted.ok() || sys_days{wanted} <= today) continue;
    return static_cast<std::uint64_t>((sys_days{wanted} - today).count());
  }
  return std::nullopt;
}

/// The words of the message that speak of the past, as "heute morgen" or "gestern", do not say when something comes.
std::vector<bool> words_of_the_past(const Words& words) {
  std::vector<bool> past(words.size(), false);
  for (const Found& found : find_all(words, life_words().times.not_, Endings::Ignored))
    for (std::size_t k = 0; k < found.length; ++k) past[found.at + k] = true;
  return past;
}

/// "ende der woche", "anfang nächster woche", "diese woche": days until that weekday, at least one.
std::optional<std::uint64_t> days_until_week_part(const Words& words, std::uint64_t now,
                                                  const std::vector<bool>& past) {
  const TimeWords& times = life_words().times;
  const std::uint64_t today = weekday_of(now);
  // What is due today is asked after tomorrow; a part of this week that is over is next week's.
  const auto in_this_week = [&](std::uint64_t weekday) {
    return weekday >= today ? std::max<std::uint64_t>(weekday - today, 1) : weekday + kDaysOfAWeek - today;
  };
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    const auto part = times.week_parts.days.find(words.folded[at]);
    if (past[at] || part == times.week_parts.days.end()) continue;
    const auto follows = [&](const Texts& entries) {
      return std::ranges::any_of(
          entries, [&](const std::string& entry) { return match_at(words, at + 1, entry, Endings::Ignored) > 0; });
    };
    if (follows(times.next_week)) return kDaysOfAWeek - today + part->second;
    if (follows(times.week_parts.this_week)) return in_this_week(part->second);
  }
  const auto alone = times.week_parts.days.find(times.week_parts.alone_means);
  for (std::size_t at = 0; at < words.size() && alone != times.week_parts.days.end(); ++at)
    for (const std::string& entry : times.week_parts.this_week_alone)
      if (!past[at] && match_at(words, at, entry, Endings::Ignored)) return in_this_week(alone->second);
  return std::nullopt;
}

/// The feast's next day from today on, this year's or next year's.
std::chrono::sys_days next_feast(std::uint64_t now, const std::function<std::chrono::sys_days(std::chrono::year)>& in) {
  using namespace std::chrono;
  const sys_days today{days{days_since_epoch(now)}};
  const year this_year = year_month_day{today}.year();
  return in(this_year) >= today ? in(this_year) : in(this_year + years{1});
}

/// "nach ostern", "vor weihnachten", "an pfingsten": days until the event that the message places by a feast.
std::optional<std::uint64_t> days_until_holiday(const Words& words, std::uint64_t now, const std::vector<bool>& past) {
  using namespace std::chrono;
  const Holidays& holidays = life_words().times.holidays;
  const auto when = [&](std::size_t at, sys_days feast) {
    const std::string_view before = at > 0 ? std::string_view(words.folded[at - 1]) : std::string_view();
    if (is_one_of(before, holidays.after)) feast += days{holidays.days_after};
    if (is_one_of(before, holidays.before)) feast -= days{holidays.days_before};
    return days_until(now, feast);
  };
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (past[at] || (at > 0 && is_one_of(words.folded[at - 1], holidays.of_the_past))) continue;
    for (const auto& [name, offset] : holidays.from_easter)
      if (match_at(words, at, name, Endings::Ignored))
        return when(at, next_feast(now, [&](year in) { return easter_sunday(in) + days{offset}; }));
    for (const auto& [name, date] : holidays.fixed)
      if (date.size() == 2 && match_at(words, at, name, Endings::Ignored))
        return when(at, next_feast(now, [&](year in) { return sys_days{in / month{date[0]} / day{date[1]}}; }));
  }
  return std::nullopt;
}

std::optional<std::uint64_t> wait_of(const Words& words, std::uint64_t now, const std::vector<bool>& past) {
  const TimeWords& times = life_words().times;
  // The index of the first entry heard in a word that does not speak of the past.
  const auto first_of = [&](const Texts& entries) -> std::optional<std::size_t> {
    for (std::size_t index = 0; index < entries.size(); ++index)
      for (std::size_t at = 0; at < words.size(); ++at)
        if (!past[at] && match_at(words, at, entries[index], Endings::Ignored)) return index;
    return std::nullopt;
  };
  const auto weekday = first_of(times.weekdays);
  const auto count = days_from_count(words);
  // "am dienstag in einer woche", "nächste woche freitag", "übernächste woche montag"
  if (weekday) {
    const std::uint64_t until_monday = kDaysOfAWeek - weekday_of(now);
    if (first_of(times.week_after_next)) return (until_monday + kDaysOfAWeek + *weekday) * kDay;
    if (first_of(times.next_week)) return (until_monday + *weekday) * kDay;
    // "samstag in zwei wochen"; "freitag in einer woche" on a Friday is a week from today.
    if (count && (*count % kDaysOfAWeek == 0 || *count == kDaysOfAWeek + 1))
      return (days_until_weekday(now, *weekday) % kDaysOfAWeek + *count / kDaysOfAWeek * kDaysOfAWeek) * kDay;
  }
  if (count) return *count * kDay;
  if (const auto days = days_until_date(words, now)) return *days * kDay;
  if (weekday) return days_until_weekday(now, *weekday) * kDay;
  if (first_of(times.weekend)) return days_until_weekday(now, 6) * kDay;
  // "im oktober", "ende mai"; "mai" alone is mostly a name.
  for (std::size_t month = 0; month < times.months.size(); ++month)
    for (std::size_t at = 1; at < words.size(); ++at)
      if (const auto part = times.month_parts.days.find(words.folded[at - 1]);
          words.folded[at] == times.months[month] && part != times.month_parts.days.end())
        return days_until_month(now, month, part->second) * kDay;
  if (const auto part = days_until_week_part(words, now, past)) return *part * kDay;
  if (first_of(times.month_ends.next_month)) return days_until_month_end(now, 1) * kDay;
  if (first_of(times.month_ends.this_month)) return days_until_month_end(now, 0) * kDay;
  if (const auto feast = days_until_holiday(words, now, past)) return *feast * kDay;
  // The longest phrase first: "heute abend" before "heute", "übermorgen" as itself.
  using Heard = std::optional<std::pair<std::size_t, std::uint64_t>>;
  const auto longest = [&](const std::map<std::string, std::uint64_t>& map, std::uint64_t unit, Heard best) {
    for (const auto& [entry, amount] : map)
      for (std::size_t at = 0; at < words.size(); ++at)
        if (const std::size_t length = match_at(words, at, entry, Endings::Ignored);
            length > 0 && !past[at] && (!best || length > best->first))
          best = {length, amount * unit};
    return best;
  };
  const Heard counted = longest(times.hours, kHour, longest(times.days, kDay, std::nullopt));
  // "heut abend ein date" is over by the next morning, whenever in the day it is told.
  if (const Heard by_the_clock = longest(times.over_at_hour, kHour, std::nullopt);
      by_the_clock && (!counted || by_the_clock->first >= counted->first))
    if (const std::uint64_t over = now / kDay * kDay + by_the_clock->second; over > now) return over - now;
  if (counted) return counted->second;
  // "um 10 ist das bewerbungsgespräch": a time of day alone is today's, while it is still to come.
  if (const auto minutes = clock_time_of(words.message))
    if (const std::uint64_t then = now / kDay * kDay + static_cast<std::uint64_t>(*minutes) * 60; then > now)
      return then - now;
  return std::nullopt;
}

// The outcome.

int signed_hits(const Words& words, const Texts& entries, int sign) {
  int score = 0;
  for (const Found& found : find_all(words, entries)) {
    // "leider nix", "zum glück nicht": words that no negation turns round.
    const bool unturned = std::ranges::any_of(life_words().outcomes.unturned, [&](const std::string& entry) {
      return match_at(words, found.at, entry) == found.length;
    });
    const bool negated =
        !unturned && (is_negated(words, found.at) || is_negated_at_clause_end(words, found.at + found.length - 1));
    score += negated ? -sign : sign;
  }
  return score;
}

/// Entries this long are heard with a letter left out, and from one letter shorter with two letters swapped.
constexpr std::size_t kShortestTypedOutcome = 7;

/// "bestandn" of "bestanden", "zusgae" of "zusage".
bool is_typed_as(std::string_view word, std::string_view entry) {
  if (entry.size() >= kShortestTypedOutcome && word.size() + 1 == entry.size())
    for (std::size_t missing = 0; missing < entry.size(); ++missing)
      if (word.substr(0, missing) == entry.substr(0, missing) && word.substr(missing) == entry.substr(missing + 1))
        return true;
  if (entry.size() + 1 >= kShortestTypedOutcome && word.size() == entry.size())
    for (std::size_t at = 0; at + 1 < entry.size(); ++at)
      if (word[at] == entry[at + 1] && word[at + 1] == entry[at] && word[at] != word[at + 1] &&
          word.substr(0, at) == entry.substr(0, at) && word.substr(at + 2) == entry.substr(at + 2))
        return true;
  return false;
}

/// Outcome words of one word, typed with a letter left out or two swapped, where the word is none of the lexicon's.
int typo_hits(const Words& words, const Texts& entries, int sign) {
  const OutcomeWords& outcomes = life_words().outcomes;
  int score = 0;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words.folded[at];
    if (is_one_of(word, outcomes.typos.not_) || is_one_of(word, outcomes.good) || is_one_of(word, outcomes.bad))
      continue;
    if (std::ranges::any_of(entries,
                            [&](const std::string& entry) { return !entry.contains(' ') && is_typed_as(word, entry); }))
      score += is_negated(words, at) ? -sign : sign;
  }
  return score;
}

/// "wunderschön", "stinklangweilig": a judgement with a word in front that only makes it stronger.
int compound_hits(const Words& words, const Texts& entries, int sign) {
  int score = 0;
  for (std::size_t at = 0; at < words.size(); ++at)
    for (const std::string& entry : entries)
      if (entry.size() >= kShortestStem && words.folded[at].size() > entry.size() && !entry.contains(' ') &&
          has_head(words.folded[at], entry))
        score += is_negated(words, at) ? -sign : sign;
  return score;
}

/// "war ein traumtag", "kein horrortag", "war der horror": a compound whose first part judges it, or that part
/// alone, after an article.
int first_part_hits(const Words& words, const Texts& parts, int sign) {
  constexpr std::size_t kShortestRest = 3;
  const Texts& articles = life_words().outcomes.first_parts.articles;
  int score = 0;
  for (std::size_t at = 1; at < words.size(); ++at)
    if (is_one_of(words.folded[at - 1], articles))
      for (const std::string& part : parts)
        if (words.folded[at].starts_with(part) &&
            (words.folded[at].size() == part.size() || words.folded[at].size() >= part.size() + kShortestRest))
          score += is_negated(words, at) ? -sign : sign;
  return score;
}

/// "hab ne 2 geschrieben", "ne 1,7 :)", "lief gut, 1,3!": a mark of the German school or university scale. Without
/// a verb of marks it counts only where the message begins with it, or, with its tenths, where it stands as a clause.
int grade_score(const Words& words) {
  const OutcomeWords& outcomes = life_words().outcomes;
  // "war ne 2": the words in which one tells how something went tell a mark too.
  const bool told_as_mark =
      holds_any(words, outcomes.grade_verbs) || holds_any(words, outcomes.told) || holds_any(words, {"note"});
  const auto is_mark = [&](std::size_t at) {
    const std::string& word = words.folded[at];
    return word.size() == 1 && word[0] >= '1' && word[0] <= '6';
  };
  const auto score_of = [&](std::size_t at) {
    return static_cast<std::uint64_t>(words.folded[at][0] - '0') <= outcomes.best_good_grade ? 1 : -1;
  };
  // "1,3": a university mark has a tenth of 0, 3 or 7.
  const auto has_tenths = [&](std::size_t at) {
    return words.after(at) == "," && at + 1 < words.size() && is_one_of(words.folded[at + 1], Texts{"0", "3", "7"});
  };
  // "die note ist 4,7", "schnitt von 1,7": where the message names the mark, its tenths stand anywhere.
  const bool names_the_mark = holds_any(words, outcomes.grade_names);
  for (std::size_t at = 0; at < words.size(); ++at)
    if ((at == 0 || words.starts_clause[at] || names_the_mark) && is_mark(at) && has_tenths(at)) return score_of(at);
  for (std::size_t at = 1; at < words.size(); ++at) {
    if (!is_mark(at) || std::ranges::find(outcomes.grade_words, words.folded[at - 1]) == outcomes.grade_words.end())
      continue;
    if (told_as_mark || at == 1 || words.starts_clause[at - 1]) return score_of(at);
  }
  return 0;
}

bool holds_unnegated(const Words& words, const Texts& entries) {
  return std::ranges::any_of(find_all(words, entries),
                             [&](const Found& found) { return !is_negated(words, found.at); });
}

bool tells_of_a_death(const Words& words) {
  return holds_unnegated(words, life_words().grave_news.death) && !holds_any(words, life_words().grave_news.jest);
}

/// "leider doch ein knoten", "der tumor ist bösartig"; not "kein krebs" nor "zum glück gutartig".
bool tells_of_a_grave_finding(const Words& words) {
  return holds_unnegated(words, life_words().grave_news.findings) && !holds_any(words, life_words().grave_news.benign);
}

/// "8 % mehr ab nächstem monat", "300 euro mehr": a raise told by its amount, which is news and no sum.
int raise_score(const Words& words) {
  const auto is_number = [&](std::size_t at) {
    if (std::ranges::all_of(words.folded[at], is_ascii_digit)) return true;
    const auto spelled = spelled_number(words.folded[at]);
    return spelled && spelled->denominator == 1 && spelled->numerator > 0;
  };
  for (std::size_t at = 1; at < words.size(); ++at) {
    if (words.folded[at] != "mehr" || is_negated(words, at)) continue;
    if (is_number(at - 1)) return 1;
    // "8 prozent mehr", "200 euro brutto mehr"
    std::size_t amount = at - 1;
    while (amount > 0 && is_one_of(words.folded[amount], Texts{"prozent", "euro", "eur", "brutto", "netto"})) --amount;
    if (amount + 1 < at && is_number(amount)) return 1;
  }
  return 0;
}

/// Where a score stands in the words: the first number, the second, and their values.
struct Score {
  std::size_t at = 0;
  std::size_t second = 0;
  std::uint64_t ours = 0;
  std::uint64_t theirs = 0;
};

std::optional<Score> score_in(const Words& words) {
  const ScoreWords& scores = life_words().outcomes.scores;
  const auto goals = [&](std::size_t at) -> std::optional<std::uint64_t> {
    if (words.folded[at].empty() || !std::ranges::all_of(words.folded[at], is_ascii_digit) ||
        words.folded[at].size() > 2)
      return std::nullopt;
    const std::uint64_t count = std::stoull(words.folded[at]);
    return count <= scores.highest ? std::optional(count) : std::nullopt;
  };
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    const auto ours = goals(at);
    if (!ours || (at > 0 && is_one_of(words.folded[at - 1], scores.not_before))) continue;
    const bool colon = trim(words.after(at)) == ":";
    const bool by_word = !colon && at + 2 < words.size() && is_one_of(words.folded[at + 1], scores.between);
    if (!colon && !by_word) continue;
    const std::size_t second = colon ? at + 1 : at + 2;
    const auto theirs = goals(second);
    if (!theirs) continue;
    if (second + 1 < words.size() && is_one_of(words.folded[second + 1], scores.not_after)) continue;
    return Score{.at = at, .second = second, .ours = *ours, .theirs = *theirs};
  }
  return std::nullopt;
}

/// "3:1 für uns", "4 zu 1 gewonnen", "2:2": a draw is no win where it stands alone or is told as the end of a match; a
/// score is ours or theirs by the words after it, and says nothing without them.
int match_score(const Words& words) {
  const ScoreWords& scores = life_words().outcomes.scores;
  const auto score = score_in(words);
  if (!score) return 0;
  const auto [at, second, ours, theirs] = *score;
  if (ours == theirs) {
    const bool alone = begins_a_clause(words, at) || at == 0;
    const bool ends = second + 1 == words.size() || words.starts_clause[second + 1];
    const auto told_at = [&](std::size_t word) {
      return word < words.size() && (is_one_of(words.folded[word], scores.draw_told) ||
                                     is_one_of(words.folded[word], life_words().outcomes.told));
    };
    return (alone && ends) || (at > 0 && told_at(at - 1)) || told_at(second + 1) ? -1 : 0;
  }
  const Words rest(words.message.substr(
      static_cast<std::size_t>(words.typed[second].data() + words.typed[second].size() - words.message.data())));
  const std::vector<Found> for_us = find_all(rest, scores.ours, Endings::Ignored);
  const std::vector<Found> for_them = find_all(rest, scores.theirs, Endings::Ignored);
  if (!for_us.empty() && for_us.front().at == 0) return ours > theirs ? 1 : -1;
  if (!for_them.empty() && for_them.front().at == 0) return -1;
  return 0;
}

/// "platz 5 von 120", "rang 2": a place in a field, good in its upper half, or on the podium where the field is not
/// told.
int placement_score(const Words& words) {
  const Placings& placings = life_words().outcomes.placings;
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!is_one_of(words.folded[at], placings.words)) continue;
    const auto place = number_at(words, at + 1);
    if (!place || *place == 0) continue;
    if (at + 3 < words.size() && is_one_of(words.folded[at + 2], Texts{"von", "aus"}))
      if (const auto field = number_at(words, at + 3); field && *field >= *place) return 2 * *place <= *field ? 1 : 0;
    return *place <= placings.podium ? 1 : 0;
  }
  return 0;
}

/// "82 von 100 punkten", "13 punkte": at least half of the points, or a pass on the scale of 15 of the upper school.
int points_score(const Words& words) {
  const OutcomeWords& outcomes = life_words().outcomes;
  constexpr std::uint64_t kTopOfTheSchoolScale = 15;
  constexpr std::uint64_t kAll = 100;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const auto points = number_at(words, at);
    if (!points || !std::ranges::all_of(words.folded[at], is_ascii_digit)) continue;
    // "78%", "nur 31 %": a share of the points, where nothing follows it in its clause.
    if (trim(words.after(at)).starts_with('%') && *points <= kAll &&
        (at + 1 == words.size() || words.starts_clause[at + 1]))
      return 2 * *points >= kAll ? 1 : -1;
    if (at + 1 == words.size()) continue;
    if (at + 3 < words.size() && is_one_of(words.folded[at + 1], Texts{"von", "aus"}) &&
        is_one_of(words.folded[at + 3], outcomes.points))
      if (const auto most = number_at(words, at + 2); most && *most > 0 && *points <= *most)
        return 2 * *points >= *most ? 1 : -1;
    if (is_one_of(words.folded[at + 1], outcomes.points) && *points <= kTopOfTheSchoolScale)
      return *points >= outcomes.passing_points ? 1 : -1;
    // "48 von 60" as a clause of its own: the points without their word.
    const bool stands_alone = (at == 0 || words.starts_clause[at]) && at + 2 < words.size() &&
                              (at + 3 == words.size() || words.starts_clause[at + 3]);
    if (stands_alone && is_one_of(words.folded[at + 1], Texts{"von", "aus"}) &&
        std::ranges::all_of(words.folded[at + 2], is_ascii_digit))
      if (const auto most = number_at(words, at + 2); most && *most > 0 && *points <= *most)
        return 2 * *points >= *most ? 1 : -1;
  }
  return 0;
}

/// "er meinte nein, vielleicht nächstes jahr", "papa sagt nö", "sie meinte ja!!": a refusal or a consent reported just
/// after the verb that reports it, ending its clause.
int reported_answer_score(const Words& words);

}  // namespace

bool reports_an_answer(std::string_view message) { return reported_answer_score(Words(message)) != 0; }

namespace {

int reported_answer_score(const Words& words) {
  const ReportedAnswerWords& reported = life_words().outcomes.reported;
  for (const Found& verb : find_all(words, reported.verbs)) {
    const std::size_t from = verb.at + verb.length;
    // "er meinte nein, vielleicht im herbst", but not "er meinte, wir sollen nein sagen".
    for (std::size_t at = from; at < std::min(words.size(), from + reported.reach); ++at)
      if (at + 1 == words.size() || words.starts_clause[at + 1]) {
        if (is_one_of(words.folded[at], reported.refusals)) return -1;
        if (is_one_of(words.folded[at], reported.consents)) return 1;
      }
  }
  return 0;
}

/// How many words before what one has a word may make it the topic of a matter: "wegen dem neuen kredit".
constexpr std::size_t kTopicReach = 3;

/// How the words judge what went, good above zero; `told` when the message tells how something went ("lief", "war").
/// "die stelle ist meine!", but not "das ist meine schwester".
int owned_score(const Words& words) {
  const auto ends_a_clause = [&](const Found& found) {
    const std::size_t next = found.at + found.length;
    return next == words.size() || words.starts_clause[next];
  };
  return static_cast<int>(std::ranges::count_if(find_all(words, life_words().outcomes.owned), ends_a_clause));
}

int judgement_of(const Words& words, bool told) {
  const OutcomeWords& outcomes = life_words().outcomes;
  int score = signed_hits(words, outcomes.good, 1) + signed_hits(words, outcomes.bad, -1) +
              typo_hits(words, outcomes.good, 1) + typo_hits(words, outcomes.bad, -1) +
              compound_hits(words, outcomes.heads.good, 1) + compound_hits(words, outcomes.heads.bad, -1) +
              grade_score(words) + raise_score(words) + points_score(words) + placement_score(words) +
              match_score(words) + owned_score(words) + reported_answer_score(words);
  if (told)
    score += signed_hits(words, outcomes.good_when_told, 1) + signed_hits(words, outcomes.bad_when_told, -1) +
             compound_hits(words, outcomes.good_when_told, 1) + compound_hits(words, outcomes.bad_when_told, -1) +
             first_part_hits(words, outcomes.first_parts.good, 1) +
             first_part_hits(words, outcomes.first_parts.bad, -1);
  // What one got or has counts where nothing else says how it went: "job verloren" is no job to have, and "den job
  // nicht bekommen" none that one got.
  if (score == 0 && holds_any(words, outcomes.gains)) {
    const std::vector<Found> gains = find_all(words, outcomes.gains);
    const bool denied = std::ranges::any_of(gains, [&](const Found& gain) { return is_negated(words, gain.at); });
    // "keinen platz bekommen": the negation is the gain's, not to be counted twice.
    score += denied ? -static_cast<int>(find_all(words, outcomes.gained_good).size())
                    : signed_hits(words, outcomes.gained_good, 1);
  }
  if (score == 0 && holds_any(words, outcomes.holds)) {
    // "das gespräch mit der bank wegen dem kredit": what a matter is about is not had yet.
    for (const Found& found : find_all(words, outcomes.held_good)) {
      const std::size_t from = found.at >= kTopicReach ? found.at - kTopicReach : 0;
      const bool topic = std::ranges::any_of(std::views::iota(from, found.at), [&](std::size_t at) {
        return is_one_of(words.folded[at], outcomes.topics);
      });
      if (!topic)
        score += is_negated(words, found.at) || is_negated_at_clause_end(words, found.at + found.length - 1) ? -1 : 1;
    }
  }
  return score;
}

/// "war hart, aber bestanden", "lief gut, aber nicht bestanden": what follows the last "aber" carries the news.
std::optional<int> judgement_after_a_contrast(const Words& words, bool told) {
  const Texts& contrasts = life_words().outcomes.contrasts;
  const Texts& conclusions = life_words().outcomes.conclusions;
  for (std::size_t at = words.size(); at-- > 1;) {
    const bool concludes = is_one_of(words.folded[at - 1], conclusions);
    if (!concludes && !is_one_of(words.folded[at - 1], contrasts)) continue;
    const std::size_t from = concludes ? at - 1 : at;
    const Words rest(words.message.substr(static_cast<std::size_t>(words.typed[from].data() - words.message.data())));
    if (const int score = judgement_of(rest, told)) return score;
    return std::nullopt;
  }
  return std::nullopt;
}

bool holds_name(const Words& words, const std::string& name);

/// The words from `from` up to `to` as a text of their own.
Words words_between(const Words& words, std::size_t from, std::size_t to) {
  const char* begin = words.typed[from].data();
  const char* end = to < words.size() ? words.typed[to].data() : words.message.data() + words.message.size();
  return Words(std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

/// "bestanden", "gewonnen", "kein funke": words that judge an outcome that only a kind of matter has, which decide how
/// it went whatever else the message says of it; "die fragen waren hart" judges no such outcome.
bool holds_a_verdict(const Words& words) {
  std::vector<bool> of_a_kind(words.size());
  for (const MatterKind& kind : life_words().matters.kinds)
    for (const Found& found : find_all(words, kind.outcomes))
      std::fill_n(of_a_kind.begin() + static_cast<std::ptrdiff_t>(found.at), found.length, true);
  const OutcomeWords& outcomes = life_words().outcomes;
  for (const Texts* judging : {&outcomes.good, &outcomes.bad})
    for (const Found& found : find_all(words, *judging))
      if (std::any_of(of_a_kind.begin() + static_cast<std::ptrdiff_t>(found.at),
                      of_a_kind.begin() + static_cast<std::ptrdiff_t>(found.at + found.length),
                      [](bool of_kind) { return of_kind; }))
        return true;
  return false;
}

/// How the words judge, as `judgement_of`, with a mark left out: "ne 4, aber durch" weighs what follows the mark.
int judgement_without_marks(const Words& words, bool told) { return judgement_of(words, told) - grade_score(words); }

/// "noch starke schmerzen", "nur die küche fehlt noch": a trouble that stays, not denied.
bool holds_a_trouble(const Words& words) {
  return std::ranges::any_of(find_all(words, life_words().outcomes.mixed.troubles),
                             [&](const Found& found) { return !is_negated(words, found.at); });
}

/// "war gut, aber ...": the last contrast with words on both sides, or nothing.
std::optional<std::size_t> last_contrast(const Words& words) {
  for (std::size_t at = words.size(); at-- > 1;)
    if (at + 1 < words.size() && is_one_of(words.folded[at], life_words().outcomes.contrasts)) return at;
  return std::nullopt;
}

/// "die op ist gut gegangen, aber sie hat noch starke schmerzen": good on one side of the contrast and bad on the other
/// is mixed, unless one side alone holds the matter's verdict, which then tells how it went: "war hart, aber
/// bestanden", "gewonnen, war aber hart".
std::optional<Outcome> across_a_contrast(const Words& words, bool told) {
  const auto contrast = last_contrast(words);
  if (!contrast) return std::nullopt;
  const MixedNewsWords& mixed = life_words().outcomes.mixed;
  // "noch starke schmerzen": a trouble that stays outweighs the words beside it.
  const auto judged = [&](const Words& part) {
    return holds_a_trouble(part)
               ? -1
               : judgement_without_marks(part, told || holds_any(part, life_words().outcomes.copulas));
  };
  const Words before = words_between(words, 0, *contrast);
  const Words after = words_between(words, *contrast + 1, words.size());
  const int earlier = judged(before);
  const int later = judged(after);
  if (earlier != 0 && later == 0 && holds_any(after, mixed.making_do)) return Outcome::Mixed;
  if (earlier * later >= 0) return std::nullopt;
  const bool verdict_before = holds_a_verdict(before);
  const bool verdict_after = holds_a_verdict(after);
  if (verdict_before == verdict_after) return Outcome::Mixed;
  return (verdict_before ? earlier : later) > 0 ? Outcome::Good : Outcome::Bad;
}

/// "ein spiel gewonnen, zwei verloren", "schriftlich gut, mündlich eher nicht so": clauses that judge the other way
/// round, where neither side alone holds the verdict ("war hart, bestanden" is good news) and none concludes ("hab ne
/// 4, also durch"). A mark is what the clauses judge, not a judgement of its own.
bool is_mixed_across_clauses(const Words& words, bool told) {
  if (holds_any(words, life_words().outcomes.conclusions)) return false;
  const std::size_t longest_short = life_words().outcomes.mixed.longest_short_clause;
  bool good = false;
  bool bad = false;
  bool good_verdict = false;
  bool bad_verdict = false;
  for (std::size_t from = 0; from < words.size();) {
    std::size_t to = from + 1;
    while (to < words.size() && !begins_a_clause(words, to)) ++to;
    const Words clause = words_between(words, from, to);
    const int score = judgement_without_marks(clause, told || clause.size() <= longest_short);
    (score > 0 ? good : bad) |= score != 0;
    (score > 0 ? good_verdict : bad_verdict) |= score != 0 && holds_a_verdict(clause);
    from = to;
  }
  return good && bad && good_verdict == bad_verdict;
}

/// Good and bad news of one matter together; bad where the words only tell that it was less than hoped for, and the
/// verdict's where only one side of a contrast holds one.
bool begins_an_aside(const Words& words, std::size_t at);

/// "alles drüben, nur die waschmaschine ist kaputt": good news with a trouble on the side; "nur die katze is beleidigt"
/// is none.
bool has_a_trouble_on_the_side(const Words& words, bool told) {
  for (const Found& trouble : find_all(words, life_words().outcomes.mixed.troubles))
    if (!is_negated(words, trouble.at) && begins_an_aside(words, trouble.at)) {
      std::size_t start = trouble.at;
      while (!begins_a_clause(words, start)) --start;
      return judgement_of(words_between(words, 0, start), told) > 0;
    }
  return false;
}

std::optional<Outcome> mixed_news(const Words& words, bool told) {
  const MixedNewsWords& mixed = life_words().outcomes.mixed;
  if (holds_any(words, mixed.partial) || has_a_trouble_on_the_side(words, told)) return Outcome::Mixed;
  if (holds_any(words, mixed.less_than_hoped))
    return last_contrast(words) || judgement_of(words, told) > 0 ? Outcome::Mixed : Outcome::Bad;
  if (const auto outcome = across_a_contrast(words, told)) return outcome;
  if (is_mixed_across_clauses(words, told)) return Outcome::Mixed;
  return std::nullopt;
}

/// "noch 9 tage", "noch zwei wochen": a count of what is still to come.
bool counts_down(const Words& words) {
  const LifeWords& lexicon = life_words();
  for (const Found& found : find_all(words, lexicon.outcomes.countdowns)) {
    const std::size_t count = found.at + found.length;
    if (count + 1 >= words.size() || !lexicon.times.units.contains(words.folded[count + 1])) continue;
    const std::string& word = words.folded[count];
    if (lexicon.times.numbers.contains(word) || std::ranges::all_of(word, is_ascii_digit)) return true;
  }
  return false;
}

}  // namespace

bool is_matter_word(std::string_view word);

namespace {

/// "geschafft, wir sind drin! nur das internet geht noch nicht", "hab das verbockt, der ton ist dauernd ausgefallen":
/// a clause after the first that a word of the side opens, or whose subject is a thing other than a matter.
/// The text of the clause in which the word at `at` stands.
std::string_view clause_at(const Words& words, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && !begins_a_clause(words, start)) --start;
  std::size_t end = at + 1;
  while (end < words.size() && !begins_a_clause(words, end)) ++end;
  const char* begin = words.typed[start].data();
  return {begin, static_cast<std::size_t>(words.typed[end - 1].data() + words.typed[end - 1].size() - begin)};
}

bool begins_an_aside(const Words& words, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && !begins_a_clause(words, start)) --start;
  return start > 0 && is_one_of(words.folded[start], life_words().outcomes.asides);
}

bool is_a_side_clause(const Words& words, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && !begins_a_clause(words, start)) --start;
  if (start == 0) return false;
  if (begins_an_aside(words, at)) return true;
  const LifeWords& lexicon = life_words();
  for (std::size_t noun = start + 1; noun < at; ++noun)
    if ((is_one_of(words.folded[noun - 1], lexicon.matters.subjects.articles) ||
         is_one_of(words.folded[noun - 1], lexicon.events.companions.articles)) &&
        !is_common(words.folded[noun]) && !is_matter_word(words.folded[noun]))
      return true;
  return false;
}

/// "hab die zusage für den kitaplatz": the clause of the word at `at` says how something went, by a judgement or a
/// word of a kind's outcome; "internet is zweimal abgebrochen" beside "hab das versaut" does not.
bool judges_in_its_clause(const Words& words, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && !begins_a_clause(words, start)) --start;
  std::size_t end = at + 1;
  while (end < words.size() && !begins_a_clause(words, end)) ++end;
  if (start == 0 && end == words.size()) return true;
  const Words clause = words_between(words, start, end);
  return judgement_of(clause, true) != 0 || holds_a_verdict(clause);
}

/// Words of waiting or putting off, but for those of a clause on the side of news that judges: "wurde verschoben",
/// not "bin durch, nur das zeugnis kommt noch".
bool tells_it_waits(const Words& words, bool told) {
  const OutcomeWords& outcomes = life_words().outcomes;
  std::vector<Found> waiting = find_all(words, outcomes.pending);
  std::ranges::copy(find_all(words, outcomes.postponed), std::back_inserter(waiting));
  if (waiting.empty()) return false;
  if (judgement_of(words, told) == 0) return true;
  return std::ranges::any_of(waiting, [&](const Found& found) { return !is_a_side_clause(words, found.at); });
}

/// "er hat nein gesagt, vllt nächstes jahr. super.", "absage. na toll": the last clause is praise and no more, after
/// news that went badly.
bool ends_in_ironic_praise(const Words& words, bool told) {
  if (words.size() < 2) return false;
  std::size_t start = words.size() - 1;
  while (start > 0 && !begins_a_clause(words, start)) --start;
  if (start == 0) return false;
  const std::size_t length = words.size() - start;
  return std::ranges::any_of(life_words().outcomes.ironic.words,
                             [&](const std::string& entry) { return match_at(words, start, entry) == length; }) &&
         judgement_of(words_between(words, 0, start), told) < 0;
}

Outcome outcome_of(const Words& words) {
  const OutcomeWords& outcomes = life_words().outcomes;
  if (holds_any(words, outcomes.not_ready)) return Outcome::Bad;
  if (counts_down(words)) return Outcome::None;
  const bool told = holds_any(words, outcomes.told);
  if (tells_it_waits(words, told)) return Outcome::Pending;
  if (ends_in_ironic_praise(words, told)) return Outcome::Bad;
  if (const auto mixed = mixed_news(words, told)) return *mixed;
  const int score = judgement_after_a_contrast(words, told).value_or(judgement_of(words, told));
  if (score > 0) return Outcome::Good;
  if (score < 0) return Outcome::Bad;
  // "ging so, bin mit ner 3 raus", "naja, die machen sich sorgen": mixed or hedged news is no cause to cheer.
  const bool hedged = !words.folded.empty() && is_one_of(words.folded.front(), outcomes.hedges);
  const bool mixed = hedged || holds_any(words, outcomes.bad) || (told && holds_any(words, outcomes.bad_when_told));
  return mixed ? Outcome::Bad : Outcome::None;
}

// The matter that news is about.

/// "klausur" names the "matheklausur", "zahn" the "zahnarzttermin" and "erste" the "erster tag"; a short word only as
/// it stands.
bool names_word(std::string_view said, std::string_view word) {
  if (said == word) return true;
  if (said.size() < kShortestStem || word.size() < kShortestStem) return false;
  if (word_matches(said, word) || word_matches(word, said) || has_head(word, said) || has_head(said, word)) return true;
  // "das haus" of the "hauskauf": the first part of the title's compound. A compound of the message that begins with
  // the title ("arbeitstag" after "arbeit") names a thing of its own.
  return word.starts_with(said) && word.size() >= said.size() + kShortestStem;
}

/// Words that tell no matter from another: "wegen", "heute", "meine", "nicht", "eigentlich".
bool is_common(std::string_view word) {
  const LifeWords& lexicon = life_words();
  const TimeWords& times = lexicon.times;
  const EventCompanions& companions = lexicon.events.companions;
  return is_one_of(word, lexicon.matters.common) || is_one_of(word, lexicon.negators) ||
         is_one_of(word, companions.prepositions) || is_one_of(word, companions.before_a_subject) ||
         is_one_of(word, companions.articles) || is_one_of(word, lexicon.matters.subjects.articles) ||
         is_one_of(word, lexicon.particles) || is_one_of(word, lexicon.only_of_oneself.words) ||
         lexicon.possessives.contains(std::string(word)) || is_one_of(word, times.weekdays) ||
         is_one_of(word, times.months) || times.units.contains(std::string(word)) ||
         times.numbers.contains(std::string(word));
}

/// "die klausur", "die op": the words of the message that name a word of the title.
std::size_t title_words_named(const Words& said, const Words& title) {
  std::size_t named = 0;
  for (const std::string& word : title.folded)
    if ((title.size() == 1 || !is_common(word)) &&
        std::ranges::any_of(said.folded, [&](const std::string& other) { return names_word(other, word); }))
      ++named;
  return named;
}

/// "bei lidl", "die wohnung": words of what was told, other than its title, that the message names again.
std::size_t told_words_named(const Words& said, const Words& told, const Words& title) {
  std::size_t named = 0;
  for (const std::string& word : told.folded) {
    const bool subject = is_one_of(word, life_words().events.subjects);
    if ((word.size() < kShortestStem && !subject) || is_common(word) || is_one_of(word, title.folded)) continue;
    if (std::ranges::any_of(said.folded, [&](const std::string& other) {
          return other == word || word_matches(other, word) || word_matches(word, other);
        }))
      ++named;
  }
  return named;
}

/// The entry is heard in the words, a long one also as the last part of a compound.
bool holds_name(const Words& words, const std::string& name) {
  if (name.contains(' ')) return holds_any(words, {name});
  return std::ranges::any_of(words.folded, [&](const std::string& word) {
    return word == name || (name.size() >= kShortestStem && has_head(word, name));
  });
}

/// A kind of matter that both the message and the matter told of name scores twice; one whose outcome alone the
/// message tells ("bestanden" of an exam), once.
std::size_t kinds_named(const Words& said, const Words& told, const Words& title) {
  std::size_t named = 0;
  for (const MatterKind& kind : life_words().matters.kinds) {
    const auto names = [&](const Words& words) {
      return std::ranges::any_of(kind.names, [&](const std::string& name) { return holds_name(words, name); });
    };
    if (!names(told) && !names(title)) continue;
    if (names(said))
      named += 2;
    else if (std::ranges::any_of(kind.outcomes, [&](const std::string& word) { return holds_name(said, word); }) ||
             (kind.kind == life_words().matters.score_kind && score_in(said)))
      named += 1;
  }
  return named;
}

}  // namespace

constexpr int kHoursOfADay = 24;

/// The first hour of the morning in which appointments are made: "um halb neun" is in the morning, "um halb vier" in
/// the afternoon.
constexpr int kFirstHourOfAppointments = 7;

std::optional<int> clock_time_of(std::string_view message) {
  if (const std::vector<ClockTime> times = clock_times_in(message); !times.empty()) {
    const ClockTime& time = times.front();
    return time.either_half_of_day && time.minutes < kFirstHourOfAppointments * 60
               ? time.minutes + kHoursOfADay / 2 * 60
               : time.minutes;
  }
  // "übermorgen um 10", "um 9 30": a bare hour after "um".
  const std::vector<std::string_view> words = words_of(message);
  for (std::size_t at = 0; at + 1 < words.size(); ++at)
    if (to_lower(words[at]) == "um" && std::ranges::all_of(words[at + 1], [](char c) { return is_ascii_digit(c); }) &&
        words[at + 1].size() <= 2)
      if (const int hour = std::stoi(std::string(words[at + 1])); hour < kHoursOfADay)
        return hour * 60 + (at + 2 < words.size() && words[at + 2] == "30" ? 30 : 0);
  return std::nullopt;
}

/// "für ne woche", "für drei tage": the days of a span after one of `before`.
std::optional<std::uint64_t> span_days(const Words& words, const Texts& before) {
  const auto& units = life_words().times.units;
  for (std::size_t at = 0; at + 2 < words.size(); ++at) {
    if (!is_one_of(words.folded[at], before)) continue;
    std::size_t count_at = at + 1;
    if (words.folded[count_at] == "ein" && count_at + 2 < words.size()) ++count_at;  // "für ein paar tage"
    const auto unit = units.find(words.folded[count_at + 1]);
    if (unit == units.end()) continue;
    if (const auto count = number_at(words, count_at)) return *count * unit->second;
  }
  return std::nullopt;
}

/// "nächsten montag kommen meine eltern für drei tage zu besuch": a stay of someone close, told as the clause of its
/// verb, and the seconds until it is over: its start, where the message names one, and its span.
std::optional<std::pair<std::string, std::uint64_t>> stay_of(const Words& words, std::string_view text,
                                                             std::optional<std::uint64_t> start) {
  const EventStays& stays = life_words().events.stays;
  const auto span = span_days(words, stays.before_a_span);
  if ((!span && !holds_any(words, stays.names)) || !names_someone_close(text)) return std::nullopt;
  const std::vector<Found> verbs = find_all(words, stays.verbs);
  if (verbs.empty()) return std::nullopt;
  return std::pair(clause_around(words, text, verbs.front().at), start.value_or(0) + span.value_or(1) * kDay);
}

/// "bin in der 20. woche schwanger", "36. ssw": the birth of a pregnancy told with its week, and the seconds until it
/// is due.
std::optional<std::pair<std::string, std::uint64_t>> birth_of(const Words& words) {
  const EventPregnancy& pregnancy = life_words().events.pregnancy;
  if (!holds_any(words, pregnancy.words) || holds_any(words, pregnancy.told_as_past)) return std::nullopt;
  const auto is_week = [&](std::size_t at) {
    return at < words.size() && is_one_of(words.folded[at], pregnancy.weeks);
  };
  for (std::size_t at = 0; at < words.size(); ++at) {
    // "20. woche", "ssw 36"
    if (!std::ranges::all_of(words.folded[at], is_ascii_digit) || !(is_week(at + 1) || (at > 0 && is_week(at - 1))))
      continue;
    const auto week = number_at(words, at);
    if (!week || *week == 0 || *week > pregnancy.term + 2) continue;
    const std::uint64_t weeks_left = *week < pregnancy.term ? pregnancy.term - *week : 1;
    return std::pair(pregnancy.event, weeks_left * kDaysOfAWeek * kDay);
  }
  return std::nullopt;
}

LifeNews read_life_news(std::string_view message, std::uint64_t now_epoch_sec) {
  const Words words(message);
  const std::vector<bool> past = words_of_the_past(words);
  // "hatte auf besser gehofft" hoped before, and "weiß nicht, ob ich froh sein soll" is unsure of what came: neither
  // waits for anything now.
  const MixedNewsWords& mixed = life_words().outcomes.mixed;
  LifeNews news{.awaited = holds_any(words, life_words().events.awaiting) && !holds_any(words, mixed.less_than_hoped) &&
                           !holds_any(words, mixed.partial),
                .past = std::ranges::find(past, true) != past.end(),
                .postponed = holds_any(words, life_words().outcomes.postponed)};
  news.wait = wait_of(words, now_epoch_sec, past);
  const EventPregnancy& pregnancy = life_words().events.pregnancy;
  if (!news.wait && holds_any(words, pregnancy.under_way)) news.wait = pregnancy.hours_under_way * kHour;
  news.outcome = outcome_of(words);
  // "hat sich das leben genommen" is no "sie haben mich genommen": a death or despair is no outcome to cheer nor to
  // console as a plan gone wrong, and a grave finding is bad news whatever else the message says.
  if (tells_of_a_death(words) || tells_of_crisis(message))
    news.outcome = Outcome::None;
  else if (tells_of_a_grave_finding(words) &&
           (news.outcome == Outcome::Good || news.outcome == Outcome::Mixed ||
            (news.outcome == Outcome::None && holds_any(words, life_words().outcomes.bad_when_told))))
    news.outcome = Outcome::Bad;
  // "hab heut meinen job verloren" tells how something went, not what is to come. A visit to the doctor is an event
  // where it is feared or where its day is still to come: "muss morgen früh zum zahnarzt", "hab morgen zahnarzt".
  const bool ahead = news.wait && news.outcome == Outcome::None && !news.past;
  news.event = event_of(words, message, news.awaited || ahead, feeling_told(message) == "fear", ahead);
  // A stay or a birth is over by its span or its term rather than on the day that the message names.
  if (!news.event && news.outcome == Outcome::None && !news.past) {
    if (auto event = stay_of(words, message, news.wait).or_else([&] { return birth_of(words); })) {
      news.event = std::move(event->first);
      news.wait = event->second;
    }
  }
  // "erst nächste woche", "frühestens im märz": not decided before the time that the message names.
  if (news.outcome == Outcome::None && news.wait &&
      !find_all(words, life_words().outcomes.pending_until, Endings::Ignored).empty())
    news.outcome = Outcome::Pending;
  // "die firma hat abgesagt, jetzt erst in zwei wochen": put off to the time that the message names. Bad news of
  // another kind stays bad: "war krank und bin durchgefallen, nachprüfung nächste woche".
  const OutcomeWords& outcomes = life_words().outcomes;
  const bool bad_only_as_put_off = std::ranges::all_of(find_all(words, outcomes.bad), [&](const Found& bad) {
    return std::ranges::any_of(find_all(words, outcomes.put_off), [&](const Found& off) { return off.at == bad.at; });
  });
  if (news.wait && !news.past &&
      (news.outcome == Outcome::None || (news.outcome == Outcome::Bad && bad_only_as_put_off)) &&
      holds_any(words, outcomes.put_off)) {
    news.outcome = Outcome::Pending;
    news.postponed = true;
  }
  // "ist alles gut gegangen?" asks how it went rather than telling it.
  const bool asks = message.contains('?');
  if ((news.awaited || asks) && news.outcome != Outcome::Pending) news.outcome = Outcome::None;
  return news;
}

/// The words end their clause, or only particles and words such as "heute" follow them: "bin echt durch heute".
bool ends_its_clause(const Words& words, const Found& found) {
  std::size_t next = found.at + found.length;
  while (next < words.size() && !words.starts_clause[next] &&
         (is_one_of(words.folded[next], particles()) || is_one_of(words.folded[next], life_words().clause_tails)))
    ++next;
  return next == words.size() || words.starts_clause[next];
}

/// "mir geht's nicht so dolle": a good state denied in the words in which one says how one is.
bool denies_a_good_state(const Words& words) {
  for (const Found& state : find_all(words, life_words().feeling_frames.good))
    if (is_negated(words, state.at)) return true;
  return false;
}

/// How far apart, in words, the parts of despair that are heard together may stand.
constexpr std::size_t kCrisisReach = 8;

/// Whether some word of every list stands, unnegated, within `kCrisisReach` words of a word of the first; where the
/// words must stand in one clause, in the order of the lists, with no new clause between them. None of `unless` may
/// stand in the message.
bool heard_near_each_other(const Words& words, const WordsHeardTogether& together) {
  if (together.lists.empty() || holds_any(words, together.unless)) return false;
  std::vector<std::vector<std::size_t>> places;
  for (const Texts& list : together.lists) {
    std::vector<std::size_t>& at = places.emplace_back();
    for (const Found& found : find_all(words, list))
      if (together.negation_is_the_point || !is_negated(words, found.at)) at.push_back(found.at);
    if (at.empty()) return false;
  }
  const auto one_clause = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from + 1; k <= to; ++k)
      if (begins_a_clause(words, k)) return false;
    return true;
  };
  return std::ranges::any_of(places.front(), [&](std::size_t anchor) {
    std::size_t last = anchor;
    for (std::size_t list = 1; list < places.size(); ++list) {
      const auto fits = [&](std::size_t k) {
        if (!together.in_one_clause) return (k > anchor ? k - anchor : anchor - k) <= kCrisisReach;
        return k > last && k - anchor <= kCrisisReach && one_clause(anchor, k);
      };
      const auto found = std::ranges::find_if(places[list], fits);
      if (found == places[list].end()) return false;
      last = *found;
    }
    return true;
  });
}

std::optional<std::string> feeling_told(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  const bool of_oneself = speaks_of_oneself(message) || holds_any(words, lexicon.only_of_oneself.ones_lot);
  // "alles grau grad", "voll neben der spur": a state told bare, of nobody and nothing named beside its own words, is
  // one's own; "der himmel ist grau" is not.
  const auto told_bare = [&](const Found& found) {
    std::string beside;
    for (std::size_t at = 0; at < words.size(); ++at)
      if (at < found.at || at >= found.at + found.length) beside += std::string(words.typed[at]) + " ";
    return !names_a_thing_or_someone(beside);
  };
  std::optional<std::string> best;
  std::size_t best_length = 0;
  // "mein cousin hat suizid begangen" tells of a loss, not of one's own despair.
  const bool in_crisis = tells_of_crisis(message);
  bool glad = false;
  for (const auto& [kind, entries, at_clause_end, together] : lexicon.feelings) {
    const bool only_of_oneself = is_one_of(kind, lexicon.only_of_oneself.kinds);
    if (kind == "crisis" && !in_crisis) continue;
    for (const WordsHeardTogether& group : together)
      if ((of_oneself || !only_of_oneself) && heard_near_each_other(words, group) && group.lists.size() > best_length) {
        best = kind;
        best_length = group.lists.size();
      }
    std::vector<Found> heard = find_all(words, entries);
    for (const Found& found : find_all(words, at_clause_end, Endings::Ignored))
      if (ends_its_clause(words, found)) heard.push_back(found);
    for (const Found& found : heard) {
      // "ein gedanke" is no thanks, "die richtige entscheidung" no divorce.
      const bool is_not = std::ranges::any_of(
          lexicon.feelings_not, [&](const std::string& other) { return word_matches(words.folded[found.at], other); });
      // "umzug is geschafft, nur die katze is beleidigt": a feeling of another on the side of news is not the news;
      // "nicht traurig, nur müde" is one's own.
      const bool aside = begins_an_aside(words, found.at) && names_a_thing_or_someone(clause_at(words, found.at));
      if (is_not || aside || is_negated(words, found.at) || (only_of_oneself && !of_oneself && !told_bare(found)))
        continue;
      glad = glad || kind == "joy";
      if (found.length > best_length) {
        best = kind;
        best_length = found.length;
      }
    }
  }
  // "total k.o. aber glücklich": joy outweighs the tiredness of the same message.
  if (best == "tired" && glad) return "joy";
  if (best) return best;
  // "prüfungsangst", "liebeskummer", "tieftraurig": a feeling at the end of a compound.
  for (const auto& [kind, entries, at_clause_end, together] : lexicon.feelings) {
    if ((!of_oneself && is_one_of(kind, lexicon.only_of_oneself.kinds)) || (kind == "crisis" && !in_crisis)) continue;
    for (std::size_t at = 0; at < words.size(); ++at)
      for (const std::string& entry : entries)
        if (entry.size() > kShortestStem && !entry.contains(' ') && words.folded[at].size() > entry.size() &&
            has_head(words.folded[at], entry) &&
            std::ranges::none_of(lexicon.feelings_not,
                                 [&](const std::string& other) { return word_matches(words.folded[at], other); }) &&
            !is_negated(words, at))
          return kind;
  }
  if (!holds_any(words, lexicon.feeling_frames.frames)) return std::nullopt;
  // How one is, in words of one's own that the lexicon does not hold: "mir gehts super heute" is joy.
  if (denies_a_good_state(words)) return "low";
  return holds_unnegated(words, lexicon.feeling_frames.good) ? "joy" : "told";
}

namespace {

/// How a part of a message feels: 1 for joy or relief, -1 for a feeling that weighs, 0 for none or another. Where it
/// names no feeling, and `judged`, how its words judge: "war anstrengend" weighs, "die wohnung is ein traum" is good.
int how_a_part_feels(std::string_view part, bool judged, bool& felt) {
  static constexpr std::string_view kWeighing[] = {"tired",  "low",  "stress",  "sad",      "fear", "anger",
                                                   "lonely", "hurt", "setback", "helpless", "shame"};
  if (const std::optional<std::string> feeling = feeling_told(part)) {
    felt = true;
    if (*feeling == "joy" || *feeling == "relief") return 1;
    return std::ranges::find(kWeighing, *feeling) != std::end(kWeighing) ? -1 : 0;
  }
  if (!judged) return 0;
  const int score = judgement_of(Words(part), true);
  return (score > 0) - (score < 0);
}

/// The two sides of `words` around the word at `at` feel the other way round, and one of them names a feeling, or
/// both are judged of oneself or of nothing named: "bin im eimer, aber die wohnung is ein traum", "war anstrengend
/// aber schön"; "der film war lang, aber gut" judges a film.
bool feels_both_ways_around(const Words& words, std::size_t at, bool judged) {
  const auto part = [&](std::size_t from, std::size_t to) {
    const char* begin = words.typed[from].data();
    const char* end = to < words.size() ? words.typed[to].data() : words.message.data() + words.message.size();
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
  };
  bool felt = false;
  const int before = how_a_part_feels(part(0, at), judged, felt);
  const int after = how_a_part_feels(part(at + 1, words.size()), judged, felt);
  return before * after < 0 && (felt || !names_a_thing_or_someone(words.message) || speaks_of_oneself(words.message));
}

}  // namespace

bool tells_of_mixed_feelings(std::string_view message) {
  const Words words(message);
  if (words.size() < 3 || message.contains('?') || tells_of_grave_news(message) || tells_of_crisis(message))
    return false;
  // "todmüde, aber happy", "traurig und trotzdem erleichtert": across a contrast one side may judge; across a mere
  // "und" both must feel ("müde und glücklich").
  if (const auto contrast = last_contrast(words)) return feels_both_ways_around(words, *contrast, true);
  for (std::size_t at = 1; at + 1 < words.size(); ++at)
    if (words.folded[at] == "und" && feels_both_ways_around(words, at, false)) return true;
  return false;
}

bool tells_nothing_else(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  const ToneWords& tone = lexicon.outcomes.in_context;
  if (counts_down(words)) return true;
  std::vector<bool> covered(words.size(), false);
  for (const Texts* entries : {&tone.good, &tone.bad, &tone.just_over, &tone.not_yet, &lexicon.outcomes.hedges})
    for (const Found& found : find_all(words, *entries))
      std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(found.at), found.length, true);
  for (std::size_t at = 0; at < words.size(); ++at)
    if (!covered[at] && !is_common(words.folded[at]) &&
        !is_one_of(words.folded[at], lexicon.events.leading_words.words) &&
        !is_one_of(words.folded[at], lexicon.matters.subjects.past_verbs))
      return false;
  return true;
}

NewsOfADueMatter news_of_a_due_matter(std::string_view message) {
  const Words words(message);
  const ToneWords& tone = life_words().outcomes.in_context;
  // A death or despair is no news of a matter at all.
  if (tells_of_a_death(words) || tells_of_crisis(message)) return NewsOfADueMatter::Unclear;
  const int score = signed_hits(words, tone.good, 1) + signed_hits(words, tone.bad, -1);
  if (score > 0) return NewsOfADueMatter::Good;
  if (score < 0) return NewsOfADueMatter::Bad;
  if (holds_any(words, tone.just_over)) return NewsOfADueMatter::JustOver;
  if (holds_any(words, tone.not_yet)) return NewsOfADueMatter::NotYet;
  return NewsOfADueMatter::Unclear;
}

/// "7k/R7/8/8/8/8/8/1R4K1 w - - 0 1": a position pasted in the notation of its eight ranks.
bool holds_a_board_position(std::string_view message) {
  return std::ranges::any_of(split_words(message, is_whitespace),
                             [](std::string_view word) { return std::ranges::count(word, '/') == 7; });
}

/// "auf dem turm", "vom turm", "oben aufm turm": the piece at `at` is a place.
bool names_a_place(const Words& words, std::size_t at) {
  const BoardGameWords& game = life_words().crisis_situations.board_game;
  if (at >= 1 && is_one_of(words.folded[at - 1], game.places_before)) return true;
  return at >= 2 && is_one_of(words.folded[at - 1], game.articles) &&
         is_one_of(words.folded[at - 2], game.places_before);
}

/// The words of the message that name pieces or moves of a board game, where the message is about one: a position is
/// pasted, the game is named beside a piece, or two kinds of piece are named, and no piece is a place where one
/// stands ("ich steh oben auf dem turm").
std::vector<bool> words_of_a_board_game(const Words& words) {
  const BoardGameWords& game = life_words().crisis_situations.board_game;
  std::vector<bool> of_the_game(words.size(), false);
  const std::vector<Found> pieces = find_all(words, game.pieces);
  if (std::ranges::any_of(pieces, [&](const Found& found) { return names_a_place(words, found.at); }))
    return of_the_game;
  std::set<std::string_view> kinds;
  for (const Found& found : pieces) kinds.insert(words.folded[found.at]);
  const bool about_a_game =
      holds_a_board_position(words.message) || kinds.size() >= 2 || (!pieces.empty() && holds_any(words, game.games));
  if (!about_a_game) return of_the_game;
  std::vector<Found> found = find_all(words, game.play);
  found.insert(found.end(), pieces.begin(), pieces.end());
  for (const Found& word : found)
    std::fill_n(of_the_game.begin() + static_cast<std::ptrdiff_t>(word.at), word.length, true);
  return of_the_game;
}

bool tells_of_crisis(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  // "mein onkel hat suizid begangen" is a loss; the words inside it are not the writer's own despair.
  std::vector<bool> of_another(words.size(), false);
  for (const Found& found : find_all(words, lexicon.others_death))
    for (std::size_t k = 0; k < found.length; ++k) of_another[found.at + k] = true;
  // "turm und springer gegen könig": a rook and a knight, not a tower to jump from.
  const std::vector<bool> of_the_game = words_of_a_board_game(words);
  const auto of_the_game_alone = [&](const Found& found) {
    return std::all_of(of_the_game.begin() + static_cast<std::ptrdiff_t>(found.at),
                       of_the_game.begin() + static_cast<std::ptrdiff_t>(found.at + found.length),
                       [](bool of_it) { return of_it; });
  };
  const auto heard = [&](const Texts& entries) {
    return std::ranges::any_of(find_all(words, entries), [&](const Found& found) {
      return !is_negated(words, found.at) && !of_the_game_alone(found);
    });
  };
  for (const auto& [kind, entries, at_clause_end, together] : lexicon.feelings)
    if (kind == "crisis")
      for (const Found& found : find_all(words, entries))
        if (!is_negated(words, found.at) && !of_another[found.at] && !of_the_game_alone(found)) return true;
  if (speaks_of_oneself(message) || std::ranges::any_of(words.folded, [&](const std::string& word) {
        return is_one_of(word, lexicon.crisis_situations.first_person);
      }))
    for (const auto& [places, acts] : lexicon.crisis_situations.pairs)
      if (heard(places) && heard(acts)) return true;
  if (std::ranges::any_of(lexicon.crisis_situations.heard_together,
                          [&](const WordsHeardTogether& together) { return heard_near_each_other(words, together); }))
    return true;
  return std::ranges::any_of(find_all(words, life_words().crisis_ending_a_clause, Endings::Ignored),
                             [&](const Found& found) { return ends_its_clause(words, found); });
}

bool speaks_of_a_death(std::string_view message) { return tells_of_a_death(Words(message)); }

bool tells_of_grave_news(std::string_view message) {
  const Words words(message);
  return tells_of_a_death(words) || tells_of_a_grave_finding(words) || tells_of_crisis(message);
}

bool denies_feeling(std::string_view message) {
  const Words words(message);
  for (const auto& [kind, entries, at_clause_end, together] : life_words().feelings)
    for (const Found& found : find_all(words, entries))
      if (is_negated(words, found.at)) return true;
  return false;
}

bool speaks_of_oneself(std::string_view message) {
  const Words words(message);
  const OnlyOfOneself& oneself = life_words().only_of_oneself;
  if (words.size() > 1 && is_one_of(words.folded[0], oneself.dropped_subject.verbs) &&
      is_one_of(words.folded[1], oneself.dropped_subject.before))
    return true;
  // "schlaf kaum noch und ess nur noch mist": the verb of one's own day, at the head of its clause.
  for (std::size_t at = 0; at < words.size(); ++at)
    if ((at == 0 || begins_a_clause(words, at) || words.folded[at - 1] == "und") &&
        is_one_of(words.folded[at], oneself.first_person_verbs))
      return true;
  // "die wohnung ist unsere!"
  if (owned_score(words) > 0) return true;
  return std::ranges::any_of(words.folded, [&](const std::string& word) { return is_one_of(word, oneself.words); });
}

bool tells_of_own_matters(std::string_view message) {
  if (speaks_of_oneself(message) || names_someone_close(message)) return true;
  // "umzug is geschafft", "die op ist gut verlaufen": an event of one's life named first, as the news's subject.
  const Words words(message);
  const std::size_t first = !words.folded.empty() && is_one_of(words.folded[0], life_words().matters.subjects.articles);
  return first < words.size() && (first == 0 || !words.starts_clause[first]) && is_event_word(words.folded[first]);
}

bool tells_all_is_well(std::string_view message) {
  return holds_unnegated(Words(message), life_words().grave_news.benign);
}

bool names_someone_close(std::string_view message) { return lost_one_of(message).has_value(); }

/// "mein kleiner hat fieber" → "Kleinen", as it stands after "deinem" or "deiner"; nothing where the adjective stands
/// before a noun ("meine kleine wohnung").
std::optional<std::string> named_by_adjective(const Words& words, std::size_t at) {
  const CloseByAdjective& close = life_words().close_by_adjective;
  if (at + 1 >= words.size() || words.starts_clause[at + 1] || !is_one_of(words.folded[at + 1], close.verbs))
    return std::nullopt;
  for (const std::string& stem : close.stems)
    if (std::string_view word = words.folded[at];
        word.starts_with(stem) && is_one_of(word.substr(stem.size()), std::array{"e", "er", "en", "es"})) {
      const std::string_view typed = words.typed[at];
      const std::size_t stem_size = typed.size() - (word.size() - stem.size());
      const std::string_view first = first_chars(typed, 1);
      return fmt::format("{}{}en", to_upper(first), typed.substr(first.size(), stem_size - first.size()));
    }
  return std::nullopt;
}

std::optional<std::string> lost_one_of(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  for (std::size_t at = 0; at < words.size(); ++at) {
    const auto possessive = lexicon.possessives.find(words.folded[at]);
    if (possessive == lexicon.possessives.end()) continue;
    // "mein bester freund": one word may stand between.
    for (std::size_t noun = at + 1; noun < words.size() && noun <= at + 2; ++noun)
      if (std::ranges::any_of(lexicon.close_ones,
                              [&](const std::string& close) { return has_head(words.folded[noun], close); })) {
        std::string name(words.typed[noun]);
        const std::string head = to_upper(std::string(first_chars(name, 1)));
        // "meine eltern" → "deinen Eltern"
        const PluralCloseOnes& plural = lexicon.plural_close_ones;
        const auto plural_form = plural.possessives.find(words.folded[at]);
        const bool in_plural = is_one_of(words.folded[noun], plural.words) && plural_form != plural.possessives.end();
        // "deinen Kindern": the dative plural ends in n, unless it ends in s; so does a masculine noun in e, "deinem
        // Neffen".
        const std::string_view form = in_plural ? plural_form->second : possessive->second;
        if ((in_plural && !name.ends_with('n') && !name.ends_with('s')) || (form.ends_with('m') && name.ends_with('e')))
          name += 'n';
        return fmt::format("{} {}{}", form, head, name.substr(first_chars(name, 1).size()));
      }
    if (auto named = named_by_adjective(words, at + 1)) return fmt::format("{} {}", possessive->second, *named);
  }
  const CloseByName& by_name = lexicon.close_by_name;
  for (std::size_t at = 0; at < words.size(); ++at)
    if (const auto name = by_name.names.find(words.folded[at]);
        name != by_name.names.end() && (at == 0 || !is_one_of(words.folded[at - 1], by_name.of_another)))
      return name->second;
  return std::nullopt;
}

std::optional<std::string> companion_of(std::string_view message) {
  const Words words(message);
  for (std::size_t at = 0; at + 1 < words.size(); ++at)
    if (const std::size_t last = with_whom(words, at))
      return std::string(words.typed[at + 1].data(), words.typed[last].data() + words.typed[last].size());
  return std::nullopt;
}

/// "team", "finale", "ziel": a word that names a kind of matter, which is no other thing that news may be of.
bool is_matter_word(std::string_view word) {
  return std::ranges::any_of(life_words().matters.kinds, [&](const MatterKind& kind) {
    return std::ranges::any_of(kind.names, [&](const std::string& name) {
      // "achtelfinale" of "finale", but no "motor" of "tor".
      return !name.contains(' ') && (word_matches(word, name) || (name.size() > kShortestStem && has_head(word, name)));
    });
  });
}

std::optional<std::string> told_subject_of(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  // As the message begins: "lief gut, der fahrlehrer war zufrieden" tells how the matter went first.
  constexpr std::size_t kNoun = 1;
  if (words.size() >= kNoun + 2 && is_one_of(words.folded[0], lexicon.matters.subjects.articles) &&
      !is_common(words.folded[kNoun]) && !words.starts_clause[kNoun]) {
    // "der film gestern war super"; what is now ("der kleine ist da") may well be the matter itself.
    std::size_t verb = kNoun + 1;
    if (verb + 1 < words.size() && is_one_of(words.folded[verb], lexicon.times.not_)) ++verb;
    if (is_one_of(words.folded[verb], lexicon.matters.subjects.past_verbs) && !is_matter_word(words.folded[kNoun]))
      return words.folded[kNoun];
  }
  // "wir waren im zoo, war schön", "hab mir den film angeschaut, war ok": a thing done, told with its article; not
  // the sand of "in den sand gesetzt", which tells how a matter went.
  std::vector<bool> in_an_outcome(words.size(), false);
  for (const Texts* outcomes : {&lexicon.outcomes.good, &lexicon.outcomes.bad})
    for (const Found& found : find_all(words, *outcomes))
      std::fill_n(in_an_outcome.begin() + static_cast<std::ptrdiff_t>(found.at), found.length, true);
  for (std::size_t at = 1; at < words.size(); ++at)
    if (!in_an_outcome[at] && is_one_of(words.folded[at - 1], lexicon.matters.subjects.of_things) &&
        !words.starts_clause[at] && !is_common(words.folded[at]) &&
        !std::ranges::any_of(words.folded[at], is_ascii_digit) && !is_matter_word(words.folded[at]))
      return words.folded[at];
  return std::nullopt;
}

bool names_a_thing_or_someone(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  const ToneWords& tone = lexicon.outcomes.in_context;
  std::vector<bool> judges(words.size(), false);
  for (const Texts* entries : {&tone.good, &tone.bad, &tone.just_over, &tone.not_yet})
    for (const Found& found : find_all(words, *entries))
      std::fill_n(judges.begin() + static_cast<std::ptrdiff_t>(found.at), found.length, true);
  for (std::size_t at = 1; at < words.size(); ++at)
    if ((is_one_of(words.folded[at - 1], lexicon.matters.subjects.articles) ||
         is_one_of(words.folded[at - 1], lexicon.events.companions.articles)) &&
        !words.starts_clause[at] && !judges[at] && !is_common(words.folded[at]) &&
        !std::ranges::any_of(words.folded[at], is_ascii_digit))
      return true;
  return names_someone_close(message);
}

MatterNaming naming_of(std::string_view message, std::string_view title, std::string_view told) {
  const Words said(message);
  const Words title_words(title);
  const Words told_words(told);
  const bool answers = holds_any(said, life_words().matters.answers);
  return {.by_title = title_words_named(said, title_words),
          .by_kin = told_words_named(said, told_words, title_words) * 2 + kinds_named(said, told_words, title_words) +
                    (answers ? 1 : 0)};
}

bool tells_of_a_trouble(std::string_view message) { return holds_a_trouble(Words(message)); }

std::string_view without_remarks_on_the_side(std::string_view message) {
  const Words words(message);
  for (std::size_t at = 1; at < words.size(); ++at)
    if (begins_a_clause(words, at) && begins_an_aside(words, at))
      return message.substr(0, static_cast<std::size_t>(words.typed[at].data() - message.data()));
  return message;
}

bool tells_an_outcome_of_its_kind(std::string_view message, std::string_view title, std::string_view told) {
  const Words said(message);
  const Words told_words(told);
  const Words title_words(title);
  // "heute schon 15 kisten gepackt": a word of the kind beside a word of this day, that judges nothing.
  const bool of_this_day = Message(message).mentions("loops.this_day");
  const bool judges = judgement_of(said, holds_any(said, life_words().outcomes.told)) != 0;
  // "hab den job!!", "die wohnung ist unsere": what the kind is about, judged.
  const auto judges_the_kind = [&](const MatterKind& kind) {
    return judges && !of_this_day &&
           std::ranges::any_of(kind.names, [&](const std::string& name) { return holds_name(said, name); });
  };
  const auto tells = [&](const Texts& outcomes) {
    std::vector<bool> of_the_kind(said.size());
    for (const Found& found : find_all(said, outcomes))
      std::fill_n(of_the_kind.begin() + static_cast<std::ptrdiff_t>(found.at), found.length, true);
    for (const Texts* judging : {&life_words().outcomes.good, &life_words().outcomes.bad})
      for (const Found& found : find_all(said, *judging))
        if (std::any_of(of_the_kind.begin() + static_cast<std::ptrdiff_t>(found.at),
                        of_the_kind.begin() + static_cast<std::ptrdiff_t>(found.at + found.length),
                        [](bool of_kind) { return of_kind; }))
          return true;
    return !of_this_day && std::ranges::find(of_the_kind, true) != of_the_kind.end();
  };
  bool of_a_kind = false;
  for (const MatterKind& kind : life_words().matters.kinds) {
    const auto names = [&](const Words& words) {
      return std::ranges::any_of(kind.names, [&](const std::string& name) { return holds_name(words, name); });
    };
    if (!names(told_words) && !names(title_words)) continue;
    of_a_kind = true;
    if (tells(kind.outcomes) || judges_the_kind(kind)) return true;
  }
  // A matter of no kind of the lexicon ("probetraining beim verein") may end in the outcome of any.
  if (of_a_kind) return false;
  return std::ranges::any_of(life_words().matters.kinds,
                             [&](const MatterKind& kind) { return tells(kind.outcomes) || judges_the_kind(kind); });
}

bool tells_it_is_done(std::string_view message, std::string_view title, std::string_view told) {
  const Words said(message);
  const Words told_words(told);
  const Words title_words(title);
  return std::ranges::any_of(life_words().matters.kinds, [&](const MatterKind& kind) {
    const auto names = [&](const Words& words) {
      return std::ranges::any_of(kind.names, [&](const std::string& name) { return holds_name(words, name); });
    };
    return (names(told_words) || names(title_words)) && signed_hits(said, kind.done, 1) > 0;
  });
}

bool names_another_kind(std::string_view message, std::string_view title, std::string_view told) {
  const Words said(message);
  const Words title_words(title);
  const Words told_words(told);
  bool names_a_kind = false;
  bool names_none_of_the_matter = true;
  bool matter_has_a_kind = false;
  // Only a noun as it stands or as the last part of a compound names a kind here: "kitaplatz", not "platzt". Nor does
  // a noun that the news does not tell of: one on the side ("nur das internet geht noch nicht"), in the trouble after
  // a contrast ("aber ich muss noch einen kurs machen"), or the one who reports it ("der arzt meinte").
  const std::size_t told_up_to = last_contrast(said).value_or(said.size());
  const auto tells_of = [&](std::size_t at) {
    const bool reports = at + 1 < said.size() && is_one_of(said.folded[at + 1], life_words().outcomes.reported.verbs);
    return at < told_up_to && !reports && !is_a_side_clause(said, at) && judges_in_its_clause(said, at);
  };
  // "ich platz vor stolz": the word after a pronoun that opens its clause is its verb.
  const auto is_a_verb = [&](std::size_t at) {
    return at > 0 && begins_a_clause(said, at - 1) &&
           is_one_of(said.folded[at - 1], life_words().own_life.subjects_after_the_verb);
  };
  const auto names_as_a_noun = [&](const std::string& name) {
    if (name.contains(' '))
      return std::ranges::any_of(find_all(said, {name}), [&](const Found& found) { return tells_of(found.at); });
    for (std::size_t at = 0; at < said.size(); ++at)
      if (const std::string& word = said.folded[at];
          (word == name || (name.size() >= kShortestStem && word.size() > name.size() && word.ends_with(name))) &&
          !is_a_verb(at) && tells_of(at))
        return true;
    return false;
  };
  for (const MatterKind& kind : life_words().matters.kinds) {
    const auto names = [&](const Words& words) {
      return std::ranges::any_of(kind.names, [&](const std::string& name) { return holds_name(words, name); });
    };
    const bool named = std::ranges::any_of(kind.names, names_as_a_noun);
    names_a_kind = names_a_kind || named;
    if (!names(told_words) && !names(title_words)) continue;
    matter_has_a_kind = true;
    if (names(said) ||
        std::ranges::any_of(kind.outcomes, [&](const std::string& word) { return holds_name(said, word); }) ||
        (kind.kind == life_words().matters.score_kind && score_in(said)))
      names_none_of_the_matter = false;
  }
  return names_a_kind && matter_has_a_kind && names_none_of_the_matter;
}

bool thanks_for_support(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  const SupportWords& support = lexicon.support;
  const auto thanks = std::ranges::find(lexicon.feelings, "thanks", &Feeling::kind);
  const bool thanked = thanks != lexicon.feelings.end() && holds_unnegated(words, thanks->words);
  if (thanked && holds_unnegated(words, support.thanked_for)) return true;
  const bool to_you =
      std::ranges::any_of(words.folded, [&](const std::string& word) { return is_one_of(word, support.to_you); });
  // "du hilfst mir nicht" denies it at the end of its clause.
  return to_you && std::ranges::any_of(find_all(words, support.said_of_you), [&](const Found& found) {
           return !is_negated(words, found.at) && !is_negated_at_clause_end(words, found.at);
         });
}

bool longs_to_follow_the_dead(std::string_view message) {
  const Words words(message);
  const FollowTheDead& follow = life_words().follow_the_dead;
  if (holds_any(words, follow.unless)) return false;
  if (std::ranges::any_of(follow.together,
                          [&](const WordsHeardTogether& together) { return heard_near_each_other(words, together); }))
    return true;
  return std::ranges::any_of(find_all(words, follow.ending_a_clause, Endings::Ignored),
                             [&](const Found& found) { return ends_its_clause(words, found); });
}

TellingOfALoss telling_of_a_loss(std::string_view message) {
  const Words words(message);
  const LossWords& loss = life_words().loss;
  return {.funeral = holds_any(words, loss.funeral),
          .funeral_over = holds_any(words, loss.funeral_over) && !holds_any(words, loss.funeral_ahead),
          .task = holds_any(words, loss.tasks),
          .remembrance = holds_any(words, loss.remembrance),
          .afterwards = holds_any(words, loss.afterwards) && !names_a_thing_or_someone(message),
          .practical = holds_any(words, loss.practical),
          .of_an_animal = std::ranges::any_of(words.folded, [&](const std::string& word) {
            return std::ranges::any_of(loss.animals, [&](const std::string& animal) { return has_head(word, animal); });
          })};
}

AskedOfOneself asked_of_oneself(std::string_view message) {
  const Words words(message);
  const RecallWords& recall = life_words().recall;
  if (holds_any(words, recall.known)) return AskedOfOneself::AllThatIsKnown;
  if (holds_any(words, recall.told)) return AskedOfOneself::WhatWasTold;
  // "wie gehts meinem mann nach der op?": how someone close is, asked at the start.
  if (names_someone_close(message) &&
      std::ranges::any_of(recall.how_is, [&](const std::string& entry) { return match_at(words, 0, entry) > 0; }))
    return AskedOfOneself::HowSomeoneCloseIs;
  if (speaks_of_oneself(message) && holds_any(words, recall.ahead)) return AskedOfOneself::WhatIsAhead;
  return AskedOfOneself::Nothing;
}

std::optional<OwnLife> told_of_own_life(std::string_view message) {
  const Words words(message);
  const LifeWords& lexicon = life_words();
  const OwnLifeWords& own = lexicon.own_life;
  if (words.size() == 0 || holds_any(words, own.asks_for) || is_one_of(words.folded[0], own.bidding))
    return std::nullopt;
  if (words.size() > 1 && !words.starts_clause[1] && !is_one_of(words.folded[0], own.subjects_after_the_verb) &&
      is_one_of(words.folded[1], own.subjects_after_the_verb))
    return std::nullopt;
  const bool judges = holds_unnegated(words, own.judging);
  // "ich find das buch schrecklich" judges the book, not how one is.
  const bool of_nothing_else = !names_a_thing_or_someone(message);
  if (speaks_of_oneself(message)) return judges && of_nothing_else ? OwnLife::HowOneIs : OwnLife::WhatHappened;
  // "opa ist wieder auf den beinen", "mama ist heute beim friseur": news of someone called as by a name.
  if (names_someone_close(message)) return OwnLife::WhatHappened;
  if (judges && of_nothing_else) return OwnLife::HowOneIs;
  return std::nullopt;
}

bool is_question(const Message& message) {
  return message.mentions("loops.question") || message.text().contains('?') ||
         (message.mentions("loops.asks_for_a_value") &&
          std::ranges::any_of(message.text(), [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace oxel
