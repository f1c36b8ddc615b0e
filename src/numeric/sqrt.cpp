/*
 * Replaces the top of the x87 stack with its square root.
 */
#include "numeric/elementary.h"

namespace ortan {

Extended Sqrt(Extended x) {
  asm("fsqrt" : "+t"(x));
  return x;
}

}  // namespace ortan
