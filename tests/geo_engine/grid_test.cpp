/*
 * Checks the geometry under the geo engine: coordinates turned into cell ids at four resolutions,
 * the ring around a cell, the distance between cells, and the lookup of a city by name or postal
 * code in free text. The functions are called directly, without a router or an engine state.
 */
#include "geo_engine/grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo_engine/cities.h"

namespace oxel::testing {
namespace {

using enum CellResolution;

TEST(GeoGrid, NamesCellsAtEveryResolution) {
  const std::pair<GeoPoint, Texts> cases[] = {
      {{51.5147, 7.4673}, {"851fa383fffffff", "861fa3832ffffff", "881fa3832c8ffff", "8c1fa3832c80b40"}},
      {{48.1372, 11.5755}, {"851f8d43fffffff", "861f8d43cffffff", "881f8d43cbcffff", "8c1f8d43cbc436a"}},
      {{52.52, 13.405}, {"853572c2fffffff", "863572c22ffffff", "883572c228affff", "8c3572c228aab92"}},
      {{51.4556, 7.0116}, {"853512bbfffffff", "863512bb0ffffff", "883512bb024ffff", "8c3512bb02469ac"}},
  };
  for (const auto& [point, cells] : cases)
    EXPECT_EQ((Texts{geo_cell_id(point, Region), geo_cell_id(point, Place), geo_cell_id(point, Neighbourhood),
                     geo_cell_id(point, Position)}),
              cells);
  EXPECT_EQ(geo_cell_id({51.65, 7.7}, Region), kDortmundCell);
  EXPECT_EQ(geo_cell_id({51.6501, 7.5}, Region), "853522bafffffff");
  // Not a number, infinity and values far out of range must still give an id of full length; which
  // cell it names is left open.
  for (const double wild : {std::nan(""), HUGE_VAL, -1e300, -500.0})
    EXPECT_EQ(geo_cell_id({wild, wild}, Position).size(), 15u) << wild;
}

TEST(GeoGrid, FindsNeighboursAndDistances) {
  // The input comes back unchanged in front, even when it is a finer cell or no cell at all, and
  // both of these get the neighbours of the Dortmund region.
  for (const char* cell : {"851fa383fffffff", "8c1fa3832c86b4c", "no cell"})
    EXPECT_EQ(k_ring_1_cells(cell), (Texts{cell, "851fb383fffffff", "851fb382fffffff", "851fa382fffffff",
                                           "851f9383fffffff", "851f9384fffffff", "851fa384fffffff"}));
  // The fourth entry lowers the six digits after the leading 85 by one, as 1fa383 becomes 1fa382
  // above. From 000000 it wraps to ffffff without touching the 85.
  EXPECT_EQ(k_ring_1_cells("85000000fffffff").at(3), "85fffffffffffff");
  EXPECT_EQ(geo_cell_distance(kDortmundCell, kMunichCell), 2498u);
  EXPECT_EQ(geo_cell_distance(kDortmundCell, "8c1fa3832c86b4c"), 1u);
  EXPECT_EQ(geo_cell_distance(kDortmundCell, kDortmundCell), 0u);
}

TEST(GeoCities, AreMatchedAtTheStartOfWordsInTableOrder) {
  // In the first text the leading name does not win over the postal code behind it. A match must
  // begin a word: 48001 contains 8001 but yields nothing, while ch-8001 yields Zürich.
  const std::pair<const char*, const char*> cases[] = {
      {"hamburg 80331", "München"},
      {"die kölner altstadt", "Köln"},
      {"hessen, essen", "Essen"},
      {"ch-8001", "Zürich"},
      {"04109", "Leipzig"},
      {"interessen", ""},
      {"größenwien", ""},
      {"48001", ""},
      {"10105", ""},
  };
  for (const auto& [text, name] : cases) {
    const GeoCityEntry* city = match_city_alias(text);
    EXPECT_EQ(city ? city->name : "", name) << text;
  }
}

}  // namespace
}  // namespace oxel::testing
