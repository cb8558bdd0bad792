#pragma once
// What a store throws, whatever holds the data.

#include <stdexcept>

namespace ostralune {

class ErreurBase : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A UNIQUE or CHECK rule refused the change.
class ErreurContrainte : public ErreurBase {
 public:
  using ErreurBase::ErreurBase;
};

}  // namespace ostralune
