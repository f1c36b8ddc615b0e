#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace ortan {

// An unsigned integer of any length, with just the operations the exact decimal scaling needs.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value);

  std::int64_t BitLength() const;
  bool IsZero() const { return limbs_.empty(); }
  bool TestBit(std::int64_t position) const;
  // Whether any bit below `position` is set.
  bool AnyBitBelow(std::int64_t position) const;
  // The bits from `position` upward, which must fit in 64 bits.
  std::uint64_t BitsFrom(std::int64_t position) const;

  void MultiplyByPowerOfFive(std::int64_t exponent);
  void ShiftLeft(std::int64_t bits);
  void ShiftRight(std::int64_t bits);
  void SetLowestBit();
  // Requires subtrahend <= *this.
  void Subtract(const BigUnsigned& subtrahend);

  friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b);

 private:
  void MultiplyBy(std::uint32_t factor);
  void DropLeadingZeroLimbs();

  std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb at the top
};

}  // namespace ortan
