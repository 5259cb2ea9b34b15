#include "data_benchmark_engine/table_question.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct QuestionCase {
  const char* message;
  const char* final_answer;
};

// The expected values are worked out by hand from the tables.
constexpr QuestionCase kQuestions[] = {
    // Semicolons and decimal commas; a sum keeps the cents.
    {"posten;betrag\nmiete;700,00\nstrom;62,50\nwasser;31,25\nwas kostet das insgesamt?", "793,75"},
    // Commas between the cells and inside the numbers.
    {"tag,km\nmo,5,5\ndi,12\nmi,7,25\ndurchschnitt bitte", "8,25"},
    // "wie viele kilo" asks for an amount, not for a count of rows.
    {"obst,kilo\näpfel,2,5\nbirnen,1,25\nkirschen,0,75\nwie viele kilo sind es insgesamt", "4,50"},
    // Tabs, and a median of an even count.
    {"wert\tzahl\na\t3\nb\t10\nc\t4\nd\t8\nmedian?", "6"},
    // Which row: the oldest, the cheapest, the most.
    {"name;alter\nJonas;17\nPia;64\nEma;23\nwer ist am ältesten", "Pia; 64"},
    {"| artikel | preis |\n|---|---|\n| stift | 1,20 |\n| heft | 0,80 |\n| ordner | 3,50 |\nwas ist am billigsten",
     "heft; 0,80"},
    // A count with a comparison, a sum with a filter on a text column.
    {"lauf;minuten\nmo;25\ndi;42\nmi;31\ndo;19\nwie oft länger als 30 minuten", "2"},
    {"art;konto;euro\nmiete;giro;900\nkino;giro;24\nsparen;tagesgeld;150\nkino;kredit;30\nsumme nur giro", "924"},
    // A row named in the question, and two rows of which the older is asked for.
    {"artikel;preis\nbrot;3,20\nmilch;1,10\nbutter;2,40\nwas kostet die milch", "1,10"},
    {"name;alter\nanna;41\nben;37\ncarla;52\nwer ist älter, anna oder ben", "anna; 41"},
    // Sorting, highest first.
    {"stadt;grad\nRom;28\nOslo;14\nWien;22\nsortiere absteigend", "Rom (28), Wien (22), Oslo (14)"},
    // Thousands with dots.
    {"land,fläche\na,357.022\nb,41.285\nc,83.879\nwie groß sind alle zusammen", "482.186"},
    // Without a header, the unit that the question counts is the column's; a unit bounded beside the count leaves
    // the days counted.
    {"wieviele stunden hab ich gearbeitet\nmo 7,5\ndi 8\nmi 6,5\ndo 9\nfr 5", "36"},
    {"tag;stunden\nmo;7,5\ndi;8\nmi;6,5\nwie viele tage mehr als 7 stunden", "2"},
    {"wie viele punkte haben alle\nlena 12\ntom 20\nmia 15", "47"},
    {"wie viele haben mehr als 13 punkte\nlena 12\ntom 20\nmia 15", "2"},
    // A table of words alone: its rows counted, or those whose date falls in the month asked.
    {"wie viele einträge hat die liste\nvorname nachname\nanna müller\nben müller\ncem müller", "3"},
    {"welche termine sind im märz\ntermin;datum\nzahnarzt;04.03.2026\nfriseur;17.02.2026\nelternabend;12.03.2026",
     "zahnarzt 04.03.2026; elternabend 12.03.2026"},
    {"termin,datum\narzt,04.03.2026\nfriseur,17.02.2026\ntüv,02.04.2026\nwie viele termine im april", "1"},
    // Who won: the best value, the largest of points and the smallest of times.
    {"spieler - punkte\nlena - 42\ntom - 37\nmia - 51\nwer hat gewonnen", "mia; 51"},
    {"lauf;zeit\nanna;25,5\nben;24,0\ncem;26,1\nwer hat gewonnen", "ben; 24"},
    // Dates beside a table without dates say what time it covers.
    {"urlaub vom 2. bis 9. august, was haben wir ausgegeben\nwas;betrag\nlidl;23,40\ntanken;61,20", "84,60"},
    {"haushaltsbuch (1.4.-30.4.), summe?\nposten;euro\nmiete;800\nessen;350", "1.150"},
    // The story around the table: where it is set, a head count of the listed people, an aside in brackets.
    {"wir sind 3 in unserer wg, wer hat am meisten ausgegeben?\nname | betrag\nanna | 42,50\nben | 18,20\ncarla | "
     "63,10",
     "carla; 63,10"},
    {"meine tochter (12, 6. klasse) hat diese noten im zeugnis, was ist ihr schnitt?\nfach;note\nmathe;2\ndeutsch;"
     "3\nbio;1",
     "2"},
    {"ich bin kassenwart beim verein, in welchem monat kam am wenigsten?\nmonat;beitrag\nmai;120\njuni;95,50",
     "juni; 95,50"},
    // Quantity times price, then with the value added tax that the question names.
    {"ware;menge;preis\nkabel;2;5,00\nstecker;4;1,50\nsumme mit 19 % mwst", "16,00; 19,04"},
    // A change in percent from one row to another.
    {"jahr;miete\n2020;800\n2021;840\n2022;880\num wie viel prozent von 2020 bis 2022 gestiegen", "10 %"},
    // "2023 mehr als 2022" goes from the second to the first.
    {"jahr;umsatz\n2022;100.000\n2023;120.000\nwie viel prozent mehr umsatz 2023 als 2022", "20 %"},
    // Tax on a plain sum, tax taken out of gross prices, a discount.
    {"artikel;netto\nlampe;40,00\ntisch;160,00\nsumme plus 19 % mwst", "200,00; 238,00"},
    {"artikel;preis\nhose;49,90\nhemd;29,90\nnetto ohne 19% mwst", "79,80; 67,06"},
    {"ware;preis\nbrot;2,50\nmilch;1,10\nbutter;2,20\nsumme mit 10 % rabatt", "5,80; 5,22"},
    // For grades the smallest is the best, and "besser als 3" is below 3.
    {"name;note\nA;2\nB;1\nC;3\nwer hat die beste note", "B; 1"},
    {"name;note\nA;2\nB;1\nC;3\nD;4\nwie viele sind besser als 3", "2"},
    // Rows left out, a row's share, the rows that a filter keeps.
    {"posten;betrag\nmiete;850\nstrom;95\nessen;320\nsumme ohne miete", "415"},
    {"posten;betrag\nmiete;850\nstrom;95\nessen;320\nwie viel prozent macht die miete aus", "67,19 %"},
    {"name;alter\nanna;34\nben;29\nclara;41\nwer ist älter als 30", "anna; clara"},
    // One column by another, and quantity times price, in each row.
    {"spieler;tore;spiele\nmüller;12;30\nkane;36;32\ntore pro spiel", "0,4; 1,13"},
    {"ware;menge;preis\nbrot;2;2,50\nmilch;3;1,10\nwas kostet jede zeile", "5,00; 3,30"},
    // Two rows compared, the spread, a row named by more or fewer letters than its label, a range of rows.
    {"name;punkte\nanna;12\nben;7\ncarla;9\nwie viel weniger punkte hat ben als anna", "5"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\nspannweite zwischen höchstem und niedrigstem", "5"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\nwie viele punkte hat carla", "9"},
    {"monat;kosten\njan;100\nfeb;120\nmär;90\ndurchschnitt ohne märz", "110"},
    {"monat;kosten\njanuar;100\nfebruar;120\nmärz;90\nsumme jan bis feb", "220"},
    {"posten;betrag\nwasser;30\nmiete;700\nwas kostet das insgesamt", "730"},
    // Quoted cells, a delimiter at the end of each line, a minus sign from a word processor.
    {"\"name\";\"betrag\"\n\"miete\";\"850,00\"\n\"strom\";\"95,50\"\nsumme", "945,50"},
    {"name ; betrag ;\nmiete ; 850 ;\nstrom ; 95 ;\nsumme", "945"},
    {"monat;änderung\njan;−3,5\nfeb;2,0\nmär;–1,0\nsumme", "-2,5"},
    // A row between two columns, a month over dates, a product of two named columns, signed amounts, labels and
    // headers with digits.
    {"region;2022;2023\nnord;120;150\nsüd;200;180\num wie viel prozent ist nord gewachsen", "25 %"},
    {"region;2022;2023\nnord;120;150\nsüd;200;180\nwie viel prozent hat süd von 2022 auf 2023 verloren", "-10 %"},
    {"datum;betrag\n01.03.;12,50\n15.03.;8,00\n02.04.;20,00\n20.03.;4,50\nwie viel hab ich im märz ausgegeben",
     "25,00"},
    {"datum;betrag\n01.03.2026;12,50\n02.04.2026;20,00\nwas hab ich im april ausgegeben", "20,00"},
    {"name;stunden;lohn\nanna;20;15\nben;30;12\ncarla;25;14,50\nwer verdient am meisten (stunden x lohn)",
     "362,50; carla"},
    {"posten;betrag\ngehalt;2500\nmiete;-900\nessen;-400\nwas bleibt übrig", "1.200"},
    {"klasse;schüler\n5a;28\n5b;25\n6a;30\nwie viel prozent aller schüler sind in der 5b", "30,12 %"},
    {"lauf;zeit\nlauf 1;31\nlauf 2;29\nlauf 3;33\ndurchschnitt ohne lauf 3", "30"},
    {"name;5k zeiten\nanna;25\nben;22\ncarl;27\ndurchschnitt der 5k zeiten", "24,67"},
    // A column of yes and no keeps the side that the question asks, and only where it asks one.
    {"rechnung;betrag;bezahlt\nstrom;84,00;ja\nwasser;32,50;nein\ninternet;39,99;nein\nwie viel ist noch offen",
     "72,49"},
    {"rechnung;betrag;bezahlt\nstrom;84,00;ja\nwasser;32,50;nein\ninternet;39,99;nein\nwas kosten die rechnungen "
     "zusammen",
     "156,49"},
    {"gast;zusage;personen\nmüller;ja;2\nschmidt;nein;3\nweber;ja;4\nwie viele personen kommen", "6"},
    {"kunde,betrag,status\nmeier,250,bezahlt\nkrause,180,offen\nlang,90,offen\nwer hat noch nicht bezahlt",
     "krause; lang"},
    {"gast;zugesagt;personen\nhuber;ja;4\nstein;nein;3\noma;ja;1\nwer kommt alles", "huber; oma"},
    // The top or bottom rows, counted in digits or words; of grades the best are the lowest.
    {"produkt;verkauft\napfel;120\nbirne;45\nbanane;210\nkiwi;80\nwelche zwei haben sich am meisten verkauft",
     "banane; apfel"},
    {"produkt;verkauft\napfel;120\nbirne;45\nbanane;210\nkiwi;80\nwie viel haben die drei besten zusammen verkauft",
     "410"},
    {"name;note\nA;2\nB;1\nC;3\nD;4\ndie 2 besten", "B; A"},
    {"rechnung;betrag;bezahlt\nstrom;84,00;ja\nwasser;32,50;nein\nhandy;15,00;nein\ngas;50,00;nein\ndie top 2 der "
     "offenen",
     "gas; wasser"},
    // Means per group, and the group that is best by them.
    {"klasse;schüler;note\n5a;tim;2\n5b;max;1\n5a;ela;3\n5b;ida;2\ndurchschnittsnote pro klasse", "2,5; 1,5"},
    {"klasse;schüler;note\n5a;tim;2\n5b;max;1\n5a;ela;3\n5b;ida;2\nwelche klasse hat den besseren schnitt", "5b; 1,5"},
    {"abteilung;name;tage\nit;a;3\nit;b;5\nhr;c;2\nhr;d;8\nsumme nach abteilung", "8; 10"},
    {"datum;kategorie;betrag\n01.03.;essen;12,50\n02.03.;tanken;60,00\n05.03.;essen;8,20\n09.03.;essen;43,10\nin welcher "
     "kategorie hab ich am meisten ausgegeben",
     "essen; 63,80"},
    {"woche;laeufer;km\n1;jan;12\n1;tim;8\n2;jan;15\n2;tim;10\nwer ist insgesamt am meisten gelaufen", "jan; 27"},
    {"paket;gewicht kg;zugestellt\nA;2,5;ja\nB;1,2;nein\nC;4,0;nein\nD;0,8;ja\nwelche pakete sind zugestellt", "A; D"},
    // Per day in the mean: what the days hold together, over the days.
    {"tag;fach;minuten\nmo;mathe;30\nmo;englisch;20\ndi;mathe;45\nmi;englisch;40\nwie viele minuten pro tag im schnitt",
     "45"},
    {"woche;km\n1;12\n1;8\n2;15\n3;9\n3;14\nwieviel km pro woche im schnitt", "19,33"},
    // A share of the rows counted, where the question counts the rows themselves.
    {"aufgabe;stunden;status\nfenster;2;erledigt\nsteuer;5;offen\nkeller;3;erledigt\ngarten;4;offen\nauto;1;offen\nwie "
     "viel prozent der aufgaben sind erledigt",
     "40 %"},
    // The spread, and the extreme with its gap to a row named in the same or the next question.
    {"wochentag;schritte\nmo;8200\ndi;11350\nmi;6400\nwie viel liegt zwischen dem höchsten und dem niedrigsten wert",
     "4.950"},
    {"stadt;einwohner\nberlin;3755251\nhamburg;1892122\nköln;1084831\nwelche stadt hat die meisten einwohner und wie "
     "viele mehr als hamburg",
     "berlin; 3.755.251; 1.863.129"},
    {"spieler;tore\nlena;14\nmia;9\nsara;21\nwer hat die wenigsten tore und um wie viel weniger als lena", "mia; 9; 5"},
    {"spieler;tore\nlena;14\nmia;9\nsara;21\nwer hat die meisten tore und wie viele mehr als sara", "sara; 21; 0"},
    // A named row's share, and a bound before the word it counts.
    {"produkt;verkauft\napfel;120\nbirne;80\nwie viel prozent sind birnen", "40 %"},
    {"name;punkte\nalex;34\nbea;41\ncem;28\ndora;45\nwie viele haben 40 punkte oder mehr", "2"},
    // A month and a value of a text column together.
    {"datum;kategorie;betrag\n01.02.;essen;12,50\n02.03.;tanken;60,00\n05.03.;essen;8,20\n09.03.;essen;23,10\nwas hab "
     "ich im märz für essen ausgegeben",
     "31,30"},
    // Quantity times price: each row's, and the row whose total is the largest.
    {"artikel;preis;menge\nmilch;1,19;3\nbrot;2,49;1\nkäse;3,99;2\nrechne für jede zeile preis mal menge",
     "3,57; 2,49; 7,98"},
    {"artikel;preis;menge\nmilch;1,19;3\nbrot;2,49;1\nkäse;3,99;2\nsortier nach preis mal menge absteigend",
     "käse (7,98), milch (3,57), brot (2,49)"},
    {"artikel;preis;menge\nmilch;1,19;3\nbrot;2,49;1\nkäse;3,99;2\nwelcher artikel kostet mich insgesamt am meisten",
     "14,04; 7,98; käse"},
};

TEST(TableQuestion, AnswersFromThePastedTableInGermanNumbers) {
  for (const auto& [message, final_answer] : kQuestions) {
    const std::optional<TableQuestionAnswer> answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_TRUE(answer->answered) << message << "\n" << answer->text_de;
    EXPECT_EQ(answer->final_answer, final_answer) << message << "\n" << answer->text_de;
    EXPECT_TRUE(unread_parts(message, answer->reading).empty()) << message;
  }
}

// The question as people type it beside their own tables; the expected values are worked out by hand.
constexpr QuestionCase kEverydayQuestions[] = {
    // A slip in the question's word, but not one that turns a word of another operation into this one.
    {"monat;kwh\njan;310\nfeb;280\nmär;295\napr;240\nwas ist der durchschnit", "281,25"},
    {"monat;kwh\njan;310\nfeb;280\nmär;295\napr;240\nkannst du das zusamenrechnen", "1.125"},
    // The rows of one sign.
    {"datum;posten;betrag\n01.03.;miete;-800,00\n02.03.;gehalt;2.500,00\n05.03.;rewe;-63,40\nsumme aller "
     "ausgaben (nur negative)",
     "-863,40"},
    {"datum;posten;betrag\n01.03.;miete;-800,00\n02.03.;gehalt;2.500,00\n05.03.;rewe;-63,40\nnur die positiven "
     "beträge zusammen",
     "2.500,00"},
    {"konto;betrag\nlohn;2.100,00\nmiete;-750,00\nhandy;-20,00\nsumme ohne die negativen", "2.100,00"},
    // A range of values, and a row left out by a phrase.
    {"posten;betrag\nmiete;800\nstrom;95\ngas;60\nhandy;25\nsumme aller beträge zwischen 50 und 100", "155"},
    {"posten;betrag\nmiete;800\nstrom;95\ngas;60\nhandy;25\nsumme bis auf miete", "180"},
    // "ohne" leaves out a row, and the tax is still added.
    {"posten;euro\nmiete;650\nauto;220\nessen;400\nsumme ohne auto, plus 19 % mwst", "1.050; 1.249,50"},
    {"Monat | Gas (m³)\n---|---\nJan | 120\nFeb | 110\nMär | 90\nwie viel gas im schnit?", "106,67"},
    // A price for each unit of the column, with the unit in the header of a table split by single spaces.
    {"monat strom (kwh)\njan 310\nfeb 280\nbei 0,34 € pro kwh, was hat das gekostet", "200,60"},
    {"monat;kwh\njan;310\nfeb;280\nwas kostet das bei 32 cent je kwh", "188,80"},
    {"monat;kwh\njan;310\nfeb;280\nim schnitt pro monat bei 0,30 €/kwh", "88,50"},
    {"monat strom (kwh)\njan 310\nfeb 280\n0,34 euro die kilowattstunde, was kostet das", "200,60"},
    {"woche;stunden\n1;38\n2;41\nstundenlohn 14,50 €, was verdiene ich", "1.145,50"},
    // What the table is of keeps every row when the whole is asked; behind "für" a row is still a row.
    {"gegenstand gewicht\nzelt 2,1\nrucksack 1,4\nschlafsack 0,9\nwie schwer ist mein rucksack insgesamt", "4,4"},
    {"zelt 2100g\nrucksack 1400g\nschlafsack 900g\nrucksack gewicht gesamt in kg", "4,4"},
    {"posten;betrag\nmiete;700\nstrom;60\nwasser;30\nwas zahle ich für strom insgesamt", "60"},
    // Cells of one kind in different units, and dates as the first column of rows without a header.
    {"gegenstand;gewicht\nzelt;2,1 kg\nschlafsack;900 g\nkocher;400 g\ngesamtgewicht?", "3,4"},
    {"03.01. 14\n10.01. 22\n17.01. 9\nsumme?", "45"},
    // Labels of several words in rows split by single spaces, and the unit of a caption over rows of days.
    {"rote äpfel 3,50\ngrüne birnen 2,00\nbananen 1,80\nsumme", "7,30"},
    {"stunden pro tag:\nmo 7\ndi 8\nmi 6\ndo 9\nfr 5\nwie viele stunden die woche", "35"},
    // The direction of a sort from the words at its ends alone; the end word nearest to "zuerst" counts.
    {"name;stück\nlea;17\nmax;23\ntim;9\nwer am meisten hat zuerst", "max (23), lea (17), tim (9)"},
    {"name;stück\nlea;17\nmax;23\ntim;9\ndie besten oben bitte", "max (23), lea (17), tim (9)"},
    // Behind a comma, a question word with the end that comes first directs the sort before it.
    {"name;stück\nlea;17\nmax;23\ntim;9\nsortier nach stück, wer am meisten hat zuerst", "max (23), lea (17), tim (9)"},
    {"ware;preis\nsalz;0,89\nöl;3,49\nreis;1,99\nvom billigsten zum teuersten", "salz (0,89), reis (1,99), öl (3,49)"},
    {"name;alter\nanna;34\nben;29\ncem;52\nsortiere nach alter, jüngste zuerst", "ben (29), anna (34), cem (52)"},
    // A ranking puts the best first: the most points, the lowest grade.
    {"team;punkte\nrot;14\nblau;22\ngrün;9\nrangliste bitte", "blau (22), rot (14), grün (9)"},
    {"name;note\nanna;2\nben;1\ncarla;3\nwie ist die platzierung", "ben (1), anna (2), carla (3)"},
    // A value of a text column holds beside a comparison.
    {"name;alter;stadt\nanna;34;köln\nben;29;berlin\nclara;41;köln\ndirk;52;hamburg\nwie viele aus köln sind älter "
     "als 30",
     "2"},
    {"ware;kategorie;preis\nbrot;backwaren;2,99\nkuchen;backwaren;5,50\nkäse;milch;3,79\nsumme der backwaren über 3 "
     "euro",
     "5,50"},
    // The occasion that the table is of filters nothing.
    {"wer hat beim kuchenbasar am meisten verkauft?\nname;stück\nlea;17\nmax;23", "max; 23"},
    {"läufer;zeit\nanna;25,5\nben;24,1\nwer war beim stadtlauf am schnellsten", "ben; 24,1"},
    // A share of the whole column where two columns of numbers stand beside each other.
    {"name;alter;gehalt\nanna;34;3200\nben;29;2800\nwie viel prozent vom gesamtgehalt verdient anna", "53,33 %"},
    // "über" with a row behind it compares two rows; a column of amounts by another gives the totals.
    {"monat;umsatz\njan;1.200\nfeb;1.500\nmär;900\num wie viel lag feb über jan", "300"},
    {"produkt;kategorie;umsatz\ntee;getränke;120\nkaffee;getränke;300\nkekse;snacks;80\numsatz je kategorie",
     "420; 80"},
    // A column found by what the question's verb or adjective measures: litres tanked, the highest speed, power.
    {"datum;liter;km\n02.01.;42,5;610\n16.01.;38,0;540\nwas hab ich im schnitt getankt", "40,25"},
    {"modell|ps|vmax kmh\ngolf|150|224\npolo|95|187\nup|65|160\nwelches auto ist am schnellsten", "golf; 224"},
    {"modell|ps|vmax kmh\ngolf|150|224\npolo|95|187\nup|65|160\nwelches ist am langsamsten", "up; 160"},
    {"modell|ps|vmax kmh\ngolf|150|224\npolo|95|187\nwelcher ist am stärksten", "golf; 150"},
    {"tag;km;minuten\nmo;5,2;31\nmi;7,0;44\nsa;10,5;62\nwann bin ich am weitesten gelaufen", "sa; 10,5"},
    {"monat;kwh;euro\njan;310;98,40\nfeb;280;88,90\nwie viel strom hab ich im schnitt verbraucht", "295"},
    {"tag;liter;stunden\nmo;2,5;7\ndi;1,8;6,5\nmi;2,2;8\nwie viel hab ich im schnitt getrunken", "2,17"},
    {"monat;stunden;euro\njan;40;560\nfeb;35;490\nwie viel hab ich gearbeitet", "75"},
    // A column of euros beside hours is what each month brought, not a wage for one hour.
    {"monat;stunden;euro\njan;40;560\nfeb;35;490\nwie viel hab ich verdient", "1.050"},
    // An empty cell: the row takes part in no value.
    {"name;punkte\nanna;12\nben;\ncarla;9\ndurchschnitt", "10,5"},
    {"| name | punkte |\n|---|---|\n| anna | 12 |\n| ben |  |\n| carla | 9 |\nsumme", "21"},
    // Two columns compared in each row: by a comparative before a column, or by a change from the earlier to the
    // later; a row where both are equal passes neither.
    {"stadt;2022;2023\nkiel;8.100;7.650\nulm;5.300;5.900\njena;4.400;4.400\nwelche städte haben 2023 weniger als "
     "2022",
     "kiel"},
    {"stadt;2022;2023\nkiel;8.100;7.650\nulm;5.300;5.900\njena;4.400;4.400\nwo ist es gestiegen", "ulm"},
    {"stadt;2022;2023\nkiel;8.100;7.650\nulm;5.300;5.900\njena;4.400;4.400\nwo war es schlechter als im vorjahr",
     "kiel"},
    {"artikel;maerz;april\nbutter;2,29;2,49\nkaese;3,99;3,49\nwas war im april teurer als im maerz", "butter"},
    {"name;hj1;hj2\nina;12;9\nole;7;11\nwer hat sich verbessert", "ole"},
    {"name;note hj1;note hj2\nina;2,3;1,7\nole;2,0;3,0\nwer hat sich verbessert", "ina"},
    // How much a row changed from the earlier column to the later, not the sum of both.
    {"name;vorher;nachher\nanna;72;69\nben;80;82\nwie viel hat anna abgenommen", "-3"},
    // Numbers from 1 to 6 without a header, asked of as better or worse, are school grades; points stay points.
    {"wer ist schlechter als 2,5?\nkim 1,3\njan 2,7\neva 3,0", "jan; eva"},
    {"kim 1,3\njan 2,7\neva 3,0\nwer ist am besten", "kim; 1,3"},
    {"name,punkte\nkim,42\njan,27\neva,35\nwer hat mehr punkte als 30", "kim; eva"},
    {"name,punkte\nkim,42\njan,27\neva,35\nwer ist besser als 30", "kim; eva"},
    // A row named behind "als" gives the bound, turned round for grades.
    {"schüler;note\nlisa;2\nmax;4\njonas;3\nwer ist besser als max", "lisa; jonas"},
    {"ware;preis\nbrot;2,50\nmilch;1,10\nbutter;2,99\nwas ist teurer als das brot", "butter"},
    // "pro tankfüllung" is each row; the rows' own noun names no column; an age over a column of ages, a year over
    // one of years.
    {"datum;liter;preis pro liter\n02.02.;40,0;1,80\n20.02.;35,0;1,75\nwie viel liter im schnitt pro tankfüllung",
     "37,5"},
    {"titel;jahr;seiten\nmomo;1973;304\nemil;1929;160\nheidi;1880;250\nwie viele seiten haben die bücher nach "
     "1900 zusammen",
     "464"},
    {"titel;jahr;seiten\nmomo;1973;304\nemil;1929;160\nheidi;1880;250\nwie viele bücher sind vor 1930", "2"},
    {"name;alter;punkte\nlu;9;20\nmax;10;31\nzoe;9;26\nwie viele sind 9 jahre alt", "2"},
    {"name;alter;punkte\nlu;9;20\nmax;10;31\nzoe;9;26\nwie viele punkte haben die 9-jährigen zusammen", "46"},
    // The marks of a list before its items, and whole euros with a dash for the cents.
    {"- Miete: 850 €\n- Strom: 62,50 €\n- Handy: 24,99 €\nwieviel zusammen", "937,49"},
    {"1. Miete 850\n2. Strom 62,50\n3. Handy 24,99\nsumme?", "937,49"},
    {"monat;umsatz\njan;1.200,-\nfeb;1.500,-\nmär;900,-\nsumme", "3.600"},
    // "name: wert" lines with a unit of their own, the label without its colon.
    {"montag: 7,5 std\ndienstag: 8 std\nmittwoch: 6 std\nan welchem tag am zweitmeisten gearbeitet", "montag; 7,5"},
};

TEST(TableQuestion, ReadsTheQuestionsOfEverydayTables) {
  for (const auto& [message, final_answer] : kEverydayQuestions) {
    const std::optional<TableQuestionAnswer> answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_EQ(answer->final_answer, final_answer) << message << "\n" << answer->text_de;
    EXPECT_TRUE(unread_parts(message, answer->reading).empty()) << message;
  }
}

// Rows left out at the ends of the column, and a place counted from an end; worked out by hand.
constexpr QuestionCase kEndsAndPlaces[] = {
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nsumme aller außer dem kleinsten", "36"},
    {"ware;preis\nbrot;2,50\nmilch;1,10\nbutter;2,99\nkäse;4,20\nmittelwert ohne den hoechsten und niedrigsten wert",
     "2,75"},
    {"ware;preis\nbrot;2,50\nmilch;1,10\nbutter;2,99\nkäse;4,20\nsumme ohne die zwei billigsten", "7,19"},
    {"ware;preis\nbrot;2,50\nmilch;1,10\nbutter;2,99\nkäse;4,20\ndurchschnittspreis ohne das teuerste", "2,20"},
    // Of times and grades the best place is the smallest value; an ordinal alone after "wer" is a place of the best.
    {"spieler;tore\nlena;14\nmia;9\nsara;21\ntom;17\nwer hat die zweitmeisten tore", "tom; 17"},
    {"läufer;zeit\nanna;25,5\nben;24,1\ncem;26,0\ndora;24,8\nwer wurde zweiter", "dora; 24,8"},
    {"name;note\na;2\nb;1\nc;3\nd;4\nwer hat die zweitbeste note", "a; 2"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nder drittkleinste wert", "anna; 12"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nwer ist auf platz 2", "anna; 12"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nder zweitkleinste und der zweitgrößte wert", "carla; 9; anna; 12"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nwer hat die zweit meisten punkte", "anna; 12"},
    // Counted from the worst; a place asked behind another question is a question of its own.
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nwer ist vorletzter", "carla; 9"},
    // A verb of leaving out, before or behind the end it names; a place in one word with its noun.
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nwas ist die summe wenn man den schlechtesten rauslässt", "36"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nstreich den besten und rechne den schnitt", "9,33"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\nwer ist zweitplatzierter", "anna; 12"},
    {"name;punkte\nanna;12\nben;7\ncarla;9\ndora;15\ndie drei besten zusammen und wer ist letzter", "36; ben; 7"},
};

TEST(TableQuestion, LeavesOutRowsAtTheEndsAndFindsThePlaceAsked) {
  for (const auto& [message, final_answer] : kEndsAndPlaces) {
    const std::optional<TableQuestionAnswer> answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_EQ(answer->final_answer, final_answer) << message << "\n" << answer->text_de;
    EXPECT_TRUE(unread_parts(message, answer->reading).empty()) << message;
  }
  const auto beyond = answer_table_question("name;punkte\nanna;12\nben;7\nwer ist auf dem fünften platz");
  ASSERT_TRUE(beyond);
  EXPECT_TRUE(beyond->final_answer.empty()) << beyond->text_de;
}

// A value of each row from two of its columns, and the row where it is highest or lowest; worked out by hand.
constexpr QuestionCase kRatesOfRows[] = {
    {"produkt;preis;liter\nmilch;1,19;1\nsaft;2,49;1,5\nöl;4,99;0,75\nwasser;0,59;1,5\nwelches hat den teuersten "
     "literpreis",
     "öl; 6,65"},
    {"produkt;preis;liter\nmilch;1,19;1\nsaft;2,49;1,5\nöl;4,99;0,75\nwasser;0,59;1,5\nwelches ist pro liter am "
     "guenstigsten",
     "wasser; 0,39"},
    {"artikel;preis;stück\neier;2,99;10\näpfel;3,49;6\nbrötchen;1,80;4\nwas kostet ein stück jeweils",
     "0,30; 0,58; 0,45"},
    {"name;stunden;verdienst\nanna;20;300\nben;30;390\ncarla;25;362,50\nwer hat pro stunde am meisten verdient",
     "anna; 15,00"},
    {"name;stunden;verdienst\nanna;20;300\nben;30;390\ncarla;25;362,50\nwer hat den höchsten stundenlohn",
     "anna; 15,00"},
    {"auto;km;liter\ngolf;420;28,5\npolo;380;27,0\nup;510;31,2\nwelches auto hat den niedrigsten verbrauch auf 100 "
     "km",
     "up; 6,12"},
    {"datum;liter;euro\n01.05.;40;68,00\n15.05.;30;52,50\n29.05.;35;58,10\nwann war der literpreis am günstigsten",
     "29.05.; 1,66"},
    // A unit of the column's kind in another size; the one other column of two.
    {"produkt;preis;gewicht\nkaffee;8,99;500 g\ntee;3,49;100 g\nkakao;4,29;250 g\nwelches hat den niedrigsten "
     "kilopreis",
     "kakao; 17,16"},
    {"name;km;minuten\nanna;5;25\nben;10;55\ncarla;8;36\nwer war pro km am schnellsten", "carla; 4,5"},
    // An amount of the column counted in the question, by its unit's symbol or in words.
    {"produkt;preis;gramm\nnudeln;1,29;500\nreis;2,49;1000\nquinoa;3,99;400\nwelches ist pro 100 g am günstigsten",
     "reis; 0,25"},
    {"produkt;preis;gramm\nnudeln;1,29;500\nreis;2,49;1000\nquinoa;3,99;400\nwas kosten 100 gramm jeweils",
     "0,26; 0,25; 1,00"},
    {"wohnung;miete;qm\na;850;65\nb;1.200;90\nc;700;48\nwelche wohnung ist pro quadratmeter am teuersten", "c; 14,58"},
    {"Stadt;Einwohner;Fläche km²\nBerlin;3.755.251;891,1\nHamburg;1.892.122;755,2\nMünchen;1.512.491;310,4\neinwohner "
     "pro quadratkilometer für jede stadt",
     "4.214,17; 2.505,46; 4.872,72"},
    {"produkt;preis;liter\nmilch;1,19;1\nsaft;2,49;1,5\nöl;4,99;0,75\nsortiere nach literpreis absteigend",
     "öl (6,65), saft (1,66), milch (1,19)"},
    // A question behind that names no column asks of the same rate.
    {"produkt;preis;liter\nmilch;1,19;1\nsaft;2,49;3\nöl;4,99;0,75\nwelches ist am teuersten pro liter und welches am "
     "billigsten",
     "öl; 6,65; saft; 0,83"},
    // What each row kept of its income.
    {"monat;einnahmen;ausgaben\njan;2.000;1.500\nfeb;2.100;1.900\nmär;1.900;1.950\nin welchem monat hab ich am "
     "meisten gespart",
     "jan; 500"},
    {"monat;einnahmen;ausgaben\njan;2.000;1.500\nfeb;2.100;1.900\nmär;1.900;1.950\nwann hab ich am wenigsten gespart",
     "mär; -50"},
};

TEST(TableQuestion, ComputesARateInEachRowAndTheRowWhereItIsHighest) {
  for (const auto& [message, final_answer] : kRatesOfRows) {
    const std::optional<TableQuestionAnswer> answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_EQ(answer->final_answer, final_answer) << message << "\n" << answer->text_de;
    EXPECT_TRUE(unread_parts(message, answer->reading).empty()) << message;
  }
}

// The rows of a value that the question names, counted, left out or listed, also in tables of words alone, and the
// values of a column counted; worked out by hand.
constexpr QuestionCase kCountedValues[] = {
    {"name;abteilung\nanna;vertrieb\nben;technik\ncarla;vertrieb\ndieter;einkauf\nwie viele arbeiten im vertrieb", "2"},
    {"name;abteilung\nanna;vertrieb\nben;technik\ncarla;vertrieb\nwie viele einträge hat die liste", "3"},
    {"name;stadt\nanna;Berlin\nben;Hamburg\ncarla;berlin\ndora;Köln\nwie oft kommt berlin vor", "2"},
    {"name;stadt\nanna;Berlin\nben;Hamburg\ncarla;berlin\ndora;Köln\nwieviele wohnen nicht in berlin", "2"},
    {"name;stadt;alter\nanna;berlin;34\nben;hamburg;29\ncarla;berlin;41\ndora;köln;22\nwie viele wohnen nicht in "
     "berlin",
     "2"},
    {"name;stadt\nanna;Berlin\nben;Hamburg\ncarla;berlin\ndora;Köln\nwelche stadt kommt am häufigsten vor",
     "Berlin; 2"},
    {"name;stadt;alter\nanna;berlin;34\nben;hamburg;29\ncarla;berlin;41\ndora;köln;22\nwie viele verschiedene städte "
     "gibt es",
     "3"},
    {"name;stadt;alter\nanna;berlin;34\nben;hamburg;29\ncarla;berlin;41\ndora;köln;22\nanzahl je stadt", "2; 1; 1"},
    {"name;stadt\nanna;Berlin\nben;Hamburg\ncarla;berlin\nwer wohnt in berlin", "anna Berlin; carla berlin"},
    {"name;stadt;alter\nanna;berlin;34\nben;hamburg;45\ncarla;berlin;41\ndora;berlin;22\nwie viele wohnen in berlin "
     "und wie viele davon sind über 30",
     "3; 2"},
    {"name;stadt;alter\nanna;berlin;34\nben;hamburg;29\ncarla;berlin;41\nwie viele sind genau 29", "1"},
    // The most of what the rows are is the value of the most rows.
    {"mitarbeiter;abteilung;gehalt\nanna;it;4200\nben;hr;3100\ncarla;it;3900\ndieter;vertrieb;3600\nwelche abteilung "
     "hat die meisten mitarbeiter",
     "it; 2"},
    // A pronoun of the next question refers to the rows that the one before kept.
    {"name;abteilung;alter\nanna;Vertrieb;34\nben;Technik;29\ncarla;Vertrieb;41\nwieviele leute sind im vertrieb und "
     "wie alt sind die im schnitt",
     "2; 37,5"},
    // A plural of the question names the letter in the cells: "männer" keeps "m", "frauen" keeps "w".
    {"name;geschlecht;gewicht\nanna;w;62,5\nben;m;80\ncarl;m;90,5\ndurchschnittsgewicht der männer?", "85,25"},
    {"name;geschlecht;gewicht\nanna;W;62\nben;M;80\ndora;W;58\nwie schwer sind die frauen im schnitt", "60"},
    // The name of the column is no sum asked beside its maximum.
    {"team;bilanz\nA;+5\nB;-3\nC;+8\nwer hat die beste bilanz?", "C; 8"},
    {"monat;saldo\njan;120\nfeb;-40\nmär;75\nin welchem monat war der saldo am höchsten", "jan; 120"},
    {"team;bilanz\nA;+5\nB;-3\nC;+8\nwie ist die bilanz insgesamt?", "10"},
    // A price of nothing, as a number or a word in the cell, asked by a word.
    {"app;preis\nwetter;0,00\nspiel;2,99\nnotiz;1,49\nwelche apps sind gratis?", "wetter"},
    {"app;preis\nwetter;0,99\nspiel;2,99\nnotiz;kostenlos\nwelche apps sind kostenlos?", "notiz"},
    {"app;preis\nwetter;0,99\nspiel;2,99\nnotiz;kostenlos\nwas kosten die apps zusammen?", "3,98"},
};

// Times that a run took, worked out by hand in seconds: 48:12 = 2892, 45:30 = 2730, 52:03 = 3123.
constexpr QuestionCase kDurations[] = {
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\nsortier nach zeit, schnellste zuerst",
     "ben (45:30), anna (48:12), carla (52:03)"},
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\nwer war am schnellsten?", "ben; 45:30"},
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\ndurchschnittszeit bitte", "48:35"},
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\nsumme der zeiten", "2:25:45"},
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\nwie viel schneller war ben als carla", "6:33"},
    // A bound beside a duration is in minutes unless it says otherwise.
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\nwie viele waren unter 50 minuten", "2"},
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\nwer war unter 50 minuten", "anna; ben"},
    {"name;zeit\nanna;48:12\nben;45:30\ncarla;52:03\nwie viele liefen mehr als 2900 sekunden", "1"},
    // Three parts are hours, minutes and seconds; "h" behind two parts makes them hours and minutes.
    {"läufer;laufzeit\nanna;1:45:10\nben;1:52:30\ncarla;2:01:05\nwer war am langsamsten", "carla; 2:01:05"},
    {"läufer  zeit\nanna  1:45 h\nben  1:52 h\ncarla  2:01 h\nwie lange brauchten alle zusammen?", "5:38 h"},
    // Minutes above an hour's sixty need no name of the column to be read as a duration.
    {"runde|ergebnis\n1|61:20\n2|59:40\nmittelwert", "1:00:30"},
};

TEST(TableQuestion, ComputesWithDurationsInTheFormTheyWereTyped) {
  for (const auto& [message, final_answer] : kDurations) {
    const std::optional<TableQuestionAnswer> answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_TRUE(answer->answered) << message << "\n" << answer->text_de;
    EXPECT_EQ(answer->final_answer, final_answer) << message << "\n" << answer->text_de;
    EXPECT_TRUE(unread_parts(message, answer->reading).empty()) << message;
    // No count of seconds is shown where the user typed minutes and seconds.
    EXPECT_THAT(answer->text_de, Not(HasSubstr("2892"))) << message;
    // Two parts are minutes and seconds or hours and minutes, and the answer says which.
    if (!std::string_view(message).contains("1:45:10")) {
      EXPECT_THAT(answer->text_de, HasSubstr("gelesen")) << message;
    }
  }
}

TEST(TableQuestion, CountsTheRowsOfTheValuesThatTheQuestionNames) {
  for (const auto& [message, final_answer] : kCountedValues) {
    const std::optional<TableQuestionAnswer> answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_EQ(answer->final_answer, final_answer) << message << "\n" << answer->text_de;
  }
}

TEST(TableQuestion, SaysWhatItCouldNotDoAndLeavesAnUnusedNumberUnread) {
  const auto unclear = answer_table_question("a;b\nx;1\ny;2\nwas meinst du dazu");
  ASSERT_TRUE(unclear);
  EXPECT_FALSE(unclear->answered);
  EXPECT_THAT(unclear->text_de, HasSubstr("nicht verstanden"));

  // A measure that is not computed here, and a row that the table lacks, give no result that leaves them aside.
  for (const auto& [question, named] :
       {std::pair{"a;b\nx;1\ny;2\nsumme und standardabweichung", "„standardabweichung“"},
        std::pair{"ware;preis\nbrot;2,50\nmilch;1,10\nsumme für käse", "„käse“"},
        std::pair{"laden;umsatz\nnord;12400\nsued;9800\nwie viel umsatz hatte der laden in mitte", "„mitte“"},
        std::pair{"spieler;tore\nlena;14\nmia;9\nwie viele tore hat paula geschossen", "„paula“"},
        // No column to group by where the table names none, an occasion behind "nur", a row left empty.
        std::pair{"anna;köln;12\nben;berlin;7\ncarla;köln;9\nsumme pro stadt", "„stadt“"},
        std::pair{"name;betrag\nanna;20\nben;35\nsumme nur sommerfest", "„sommerfest“"},
        std::pair{"produkt;kategorie;umsatz\ntee;getränke;120\nkaffee;getränke;300\nkekse;snacks;80\nmedian je "
                  "kategorie",
                  "„kategorie“"},
        std::pair{"name;punkte\nanna;12\nben;\ncarla;9\nwie viele punkte hat ben", "„ben“"},
        // A row that the table lacks, asked for with "was" as with "wie viel"; a place of the story is no filter.
        std::pair{"wir sind 2 in der wg, was hat tom bezahlt?\nname;betrag\nanna;20\nben;35", "„tom“"},
        // A superlative of a kind that none of several columns is of names no column to answer from.
        std::pair{"handy;akku mah;preis\na;5000;299\nb;4000;199\nwelches hält am längsten", "„längsten“"},
        // A sum "pro" what every row is would be each row, not one sum.
        std::pair{"tag;km\nmo;12\ndi;30\nsumme pro eintrag", "„eintrag“"},
        // A kind of value that no column holds, where every column of numbers is of another kind.
        std::pair{"name;alter\nanna;34\nben;29\ncarla;41\ndurchschnittsgehalt", "„durchschnittsgehalt“"},
        std::pair{"name;alter\nanna;34\nben;29\ncarla;41\nsumme der gehälter", "„gehälter“"},
        std::pair{"name;alter\nanna;34\nben;29\ncarla;41\nwer verdient am meisten", "„verdient“"},
        std::pair{"artikel;preis\nbrot;3,50\nmilch;1,19\nwie schwer ist alles zusammen", "„schwer“"},
        std::pair{"paket;gewicht kg\na;2,5\nb;1,2\nwas kostet der versand insgesamt", "„kostet“"},
        std::pair{"spieler;punkte\nlena;14\nmia;9\nwer hat die meisten tore", "„tore“"},
        std::pair{"name;stadt;alter\nanna;berlin;34\nben;hamburg;29\nwie viele wohnen in münchen", "„münchen“"},
        std::pair{"name;gehalt\nanna;4200\nben;3100\nwie viele sind älter als 40", "„älter“"},
        // A unit that no kind of the list is of is a kind of its own.
        std::pair{"tag;regen_mm\nmo;3,2\ndi;0\ndurchschnittliche temperatur", "„temperatur“"},
        std::pair{"artikel;menge\nbrot;2\nmilch;3\nwas kostet alles", "„kostet“"},
        std::pair{"tag;km\nmo;5\ndi;8\nwie lange war ich unterwegs", "„lange“"},
        // A word behind an operation and its article that names nothing of the table.
        std::pair{"name;gehalt\nanna;4200\nben;3100\nsumme der boni", "„boni“"},
        // A noun behind a superlative that names nothing, where several columns of numbers could be asked.
        std::pair{
            "Stadt      Einwohner    Fläche\nBerlin     3.755.251    891,1\nHamburg    1.892.122    755,2\nwelche "
            "stadt hat die höchste bevölkerungsdichte",
            "„bevölkerungsdichte“"},
        std::pair{"name;größe;gewicht\nanna;1,65;58\nben;1,80;82\nwer hat den höchsten bmi", "„bmi“"}}) {
    const auto refused = answer_table_question(question);
    ASSERT_TRUE(refused) << question;
    EXPECT_FALSE(refused->answered) << question;
    EXPECT_THAT(refused->text_de, HasSubstr(named)) << question;
  }

  const char* message = "posten;euro\nmiete;700\nstrom;60\nsumme für 12 monate";
  const auto answer = answer_table_question(message);
  ASSERT_TRUE(answer);
  EXPECT_EQ(unread_parts(message, answer->reading).size(), 1u);

  // A label or a header that the table lacks stays unread, though one like it is in the table; so does a date beside
  // a column of dates that the table is not filtered by.
  for (const char* other : {"lauf;zeit\nlauf 1;31\nlauf 2;29\ndurchschnitt ohne lauf 7",
                            "datum;betrag\n01.03.;12,50\n15.03.;8,00\nsumme ab dem 10.03.",
                            "klasse;schüler\n5a;28\n5b;25\nwie viele schüler hat die 7c",
                            // A head count that is not the table's.
                            "wir sind 5 in der wg, summe?\nname;betrag\nanna;20\nben;35"}) {
    const auto unmatched = answer_table_question(other);
    ASSERT_TRUE(unmatched) << other;
    EXPECT_EQ(unread_parts(other, unmatched->reading).size(), 1u) << other;
  }
}

TEST(TableQuestion, SpeaksOfColumnsOnlyByTheNamesTheUserGave) {
  for (const char* message : {"lea;17\nmax;23\ntim;9\nsortiere absteigend", "lea;17\nmax;23\ntim;9\nsumme",
                              "lea;17\nmax;23\ntim;9\nwer hat am meisten", "lea;17\nmax;23\ntim;9\nwie viele über 10",
                              "lea 17\nmax 23\ntim 9\nwie viele punkte hat max"}) {
    const auto answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_TRUE(answer->answered) << message;
    EXPECT_THAT(answer->text_de, Not(HasSubstr("Spalte"))) << message << "\n" << answer->text_de;
    EXPECT_THAT(answer->text_de, Not(HasSubstr("von Der"))) << message << "\n" << answer->text_de;
  }
  const auto gap = answer_table_question("name;punkte\nanna;12\nben;\ncarla;9\nsumme");
  ASSERT_TRUE(gap);
  EXPECT_THAT(gap->text_de, HasSubstr("„ben“"));
}

TEST(TableQuestion, NamesAKindOfValueOnlyByItsOwnWords) {
  // "notebook" is no "note", "kilometer" no "kilo": each is answered from the table.
  for (const auto& [message, final_answer] :
       {std::pair{"modell;preis\na;899\nb;1.299\nwelches notebook ist am teuersten", "b; 1.299"},
        std::pair{"tag;km\nmo;5\ndi;8\nwie viele kilometer insgesamt", "13"}}) {
    const auto answer = answer_table_question(message);
    ASSERT_TRUE(answer) << message;
    EXPECT_EQ(answer->final_answer, final_answer) << message << "\n" << answer->text_de;
  }
}

TEST(TableQuestion, FindsNoTableInOtherMessages) {
  for (const char* message :
       {"was ist 17 mal 23", "liste:\neier\nmilch\nbrot\nwas fehlt noch?",
        "5 3 0 0 7 0 0 0 0\n6 0 0 1 9 5 0 0 0\n0 9 8 0 0 0 0 6 0\nlöse das sudoku",
        "name;ort\nanna;berlin\nben;köln\nwer wohnt wo", "vorname nachname\nanna müller\nben schmidt\nwer ist das"})
    EXPECT_FALSE(answer_table_question(message)) << message;
}

TEST(TableQuestion, ReadsAndWritesNumbersTheGermanWay) {
  const std::pair<const char*, double> cells[] = {
      {"1.250,50", 1250.5}, {"3.755.251", 3755251}, {"39,99 €", 39.99}, {"12.5", 12.5},
      {"-4", -4},           {"0,45", 0.45},         {"1.200,-", 1200}};
  for (const auto& [cell, value] : cells) EXPECT_EQ(table_cell_number(cell), value) << cell;
  for (const char* cell : {"A", "kw1", "", "1.2.3"}) EXPECT_FALSE(table_cell_number(cell)) << cell;
  EXPECT_EQ(german_table_number(4766.45), "4.766,45");
  EXPECT_EQ(german_table_number(38.8), "38,8");
  EXPECT_EQ(german_table_number(8.0, 2), "8,00");
  EXPECT_EQ(german_table_number(-600), "-600");
  EXPECT_EQ(german_table_number(87.3333), "87,33");
  // Half a cent goes up, though the double below 1167,90 × 0,85 = 992,715 lies a little under it.
  EXPECT_EQ(german_table_number(1167.9 * 0.85, 2), "992,72");
  EXPECT_EQ(german_table_number(9.995, 2), "10,00");
  EXPECT_EQ(german_table_number(-0.125, 2), "-0,13");
}

}  // namespace
}  // namespace oxel
