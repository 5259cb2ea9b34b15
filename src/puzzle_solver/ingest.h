#pragma once

/// Adding words to the lexicon while the program runs.

#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"
#include "support/json_view.h"
#include "support/result.h"

namespace oxel {

/// The words of a request: its list of complete entries, else its one loosely described word, else the example entry.
/// Fails when it offers words that cannot be read.
Result<std::vector<PuzzleLexiconEntry>> lexicon_entries_from_request(JsonView body);

/// Inserts the entries. The report is always that of the search for the example entry, with a first proof step that
/// counts the new words.
LexicalPuzzleReport ingest_lexicon_entries(PuzzleLexiconState& lexicon, std::vector<PuzzleLexiconEntry> entries);

}  // namespace oxel
