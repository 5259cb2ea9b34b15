#include "support/json.h"

#include <fmt/format.h>

#include <cmath>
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
      at += byte == '\\';
    } else if (byte == '[' || byte == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (byte == ']' || byte == '}') {
      --depth;
    }
  }
  return false;
}

bool needs_escape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

void append_escape(std::string& out, char byte) {
  constexpr std::string_view kSpecial = "\"\\\b\t\n\f\r";
  constexpr std::string_view kLetters = "\"\\btnfr";
  if (const std::size_t index = kSpecial.find(byte); index != std::string_view::npos)
    out += {'\\', kLetters[index]};
  else
    out += fmt::format("\\u{:04x}", static_cast<int>(byte));
}

void append_quoted(std::string& out, std::string_view text) {
  if (!is_valid_utf8(text)) return append_quoted(out, to_valid_utf8(text));
  out += '"';
  const char* unwritten = text.data();
  for (const char& byte : text) {
    if (!needs_escape(byte)) continue;
    out.append(unwritten, &byte);
    append_escape(out, byte);
    unwritten = &byte + 1;
  }
  out.append(unwritten, text.data() + text.size());
  out += '"';
}

class TextSink final : public JsonSink {
 public:
  explicit TextSink(bool pretty) : pretty_(pretty) {}
  std::string take() { return std::move(out_); }

  void null() override { literal("null"); }
  void flag(bool value) override { literal(value ? "true" : "false"); }
  void integer(std::int64_t value) override { literal(fmt::format_int(value).c_str()); }
  void count(std::uint64_t value) override { literal(fmt::format_int(value).c_str()); }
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
    out_ += pretty_ ? ": " : ":";
    place_ = Place::AfterKey;
  }

 private:
  enum class Place { AfterKey, FirstInContainer, AfterValue };

  void begin_value() {
    if (place_ == Place::AfterValue) out_ += ',';
    if (place_ != Place::AfterKey) break_line();
    place_ = Place::AfterValue;
  }
  void break_line() {
    if (pretty_) out_.append(1, '\n').append(2 * depth_, ' ');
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
    --depth_;
    if (place_ == Place::AfterValue) break_line();
    out_ += bracket;
    place_ = Place::AfterValue;
  }

  const bool pretty_;
  std::string out_;
  std::size_t depth_ = 0;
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
  Json& slot() {
    if (open_.empty()) return root_;
    return open_.back()->is_array() ? open_.back()->emplace_back() : (*open_.back())[key_];
  }

  Json root_;
  std::vector<Json*> open_;
  std::string key_;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  // The parser would take a NUL for the end of the text and ignore what follows it.
  if (text.empty() || text.contains('\0') || is_nested_too_deeply(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

void JsonSink::tree(const Json& value) {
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
