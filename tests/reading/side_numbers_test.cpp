#include "reading/side_numbers.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

/// Each side number as "kind:quoted", joined by "; ".
std::string listed(std::string_view message) {
  std::string text;
  for (const SideNumber& side : side_numbers_in(message))
    text += (text.empty() ? "" : "; ") + side.kind + ":" + std::string(side.shown.in(message));
  return text;
}

TEST(SideNumbers, FindsWhatTheStoryMarksAsAgeDayYearNameTimeOrSize) {
  const std::pair<const char*, const char*> cases[] = {
      {"mein sohn ist 14 und hat 35 € und 48 € gespart", "age:14"},
      {"ich bin 42 und lauf 3 mal die woche 8 km", "age:42"},
      {"meine tochter (7) bekommt 2,50 € pro woche", "age:7"},
      {"mein 2-jähriger trinkt 0,4 liter milch am tag", "age:2"},
      {"lisa ist 9 jahre alt und hat 3 tüten", "age:9"},
      {"opa wird 80, wir kaufen 3 torten", "age:80"},
      // A bound of age says which people are meant.
      {"6 leute, 214,80 €, 2 davon kinder unter 10 zahlen nix, der rest teilt", "age:10"},
      {"5 kinder (zwischen 6 und 12 jahre alt), pro kind 35 €", "age:6; age:12"},
      {"zu meinem 30. bestelle ich 4 pizzen", "age:30"},
      {"am 24. dezember backen wir 3 bleche", "date:24. dezember"},
      {"am 15. kommt das gehalt, 2400 €", "date:15."},
      {"am 03.05.2025 hab ich 40 € getankt und am 17.05.2025 55 €", "date:03.05.2025; date:17.05.2025"},
      {"wir wohnen im 4. stock und tragen 3 kisten", "ordinal:4. stock"},
      {"im 1. quartal hab ich 320 € und 450 € gespart", "ordinal:1. quartal"},
      {"beim 2. versuch hab ich 4 tüten gekauft", "ordinal:2. versuch"},
      {"in der 3. woche lese ich 25 seiten pro tag", "ordinal:3. woche"},
      {"seit 2019 fahr ich, 52 liter für 89,44 €", "year:2019"},
      {"ich bin 1985 geboren und verdiene 3200 €", "year:1985"},
      {"2023 habe ich 3 kurse gebucht", "year:2023"},
      {"im zimmer 204 ist das fenster 1,2 m breit", "label:204"},
      {"das rezept auf seite 112 ist für 4 personen", "label:112"},
      {"raum 12 für 3 stunden, 25 euro die stunde, was kostet das", "label:12"},
      {"ferienwohnung 14, 3 nächte zu 80 euro", "label:14"},
      {"bus nr. 155 fährt um 14 uhr", "label:155; clock:14 uhr"},
      {"meine tochter in der 9b braucht 5 hefte", "label:9b"},
      {"um 7:30 stand der zähler auf 1250 kwh", "clock:7:30"},
      {"der 55 zoll fernseher kostet 649 €", "size:55 zoll"},
      {"der 5-liter-eimer kostet 34,90 €", "size:5-liter"},
      {"zug 14:32 ab, ankunft 18:10, 25 min verspätung, wann sind wir da", "departure:14:32"},
      {"ich hab 12 kg zugenommen und wiege jetzt 94 kg bei 1,82 m, bmi", "change:12 kg zugenommen"},
      {"um 18 uhr kommt die familie, 8 leute, die gans braucht 4 stunden, wann muss sie rein", "story:8 leute"},
      {"am 12. juni von 8:15 bis 16:45 gearbeitet, wie lange", "date:12. juni"},
      // Ages of several in brackets, with their unit, and told again without a verb.
      {"wir sind 3 geschwister (45, 48 und 52) und teilen 900 €", "age:45; age:48; age:52"},
      {"meine eltern (beide 70) kaufen 2 karten zu je 35 €", "age:70"},
      {"unser hund (9 jahre) frisst 400 g am tag", "age:9"},
      {"die kleine ist 3, der große 5, wir kaufen 4 eis", "age:3; age:5"},
      {"die große ist 12, die kleine 7, ich kaufe 3 bücher zu je 8,90 €", "age:12; age:7"},
      {"meine tochter, 7, bekommt 3 € pro woche", "age:7"},
      {"meine kinder sind 6, 9 und 12, ich kaufe 3 eis zu 1,50 €", "age:6; age:9; age:12"},
      {"unser opa (92!) kauft 3 zeitungen zu 2,80 €", "age:92"},
      {"im mai 2023 kostete die miete 900 €", "year:2023"},
      {"die lehrerin ist 31 und sammelt 24 mal 5 €", "age:31"},
      {"mein kleiner ist 8 monate und trinkt 900 ml", "age:8"},
      {"das 2. kind kostet 150 €, das erste 250 €", "ordinal:2. kind"},
      {"der verein, gegründet 1974, hat 80 mitglieder", "year:1974"},
      // A year between a verb made with "sein" and its participle, and ahead of a verb and its subject.
      {"wir sind 2019 umgezogen und zahlen jetzt 950 € miete im monat", "year:2019"},
      {"er ist 2021 in rente gegangen und bekommt 1.340 € im monat", "year:2021"},
      {"2019 zogen wir um, seitdem 950 € miete im monat", "year:2019"},
      {"wir haben 2015 geheiratet und sparen 200 € im monat", "year:2015"},
      // A year between a verb made with "haben" and the thing had, which its own article begins.
      {"wir haben 2018 das haus gekauft und zahlen 3,2 % zinsen", "year:2018"},
      {"ich hab 2015 meinen kredit aufgenommen, 4 % zinsen", "year:2015"},
      // The age of a thing, told before it.
      {"unser 3 jahre alter kühlschrank braucht 150 kwh im jahr, was kostet das bei 0,32 €", "age:3"},
      {"mein 12 jahre altes auto braucht 7 l auf 100 km", "age:12"},
      {"die 2 jahre alte waschmaschine braucht 0,9 kwh pro wäsche", "age:2"},
      {"mein opa ist 89 geworden, wir kaufen 3 torten zu je 24,50", "age:89"},
      {"mein neffe hat am 12. mai geburtstag und wird 16, ich schenke ihm 3 gutscheine à 25 €", "date:12. mai; age:16"},
      // A house number behind its street.
      {"wir wohnen in der hauptstraße 12 und zahlen 85 € strom im monat", "label:12"},
      {"oma wohnt lindenallee 7, ich fahr 3 mal hin, je 14 km", "label:7"},
      {"mit dem bus 42 fahr ich 5 mal die woche", "label:42"},
      // How long something has gone on, where the question asks for the period another amount is given for.
      {"ich jogge seit 2 jahren und laufe 3 mal die woche 8 km, wie viele km die woche", "duration:2 jahren"},
      {"die renovierung (dauert ca 3 wochen) kostet 3400 € plus 19 %, wie viel", "duration:3 wochen"},
      {"vor 2 jahren gekauft, das handy kostete 600 €, jetzt 30 % weniger wert, was ist es wert", "duration:2 jahren"},
      // The teller's size and a thing's in brackets, where another kind is asked or other things are counted.
      {"ich bin 1,68 m, die waage zeigt 143 lbs, wie viel kilo", "body:1,68 m"},
      {"bin 1,80 groß, 75 kilo und fahr 24 km mit 20 km/h, wie lange", "body:1,80 groß; body:75 kilo"},
      // Where nothing is asked, a price makes the message a bill that no body size is part of.
      {"ich bin 1,75 groß und kaufe 3 päckchen tee à 2,35", "body:1,75 groß"},
      {"bin 1,68 m und hol 2 hosen zu je 39,90 €", "body:1,68 m"},
      {"meine frau ist 1,68 groß, ich kauf 3 hefte zu 1,20", "body:1,68 groß"},
      // The size of another person, who has no price.
      {"mein mann ist 1,90 und ich kaufe 2 m stoff für 12 € pro meter, was kostet das", "body:1,90"},
      {"unser sohn wiegt 32 kg und braucht 3 tabletten zu je 0,45 €, was kostet das", "body:32 kg"},
      {"die waschmaschine (7 kg) kostet 499 € mit 15 % rabatt, was kostet sie", "measure:7 kg"},
      {"der transporter (3,5 t) lädt 48 kartons je 15 kg, wie viele tonnen wiegen alle kartons", "measure:3,5 t"},
      {"die 4 zimmer wohnung kostet 1250 € im monat", "size:4 zimmer"},
      // The size of a home beside its rent, where nothing else is an area and no size is asked.
      {"die miete steigt von 720 auf 790, die wohnung hat 65 qm, um wie viel prozent", "home:65 qm"},
      {"in der wohnung mit 54 qm zahl ich 780 kalt, wie viel im jahr", "home:54 qm"},
      {"ich hab 32 bund und 34 zoll beinlänge, wie viel cm", "size:32 bund"},
      // How often something is done, beside money given for periods alone.
      {"ich geh eh nur 2 mal die woche hin, die karte kostet 39 € im monat, wie viel im jahr",
       "frequency:2 mal die woche"},
      {"29,90 im monat, 24 monate, dazu 39 € anmeldegebühr, geh eh nur 2 mal die woche, was kostet der vertrag",
       "frequency:2 mal die woche"},
      // How often, beside the one amount converted into another unit of its kind.
      {"trainier 3 mal die woche und drück 80 kg, wie viel ist das in pfund (lbs)", "frequency:3 mal die woche"},
      {"der hund kriegt 2 mal täglich futter und wiegt 30 lbs, wie viel kilo", "frequency:2 mal täglich"},
      // A place on a road told by its kilometre.
      {"bei km 120 stand ich 45 minuten im stau, dann 1 h 20 min gefahren, wie lange", "label:120"},
      // People who come along to a question of time, and who is meant.
      {"mit den 2 kindern fahren wir 540 km mit 90 km/h, wie lange", "story:2 kindern"},
      {"der mit den 2 hunden zahlt 3 mal 12 € eintritt", "story:2 hunden"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(listed(message), expected) << message;
}

TEST(SideNumbers, SetsAsideWhatEatersAndMachinesAreBesideWhatTheyUse) {
  const std::pair<const char*, const char*> cases[] = {
      // A count of eaters whose amount is told for all of them together.
      {"unsere 3 katzen fressen zusammen 240 g am tag, ein sack hat 7,2 kg, wie viele tage reicht der",
       "story:3 katzen"},
      {"ich hab 2 hunde, die fressen insgesamt 350 g pro tag, wie lange reicht ein 14 kg sack", "story:2 hunde"},
      {"meine zwei hunde fressen zusammen 500 g am tag, der sack hat 12 kg", "story:zwei hunde"},
      {"wir sind 4 und trinken zusammen 3 l am tag, wie viel liter in 5 tagen", "story:4"},
      // Several asides in one bracket, and a weight or a year of one that eats or drives.
      {"baby (4 monate, 6,8 kg) trinkt 5 flaschen à 150 ml am tag, wieviel liter in einer woche",
       "age:4; measure:6,8 kg"},
      {"laptop (15,6 zoll, 2 jahre alt) läuft 8 stunden am tag mit 45 watt", "size:15,6 zoll; age:2"},
      {"2 hunde, der große (32 kg) frisst 400 g am tag, der kleine (8 kg) 150 g, wie viele tage reicht ein 15 kg sack",
       "measure:32 kg; measure:8 kg"},
      {"1.250 km einfach, passat (bj 2009) braucht 8 liter auf 100, wieviel liter hin und zurück", "year:2009"},
      {"unser kater (6 jahre, 5 kg) frisst 2 dosen am tag, wie viele dosen in 3 wochen", "age:6; measure:5 kg"},
      {"golf (bj 2011, 180.000 km gelaufen) braucht 6 l auf 100 km, wir fahren 500 km",
       "year:2011; odometer:180.000 km gelaufen"},
      {"auto von 2015 mit 140.000 km drauf, 7,5 l auf 100 km, wir fahren 380 km",
       "year:2015; odometer:140.000 km drauf"},
      // The weather a question is told in, and a room's size beside the power of a heating.
      {"18 leute, jeder trinkt 1,5 l, bei 30 grad, wie viele kisten zu 9 l", "temperature:30 grad"},
      {"heizlüfter mit 2 kw läuft 3 stunden am tag, das zimmer hat 14 m², kwh 0,36, was kostet das", "measure:14 m²"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(listed(message), expected) << message;
  // The power of a device is what it uses; a room's size counts where it is priced.
  for (const char* message : {"die heizung (2 kw) läuft 3 stunden, strom 0,36 je kwh, was kostet das",
                              "die wohnung hat 80 m², miete 10 € pro m², was kostet sie"})
    EXPECT_EQ(listed(message), "") << message;
  // Taken each, the count is what the amount is per.
  for (const char* message : {"3 katzen fressen zusammen 240 g am tag, wie viel frisst jede",
                              "3 katzen fressen zusammen 240 g am tag, wie viel pro katze"})
    EXPECT_EQ(listed(message), "") << message;
}

TEST(SideNumbers, LeavesQuantitiesAndTheKindThatIsAskedAlone) {
  for (const char* message :
       {// Quantities, however close they stand to the words of a story.
        "ich bin 1,80 m groß und wiege 75 kg", "mein sohn ist 14 kg leichter als ich", "ich bin 3 stunden gelaufen",
        "der tisch ist 14 und kostet 35 €", "jeden 2. tag laufe ich 5 km", "die seite ist 4 cm lang",
        "in der klasse 25 schüler zahlen je 3 €", "2000 und 300 zusammen", "ich hab 4 kg äpfel",
        "die pizza war 12, die cola 3", "pace 5:00 min/km", "3 std 15 nach 21:50", "nach 3 jahren",
        "wohnung 8 auf 5 meter", "18 münzen, 1-euro- und 2-euro-stücke", "1.234.567 plus 2.000.000", "12.06 plus 3,5",
        // The kind that the message asks about.
        "mein vater ist 48, ich bin 19, wie alt ist er, wenn ich 30 bin",
        "wie viele tage sind es vom 3. mai bis zum 24. dezember", "ich fange um 8:15 an, wann bin ich fertig",
        "von 14 uhr bis 17:30 uhr, 12 € die stunde", "seit 2019 spare ich 50 € im monat, wie viele jahre bis 2026",
        "ich hab 3 von den 5-liter-kanistern, wie viel liter sind das",
        // A change that the amount of now does not tell, and a delay with no arrival to move.
        "ich wog 80 kg und hab 5 kg abgenommen, was wiege ich jetzt", "abfahrt 14:32, ankunft 18:10, wie lange",
        "um 7:50 bei km 12 los, um 9:20 bei km 147, wie schnell im schnitt",
        // Ages asked, a period that a rate runs over, sizes of the kind asked, things or people counted again.
        "die kinder (8 und 11), wie alt sind sie zusammen", "meine kinder sind 6 und 9, wie alt sind sie zusammen",
        "die kinder sind 6 und 9 kg schwer", "die seiten (4 und 6 m) eines rechtecks",
        "oma ist 81 und opa 84, wie alt sind sie zusammen", "seit 3 jahren spare ich 50 € im monat, wie viel hab ich",
        "seit 6 wochen nehme ich 2 tabletten am tag, wie viele tabletten waren das",
        "die renovierung (dauert 3 wochen) kostet 850 € pro woche, wie viel insgesamt",
        "seit 3 jahren spare ich und hab jetzt 1800 €, wie viel pro monat war das",
        "vor 3 jahren hab ich 5000 € zu 3 % angelegt, wie viel hab ich jetzt",
        "ich bin 1,80 m groß und wiege 75 kg, wie ist mein bmi", "ich bin 120 km in 1,5 stunden gefahren",
        "ich bin 1,80 groß und wiege 80 kg", "wie alt ist mein 3 jahre alter hund in menschenjahren",
        "mein kaffee ist 1,90 und das brötchen 0,80, was zusammen", "meine tochter ist 1,20 m, wie viel zoll",
        // Ages listed count the people where each gets something and no number counts them.
        "unsere kinder sind 8 und 11 und kriegen je 20 € taschengeld im monat, was im jahr",
        // A number before a participle of "haben", and one with its unit, are amounts.
        "wir haben 2000 gespart und legen 150 im monat dazu", "ich bin 2000 m gelaufen und dann 3 km",
        "ich bin 2000 gelaufen und dann 1500", "2000 brauche ich noch, 1500 hab ich, wie viel fehlt",
        "zum konzert sind 1950 gekommen, 2300 hatten karten, wie viele fehlten",
        "ich bin 1,80 m und mein sohn ist 40 cm kleiner, wie groß ist er",
        "die kiste (12 kg) und 3 weitere je 8 kg, wie viel kilo zusammen", "ein jahr (365 tage) in kwh",
        "in der 4 zimmer wohnung hat jedes zimmer 15 m², wie viel m² hat die wohnung",
        "unsere wohnung hat 80 von 420 qm, müll kostet 1260 €, was ist unser anteil",
        "die wohnung hat 70 qm, wie groß ist ein drittel davon",
        "mit den 2 kindern gehen wir ins kino, karten je 9 €, was zahlen wir",
        "mit den 2 kindern fahren wir 540 km, was kostet das benzin",
        "ich geh 2 mal die woche hin, eintritt 5 €, wie viel im monat",
        "ich geh 2 mal die woche hin, die karte kostet 39 € im monat, was kostet ein besuch",
        "ich lauf 3 mal die woche 8 km, wie viele km im monat",
        // How often, where the question asks for the period or the amount stays in its unit.
        "ich lauf 3 mal die woche 5 meilen, wie viel km pro woche", "ich lauf 3 mal die woche 5 km, wie viel km"})
    EXPECT_EQ(listed(message), "") << message;
}

TEST(SideNumbers, SetsAsideCountsOfThingsThatTheSumNeverReaches) {
  const std::pair<const char*, const char*> cases[] = {
      {"ich hab 2 katzen, 24 dosen kosten 15,60, was kostet eine dose", "story:2 katzen"},
      {"meine 2 kinder wollen kuchen, ich hab 3 bleche mit je 12 stücken gebacken, wie viele stücke", "story:2 kinder"},
      {"wir haben 3 hunde und wohnen auf 85 qm, miete 11,20 pro qm", "story:3 hunde"},
      // Beside a clause that measures something else, and beside one amount that the question converts.
      {"ich habe 2 kinder und spare 150 € im monat, wie viel im jahr", "story:2 kinder"},
      {"unser ferienhaus hat 3 schlafzimmer und einen pool mit 12.000 gallonen, wieviel liter", "story:3 schlafzimmer"},
      {"das regal hat 5 fächer und ist 1,8 m hoch, wie viel cm", "story:5 fächer"},
      {"wir sind 5 personen und wandern 14 km mit 3,5 km/h, wie lange", "story:5 personen"},
      {"wir waren 4 freunde und sind 21 km gelaufen, wie viele meilen", "story:4 freunde"},
      {"wir sind 3 freunde und fahren 450 km, 6 l auf 100 km, wie viel sprit", "story:3 freunde"},
      {"haus mit 2 etagen, 1200 liter öl à 1,10 €, was kostet die füllung", "story:2 etagen"},
      {"tüte mit 12 bonbons, 3 kinder, wie viele kriegt jedes", ""},
      // Tied to the sum: by a pronoun, by its things named again, by a word of a whole, as people who share, as
      // counts added up, or by a number that leaves its things unsaid.
      {"ich hab 2 katzen, jede frisst 3 dosen am tag, wie viele dosen in der woche", ""},
      {"wir haben 2 katzen, die fressen 4 dosen am tag, wie viele dosen in 5 tagen", ""},
      {"ich hab 6 bleche, auf jedes blech passen 20 plätzchen, wie viele plätzchen", ""},
      {"ich hab 2 katzen, zusammen fressen sie 4 dosen, wie viele in 3 tagen", ""},
      {"ich hab 5 freunde eingeladen, pizza für 48 €, wie viel pro kopf bei 2 pizzen", ""},
      {"ich hab 3 katzen und 2 hunde, 10 dosen kosten 8 €, wie viel kostet eine", ""},
      {"ich hab 3 katzen und 2 hunde, wie viele tiere", ""},
      {"ich hab 3 kisten und 12 flaschen, wie viele flaschen", ""},
      {"wir sind 5 personen und trinken 2 l am tag, wie viel in 3 tagen", ""},
      {"wir sind 5 personen, eintritt 12 €, was kostet das", ""},
      // People beside a price of one unit of a thing do not reach it; where each pays, or the unit is one of time
      // that each may spend, they stay.
      {"wir sind 4 leute, 1.480 € warmmiete, 95 m², was kostet der qm", "story:4 leute"},
      {"wir sind 3 personen und verbrauchen 150 m³ wasser im jahr für 420 €, was kostet ein m³", "story:3 personen"},
      {"4 leute, 60 € für 5 kg fleisch, was kostet das kg", "story:4 leute"},
      {"wir sind 2 erwachsene und 2 kinder, 1.480 € warmmiete, 95 m², was kostet der qm",
       "story:2 erwachsene; story:2 kinder"},
      {"wir sind 4 leute, 1.480 € warmmiete, 95 m², was zahlt jeder pro qm", ""},
      {"wir sind 4 leute, 1.480 € warmmiete, 95 m², was kostet der qm pro person", ""},
      {"wir waren 4 leute, 3 tage, 120 euro, wie viel pro tag", ""},
      // Nor do they reach money told for a period and asked for another, unless each pays.
      {"wir sind 4 personen, strom 95 € im monat, was im jahr", "story:4 personen"},
      {"wir sind 4 personen, strom 95 € im monat, was zahlt jeder im jahr", ""},
      // The size of a household joined by a hyphen.
      {"wir sind eine 4-köpfige familie und zahlen 1.200 € miete im monat, was im jahr", "story:4-köpfige"},
      {"wir sind eine 5-köpfige familie und wandern 12 km mit 4 km/h, wie lange", "story:5-köpfige"},
      {"wir sind eine 4-köpfige familie, 1.200 € miete im monat, was zahlt jeder", ""},
      // How many we are, told alone, and the price of one of the things counted.
      {"wir sind 2, die wohnung hat 60 qm und kostet 900 €, was kostet der qm", "story:2"},
      {"wir sind 3, das taxi kostet 45 €, was zahlt jeder", ""},
      {"wir sind 6 leute, 4 flaschen wein für 36 €, was kostet eine flasche", "story:6 leute"},
      {"wir sind 6 leute, 4 flaschen wein für 36 €, was zahlt jeder", ""},
      {"wir sind 5 personen und wandern 14 km, jeder mit 3 l wasser, wie lange", ""},
      {"ich hab 12 eier, ich brauche 3 für einen kuchen und 2 für 1 omelett", ""},
      {"ich hab 2 katzen, 24 dosen kosten 15,60, wie viele tiere", ""},
      {"um 14:40 fahre ich los, fahrt dauert 1 stunde 35 min", ""},
      {"kuchen 200 g butter, 4 eier, 40 min bei 175 grad", ""},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(listed(message), expected) << message;
  const std::string_view told = "ich hab 2 katzen, 24 dosen kosten 15,60, was kostet eine dose";
  EXPECT_EQ(side_numbers_sentence(told, side_numbers_in(told)),
            "„2 katzen“ habe ich als Teil der Geschichte gelesen und nicht eingerechnet.");
}

TEST(SideNumbers, SaysInOneSentenceWhatWasReadAsWhat) {
  const std::string_view one = "mein sohn ist 14 und hat 35 €";
  EXPECT_EQ(side_numbers_sentence(one, side_numbers_in(one)),
            "„14“ habe ich als Alter gelesen und nicht eingerechnet.");
  const std::string_view three = "seit 2019 fährt mein sohn (14) mit meiner tochter (11) bus nr 7, 3 € am tag";
  EXPECT_EQ(side_numbers_sentence(three, side_numbers_in(three)),
            "„2019“ habe ich als Jahreszahl, „14“ und „11“ als Alter und „7“ als Kennnummer gelesen und nicht "
            "eingerechnet.");
  const std::string_view kinds = "mit den 2 kindern (4 und 6) fahren wir seit 3 jahren 540 km mit 90 km/h, wie lange";
  EXPECT_EQ(side_numbers_sentence(kinds, side_numbers_in(kinds)),
            "„2 kindern“ habe ich als Teil der Geschichte und „4“ und „6“ als Alter gelesen und nicht eingerechnet.");
  const std::string_view blanked = "im zimmer 204 ist es 1,2 m breit";
  EXPECT_EQ(without_side_numbers(blanked, side_numbers_in(blanked)), "              ist es 1,2 m breit");
}

}  // namespace
}  // namespace oxel::testing
