/*
 * Turns the readings of single cells into a new session, and repairs doubtful digits that the
 * sudoku rules contradict. The readings become a `Scan`, which `heal_and_report` corrects in place
 * while it writes the report. The board is taken from the scan only afterwards, so it holds the
 * repaired digits. The simulated camera scan sends readings with two planted errors down the same
 * path.
 */
#include "sudoku_mentor/image_import.h"

#include "sudoku_mentor/texts.h"
#include "support/clock.h"

namespace oxel {
namespace {

using namespace sudoku;

constexpr float kUnstatedConfidence = 0.95F;
// Lies above `kReliableFrom`, so a repaired digit counts as evidence against the cells after it
// and is not itself put in doubt.
constexpr float kHealedConfidence = 0.94F;
constexpr float kReliableFrom = 0.88F;
// Must not exceed `kReliableFrom`: a doubtful cell is then no reliable witness, and cannot clash
// with itself when its own units are searched. A digit between the two bounds is neither repaired
// nor used as evidence.
constexpr float kDoubtfulBelow = 0.86F;
constexpr float kReviewBelow = 0.8F;

using Scan = std::array<Recognition, kCellCount>;

Recognition recognise(const SudokuRawCellOcrInput& reading) {
  // Without a bitmap the stated digit is all there is; it is capped at 9, the most a board cell
  // may hold.
  if (!reading.bitmap_rows_u16)
    return {std::min<std::uint8_t>(reading.primary_digit, 9),
            reading.confidence > 0 ? reading.confidence : kUnstatedConfidence, reading.runner_up_digit};
  const Recognition seen = classify_glyph(*reading.bitmap_rows_u16);
  // A stated digit with a positive confidence wins over the bitmap, which then only supplies a
  // missing runner-up.
  if (reading.primary_digit > 9 || reading.confidence <= 0) return seen;
  return {reading.primary_digit, reading.confidence,
          reading.runner_up_digit ? reading.runner_up_digit : seen.runner_up};
}

Scan scan_of(std::span<const SudokuRawCellOcrInput> readings) {
  Scan scan;
  for (const SudokuRawCellOcrInput& reading : readings) {
    // A row or column of 0 wraps round to a huge number, so the one comparison below rejects it
    // along with 10 and above. Cells without a reading stay blank, and a later reading of the same
    // cell replaces the earlier.
    const std::uint64_t row = reading.row_1based - 1, col = reading.col_1based - 1;
    if (row < 9 && col < 9) scan[cell_at(row, col)] = recognise(reading);
  }
  return scan;
}

SudokuBoard board_of(const Scan& scan) {
  SudokuBoard board{};
  std::ranges::transform(scan, board.begin(), &Recognition::digit);
  return board;
}

bool is_disproved(const Scan& scan, Cell cell) {
  if (scan[cell].digit == 0 || scan[cell].confidence >= kDoubtfulBelow) return false;
  const auto clashes = [&](Cell peer) {
    return scan[peer].digit == scan[cell].digit && scan[peer].confidence >= kReliableFrom;
  };
  // One reliable equal digit in the row, column or box is enough: a 5 read at 0.61 is disproved by
  // a 5 at 0.96 in the same row.
  return std::ranges::any_of(kUnitKinds,
                             [&](UnitKind kind) { return std::ranges::any_of(unit_of(cell, kind).cells(), clashes); });
}

bool fits_instead(const Scan& scan, Cell cell, std::uint8_t digit) {
  SudokuBoard board = board_of(scan);
  // The cell is emptied first, so that its own misread digit does not count as placed. The board
  // comes from the scan as repaired so far.
  board[cell] = 0;
  return digit <= 9 && (PlacedDigits(board).allowed_in(cell) & bit_of(digit)) != 0;
}

/// The note on the repair, if the cell needed one and there was one.
std::optional<std::string> heal(Scan& scan, Cell cell) {
  Recognition& read = scan[cell];
  const std::uint8_t replacement = read.runner_up.value_or(0);
  // Without a runner-up, or with 0 as runner-up, a disproved cell becomes blank. A runner-up that
  // clashes as well leaves the cell as it was read, with no note.
  if (!is_disproved(scan, cell) || (replacement != 0 && !fits_instead(scan, cell, replacement))) return std::nullopt;

  // Collected before `read` is overwritten, since the note tells the old digit and confidence.
  NamedValues values = values_of_cell(cell, read.digit);
  values.emplace_back("confidence", read.confidence * 100);
  values.emplace_back("replacement",
                      replacement != 0 ? fmt::format("Ziffer '{}'", replacement) : kTexts.text("healed_to_blank"));
  read.digit = replacement;
  read.confidence = kHealedConfidence;
  return kTexts.fill_named("healing_note", values);
}

/// Heals the cells in reading order, each in the light of the repairs before it.
SudokuImageImportReport heal_and_report(Scan& scan) {
  SudokuImageImportReport report;
  float confidence_sum = 0;
  for (Cell cell = 0; cell < kCellCount; ++cell) {
    // Saved before `heal` may change it, because the report shows both the raw and the final
    // digit.
    const std::uint8_t raw_digit = scan[cell].digit;
    const std::optional<std::string> note = heal(scan, cell);
    // Bound after healing, so the review flag and the average rest on the new confidence; a
    // repaired cell, at 0.94, is not put up for review.
    const auto& [digit, confidence, runner_up] = scan[cell];
    const bool needs_review = confidence < kReviewBelow;
    report.cell_ocr_results.push_back(
        {row_of(cell) + 1, col_of(cell) + 1, raw_digit, digit, confidence, runner_up, note.has_value(), needs_review});
    if (note) report.auto_healed_notes_de.push_back(*note);
    if (needs_review) report.low_confidence_cells_1based.push_back(position_of(cell));
    if (digit != 0) ++report.recognized_digits_count;
    confidence_sum += confidence;
  }
  report.auto_healed_count = report.auto_healed_notes_de.size();
  report.average_confidence_pct = confidence_sum / kCellCount * 100;
  return report;
}

}  // namespace

SudokuMentorView import_sudoku_ocr_cells(SudokuMentorState& session, std::string source_label,
                                         std::string image_dimensions,
                                         std::span<const SudokuRawCellOcrInput> readings) {
  const Stopwatch stopwatch;
  Scan scan = scan_of(readings);
  SudokuImageImportReport report = heal_and_report(scan);
  report.source_label = std::move(source_label);
  report.image_dimensions = std::move(image_dimensions);
  // Replaces the whole session, so the report can only be attached afterwards.
  session = SudokuMentorState::starting_from(board_of(scan));
  session.image_import_report = std::move(report);
  // Taken before the next step is searched for, so the latency covers the import alone.
  const std::uint64_t latency_us = stopwatch.elapsed_us();
  return build_sudoku_view(session, SudokuAction::ImportImage, find_next_sudoku_step(session.board, 1), std::nullopt,
                           latency_us);
}

SudokuMentorView simulate_sudoku_camera_scan(SudokuMentorState& session) {
  const SudokuBoard printed = default_sudoku_session().board;
  std::vector<SudokuRawCellOcrInput> readings;
  for (Cell cell = 0; cell < kCellCount; ++cell) {
    const std::uint8_t digit = printed[cell];
    readings.push_back({row_of(cell) + 1, col_of(cell) + 1, digit != 0 ? 0.96F : kHighestConfidence, digit,
                        std::nullopt, glyph_template(digit)});
  }
  // The printed digit becomes the runner-up, which lets `heal` restore it if a reliable equal
  // digit disproves the misreading. `readings` can be indexed by cell because the loop above
  // filled it in cell order.
  const auto misread = [&](Cell cell, std::uint8_t as_digit, float confidence) {
    readings[cell].primary_digit = as_digit;
    readings[cell].confidence = confidence;
    readings[cell].runner_up_digit = printed[cell];
  };
  misread(cell_at(0, 2), 5, 0.61F);  // A stain on a blank.
  misread(cell_at(3, 4), 8, 0.68F);  // A smudged 6.
  SudokuMentorView view =
      import_sudoku_ocr_cells(session, kTexts.text("camera_source"), kTexts.text("camera_dimensions"), readings);
  // The import has already stored its report and built the view, so the example has to be set in
  // both.
  view.image_import_report->example = session.image_import_report->example = example_of(kTexts.text("camera_example"));
  return view;
}

}  // namespace oxel
