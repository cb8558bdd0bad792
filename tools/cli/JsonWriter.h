#pragma once
// A minimal JSON text builder: values are appended in order and commas put
// where they belong. Strings are UTF-8; anything that is not well-formed
// UTF-8 becomes U+FFFD so that the output is always valid JSON.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostralune::cli {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The member name of the next value, inside an object.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view text);
  JsonWriter& Int(int64_t value);
  JsonWriter& Bool(bool value);
  // Shortest text that reads back as the same double; null when not finite,
  // which JSON cannot hold.
  JsonWriter& Double(double value);
  JsonWriter& Null();

  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);

  std::string text_;
  // One entry per open object or array: whether it holds a value yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

}  // namespace ostralune::cli
