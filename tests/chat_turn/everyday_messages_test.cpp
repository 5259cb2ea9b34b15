#include <fstream>

#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

/// One line of tests/chat_turn/everyday/*.tsv: the engine that must answer (as `engines_of` names it), the message as
/// a person would type it ("\n" and "\t" stand for a line break and a tab), and optionally a text that the answer
/// must hold.
struct EverydayMessage {
  std::string file;
  std::string engine;
  std::string message;
  std::string value;
};

std::string unescaped(std::string_view cell) {
  return replace_all(replace_all(std::string(cell), "\\n", "\n"), "\\t", "\t");
}

std::vector<EverydayMessage> read_everyday_messages() {
  std::vector<EverydayMessage> rows;
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::directory_iterator(fixture_path("chat_turn/everyday")))
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  std::ranges::sort(files);
  for (const Path& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      const auto cells = split(line, "\t");
      EXPECT_GE(cells.size(), 2u) << file.filename().string() << ": " << line;
      if (cells.size() < 2) continue;
      rows.push_back({file.filename().string(), std::string(cells[0]), unescaped(cells[1]),
                      cells.size() > 2 ? std::string(cells[2]) : std::string()});
    }
  }
  return rows;
}

using EverydayMessages = Conversation;

// Each message goes to a fresh installation, so that no row depends on the one before it.
TEST_F(EverydayMessages, AlmostAllReachTheirEngineAndEveryValueIsRight) {
  const std::vector<EverydayMessage> rows = read_everyday_messages();
  ASSERT_FALSE(rows.empty());
  std::size_t reached = 0;
  std::string misses;
  for (const EverydayMessage& row : rows) {
    const std::shared_ptr<AppState> fresh = build_app_state();
    const Router fresh_router = build_router(*fresh);
    Json request = Json::object();
    request["query"] = row.message;
    const Json reply = post(fresh_router, "/api/interact", request);
    const std::string engine = engines_of(reply);
    if (engine == row.engine)
      ++reached;
    else
      misses += row.file + ": \"" + row.message + "\" reached " + engine + ", not " + row.engine + "\n";
    if (!row.value.empty()) {
      EXPECT_THAT(answer_of(reply), ::testing::HasSubstr(row.value)) << row.file << ": " << row.message;
    }
  }
  const double share = static_cast<double>(reached) / static_cast<double>(rows.size());
  std::cout << "everyday messages: " << reached << " of " << rows.size() << " reach their engine\n";
  std::cout << misses;
  EXPECT_GE(share, 0.95);
}

}  // namespace
}  // namespace oxel::testing
