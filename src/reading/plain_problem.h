#pragma once

/// The plainest word problems, read from the role of each number rather than from a phrasing: a price of one thing
/// and a count of those things ("die fahrt kostet 3,20 €, wie viel für 10 fahrten"), an amount per period and a
/// number of periods ("spart 15 € pro monat, wie viel nach 9 monaten"), a count of times per period on top ("3 mal
/// die woche 8 km, wie viel in 4 wochen"), groups of a size each ("3 bleche mit je 18 plätzchen"), a share of a whole
/// ("3200 €, wie viel sind 12 % davon"), amounts put together ("35 € und 48 € gespart, wie viel zusammen"), the gap
/// between two values of one quantity ("18 grad, jetzt 23,5 grad, um wie viel wärmer") and the area of two sides
/// ("1,2 m breit und 1,5 m hoch, wie viel m²"), an amount shared out ("56 bonbons auf 7 kinder verteilt, wie viele
/// bekommt jedes kind"), how long a store lasts ("15 kg sack, 600 g am tag, wie viele tage reicht er") and what a whole
/// leaves ("darf 23 kg, 17,4 kg drin, wie viel darf noch rein"). The words are data in
/// assets/reading/plain_problem_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The sum that the roles of the numbers imply. Nothing unless every number of the message has a role, the roles
/// give one way to the value asked, and nothing in the message tells more than these roles model.
std::optional<PriceQuestion> plain_problem_in(std::string_view message);

/// "das fenster ist 1,2 m breit und 1,5 m hoch, wie viel m²": two sides in one unit, each named by the side it is,
/// and their area asked. Nothing for a shape whose area is no product of its sides.
std::optional<PriceQuestion> area_of_sides_in(std::string_view message);

}  // namespace oxel
