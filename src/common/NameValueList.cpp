/*
 * Every lookup goes through the private Find, which scans the vector from the front. So the first
 * line whose name matches without regard to ASCII case decides Value, Contains and SetValue, and
 * later lines of the same name stay unseen.
 */
#include "common/NameValueList.h"

#include <algorithm>

namespace ostralune {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

std::vector<NameValueList::Entry>::const_iterator NameValueList::Find(const std::string& name) const {
  return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return SameName(e.first, name); });
}

std::string NameValueList::Value(const std::string& name) const {
  auto it = Find(name);
  return it == entries_.end() ? std::string() : it->second;
}

bool NameValueList::Contains(const std::string& name) const { return Find(name) != entries_.end(); }

void NameValueList::SetValue(const std::string& name, const std::string& value) {
  // Find gives a const iterator; its distance from cbegin turns it into a mutable one at the same
  // place, or end when the name is absent.
  auto it = entries_.begin() + (Find(name) - entries_.cbegin());
  if (value.empty()) {
    if (it != entries_.end()) entries_.erase(it);
  } else if (it != entries_.end()) {
    it->second = value;
  } else {
    entries_.emplace_back(name, value);
  }
}

}  // namespace ostralune
