/*
 * Turns values into JSON text or a `Json` tree, and parses text into a `Json`. Both writers take
 * the same stream of calls from `JsonSink::write`: one appends characters to a buffer, the other
 * fills slots in a tree. Containers must be opened and closed in pairs, and inside an object a key
 * must come before its value, because both sinks keep state that depends on that order. Parsing
 * checks the nesting depth first, so that later recursion over the tree stays bounded.
 */
#include "support/json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "support/unicode.h"

namespace oxel {
namespace {

/// The parser has no limit of its own, and copying or writing a value recurses.
bool is_nested_too_deeply(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char byte = text[at];
    if (byte == '"') {
      in_string = !in_string;
    } else if (in_string) {
      // Steps over the byte after a backslash, so that the quote in `\"` does not end the string.
      at += byte == '\\';
    } else if (byte == '[' || byte == '{') {
      // The 129th bracket open at once is refused. Kinds are not matched here: `[}` passes this
      // scan and is left to the parser.
      if (++depth > kMaxJsonDepth) return true;
    } else if (byte == ']' || byte == '}') {
      --depth;
    }
  }
  return false;
}

/// Grows like a string, but its appends are inlined, which is most of what writing JSON costs.
class TextBuffer {
 public:
  void operator+=(char byte) { *extend(1) = byte; }
  void operator+=(std::string_view bytes) { bytes.copy(extend(bytes.size()), bytes.size()); }
  void fill(std::size_t count, char byte) { std::memset(extend(count), byte, count); }

  std::string take() {
    // `bytes_` is usually longer than what was written, so the unused tail is cut off. `size_`
    // keeps its value, so nothing may be appended after this.
    bytes_.resize(size_);
    return std::move(bytes_);
  }

 private:
  // Claims `count` bytes and returns where they start. The next call may reallocate, so callers
  // fill the bytes at once.
  [[gnu::always_inline]] char* extend(std::size_t count) {
    const std::size_t start = std::exchange(size_, size_ + count);
    if (size_ > bytes_.size()) [[unlikely]]
      grow();
    return bytes_.data() + start;
  }

  // `size_` already counts the new bytes. The spare room equals the size, up to 4096 bytes: 100
  // becomes 200, 10000 becomes 14096.
  [[gnu::noinline]] void grow() { bytes_.resize(size_ + std::min<std::size_t>(size_, 4096)); }

  std::string bytes_;
  std::size_t size_ = 0;
};

// The parameter is unsigned so that bytes from 0x80 up do not turn negative and pass for control
// characters.
bool needs_escape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

/// Whether these eight bytes are ASCII and need no escape. A byte below n has its top bit set once n is subtracted.
bool is_plain_word(const char* bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  // XOR turns the sought character into 0, and 0 - 1 sets the top bit. A borrow into a neighbour
  // can only start at a byte that is marked itself, so the answer for the whole word is exact even
  // where a single mark is not.
  const std::uint64_t marks =
      word | (word - kOnes * 0x20) | ((word ^ kOnes * '"') - kOnes) | ((word ^ kOnes * '\\') - kOnes);
  return (marks & kOnes * 0x80) == 0;
}

/// Where the next byte from `at` on lies that needs an escape or is not ASCII; the text's size when there is none.
std::size_t skip_plain(std::string_view text, std::size_t at) {
  while (at + 8 <= text.size() && is_plain_word(&text[at])) at += 8;
  // Tests a tail of under eight bytes as one word that overlaps bytes already passed: with 13
  // bytes and `at` 8, it covers 5 to 12. If the overlap holds an earlier escape the test fails,
  // and the loop below decides.
  if (text.size() >= 8 && at + 8 > text.size() && is_plain_word(&text[text.size() - 8])) return text.size();
  while (at < text.size() && !needs_escape(text[at]) && (text[at] & 0x80) == 0) ++at;
  return at;
}

void append_escape(TextBuffer& out, char byte) {
  constexpr std::string_view kSpecial = "\"\\\b\t\n\f\r";
  constexpr std::string_view kLetters = "\"\\btnfr";
  out += '\\';
  if (const std::size_t index = kSpecial.find(byte); index != std::string_view::npos)
    out += kLetters[index];
  else
    out += fmt::format("u{:04x}", static_cast<int>(byte));
}

void append_quoted(TextBuffer& out, std::string_view text) {
  out += '"';
  // Everything before `written` is already in `out`. Runs that need no change, valid multi-byte
  // characters included, are copied in one piece once something must be altered or the text ends.
  std::size_t written = 0;
  for (std::size_t at = skip_plain(text, 0); at < text.size(); at = skip_plain(text, at)) {
    const std::size_t start = at;
    // This also holds for a genuine U+FFFD in the text, which is then written out as itself.
    const bool is_replaced = next_char(text, at) == kReplacementCharacter;
    if (!is_replaced && !needs_escape(text[start])) continue;
    out += text.substr(written, start - written);
    is_replaced ? out += "\uFFFD" : append_escape(out, text[start]);
    written = at;
  }
  out += text.substr(written);
  out += '"';
}

class TextSink final : public JsonSink {
 public:
  explicit TextSink(bool pretty) : pretty_(pretty) {}
  std::string take() { return out_.take(); }

  void null() override { literal("null"); }
  void flag(bool value) override { literal(value ? "true" : "false"); }
  void integer(std::int64_t value) override { literal(digits(fmt::format_int(value))); }
  void count(std::uint64_t value) override { literal(digits(fmt::format_int(value))); }
  void real(double value) override { std::isfinite(value) ? literal(json_number(value)) : null(); }
  void text(std::string_view value) override {
    begin_value();
    append_quoted(out_, value);
  }
  void begin_array() override { open("["); }
  void end_array() override { close(']'); }
  void begin_object() override { open("{"); }
  void end_object() override { close('}'); }
  void key(std::string_view name) override {
    text(name);
    after_key();
  }
  void plain_key(std::string_view name) override {
    begin_value();
    out_ += '"';
    out_ += name;
    out_ += '"';
    after_key();
  }

 private:
  // What was written last, which decides the separator before the next token.
  enum class Place { AfterKey, FirstInContainer, AfterValue };

  // The view points into `number`, so it must be used before the temporary it came from dies at
  // the end of the expression.
  static std::string_view digits(const fmt::format_int& number) { return {number.data(), number.size()}; }

  void after_key() {
    out_ += ':';
    if (pretty_) out_ += ' ';
    place_ = Place::AfterKey;
  }

  // A value after a key stays on the key's line; any other starts a new line when pretty, after a
  // comma if a value precedes it. Keys pass through here too, as they take the same separators.
  void begin_value() {
    if (place_ == Place::AfterValue) out_ += ',';
    if (place_ != Place::AfterKey) break_line();
    place_ = Place::AfterValue;
  }
  void break_line() {
    if (!pretty_) return;
    out_ += '\n';
    out_.fill(2 * depth_, ' ');
  }
  void literal(std::string_view token) {
    begin_value();
    out_ += token;
  }
  void open(std::string_view bracket) {
    literal(bracket);
    ++depth_;
    place_ = Place::FirstInContainer;
  }
  void close(char bracket) {
    // The depth drops first so that the bracket lines up with the line that opened it. An empty
    // container is still at `FirstInContainer` and closes without a break, as `[]`.
    --depth_;
    if (place_ == Place::AfterValue) break_line();
    out_ += bracket;
    place_ = Place::AfterValue;
  }

  const bool pretty_;
  TextBuffer out_;
  std::size_t depth_ = 0;
  // Starting as if after a key gives the root value neither a comma nor a line break.
  Place place_ = Place::AfterKey;
};

class TreeSink final : public JsonSink {
 public:
  Json take() { return std::move(root_); }

  void null() override { slot() = nullptr; }
  void flag(bool value) override { slot() = value; }
  void integer(std::int64_t value) override { slot() = value; }
  void count(std::uint64_t value) override { slot() = value; }
  void real(double value) override { slot() = value; }
  void text(std::string_view value) override { slot() = value; }
  void begin_array() override { open_.push_back(&(slot() = Json::array())); }
  void end_array() override { open_.pop_back(); }
  void begin_object() override { open_.push_back(&(slot() = Json::object())); }
  void end_object() override { open_.pop_back(); }
  void key(std::string_view name) override { key_ = name; }

 private:
  // Makes the place for the next value: the root, a new last element, or the member named by
  // `key_`. A repeated key yields the same member, so the later value replaces the earlier one.
  Json& slot() {
    if (open_.empty()) return root_;
    return open_.back()->is_array() ? open_.back()->emplace_back() : (*open_.back())[key_];
  }

  Json root_;
  // The path of open containers, innermost last. The pointers stay valid because a container gets
  // no new element while a child of it is open.
  std::vector<Json*> open_;
  std::string key_;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  // The parser would take a NUL for the end of the text and ignore what follows it.
  if (text.empty() || text.contains('\0') || is_nested_too_deeply(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, the parser reports bad text through a discarded value.
  if (value.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

void JsonSink::tree(const Json& value) {
  // Arrays and objects go back through `write`, which calls this again for each element, so the
  // call depth follows the nesting. Kinds without a JSON form, such as binary, end up as null.
  switch (value.type()) {
    case Json::value_t::boolean: return flag(value.get<bool>());
    case Json::value_t::number_integer: return integer(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return count(value.get<std::uint64_t>());
    case Json::value_t::number_float: return real(value.get<double>());
    case Json::value_t::string: return text(value.get_ref<const Json::string_t&>());
    case Json::value_t::array: return write(value.get_ref<const Json::array_t&>());
    case Json::value_t::object: return write(value.get_ref<const Json::object_t&>());
    default: return null();
  }
}

std::string detail::write_text(Writable writable, bool pretty) {
  TextSink sink(pretty);
  writable.write(sink, writable.value);
  return sink.take();
}

Json detail::write_tree(Writable writable) {
  TreeSink sink;
  writable.write(sink, writable.value);
  return sink.take();
}

}  // namespace oxel
