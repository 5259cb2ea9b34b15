#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/describe.h"

namespace oxel {

/// A maths grade (1 to 12), or a stage of another subject (from 101 on).
using PimoGradeCode = std::uint8_t;

/// The values of a picture's controls, by name.
using PimoWidgetParams = std::map<std::string, double, std::less<>>;

/// A module's guiding question. The last hint is the model solution.
struct PimoSocraticChallenge {
  std::string question_de;
  std::string expected_answer;
  std::vector<std::string> accepted_equivalents;
  std::vector<std::string> quick_tiles;
  std::vector<std::string> hints_de;
};
BOOST_DESCRIBE_STRUCT(PimoSocraticChallenge, (),
                      (question_de, expected_answer, accepted_equivalents, quick_tiles, hints_de))

/// One chapter of one grade or stage.
struct PimoGradeModule {
  std::uint64_t module_order = 0;
  std::string module_id;
  PimoGradeCode grade = 0;
  std::string book_chapter_title;
  std::string book_pages;
  std::string source_file;
  std::string source_url;
  std::optional<std::string> requires_module_id;
  std::string visual_widget_kind;
  std::string visual_widget_title_de;
  PimoWidgetParams default_params;
  std::string curated_book_text_de;
  std::vector<std::string> book_original_excerpts;
  std::string extracted_ocr_preview;
  std::string audio_narration_de;
  PimoSocraticChallenge socratic_challenge;
  std::string cloud_document_id;
  std::string cloud_ingest_status;
  std::uint64_t cloud_chunks_count = 0;

  static constexpr std::array kDefaulted{"extracted_ocr_preview", "cloud_document_id", "cloud_ingest_status",
                                         "cloud_chunks_count"};
};
BOOST_DESCRIBE_STRUCT(PimoGradeModule, (),
                      (module_order, module_id, grade, book_chapter_title, book_pages, source_file, source_url,
                       requires_module_id, visual_widget_kind, visual_widget_title_de, default_params,
                       curated_book_text_de, book_original_excerpts, extracted_ocr_preview, audio_narration_de,
                       socratic_challenge, cloud_document_id, cloud_ingest_status, cloud_chunks_count))

}  // namespace oxel
