#pragma once

#include "numeric/extended.h"

namespace ortan {

// A named intermediate that some topics keep in double precision: rounded to double when it is
// stored, and taking part in every later expression only as an extended value, so the
// arithmetic itself stays extended.
class StoredDouble {
 public:
  StoredDouble(Extended value) : value_(static_cast<double>(value)) {}
  operator Extended() const { return value_; }

 private:
  double value_;
};

}  // namespace ortan
