/*
 * Gets the content of a pack as one JSON document, from a sidecar or by running sqlite3 on the
 * file, and hands it to `install_geo_pack_json`. Both sources end in the same shape, so the
 * installer need not know which it was. All reading is finished before the state is touched.
 */
#include "geo_engine/pack_file.h"

#include "geo_engine/pack_document.h"
#include "support/json_reader.h"
#include "support/process.h"

namespace oxel {
namespace {

Result<Json> read_sidecar(const std::string& path) {
  const Result<std::string> text = read_file(path);
  if (!text) return fail("Failed to read sidecar {}: {}", path, text.error());
  if (std::optional<Json> document = parse_json(*text)) return std::move(*document);
  // `parse_json` gives no reason for a failure, so the text is read a second time just for the
  // message.
  const Result<Json> diagnosis = read_json<Json>(*text);
  return fail("Invalid JSON in {}: {}", path, diagnosis ? "unreadable value" : diagnosis.error());
}

/// The rows of one query, each an object by column name.
Result<Json> run_sqlite3_json(const Path& database, const std::string& sql) {
  // Behind "./" a relative path can pass neither for an option nor for a "file:" URI.
  OXEL_ASSIGN(const ProcessOutput output, run_process({.arguments = {"sqlite3", "-json", "." / database, sql}}));
  if (!output.succeeded()) return fail(to_valid_utf8(trim(output.err)));
  // For a result without rows sqlite3 prints nothing rather than "[]", so blank output is a
  // success.
  if (is_blank(output.out)) return Json::array();
  std::optional<Json> rows = parse_json(output.out);
  if (!rows || !rows->is_array()) return fail("sqlite3 gave no JSON rows");
  return std::move(*rows);
}

/// SQL has neither flags nor lists; a pack stores them as 0 or 1 and as JSON text.
void restore_json_types(Json& row) {
  const JsonView columns = row;
  // Only 0 and 1 become flags; another number stays as it is.
  if (const auto wheelchair = columns["wheelchair"].count(); wheelchair && *wheelchair <= 1)
    row["wheelchair"] = *wheelchair == 1;
  // Text that does not parse as an array leaves its column unchanged.
  for (const char* column : {"opening_rules", "street_names", "corner_poi_ids"})
    if (auto list = parse_json(columns[column].text_or("")); list && list->is_array()) row[column] = std::move(*list);
}

Result<Json> read_database(const std::string& path) {
  const Result<Json> entries =
      is_file(path) ? run_sqlite3_json(path, "SELECT key, value FROM kaac_manifest;") : fail("not a regular file");
  if (!entries) return fail("Failed to read the manifest of {}: {}", path, entries.error());

  Json document{{"manifest", Json::object()}};
  // Entries whose key or value is not text are left out.
  for (const JsonView entry : *entries)
    if (const auto key = entry["key"].text(), value = entry["value"].text(); key && value)
      document["manifest"][*key] = *value;
  // Only the manifest query can fail the load; a section whose query fails counts as empty.
  // "hierarchy" is not among the sections, so a pack read this way adds no nodes.
  for (const char* section : {"pois", "intersections", "edges", "volatile_overlays"}) {
    document[section] = run_sqlite3_json(path, fmt::format("SELECT * FROM geo_{};", section)).value_or(Json::array());
    for (Json& row : document[section]) restore_json_types(row);
  }
  return document;
}

// For "a.kaac" the sidecar is "a.kaac.json". It wins when both exist, and a broken one fails the
// load instead of falling back to the database.
Result<Json> read_pack_document(const std::string& pack_path) {
  const std::string sidecar = pack_path.ends_with(".json") ? pack_path : pack_path + ".json";
  if (path_exists(sidecar)) return read_sidecar(sidecar);
  if (path_exists(pack_path)) return read_database(pack_path);
  return fail("Container file not found: {}", pack_path);
}

}  // namespace

Result<std::string> load_geo_pack(GeoEngineState& state, const std::string& pack_path) {
  OXEL_ASSIGN(const Json document, read_pack_document(pack_path));
  return install_geo_pack_json(state, document, pack_path);
}

}  // namespace oxel
