/*
 * Parses text into a Json tree with a recursive-descent Parser that walks a string_view by one
 * offset, then answers typed lookups on that tree. ParseJson builds a Parser and calls Document,
 * which reads one Value and accepts only blanks after it. Value picks Members, Elements, String, a
 * literal or Number from the next character, and the first two call back into Value for nested
 * values. Every fault throws std::runtime_error carrying the offset reached. Each Json accessor
 * checks the kind first and throws on a mismatch, so a test that expects the wrong shape fails
 * instead of reading defaults.
 */
#include "JsonValue.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace ostralune::testing {

namespace {

class Parser {
 public:
  // text_ is only a view, so the text must outlive the Parser; ParseJson keeps it alive for the
  // whole Document call.
  explicit Parser(std::string_view text) : text_(text) {}

  Json Document() {
    Json value = Value();
    SkipBlanks();
    // Trailing content such as "1 2" or "{}x" fails here, with the offset of its first extra
    // character.
    if (pos_ != text_.size()) Fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("invalid JSON at offset " + std::to_string(pos_) + ": " + what);
  }

  void SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  // At the end it returns '\0', which none of the callers' tests accept, so each check fails
  // cleanly instead of reading past the text.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  // substr clamps at the end, so a short tail such as "tru" simply does not match; pos_ moves only
  // on a match.
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Anything that does not start with {, [, " or a literal goes to Number, so a stray character is
  // reported as "expected a digit".
  Json Value() {
    SkipBlanks();
    Json value;
    const char c = Peek();
    if (c == '{') {
      value.kind = Json::Kind::Object;
      Members(value);
    } else if (c == '[') {
      value.kind = Json::Kind::Array;
      Elements(value);
    } else if (c == '"') {
      value.kind = Json::Kind::String;
      value.text = String();
    } else if (Literal("null")) {
      value.kind = Json::Kind::Null;
    } else if (Literal("true")) {
      value.kind = Json::Kind::Bool;
      value.boolean = true;
    } else if (Literal("false")) {
      // boolean keeps its default false.
      value.kind = Json::Kind::Bool;
    } else {
      value.kind = Json::Kind::Number;
      value.number = Number();
    }
    return value;
  }

  // keys and items are pushed in step, so keys[i] names items[i]; duplicate names are kept, and
  // operator[] returns the first. After a comma, String's Expect('"') rejects a trailing "}".
  void Members(Json& object) {
    Expect('{');
    SkipBlanks();
    if (Peek() == '}') {
      ++pos_;
      return;
    }
    for (;;) {
      SkipBlanks();
      object.keys.push_back(String());
      SkipBlanks();
      Expect(':');
      object.items.push_back(Value());
      SkipBlanks();
      if (Peek() == '}') {
        ++pos_;
        return;
      }
      Expect(',');
    }
  }

  // After a comma, a closing ']' reaches Number and fails, so a trailing comma is rejected.
  void Elements(Json& array) {
    Expect('[');
    SkipBlanks();
    if (Peek() == ']') {
      ++pos_;
      return;
    }
    for (;;) {
      array.items.push_back(Value());
      SkipBlanks();
      if (Peek() == ']') {
        ++pos_;
        return;
      }
      Expect(',');
    }
  }

  bool Digit() const { return Peek() >= '0' && Peek() <= '9'; }

  void Digits() {
    if (!Digit()) Fail("expected a digit");
    while (Digit()) ++pos_;
  }

  // A lone '0' may not be followed by more digits: for "01" it stops after the 0, and Document
  // then fails on the 1. A leading '+' or ".5" fails in Digits. Only the checked span reaches
  // strtod, which gives the nearest double, so "0.30000000000000004" equals the test's own strtod
  // result.
  double Number() {
    const size_t start = pos_;
    if (Peek() == '-') ++pos_;
    if (Peek() == '0')
      ++pos_;
    else
      Digits();
    if (Peek() == '.') {
      ++pos_;
      Digits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      Digits();
    }
    return std::strtod(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr);
  }

  // Four hex digits, most significant first: "00e9" gives 0xE9, which is 233.
  unsigned Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Peek();
      unsigned digit = 0;
      if (c >= '0' && c <= '9')
        digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<unsigned>(c - 'A' + 10);
      else
        Fail("bad \\u escape");
      value = value * 16 + digit;
      ++pos_;
    }
    return value;
  }

  // For U+00E9: 0xE9 < 0x800, so the bytes are 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
  static void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | (point >> 6));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out += static_cast<char>(0xE0 | (point >> 12));
      out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (point >> 18));
      out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  void Escape(std::string& out) {
    const char c = Peek();
    ++pos_;
    // The two views line up by position: 'n' is found at index 5, and kMeant[5] is a line feed.
    static constexpr std::string_view kEscaped = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
    if (const size_t k = kEscaped.find(c); k != std::string_view::npos) {
      out += kMeant[k];
      return;
    }
    if (c != 'u') Fail("bad escape");
    char32_t point = Hex4();
    if (point >= 0xDC00 && point <= 0xDFFF) Fail("lone low surrogate");
    if (point >= 0xD800 && point <= 0xDBFF) {
      if (!Literal("\\u")) Fail("lone high surrogate");
      const unsigned low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) Fail("bad low surrogate");
      point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, point);
  }

  // One well-formed UTF-8 character copied as it stands.
  void Character(std::string& out) {
    const auto lead = static_cast<unsigned char>(Peek());
    size_t length = 1;
    char32_t point = lead;
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0)
        length = 2, point = lead & 0x1Fu;
      else if ((lead & 0xF0) == 0xE0)
        length = 3, point = lead & 0x0Fu;
      else if ((lead & 0xF8) == 0xF0)
        length = 4, point = lead & 0x07u;
      else
        Fail("invalid UTF-8 lead byte");
      // Checked before the continuation bytes are read, so text_[pos_ + k] stays in range.
      if (pos_ + length > text_.size()) Fail("truncated UTF-8");
      for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text_[pos_ + k]);
        if ((next & 0xC0) != 0x80) Fail("invalid UTF-8 continuation");
        point = (point << 6) | (next & 0x3Fu);
      }
      // kSmallest is indexed by length and rejects overlong forms: C0 80 decodes to 0, below 0x80,
      // so it fails. Surrogates and points above 0x10FFFF fail too.
      static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
      if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        Fail("invalid UTF-8 character");
    }
    out.append(text_, pos_, length);
    pos_ += length;
  }

  std::string String() {
    Expect('"');
    std::string out;
    for (;;) {
      // Tested before Peek, whose '\0' at the end would otherwise be reported as a control
      // character.
      if (pos_ >= text_.size()) Fail("unterminated string");
      const char c = Peek();
      if (c == '"') {
        ++pos_;
        return out;
      }
      // JSON requires bytes below 0x20, such as a tab or line feed, to be escaped, which the
      // one-line output tests rely on.
      if (static_cast<unsigned char>(c) < 0x20) Fail("raw control character in a string");
      if (c == '\\') {
        ++pos_;
        Escape(out);
      } else {
        Character(out);
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

// A linear scan; the first matching name wins.
const Json& Json::operator[](const std::string& key) const {
  if (kind != Kind::Object) throw std::runtime_error("not an object, looking for " + key);
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return items[i];
  throw std::runtime_error("no member " + key);
}

const Json& Json::operator[](size_t index) const {
  if (kind != Kind::Array || index >= items.size()) throw std::runtime_error("no element " + std::to_string(index));
  return items[index];
}

// No kind check is needed: keys is filled only for objects, so any other kind answers false.
bool Json::Has(const std::string& key) const {
  for (const std::string& k : keys)
    if (k == key) return true;
  return false;
}

int64_t Json::Int() const {
  // A fraction is refused: 2.5 differs from floor 2.0 and throws, while 3.0 returns 3.
  if (kind != Kind::Number || number != std::floor(number)) throw std::runtime_error("not an integer");
  return static_cast<int64_t>(number);
}

const std::string& Json::String() const {
  if (kind != Kind::String) throw std::runtime_error("not a string");
  return text;
}

bool Json::Bool() const {
  if (kind != Kind::Bool) throw std::runtime_error("not a boolean");
  return boolean;
}

Json ParseJson(std::string_view text) { return Parser(text).Document(); }

// Throws at the first element that is not an integer.
std::vector<int64_t> Ints(const Json& array) {
  std::vector<int64_t> values;
  if (array.kind != Json::Kind::Array) throw std::runtime_error("not an array");
  for (const Json& item : array.items) values.push_back(item.Int());
  return values;
}

}  // namespace ostralune::testing
