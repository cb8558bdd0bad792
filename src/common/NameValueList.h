#pragma once
// An ordered list of "name=value" lines. Names are compared without regard to
// (ASCII) case and the first match wins; setting an empty value removes the
// line, setting a new name appends one. Room properties and the message
// table both rely on exactly this behaviour.

#include <string>
#include <utility>
#include <vector>

namespace ostralune {

class NameValueList {
 public:
  using Entry = std::pair<std::string, std::string>;

  // The value of the first line named `name`, or empty text.
  std::string Value(const std::string& name) const;
  bool Contains(const std::string& name) const;
  void SetValue(const std::string& name, const std::string& value);

  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry>::const_iterator Find(const std::string& name) const;
  std::vector<Entry> entries_;
};

}  // namespace ostralune
