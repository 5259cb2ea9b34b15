#pragma once

/// Logic grids: houses in a row, and for each attribute one value to a house. The houses that are left for a value are
/// a bit mask; the clues narrow the masks, and a search decides what they leave open.

#include <cstdint>
#include <string>
#include <vector>

#include "logic_benchmarks/reasoning_report.h"

namespace oxel {

struct ZebraAttribute {
  std::string name;
  Texts values;
};
BOOST_DESCRIBE_STRUCT(ZebraAttribute, (), (name, values))

struct ZebraEntity {
  std::string attribute;
  std::string value;

  auto operator<=>(const ZebraEntity&) const = default;
};
BOOST_DESCRIBE_STRUCT(ZebraEntity, (), (attribute, value))

BOOST_DEFINE_ENUM_CLASS(ZebraClueKind, SameHouse, AtPosition, DirectlyLeftOf, LeftOf, NextTo, Between, Distance,
                        NotSameHouse)

struct ZebraClue {
  /// The sentence, for the proof.
  std::string text;
  ZebraClueKind kind = ZebraClueKind::SameHouse;
  /// One for `AtPosition`, three for `Between` with the middle one first, else two.
  std::vector<ZebraEntity> entities;
  /// The position, counted from 1, or the distance.
  std::uint64_t number = 0;

  static constexpr std::array kDefaulted{"number"};
};
BOOST_DESCRIBE_STRUCT(ZebraClue, (), (text, kind, entities, number))

struct ZebraPuzzle {
  /// 4 or 5.
  unsigned houses = 0;
  std::vector<ZebraAttribute> attributes;
  std::vector<ZebraClue> clues;
  std::string question;
  /// The question asks for the `answer_attribute` in the house of `target`.
  ZebraEntity target;
  std::string answer_attribute;
};
BOOST_DESCRIBE_STRUCT(ZebraPuzzle, (), (houses, attributes, clues, question, target, answer_attribute))

/// Reports the first solution. For clues that contradict each other it reports what was fixed until that showed.
ZebraCspReport run_zebra_csp(const ZebraPuzzle& puzzle);

std::string zebra_csp_verbalization(const ZebraCspReport& report);

}  // namespace oxel
