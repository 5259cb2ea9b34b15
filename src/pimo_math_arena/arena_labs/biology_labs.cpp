/*
 * Works out the numbers of the biology labs from the parameters chosen in them. A derivation reads
 * its parameters from a Picture by name and sets its results on the same Picture, keeping nothing
 * itself. biology_labs() ties lab ids to these functions in a table that is built once, on the
 * first call.
 */
#include <cstdint>

#include "pimo_math_arena/arena_labs/subject_labs.h"

namespace oxel {
namespace {

/// Exact, since whole parameters are 32 bits wide.
std::int64_t product(std::int64_t left, std::int64_t right) { return left * right; }

void cardiac_output(Picture& picture) {
  const std::int64_t millilitres = product(picture.whole("heart_rate"), picture.whole("stroke_vol"));
  picture.set({{"output_ml", millilitres}, {"output_l", static_cast<double>(millilitres) / 1000}});
}

void microscope(Picture& picture) {
  constexpr int kEyepiece = 10;
  picture.set("magnification", product(kEyepiece, picture.whole("objective_mag")));
}

void bubble_counter(Picture& picture) {
  // Whole division drops the remainder: 5 times 3 gives 15, hence 3 bubbles.
  picture.set("bubbles", product(picture.whole("light_lux"), picture.whole("co2_level")) / 4);
}

/// A competitive inhibitor triples the Michaelis constant; an allosteric one halves the top rate.
void enzyme_kinetics(Picture& picture) {
  constexpr int kCompetitive = 1;
  constexpr int kAllosteric = 2;
  const double substrate = picture.real("substrate_conc");
  const auto rate = [substrate](double top_rate, double michaelis_constant) {
    return top_rate * substrate / (michaelis_constant + substrate);
  };
  const int inhibition = picture.whole("inhibition_mode");
  // At a concentration of 2 the free rate is 100 · 2 / 4 = 50; a competitive inhibitor gives 100 ·
  // 2 / 8 = 25 and an allosteric one 50 · 2 / 4 = 25. With another mode both rates are equal.
  picture.set({{"free_rate", rate(100, 2)},
               {"rate", rate(inhibition == kAllosteric ? 50 : 100, inhibition == kCompetitive ? 6 : 2)}});
}

void energy_pyramid(Picture& picture) {
  double energy = picture.real("trophic_base_kj");
  for (const std::string_view consumers : {"first_kj", "second_kj", "third_kj"}) {
    // The energy carries over from round to round, so the order of the names matters: 10000 kJ
    // become 1000, 100 and 10.
    energy *= 0.1;
    picture.set(consumers, energy);
  }
}

void hardy_weinberg(Picture& picture) {
  const double q = picture.real("allele_q");
  // The two shares add up to 1, so the three percentages below add up to 100: q = 0.1 gives 81, 18
  // and 1.
  const double p = 1 - q;
  picture.set({{"allele_p", p},
               {"dominant_pct", p * p * 100},
               {"carrier_pct", 2 * p * q * 100},
               {"recessive_pct", q * q * 100}});
}

}  // namespace

const PictureSet& biology_labs() {
  static const PictureSet labs("biology", {Derivations{
                                              {"BIO_HEART_DOUBLE_CIRCULATION", cardiac_output},
                                              {"BIO_MICROSCOPE_CELL_COMPARE", microscope},
                                              {"BIO_PHOTOSYNTHESIS_LEAF_LAB", bubble_counter},
                                              {"BIO_ENZYME_INHIBITION_KINETICS_LAB", enzyme_kinetics},
                                              {"BIO_LOTKA_VOLTERRA_TROPHIC_LAB", energy_pyramid},
                                              {"BIO_PEDIGREE_PCR_HARDY_WEINBERG_LAB", hardy_weinberg},
                                          }});
  return labs;
}

}  // namespace oxel
