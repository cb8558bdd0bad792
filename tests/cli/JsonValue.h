#pragma once
// A strict JSON reader for the tool's output: anything that is not valid
// JSON (RFC 8259, UTF-8) is an error, so the tests catch malformed output.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostralune::testing {

struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  // Array elements, or object member values in order.
  std::vector<Json> items;
  // Object member names, matching items.
  std::vector<std::string> keys;

  // The member's value; throws when this is not an object holding it.
  const Json& operator[](const std::string& key) const;
  // The array element; throws when out of range.
  const Json& operator[](size_t index) const;
  bool Has(const std::string& key) const;
  size_t Size() const { return items.size(); }
  bool IsNull() const { return kind == Kind::Null; }
  // The number, which must be an integer.
  int64_t Int() const;
  const std::string& String() const;
  bool Bool() const;
};

// The whole text as one JSON value; throws std::runtime_error naming the
// offset of the first fault.
Json ParseJson(std::string_view text);

// An array of integers, such as a point or an outline.
std::vector<int64_t> Ints(const Json& array);

}  // namespace ostralune::testing
