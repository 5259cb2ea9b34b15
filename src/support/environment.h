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

/// `count` bytes from the kernel's random source, fit for secrets.
std::string random_bytes(std::size_t count);

/// One line on standard output, flushed.
void print_line(std::string_view line);

/// One line on standard error, behind a warning sign.
void warn(std::string_view message);

}  // namespace oxel
