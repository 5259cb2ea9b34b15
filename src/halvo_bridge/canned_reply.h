#pragma once

#include <string>
#include <string_view>

namespace oxel {

/// The last resort, for when neither the gateway nor a language model has an answer: one of a few fixed German
/// replies, chosen by words of the question. It is never knowledge, and must not be cached or cited as such.
std::string canned_local_reply(std::string_view query);

/// Whether the fixed reply to `query` is the greeting.
bool canned_reply_greets(std::string_view query);

/// Whether `text` begins like one of the two replies that say nothing at all: the greeting and the general one.
bool opens_like_canned_reply(std::string_view text);

}  // namespace oxel
