#pragma once

/// The towns of Germany, Austria and Switzerland by name (`assets/reading/towns.tsv`, derived from GeoNames).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oxel {

struct Town {
  std::string name;
  /// ISO 3166 code: "DE", "AT" or "CH".
  std::string country;
  double lat = 0;
  double lng = 0;
};

std::span<const Town> known_towns();

/// A town whose name stands in a message, and the words of the message that name it.
struct TownMention {
  const Town* town = nullptr;
  /// A view into the message.
  std::string_view words;
};

/// The towns whose names stand in `text` as whole words, in the order of the text, the longest name where several
/// start at one word ("Frankfurt (Oder)" before "Frankfurt"). Case and umlauts typed as "ae", "oe", "ue" and "ss" do
/// not matter, nor hyphens and brackets. Whether the words are meant as a place ("in Hof", not "auf dem Hof") is for
/// the caller to judge.
std::vector<TownMention> town_names_in(std::string_view text);

/// The one town whose name `word` misses by a single slip of the keys ("Dortmunt", "Münchn", "Bielefled"); nothing when
/// `word` is a town's own name, is shorter than six letters, starts with another letter, or is as close to several
/// towns.
const Town* town_spelt_like(std::string_view word);

}  // namespace oxel
