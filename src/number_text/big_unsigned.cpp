/*
 * Keeps an unsigned integer as 32-bit limbs and provides the shifts, products, subtraction and
 * comparison for exact scaling. Zero is the empty vector and the top limb is never zero;
 * BitLength, IsZero and the comparison rely on this, so operations that can leave zero limbs on
 * top finish with DropLeadingZeroLimbs. Bit positions are split into a limb index and an offset
 * within that limb.
 */
#include "number_text/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace ortan {

namespace {

constexpr int kLimbBits = 32;
// 5^13, the largest power of five that fits in one limb.
constexpr std::uint32_t kFiveToThe13 = 1220703125;
// Must stay the exponent of kFiveToThe13, since MultiplyByPowerOfFive counts down by it.
constexpr std::int64_t kFivesInFactor = 13;

// Position 70 is bit 6 of limb 2. Callers rule out negative positions beforehand.
std::size_t LimbIndex(std::int64_t position) {
  return static_cast<std::size_t>(position / kLimbBits);
}

int BitInLimb(std::int64_t position) {
  return static_cast<int>(position % kLimbBits);
}

}  // namespace

// Zero adds no limb; 2^32 + 5 becomes the limbs 5, 1.
BigUnsigned::BigUnsigned(std::uint64_t value) {
  for (; value != 0; value >>= kLimbBits) limbs_.push_back(static_cast<std::uint32_t>(value));
}

std::int64_t BigUnsigned::BitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<std::int64_t>(limbs_.size() - 1) * kLimbBits +
         static_cast<std::int64_t>(std::bit_width(limbs_.back()));
}

bool BigUnsigned::TestBit(std::int64_t position) const {
  if (position < 0) return false;
  const std::size_t index = LimbIndex(position);
  return index < limbs_.size() && ((limbs_[index] >> BitInLimb(position)) & 1) != 0;
}

bool BigUnsigned::AnyBitBelow(std::int64_t position) const {
  if (position <= 0) return false;
  const std::size_t whole = std::min(LimbIndex(position), limbs_.size());
  for (std::size_t i = 0; i < whole; ++i) {
    if (limbs_[i] != 0) return true;
  }
  if (whole == limbs_.size()) return false;
  // For position 40, limb 0 was tested whole and this mask, 255, covers the low 8 bits of limb 1.
  // At offset 0 the mask is 0.
  const std::uint32_t below = (std::uint32_t{1} << BitInLimb(position)) - 1;
  return (limbs_[whole] & below) != 0;
}

std::uint64_t BigUnsigned::BitsFrom(std::int64_t position) const {
  BigUnsigned shifted = *this;
  shifted.ShiftRight(position);
  std::uint64_t bits = 0;
  for (std::size_t i = shifted.limbs_.size(); i-- > 0;)
    bits = bits << kLimbBits | shifted.limbs_[i];
  return bits;
}

void BigUnsigned::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : limbs_) {
    // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64, and the carry again fits one limb.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  DropLeadingZeroLimbs();
}

void BigUnsigned::MultiplyByPowerOfFive(std::int64_t exponent) {
  // 5^n has fewer than 2.33·n bits.
  limbs_.reserve(limbs_.size() + static_cast<std::size_t>(exponent * 7 / 3 / kLimbBits + 1));
  for (; exponent >= kFivesInFactor; exponent -= kFivesInFactor) {
    MultiplyBy(kFiveToThe13);
  }
  // At most 5^12 = 244140625, which fits. Exponent 30 takes two rounds of 5^13 and leaves 5^4 =
  // 625.
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyBy(rest);
}

void BigUnsigned::ShiftLeft(std::int64_t bits) {
  if (limbs_.empty() || bits <= 0) return;
  const int bitShift = BitInLimb(bits);
  // With an offset of 0 the carry shift would be by 32, which is undefined for a 32-bit limb.
  if (bitShift != 0) {
    std::uint32_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint32_t next = limb >> (kLimbBits - bitShift);
      limb = limb << bitShift | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  // A shift by 70 moves the bits by 6 above and puts two zero limbs below.
  limbs_.insert(limbs_.begin(), LimbIndex(bits), 0);
}

void BigUnsigned::ShiftRight(std::int64_t bits) {
  if (bits <= 0) return;
  const std::size_t limbShift = LimbIndex(bits);
  if (limbShift >= limbs_.size()) {
    limbs_.clear();
    return;
  }
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(limbShift));
  const int bitShift = BitInLimb(bits);
  if (bitShift != 0) {
    // Going upward reads each higher limb before it is changed.
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high =
          i + 1 < limbs_.size() ? limbs_[i + 1] << (kLimbBits - bitShift) : 0;
      limbs_[i] = limbs_[i] >> bitShift | high;
    }
  }
  DropLeadingZeroLimbs();
}

void BigUnsigned::SetLowestBit() {
  // Zero has no limb to set the bit in.
  if (limbs_.empty()) limbs_.push_back(0);
  limbs_[0] |= 1;
}

void BigUnsigned::Subtract(const BigUnsigned& subtrahend) {
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // Summed in 64 bits because 0xFFFFFFFF plus a borrow would wrap to 0 in 32.
    const std::uint64_t taken =
        std::uint64_t{i < subtrahend.limbs_.size() ? subtrahend.limbs_[i] : 0} + borrow;
    borrow = limbs_[i] < taken ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
  }
  DropLeadingZeroLimbs();
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
  // More limbs means a larger number only because the top limb is never zero.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

void BigUnsigned::DropLeadingZeroLimbs() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace ortan
