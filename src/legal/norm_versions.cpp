/*
 * Tells which version of a norm was in force on a given day. The built-in norm is chosen first,
 * then the date is read from the front of the request and searched for in that norm's timeline. A
 * date that fails costs only the version in force: the report still carries the current version
 * and the whole timeline, and the reason joins the notice.
 */
#include "legal/norm_versions.h"

#include <chrono>

#include "legal/texts.h"
#include "support/text.h"

namespace oxel {
namespace {

using Timeline = std::vector<NormVersion>;

/// The day of the calendar that `text` begins with. Such dates sort as texts.
std::optional<std::string_view> leading_iso_date(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00";
  const std::string_view date = text.substr(0, kShape.size());
  const auto fits = [](char given, char shape) { return shape == '0' ? is_ascii_digit(given) : given == shape; };
  if (!std::ranges::equal(date, kShape, fits)) return std::nullopt;

  // Runs only after the shape test, so each slice is all digits and the dereference has a number.
  const auto number = [date](std::size_t at, std::size_t digits) {
    return *parse_integer<int>(date.substr(at, digits));
  };
  // The shape alone would admit 2021-02-30; ok() turns it down.
  const auto day = std::chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
  return day.ok() ? std::optional(date) : std::nullopt;
}

std::string german_date(std::string_view iso_date) {
  return fmt::format("{}.{}.{}", iso_date.substr(8, 2), iso_date.substr(5, 2), iso_date.substr(0, 4));
}

Result<NormVersion> version_in_force(const Timeline& timeline, std::optional<std::string_view> date) {
  if (!date) return fail(kLegalTexts.text("date_unreadable"));
  // Finds the first version that begins after the date; the one before it is in force. With
  // versions from 2002-01-01 and 2022-01-01, the date 2021-05-14 yields the first, and 2022-01-01
  // itself the second.
  const auto later = std::ranges::upper_bound(timeline, *date, std::less(), &NormVersion::valid_from);
  if (later == timeline.begin()) return fail(kLegalTexts.fill("date_too_early", german_date(later->valid_from)));
  return *std::prev(later);
}

}  // namespace

Noticed<NormVersionReport> norm_version_as_of(std::string_view norm, std::string_view as_of_date) {
  static const auto timelines = read_asset<std::map<std::string, Timeline>>("legal/norm_versions.json");
  auto [id, notice] = choose_built_in_norm(ResearchTool::NormVersions, norm);
  const Timeline& timeline = timelines.at(id);
  // Today's version stands last because the timeline runs from oldest to newest; it needs at least
  // one entry.
  const NormVersion& current = timeline.back();

  const auto date = leading_iso_date(as_of_date);
  const Result<NormVersion> in_force = version_in_force(timeline, date);
  if (!in_force) notice = notice ? *notice + " " + in_force.error() : std::string(in_force.error());

  return {{.norm_key = current.norm_key,
           .requested_as_of_date = std::string(as_of_date),
           .is_historical_version = date && *date < current.valid_from,
           .version_in_force_on_date = in_force ? std::optional(*in_force) : std::nullopt,
           .current_version_today = current,
           .all_timeline_versions = timeline},
          notice};
}

}  // namespace oxel
