#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include "support/descriptor.h"
#include "support/environment.h"

namespace oxel {
namespace {

/// Standard input, output and error, and the side input.
using Streams = std::array<Descriptor, 4>;
constexpr int kSideStream = 3;

/// A variable that holds one of our keys. A child needs none of them: what it must know comes by its input.
bool holds_a_key(std::string_view variable) {
  const std::string_view name = variable.substr(0, variable.find('='));
  const bool ours = name.starts_with("OXEL_") || name.starts_with("HALVO_");
  return name.ends_with("_API_KEY") || name == "OXEL_CERTIFICATE_SEAL_PREFIX" ||
         (ours && (name.ends_with("_KEY") || name.ends_with("_PASSWORD") || name.ends_with("_TOKEN")));
}

std::vector<char*> environment_without_keys() {
  std::vector<char*> variables;
  for (char** variable = environ; *variable != nullptr; ++variable)
    if (!holds_a_key(*variable)) variables.push_back(*variable);
  variables.push_back(nullptr);
  return variables;
}

/// The child leads a session of its own, so that it can be killed with everything it started.
Result<pid_t> spawn(const Texts& arguments, const Streams& streams) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    if (argument.contains('\0')) return os_failure(EINVAL);
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int stream_count = streams[kSideStream] ? 4 : 3;
  for (int target = 0; target < stream_count; ++target) {
    if (streams[target])
      posix_spawn_file_actions_adddup2(&actions, streams[target].number(), target);
    else
      posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&actions, stream_count);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  std::vector<char*> environment = environment_without_keys();
  const int error = posix_spawnp(&child, argv.front(), &actions, &attributes, argv.data(), environment.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return os_failure(error);
  return child;
}

Result<void> open_pipes(Streams& ours, Streams& theirs, int count) {
  for (int stream = 0; stream < count; ++stream) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return os_failure(errno);
    const bool we_write = stream == STDIN_FILENO || stream == kSideStream;
    ours[stream] = Descriptor(ends[we_write]);
    theirs[stream] = Descriptor(ends[!we_write]);
    ::fcntl(ours[stream].number(), F_SETFL, O_NONBLOCK);
  }
  return {};
}

/// Feeds and drains at the same time: either alone could block on a full pipe.
Result<void> exchange(Streams& pipes, const Command& command, ProcessOutput& output, const Deadline& deadline) {
  auto& [in, out, err, side] = pipes;
  std::string_view input = command.input;
  std::string_view side_input = command.side_input ? *command.side_input : std::string_view();
  const auto feed = [](Descriptor& pipe, std::string_view& rest) {
    const ssize_t written = ::write(pipe.number(), rest.data(), rest.size());
    if (written > 0) rest.remove_prefix(written);
    if (rest.empty() || (written < 0 && errno != EAGAIN)) pipe = Descriptor();
  };
  const auto drain = [&](Descriptor& pipe, std::string& text) {
    if (pipe.read_some(text, deadline).value_or(0) == 0) pipe = Descriptor();
  };
  while (in || out || err || side) {
    pollfd watched[] = {
        {in.number(), POLLOUT, 0}, {out.number(), POLLIN, 0}, {err.number(), POLLIN, 0}, {side.number(), POLLOUT, 0}};
    if (deadline.passed()) return os_failure(ETIMEDOUT);
    if (::poll(watched, 4, static_cast<int>(deadline.remaining().count())) <= 0) continue;
    if (watched[0].revents != 0) feed(in, input);
    if (watched[1].revents != 0) drain(out, output.out);
    if (watched[2].revents != 0) drain(err, output.err);
    if (watched[3].revents != 0) feed(side, side_input);
    if (output.out.size() + output.err.size() > command.max_output_bytes) return fail("too much output");
  }
  return {};
}

/// Leaves the child to be reaped, so that its id stays ours until then.
Result<void> wait_for_exit(pid_t child, const Deadline& deadline) {
  for (siginfo_t info{}; ::waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;) {
    if (deadline.passed()) return os_failure(ETIMEDOUT);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return {};
}

int reap(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

Result<ProcessOutput> run_process(const Command& command) {
  const Deadline deadline(command.time_limit);
  Streams ours;
  Streams theirs;
  OXEL_TRY(open_pipes(ours, theirs, command.side_input ? 4 : 3));
  OXEL_ASSIGN(const pid_t child, spawn(command.arguments, theirs));
  theirs = Streams();

  ProcessOutput output;
  Result<void> finished = exchange(ours, command, output, deadline);
  if (finished) finished = wait_for_exit(child, deadline);
  if (!finished) ::kill(-child, SIGKILL);
  output.exit_status = reap(child);
  OXEL_TRY(finished);
  return output;
}

Result<void> spawn_detached(const Texts& arguments) {
  OXEL_ASSIGN(const pid_t child, spawn(arguments, Streams()));
  std::thread(reap, child).detach();
  return {};
}

Result<std::optional<int>> spawn_watched(const Texts& arguments, Milliseconds watch) {
  OXEL_ASSIGN(const pid_t child, spawn(arguments, Streams()));
  if (wait_for_exit(child, Deadline(watch))) return reap(child);
  std::thread(reap, child).detach();
  return std::nullopt;
}

std::optional<Path> find_program(std::string_view name) {
  const std::string search_path = env_var("PATH").value_or("");
  for (const std::string_view directory : split(search_path, ":")) {
    const Path candidate = Path(directory) / name;
    if (!directory.empty() && is_file(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace oxel
