#pragma once
// Every question and message the program puts to the user goes through this
// interface, so that tests can answer them.

#include <string>

namespace ostralune {

class TPrompts {
 public:
  virtual ~TPrompts() = default;
  // A question with Yes and No buttons and the information icon; true for
  // Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
};

}  // namespace ostralune
