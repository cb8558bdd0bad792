/*
 * Builds JSON text in one string. Key and every value method first call BeforeValue, which keeps
 * one flag per open container to put a comma before every value but the first, and writes no comma
 * for a value that follows its key. Strings go through AppendEscaped, which escapes quotes,
 * backslashes and control characters and copies well-formed UTF-8 unchanged. Each Begin must be
 * paired with its End before Text is complete JSON.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/Encodage.h"

namespace ostralune::cli {

namespace {

// The escapes JSON spells with two characters; other control characters
// are written \u00XX.
const char* ShortEscape(char c) {
  static constexpr std::pair<char, const char*> kEscapes[] = {
      {'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}};
  for (const auto& [raw, escape] : kEscapes)
    if (raw == c) return escape;
  return nullptr;
}

void AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  // i moves past one byte for an escape, or past what LireUtf8 accepts; start keeps the sequence's
  // first byte so accepted bytes are copied whole.
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const auto c = static_cast<unsigned char>(text[i]);
    char32_t point;
    if (const char* escape = ShortEscape(text[i])) {
      out += escape;
      ++i;
    } else if (c < 0x20) {
      char unicode[7];
      std::snprintf(unicode, sizeof unicode, "\\u%04X", static_cast<unsigned>(c));
      out += unicode;
      ++i;
    } else if (LireUtf8(text, i, point)) {
      out.append(text, start, i - start);
    } else {
      out += "\xEF\xBF\xBD";  // U+FFFD for bytes that are not UTF-8
    }
  }
  out += '"';
}

}  // namespace

void JsonWriter::BeforeValue() {
  // Key already placed the comma for its member, so the value that follows takes none.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!filled_.empty()) {
    // In [1,2], the first Int finds the flag false and only sets it; the second finds it true and
    // writes the comma.
    if (filled_.back()) text_ += ',';
    filled_.back() = true;
  }
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  filled_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  filled_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('}'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendEscaped(text_, name);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendEscaped(text_, text);
  return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Double(double value) {
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  char digits[32];
  // 32 characters hold any double in its shortest form.
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, written.ptr);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

}  // namespace ostralune::cli
