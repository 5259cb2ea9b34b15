#pragma once

/// What the process learns from, and says to, its surroundings.

#include <optional>
#include <string>
#include <string_view>

namespace oxel {

/// The variable as it is, even when empty; nothing when it is unset or not UTF-8.
std::optional<std::string> env_var(const char* name);

/// The variable as it is, unless it holds nothing but white space.
std::optional<std::string> env_unless_blank(const char* name);

/// The variable without surrounding white space; nothing when that leaves nothing.
std::optional<std::string> env_setting(const char* name);

/// The home directory that the system's user list names for the user who runs the process; nothing without one.
std::optional<std::string> user_home_directory();

unsigned current_user_id();

/// `count` bytes from the kernel's random source, fit for secrets.
std::string random_bytes(std::size_t count);

/// Lets the allocator keep a few freed megabytes. By default it hands the buffer of every large reply back to the
/// kernel, and faulting it in again takes longer than writing the reply. It also gets a few arenas in place of one for
/// each of up to eight threads a core, each of which would keep its own freed memory after a burst of clients; the
/// allocator's own setting MALLOC_ARENA_MAX still wins. Call it before any thread starts.
void tune_allocator();

/// One line on standard output, flushed.
void print_line(std::string_view line);

/// One line on standard error, behind a warning sign.
void warn(std::string_view message);

}  // namespace oxel
