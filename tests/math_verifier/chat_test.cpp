#include "math_verifier/chat.h"

#include <gmock/gmock.h>

#include <random>

#include "math_verifier/chat_extraction.h"
#include "math_verifier/formula_ingest.h"
#include "math_verifier/verifier.h"
#include "reading/math_words.h"
#include "support/json.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;

std::string reply_to(std::string_view message) {
  MathDemoState state{.registry = build_default_math_state().registry};
  const auto report = answer_math_message(state, message);
  EXPECT_EQ(to_json(state.last_report), to_json(report));
  return report ? report->controlled_verbalization_de : "no engine";
}

/// The reply to each message holds the text beside it.
void expect_replies(std::initializer_list<std::pair<std::string, const char*>> cases) {
  for (const auto& [message, reply] : cases)
    EXPECT_THAT(reply_to(message), HasSubstr(reply)) << first_chars(message, 60);
}

TEST(MathChat, CutsOffProseAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"Löse: 2*x + 3 = 11.", "2*x + 3 = 11"},
      {"Prüfe `2*(x + 3) = 14 => 2*x + 3 = 14` bitte", "2*(x + 3) = 14 => 2*x + 3 = 14"},
      {"Löse sqrt(16) + x = 10", "sqrt(16) + x = 10"},
      {"Löse sqrt (16) + x = 10", "sqrt (16) + x = 10"},
      {"Was ist 12 : 4 = x?", "12 : 4 = x"},
      {"Löse pi : 2 = x", "pi : 2 = x"},
      {"Löse 5 min : 2 = x", "5 min : 2 = x"},
      {"Löse rho - x = 2 * max", "rho - x = 2 * max"},
      {"Die nächste Mathe-Aufgabe -x + 3 = 0 kapiere ich nicht", "-x + 3 = 0"},
      {"Löse nach x: 2x = 4", "2x = 4"},
      {"Aufgabe 3: 2x = 4", "2x = 4"},
      {"Löse:2x=4!", "2x=4"},
      {"Was ist x, wenn „.5x = 3 min“ gilt? 🙂", ".5x = 3 min"},
      {"Löse 2x = 4 und 3x = 9", "2x = 4 und 3x = 9"},
      {"E = mc", "E = mc"},
  };
  for (const auto& [message, equation] : cases) EXPECT_EQ(equation_from_chat_text(message).value_or("none"), equation);
}

TEST(MathChat, FindsTheHeadingBeforeAThousandColons) {
  for (const std::string_view division : {" :", ":", ":2"}) {
    std::string equation = "pi";
    while (equation.size() < 3800) equation += division;
    equation += " 2 = x";
    EXPECT_EQ(equation_from_chat_text(std::string(100, 'a') + " Aufgabe 3: " + equation), equation) << division;
  }
}

TEST(MathChat, AnswersInAPersonsOwnWords) {
  const std::pair<std::string, const char*> cases[] = {
      {"Was ist 17 * 23?", "`17 * 23 = 391`"},
      {"Berechne 12,5 * 4", "`12,5 * 4 = 50`"},
      {"Hallo Oxel, wie viel ist 1.250,50 geteilt durch 2?", "= 625,25`"},
      {"Rechne mal 17 x 23 aus", "= 391`"},
      {"Was sind 15 Prozent von 1.500 Euro?", "= 225`"},
      {"Was ist 200 + 19%", "= 238`"},
      {"Was ist die Wurzel aus 144 plus 2 hoch 3?", "= 20`"},
      {"Berechne: 100-58", "= 42`"},
      {"0,1 + 0,2 = ?", "= 0,3`"},
      {"Was ist 1234,56 - 1234,5?", "= 0,06`"},
      {"Was ist 0,3 - 0,1 - 0,2?", "= 0`"},
      {"Was ist 1,25 × 0,25 - 0,31?", "= 0,0025`"},
      {"Was ist 1 ÷ 8?", "= 0,125`"},
      {"1 / 3", "≈ 0,3333`"},
      {"Was ist 123456789 * 987654321?", "= 121932631112635269`"},
      {"Was ist 99999999 * 99999999?", "= 9999999800000001`"},
      {"5/6 - 1/4 als bruch", "= 7/12 ≈ 0,5833`"},
      {"15 % rabatt auf 79,90 €", "= 67,915`** – auf Cent gerundet **67,92 €**"},
      {"was sind 19 % mwst auf 250 euro?", "= 47,5`"},
      {"cosinus von 60 grad", "= 0,5`"},
      {"wie viel prozent sind 30 von 120", "`30 von 120 = 25 %`"},
      {"wie viele prozent sind 1 von 3", "≈ 33,3333 %`"},
      {"sin(30°)", "= 0,5`"},
      {"wurzel aus -4", "Wurzel aus negativer Zahl"},
      {"Was ergibt 3 km + 200 m?", "3 km + 200 m = 3,2 km** (SI: 3200 m)"},
      {"Was ist 5 / 0?", "Division durch 0"},
      {"Stimmt 7 * 8 = 56?", "✅ Das stimmt"},
      {"Stimmt 100,1 - 100 = 0,1?", "✅ Das stimmt"},
      {"Stimmt 0,1 + 0,2 - 0,3 = 0?", "✅ Das stimmt"},
      {"Stimmt 7 * 8 = 54?", "❌ Das stimmt nicht: **`7 * 8 = 56`**, nicht 54."},
      // A result of one's own, told in words around the sum.
      {"ich hab 4,2 + 0,85 gerechnet und komme auf 5,05, stimmt das?", "✅ Das stimmt: **`4,2 + 0,85 = 5,05`**"},
      {"bei 96 durch 8 krieg ich 11 raus, richtig?", "❌ Das stimmt nicht: **`96 / 8 = 12`**, nicht 11."},
      {"hab 3 * 9 - 4 gerechnet, kommt 22 raus, passt das", "❌ Das stimmt nicht: **`3 * 9 - 4 = 23`**, nicht 22."},
      {"Löse die Gleichung: 2*(x + 3) + 4*x = 30", "**`x = 4`**"},
      {"Löse die quadratische Gleichung x² − 2,25 = 0", "**`x = -1.5`, `x = 1.5`**"},
      {"Löse c² = 3² + 4²", "**`c = -5`, `c = 5`**"},
      {"2y plus 3 gleich 11", "**`y = 4`**"},
      {"Ist das richtig? 2(x+3) = 14 ⇒ 2x + 3 = 14", "Distributivgesetz"},
      {"Löse die quadratische Gleichung x^2 # 3 = 0", "Unerwartetes Zeichen"},
      {"Löse " + repeat("(", 100'000) + "x = 1", "zu lang"},
      {"Wie geht die Mitternachtsformel?", "`x = 3`, `x = 4`"},
      {"Zeig mir eine Monte-Carlo-Simulation", "Monte-Carlo-Risikoanalyse"},
      {"Wie hoch ist der Spannungsfall bei 40 m Kabel?", "mit festen Werten"},
  };
  for (const auto& [message, reply] : cases)
    EXPECT_THAT(reply_to(message), HasSubstr(reply)) << first_chars(message, 60);
}

// Degrees of powers and roots are ordinals, and a share may be taken of a share; the values are worked out by hand.
TEST(MathChat, ReadsOrdinalPowersAndSharesOfSharesInWords) {
  expect_replies({
      {"die dritte potenz von 4", "= 64`"},
      {"2 zur vierten potenz", "= 16`"},
      {"was ist 12 kubik", "= 1728`"},
      {"vierte wurzel aus 81", "= 3`"},
      {"die 3. wurzel aus 64", "= 4`"},
      {"fuenfte wurzel von 32", "= 2`"},
      {"die hälfte von einem drittel von 90", "= 15`"},
      {"zwei drittel von einem viertel von 240 euro", "– also **40 €**"},
      {"ein viertel der haelfte von 200", "= 25`"},
      {"ich hab 60 euro, ein drittel davon die hälfte", "= 10`"},
  });
}

// A spring, a momentum, work, power and pressure take their values by name, symbol or unit alone, and answer in the
// unit of their own quantity, also where the verifier knows no symbol for it.
TEST(MathChat, FillsFormulasOfCompoundQuantities) {
  expect_replies({
      {"eine feder mit federkonstante 200 N/m wird um 5 cm gedehnt, welche kraft?", "F = 10 N**"},
      {"Federkonstante D = 0,5 N/cm, Auslenkung 8 cm – wie groß ist die Kraft", "F = 4 N**"},
      {"welche federkonstante hat eine feder die bei 3 N um 1,5 cm länger wird", "(SI: 200 N/m)"},
      {"eine kraft von 12 N dehnt eine feder mit 400 N/m, wie weit wird sie gedehnt", "s = 0,03 m**"},
      {"impuls eines autos mit 1200 kg bei 15 m/s", "p = 18000 kg·m/s**"},
      {"p = m*v mit m = 70 kg und v = 36 km/h", "p = 700 kg·m/s**"},
      {"welche arbeit verrichtet man wenn man mit 50 N eine kiste 8 m weit schiebt", "W = 400 J**"},
      {"druck wenn 600 N auf 0,2 m² wirken", "p = 3000 Pa**"},
      {"F = 20 N, A = 4 m², p = ?", "p = 5 Pa**"},
      {"welches volumen haben 500 g gold, dichte 19,3 g/cm³", "V ≈ 25,9067 cm³**"},
      {"Eine Feder hat D=25 N/m. Um wieviel cm wird sie bei 2 N ausgelenkt?", "s = 8 cm** (SI: 0,08 m)"},
      {"federkonstante berechnen: kraft 6 N, dehnung 3 cm", "D = 2 N/cm** (SI: 200 N/m)"},
      {"ein kran hebt mit 2000 N eine last 15 m hoch in 30 sekunden, welche leistung", "P = 1000 W**"},
      {"leistung bei einer arbeit von 3,6 MJ in einer stunde", "P = 1000 W**"},
      {"der druck wenn eine kraft von 2 kN auf 50 cm² drückt", "p = 400000 Pa**"},
      {"wie hoch ist die lageenergie von 5 kg in 10 m höhe", "E = 490,3325 J**"},
      {"wieviel druck sind 500 N auf 25 cm2", "p = 200000 Pa**"},
      {"leistung wenn ich 60 kg 3 m hoch heb in 2 s", "P = 882,5985 W**"},
      {"welche spannung hat eine feder mit 200 N/m", "keine Formel, die `U` aus den gegebenen Werten `D = 200 N/m`"},
  });
}

// A runner's pace is the time of one kilometre, typed as minutes and seconds; it gives a time for a distance and is the
// inverse of a speed. The values are worked out by hand.
TEST(MathChat, ReadsARunnersPace) {
  expect_replies({
      {"ich bin 10 km in 52 minuten gelaufen, welche pace ist das",
       "= 5,2 min/km** (SI: 0,312 s/m) – also **5:12 min/km**"},
      {"halbmarathon 21,1 km in 1:45 h, was ist meine pace", "– also rund **4:59 min/km**"},
      {"5 km in 27:30 min, pace?", "– also **5:30 min/km**"},
      {"wie lange brauche ich für 15 km bei einer pace von 4:30 min/km",
       "= 1,125 h** (SI: 4050 s) – also **1 h 7 min 30 s**"},
      {"pace 5:00 min/km, wie schnell ist das in km/h", "5:00 min/km = 12 km/h**"},
      {"ich laufe 4:30 min/km wie viel km/h sind das", "4:30 min/km ≈ 13,3333 km/h**"},
      {"was ist 15 km/h als pace", "15 km/h = 4 min/km**"},
  });
}

// A unit's name with its abbreviation behind it is one unit, the abbreviation saying which; π is a number in a sum,
// and money shared out is paid in cents.
TEST(MathChat, ReadsAUnitWithItsAbbreviationAndPiOrMoneyInASum) {
  expect_replies({
      {"150 Pfund (lb) in kg", "150 lb ≈ 68,0389 kg**"},
      {"3 gallonen / gal in liter", "3 US-gal ≈ 11,3562 l**"},
      {"ein sack mit 50 pfunden (lbs) wie viel kilo", "50 lb ≈ 22,6796 kg**"},
      {"wieviel milliliter sind 8 fl oz", "8 fl oz ≈ 236,5882 ml**"},
      {"16 unzen in pfund (lb)", "16 oz = 1 lb**"},
      {"pi mal 5 hoch 2", "`pi * 5 ^ 2 ≈ 78,5398`"},
      {"2 mal pi mal 3", "`2 * pi * 3 ≈ 18,8496`"},
      {"100 euro durch 7", "`100 / 7 ≈ 14,2857`** – auf Cent gerundet **14,29 €**"},
      {"20 € mal 3", "– also **60 €**"},
  });
}

// A unit's system named beside it picks the unit it is, where it has one, and a German Pfund stays half a kilo; every
// length has its square and cube by name and by mark; a smaller unit asked beside the larger takes what is left over.
// The values are worked out with python3's fractions from the legal definitions (1 in = 2,54 cm, 1 UK gal = 4,54609 l).
TEST(MathChat, ReadsAUnitsSystemItsPowersAndAnAnswerInTwoUnits) {
  expect_replies({
      {"5 britische gallonen in liter", "5 UK-gal ≈ 22,7305 l**"},
      {"der tank fasst 10 gallonen (uk), wie viel liter", "10 UK-gal = 45,4609 l**"},
      {"20 liter in us gallonen", "20 l ≈ 5,2834 US-gal**"},
      {"5 gallonen, also uk gallon, wie viel liter", "5 UK-gal ≈ 22,7305 l**"},
      {"5 us-gallonen in britische gallonen", "5 US-gal ≈ 4,1634 UK-gal**"},
      {"2 amerikanische pfund in kg", "2 lb ≈ 0,9072 kg**"},
      {"3 pfund in gramm", "3 Pfund = 1500 g**"},
      {"mein freund in england wiegt 13 stone, was ist das in kilo", "13 st ≈ 82,5538 kg**"},
      {"500 quadratfuß in quadratmeter", "500 ft² ≈ 46,4515 m²**"},
      {"wohnung 850 sq ft in qm", "850 ft² ≈ 78,9676 m²**"},
      {"2 quadratmeilen in quadratkilometer", "2 mi² ≈ 5,18 km²**"},
      {"100 kubikzoll in liter", "100 Zoll³ ≈ 1,6387 l**"},
      {"3 dm³ in liter", "3 dm³ = 3 l**"},
      {"175 cm in fuß und zoll", "– also rund **5 ft 8,9 Zoll**"},
      {"2000 m in meilen und yards", "– also rund **1 mi 427,2 yd**"},
      {"1,5 kg in pfund und unzen", "– also rund **3 lb 4,9 oz**"},
      {"10 hektar in morgen", "hängt von der Gegend ab"},
  });
}

// A unit whose name leaves open which of two it is says which was taken; a whole amount goes on in its smaller unit.
// The values come from python3's fractions (1 in = 0.0254 m, 1 ft = 0.3048 m, 1 GiB = 2^30 B).
TEST(MathChat, SaysWhichUnitItTookAndReadsAmountsInTwoUnits) {
  expect_replies({
      {"2 pfund in gramm", "deutsches Pfund zu 500 g"},
      {"500 mb in gb", "500 MB = 0,5 GB**"},
      {"500 mb in gb", "dezimal gerechnet (1 GB = 1000 MB)"},
      {"2 gib in mib", "2 GiB = 2048 MiB**"},
      {"8 gb in gib", "8 GB ≈ 7,4506 GiB**"},
      {"3 meter 20 in zoll", "3 m 20 cm ≈ 125,9843 Zoll**"},
      {"1 m 80 in fuß", "1 m 80 cm ≈ 5,9055 ft**"},
  });
  // A unit spelled as a price's "1000er" is no price.
  EXPECT_THAT(reply_to("500 mb in gb (1000er)"), ::testing::Not(HasSubstr("€")));
}

// Values given to symbols as people type them, and shapes by their sizes in the forms people type them: without a
// unit, listed with one unit, multiplied, with openings taken off. The values come from python3's fractions and math.
TEST(MathChat, ReadsSymbolsAndSizesAsTheyAreTyped) {
  expect_replies({
      {"leistung bei u=12v und i=0,5a", "P = 6 W**"},
      {"kraft bei m=2kg und a=4m/s²", "F = 8 N**"},
      {"widerstand r=20ohm, strom i=3a, spannung?", "U = 60 V**"},
      {"p=u*i mit u=5v und i=3a", "P = 15 W**"},
      {"f=m*a, m=3kg, a=2m/s²", "F = 6 N**"},
      // A formula given for the letter of a constant, and names typed together as a product.
      {"e = 1/2 m v² mit m = 80 kg und v = 6 m/s", "E = 1440 J**"},
      {"E=½mv² m=80kg v=6m/s", "E = 1440 J**"},
      {"P = UI mit U = 230 V und I = 2 A", "P = 460 W**"},
      // A unit per another written out gives the unit of the result.
      {"welches volumen hat 1 kg gold bei 19,3 g pro cm³", "V ≈ 51,8135 cm³**"},
      {"kegel radius 3 höhe 7, volumen?", "V ≈ 65,9734**"},
      {"kegel r = 5 cm, h = 12 cm, wie groß ist die mantelfläche", "M ≈ 204,2035 cm²**"},
      {"zylinder radius 2 cm höhe 5 cm mantelfläche", "M ≈ 62,8319 cm²**"},
      {"zylinder mit r 2 und h 5, volumen", "V ≈ 62,8319**"},
      {"dreieck seiten 4, 5 und 6 cm umfang", "U = 15 cm**"},
      {"rechteck 6 x 8 m, diagonale", "diag = 10 m**"},
      {"rechteck 7 mal 3 cm, umfang", "= 20 cm**"},
      {"fenster 1,5 x 1,2, wie viel qm", "1,5 m · 1,2 m = 1,8 m²**"},
      {"wand 4 m breit, 2,5 m hoch, eine tür 0,9 x 2 drin, wie viel fläche", "= 8,2 m²**"},
      {"wand 4 x 2,5 m, zwei fenster je 1 x 1,2 m, fläche zum streichen", "= 7,6 m²`**"},
      {"garten 25 x 12 m, darin ein teich 4 x 3 m, wie viel rasen", "= 288 m²`**"},
      // Together, what is beside the garden is added.
      {"garten 10 x 8 m und beet 2 x 1 m, wie viel qm zusammen", "= 82 m²`**"},
  });
}

// The result of a rule of three is counted in what its measure is counted in, also where it shrinks as the count grows.
TEST(MathChat, GivesARuleOfThreeInTheUnitOfItsMeasure) {
  expect_replies({
      {"für 3 kuchen braucht man 750 g mehl, wie viel mehl für 5 kuchen", "= 1250 g`"},
      {"ein drucker schafft 40 seiten in 2 minuten. wie lange braucht er für 130 seiten", "= 6,5 min`"},
      {"4 arbeiter brauchen 12 tage, wie viele tage brauchen 6 arbeiter", "= 8 Tage`"},
      {"wenn 250 ml sahne für 4 personen reichen wie viel ml für 10 personen", "= 625 ml`"},
      {"7 äpfel kosten 3,50 € – was kosten 12", "– also **6 €**"},
      {"ein kilo äpfel kostet 3 euro, was kosten 5 kilo", "5 kg bei 3 € je 1 kg = 15 €**"},
      {"ein liter milch kostet 1,20 euro, was kosten 4 liter", "= 4,80 €**"},
      {"eine maschine macht 150 teile in 20 minuten, wie viele teile in 2 stunden", "= 900 Teile`"},
      {"für 2 kg kartoffeln zahle ich 3,80, wie viel für 5 kg", "– also **9,50 €**"},
      {"wenn 3 hefte 4,50 kosten was kosten dann 7 hefte", "`4,5 * 7 / 3 = 10,5`** – also **10,50 €**"},
  });
}

// The values come from GNU units and python3's fractions, not from this code.
TEST(MathChat, ConvertsAndMeasuresInThePersonsOwnUnits) {
  const std::pair<std::string, const char*> cases[] = {
      {"wie viel sind 90 km/h in m/s", "90 km/h = 25 m/s**"},
      {"5 meilen in km?", "5 mi ≈ 8,0467 km** (SI: 8046,72 m)"},
      {"wieviel kilo sind 750 g", "= 0,75 kg**"},
      {"20 grad celsius in fahrenheit", "= 68°F**"},
      {"100 fahrenheit in celsius", "≈ 37,7778°C**"},
      {"minus 10 grad celsius in fahrenheit", "-10°C = 14°F**"},
      {"wie lang ist ein marathon in meilen, 42,195 km", "≈ 26,2188 mi**"},
      {"zimmer 4 x 5 m, wieviel quadratmeter", "4 m · 5 m = 20 m²**"},
      {"wie viele minuten hat eine woche", "= 10080 min**"},
      {"10 kilomter in meilen", "≈ 6,2137 mi**"},
      {"ein beet ist 3 m lang und 1,5 m breit, wie viele quadratmeter", "= 4,5 m²**"},
      {"wie viel liter passen in eine kiste, 50 cm lang, 40 cm breit und 30 cm hoch", "= 60 l**"},
      {"ich bin 120 km in 1,5 stunden gefahren, wie schnell war ich", "= 80 km/h**"},
      {"Berechne die Fläche eines Kreises mit r = 3 cm", "A ≈ 28,2743 cm²** (SI: ≈ 0,002827 m²)"},
      {"P = U * I mit U = 230 V und I = 2 A, wieviel watt", "P = 460 W**"},
      {"Masse 5 kg, Beschleunigung 3 m/s^2 – welche Kraft?", "F = 15 N**"},
      {"wie weit komme ich mit v = 80 km/h und t = 2,5 h", "s = 200 km** (SI: 200000 m)"},
      {"berechne die dichte mit m = 500 g und V = 250 cm^3", "rho = 2 g/cm³** (SI: 2000 kg/m³)"},
      {"Berechne mit r = 3 cm", "aber keine Formel"},
      {"wie lange dauert es von berlin nach hamburg bei 120 km/h, 290 km", "≈ 2,4167 h** (SI: 8700 s)"},
      {"wie weit komme ich in 2 stunden mit 80 km/h?", "= 160 km**"},
      {"6 liter auf 100 km, wie viel liter brauche ich fuer 350 km", "350 km bei 6 l je 100 km = 21 l**"},
      {"7,50 € für 3 kg, was kosten 5 kg?", "= 12,50 €**"},
      {"rechne 5 blorks in km um", "Die Einheit „blorks“ kenne ich nicht"},
      {"5 kg in meter", "kg (Masse) lässt sich nicht in m (Länge) umrechnen."},
      {"Berechne die Dichte mit r = 3 cm", "Ich kenne keine Formel, die `rho`"},
  };
  for (const auto& [message, reply] : cases) EXPECT_THAT(reply_to(message), HasSubstr(reply)) << message;
}

// Sizes, laws of physics and bodies in everyday words; the values come from python3's fractions and decimal.
// A size typed without its unit is in the one unit of the message's lengths, and not where there is none; a circle
// inside a longer word of a shape is that shape.
TEST(MathChat, CompletesSizesAndReadsShapesInsideWords) {
  expect_replies({
      {"garten 12 m lang und 7,5 breit, wie groß ist die fläche", "12 m · 7,5 m = 90 m²"},
      {"beet 12 lang und 7 breit, wie groß ist die fläche", "no engine"},
      {"halbkreis mit durchmesser 6 m, fläche", "A ≈ 14,1372 m²"},
      {"kreis mit durchmesser 6 m, fläche", "A ≈ 28,2743 m²"},
      {"rhombus diagonale e 10 cm und f 7 cm flächeninhalt", "A = 35 cm²"},
  });
}

// A shape given by another of its measures, several equal things, two values asked before the sizes, factorials
// inside a sum and shares of a unit in words; the values worked out by hand.
TEST(MathChat, ReadsEveryMeasureAndCountThatIsTold) {
  expect_replies({
      {"10! geteilt durch 8!", "= 90`"},
      {"∛27 + ∜16", "= 5`"},
      {"welche zahl mal sich selbst mal sich selbst gibt 343", "= 7`"},
      {"kreisfläche wenn der umfang 31,4 cm ist", "A ≈ 78,4602 cm²"},
      {"quadrat mit umfang 20 cm, fläche?", "A = 25 cm²"},
      {"wie groß ist ein quadrat mit 36 m umfang", "A = 81 m²"},
      {"fläche eines quadrats mit 8 cm diagonale", "A = 32 cm²"},
      {"würfel mit 54 cm² oberfläche, volumen?", "V = 27 cm³"},
      {"raute mit diagonalen 6 cm und 8 cm, wie groß ist die fläche", "A = 24 cm²"},
      {"3 fenster je 1,2 m breit und 1,5 m hoch, wie viel glas", "= 5,4 m²"},
      {"4 bretter je 2 m lang, 20 cm breit", "= 1,6 m²"},
      {"volumen und oberfläche vom quader 3x4x5 cm", "O = 94 cm²"},
      {"volumen und oberfläche vom quader 3x4x5 cm", "= 60 cm³"},
      {"wie groß sind fläche und umfang eines kreises mit d = 10 cm", "U ≈ 31,4159 cm"},
      {"kugel d = 10 cm, volumen und radius", "r = 5 cm"},
      {"eine pizza hat 30 cm umfang, fläche?", "A ≈ 71,6197 cm²"},
      {"quadrat mit 10 cm diagonale, umfang?", "U ≈ 28,2843 cm"},
      {"eineinviertel stunden in minuten", "= 75 min"},
      {"zylinder umfang 31,4 cm höhe 10 cm volumen", "V ≈ 784,602 cm³"},
      {"quader 2x3x4 cm volumen oberfläche und diagonale", "diag ≈ 5,3852 cm"},
      {"diagonale vom quader 3 x 4 x 12 cm", "diag = 13 cm"},
      {"zwei drittel liter in ml", "2/3 l ≈ 666,6667 ml"},
      {"12 fliesen à 20x20 cm, wie viel m²", "= 0,48 m²"},
      {"das dreifache einer zahl ist 27", "`x = 9`"},
      {"zwei drittel liter in ml", "≈ 666,6667 ml"},
      {"ein drittel stunde in minuten", "= 20 min"},
      // Units named as people name them: a knot in English, an ounce of gold is a troy ounce, a pint is British
      // unless said otherwise.
      {"10 knots in kmh", "10 kn = 18,52 km/h"},
      {"3 unzen gold in gramm", "≈ 93,3104 g"},
      {"10 unzen in g", "≈ 283,4952 g"},
      {"2 pints in liter", "≈ 1,1365 l"},
      {"3 amerikanische pints in ml", "≈ 1419,5294 ml"},
  });
  // Sizes of a window beside a price per square metre are no rule of three of one side.
  EXPECT_THAT(reply_to("fenster 1,2 m breit und 1,5 m hoch, glas kostet 40 euro pro m²"),
              ::testing::Not(HasSubstr("32 €")));
}

TEST(MathChat, ReadsQuantitiesAsTheyAreMeant) {
  const std::pair<std::string, const char*> cases[] = {
      {"heizlüfter 2 kw 3 stunden wie viel energie", "E = 6 kWh**"},
      {"auto tempo 50, 1200 kg, bewegungsenergie", "E ≈ 115740,7407 J**"},
      {"wasserkocher 2000 w an 230 v welcher strom", "I ≈ 8,6957 A**"},
      {"gewichtskraft von 75 kg", "F ≈ 735,4988 N**"},
      {"auf 100 km/h in 10 s, beschleunigung", "a ≈ 2,7778 m/s²**"},
      {"F = m*a mit m = 2 kg und a = 9,81", "F = 19,62 N**"},
      {"92 kg, 1,87 bmi", "BMI ≈ 26,309**"},
      {"garten 12 m lang, 7,5 m breit, wie viel zaun rundherum", "= 39 m**"},
      {"kiste 30 x 20 x 15 cm volumen", "= 9000 cm³**"},
      {"kreis radus 5 cm fläche", "A ≈ 78,5398 cm²**"},
      {"10.000 schritte à 75 cm, wie viele km", "= 7,5 km"},
      {"wie viele kalorien sind 840 kj", "≈ 200,7648 kcal**"},
      {"5 kwh in mj", "= 18 MJ**"},
      {"wie viel minuten pro km ist 12 km/h", "= 5 min/km**"},
      {"25 runden à 90 s, wie lange", "= 37,5 min**"},
      {"stein 300 g, volumen 120 cm³, dichte?", "rho = 2,5 g/cm³**"},
      {"wie viel cm sind 5'4\"", "= 162,56 cm**"},
      // A speed typed without a unit where the formula needs one gives no energy in kg.
      {"E = 0,5 * m * v^2, m = 80 kg, v = 5", "E = 1000 J**"},
  };
  for (const auto& [message, reply] : cases) EXPECT_THAT(reply_to(message), HasSubstr(reply)) << message;
}

TEST(MathChat, KeepsTheUnitsOfEveryValueItWorksWith) {
  const std::pair<std::string, const char*> cases[] = {
      // A density per litre or millilitre in its own scale, not as kilograms per cubic metre.
      {"3 liter öl, dichte 0,92 kg/l, wie schwer", "m = 2,76 kg**"},
      {"dichte 0,79 g/ml, 500 ml alkohol, masse?", "m = 395 g**"},
      // A unit it does not know leaves the value unknown rather than bare.
      {"5 liter blut, dichte 1,06 mg/dl, wie schwer", "Dichte (rho)"},
      // The unit of the last number before the question mark asks for nothing: the energy is asked, not the way.
      {"kinetische energie von nem auto mit 1500 kg bei 20 m/s?", "E = 300000 J**"},
      // A length beside the name of an area is a side of it, never the area.
      {"wandfläche 4 m lang, 3,5 m breit und 2,5 m hoch", "Aw = 37,5 m²**"},
      {"zimmer 4 x 3,5 m und 2,5 m hoch, wie viel wandfläche zum streichen", "Aw = 37,5 m²**"},
      {"gold hat dichte 19,3 g/cm³, wie schwer ist ein würfel mit 2 cm kante", "m = 154,4 g**"},
  };
  for (const auto& [message, reply] : cases) EXPECT_THAT(reply_to(message), HasSubstr(reply)) << message;
}

TEST(MathChat, LeavesEverythingElseAlone) {
  for (const char* message : {"",
                              "Das ist mir gleich",
                              "Einstein war Physiker",
                              "Quendos Mathe-Arbeit lief super",
                              "14:30",
                              "Endstand: 3 : 1",
                              "Die Begleichung der Rechnung",
                              "Wir fahren nach Monte-Carlo",
                              "Was ist am 2020-10-15 passiert?",
                              "Was ist 42?",
                              "Ich habe 3 mal 4 Stunden gearbeitet",
                              "Berechne das Mehl für 3-4 Personen",
                              "Was ist die Hälfte von 3 * 4?",
                              "Ruf +49 171 123456 an",
                              "+49",
                              "Was ist 24/7?",
                              "Liebe = Vertrauen",
                              "Ein Bild aus der Formel 1",
                              "Regen => nasse Straße",
                              "Löse mein Problem",
                              "Prüfe for (i = 0; i < 3; i++) {}",
                              "Öffne https://example.org/?a=1+2",
                              "Stelle die Heizung auf 21,5 °C",
                              "Ich war 2 Wochen in Rom",
                              "ich bin 30 jahre in berlin gewesen",
                              "Der Tisch ist 2 m lang und 1 m breit",
                              "In 5 Minuten bin ich da",
                              "wie viele tage hat der februar",
                              "ich habe 20 % mehr von 3 sachen",
                              "ich habe 3 kg für 5 € gekauft und 2 kg geschenkt bekommen",
                              "ich fahre 100 km/h"})
    EXPECT_EQ(reply_to(message), "no engine") << message;
}

TEST(MathChat, EveryKeywordReachesItsOwnExample) {
  MathDemoState state = build_default_math_state();
  for (const auto& [id, keywords] : math_chat_vocabulary().examples) {
    const auto presets = math_verifier_presets();
    const auto preset = std::ranges::find(presets, id, &MathPreset::preset_id);
    for (const std::string& keyword : keywords) {
      // A formula's keyword alone asks for the person's values; an example is shown where one is asked for.
      const MathReport report = answer_math_message(state, "Beispiel: " + keyword).value();
      if (preset != presets.end())
        EXPECT_EQ(report.input_expression, preset->input_expression) << keyword;
      else
        EXPECT_EQ(report.action_performed, "showcase_5b_" + id) << keyword;
    }
  }
}

TEST(MathChat, NoJumbleOfSymbolsIsProvedWithoutAFiniteSolution) {
  constexpr std::array kPieces{"x", "x", "2", "0", "1.5", "9^99", " ",  " ",     "=",   "=", "=>",
                               "+", "-", "*", "/", "^",   "(",    ")",  ":",     ",",   "m", "%",
                               "e", "`", "√", "±", ";",   ".",    "ln", "Löse ", "\xff"};
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (auto length = random() % 9; length-- > 0;) text += kPieces[random() % kPieces.size()];
    MathDemoState state;
    for (const MathReport& report :
         {answer_math_message(state, text).value_or(MathReport{}),
          run_math_verifier(state, "x = a", "x", {{"a", text}}), run_math_verifier(state, text, "x", {{"m", "1 ± 2"}}),
          ingest_formula(state, {{.symbolic_equation = text}})})
      EXPECT_TRUE(!report.is_valid_and_consistent || std::isfinite(report.solutions.at(0))) << text;
  }
}

// The values asked for are those of the quantity asked, not of another formula of the same shape; a reply that asks
// for them names each, so that the value told next can be taken as it.
TEST(MathChat, AsksForTheValuesOfTheQuantityAskedAndNamesThem) {
  const std::tuple<const char*, const char*, Texts> cases[] = {
      {"umfang eines kreises", "U = pi * d", {"Durchmesser"}},
      {"welches volumen hat ein zylinder", "V = pi * r^2 * h", {"Höhe", "Radius"}},
      {"wie groß ist ein kreis", "A = pi * r^2", {"Radius"}},
      {"zylinder mit radius 5 cm, wie viel liter", "Höhe (h)", {"Höhe"}},
      {"kreis mit 4 cm, wie groß ist die fläche", "Radius (r) oder Durchmesser (d)", {"Radius", "Durchmesser"}},
  };
  for (const auto& [message, formula, names] : cases) {
    const std::string reply = reply_to(message);
    EXPECT_THAT(reply, HasSubstr(formula)) << message;
    EXPECT_EQ(values_asked_in(reply), names) << message;
  }
  EXPECT_THAT(values_asked_in("🧮 **A ≈ 50,2655 cm²**"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace oxel::testing
