/// The files kept between runs besides the vault: the keystore, the container registry and the learner graph, each
/// given the same text. Whatever loads saves, and what is saved loads again the same.

#include <cstdlib>
#include <fstream>

#include "edition_updater/data_dirs.h"
#include "edition_updater/profile.h"
#include "edition_updater/registry.h"
#include "os_integration/keystore.h"
#include "pimo_math_arena/arena_core/arena_state.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"
#include "support/files.h"
#include "support/json_reader.h"
#include "target.h"

namespace oxel::fuzz {
namespace {

void write(const Path& path, std::string_view text) {
  expect(ensure_directory(path.parent_path()).has_value());
  std::ofstream(path, std::ios::binary) << text;
}

void try_keystore(std::string_view text) {
  write(app_data_dir() / "keyring.json", text);
  KeystoreHandle keystore = load_keystore();
  for (const auto& [key, entry] : keystore.entries) lookup_secret(keystore, key);
  if (!store_secret(keystore, " fuzzed ", "geheim")) return;
  const KeystoreHandle reloaded = load_keystore();
  expect(to_json(reloaded.entries) == to_json(keystore.entries));
  expect(lookup_secret(reloaded, "fuzzed") == "geheim");
}

void try_registry(std::string_view text) {
  const EditionProfile& profile = edition_profile(Edition::Universal);
  write(kaac_containers_dir(profile) / "kaac_local_registry.json", text);
  const LocalKaacRegistryState registry = load_kaac_registry(profile);
  expect(save_kaac_registry(profile, registry).has_value());
  expect(to_json(load_kaac_registry(profile)) == to_json(registry));
}

void try_learner_graph(std::string_view text) {
  write(kLearnerGraphPath, text);
  PimoStudentState student;
  restore_learner_graph(student);
  save_learner_graph(student);
  expect(!student.unsaved_progress_reason);
  PimoStudentState restored;
  restore_learner_graph(restored);
  expect(to_json(restored.personal_graph) == to_json(student.personal_graph));
  // Without a readable file the student keeps what a new one has, which the graph does not tell.
  if (read_json<PimoLearnerGraph>(text))
    expect(restored.mastered_modules == student.mastered_modules && restored.xp_points == student.xp_points);
}

}  // namespace

void try_input(std::string_view input) {
  // All files in the working directory, none with the secret service.
  static const bool kInHere = setenv("OXEL_DATA_DIR", "data", 1) == 0 && unsetenv("DBUS_SESSION_BUS_ADDRESS") == 0;
  expect(kInHere);
  try_keystore(input);
  try_registry(input);
  try_learner_graph(input);
}

}  // namespace oxel::fuzz
