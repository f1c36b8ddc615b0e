#include "numeric/half_pi_reduction.h"

#include <array>
#include <bit>
#include <cstdint>

#include "numeric/elementary_tables.h"
#include "numeric/extended_bits.h"

namespace ortan::elementary {

namespace {

using Word = std::uint64_t;
using DoubleWord = unsigned __int128;

// Enough bits of 2/pi that the product's fraction keeps well over 128 bits after the longest run
// of leading zeros an extended argument can produce.
constexpr int kWindowWords = 5;
constexpr int kZeroBitsAhead = 128;  // kTwoOverPiBits starts with two zero words

// The kWindowWords words of 2/pi starting at bit position `first` of kTwoOverPiBits.
std::array<Word, kWindowWords> TwoOverPiWindow(int first) {
  const int word = first / 64;
  const int shift = first % 64;
  std::array<Word, kWindowWords> window{};
  for (int i = 0; i < kWindowWords; ++i) {
    const Word high = kTwoOverPiBits[static_cast<std::size_t>(word + i)];
    const Word low = kTwoOverPiBits[static_cast<std::size_t>(word + i + 1)];
    window[static_cast<std::size_t>(i)] =
        shift == 0 ? high : (high << shift) | (low >> (64 - shift));
  }
  return window;
}

// The 128 bits of `fraction` (a binary fraction, most significant word first, top two bits
// clear) starting at its leading one, as hi + lo.
DoubleExtended LeadingBits(const std::array<Word, kWindowWords>& fraction) {
  int word = 0;
  while (word < kWindowWords && fraction[static_cast<std::size_t>(word)] == 0) ++word;
  if (word == kWindowWords) return {0, 0};
  const auto at = [&](int i) {
    return i < kWindowWords ? fraction[static_cast<std::size_t>(i)] : 0;
  };
  const int shift = std::countl_zero(at(word));
  const auto shifted = [&](int i) {
    return shift == 0 ? at(i) : (at(i) << shift) | (at(i + 1) >> (64 - shift));
  };
  // Bit 63 of fraction[0] weighs 2^-1, so the leading one weighs 2^-(64 * word + shift + 1).
  const int exponent = -(64 * word + shift + 1);
  const Extended hi = ScaleByPowerOfTwo(static_cast<Extended>(shifted(word)), exponent - 63);
  const Extended lo = ScaleByPowerOfTwo(static_cast<Extended>(shifted(word + 1)), exponent - 127);
  return FastTwoSum(hi, lo);
}

}  // namespace

QuadrantAndRest ReduceByHalfPi(Extended x) {
  // x = M * 2^E with the integer M. Bit i of 2/pi (weight 2^-i) adds M * 2^(E-i) to x * 2/pi;
  // for i <= E - 2 that is a multiple of 4, a whole number of turns, so the window starts at
  // bit E - 1 and its product with M, taken modulo 2^(64 * kWindowWords), holds x * 2/pi modulo
  // 4 with 2 integer bits.
  const ExtendedFields fields = FieldsOf(x);
  const int exponent = (fields.sign_and_exponent & 0x7fff) - kExtendedExponentBias - 63;
  const std::array<Word, kWindowWords> window = TwoOverPiWindow(exponent - 2 + kZeroBitsAhead);

  std::array<Word, kWindowWords> product{};
  Word carry = 0;
  for (int i = kWindowWords; i-- > 0;) {
    const DoubleWord partial =
        static_cast<DoubleWord>(fields.mantissa) * window[static_cast<std::size_t>(i)] + carry;
    product[static_cast<std::size_t>(i)] = static_cast<Word>(partial);
    carry = static_cast<Word>(partial >> 64);
  }

  unsigned quadrant = static_cast<unsigned>(product[0] >> 62);
  product[0] &= ~(Word{3} << 62);
  // A fraction of at least one half is taken as a negative rest from the next quadrant.
  const bool negative = (product[0] >> 61) != 0;
  if (negative) {
    ++quadrant;
    Word borrow = 0;
    for (int i = kWindowWords; i-- > 0;) {
      const Word word = product[static_cast<std::size_t>(i)];
      product[static_cast<std::size_t>(i)] = Word{0} - word - borrow;
      borrow = (word != 0 || borrow != 0) ? 1 : 0;
    }
    product[0] &= ~(Word{3} << 62);
  }
  // The fraction's bits are 2 places lower than LeadingBits expects.
  DoubleExtended fraction = LeadingBits(product);
  fraction = {fraction.hi * 4, fraction.lo * 4};
  const DoubleExtended r = Multiply(fraction, kHalfPi);
  return {quadrant & 3, negative ? Negate(r) : r};
}

std::optional<QuadrantAndRest> ReduceByHalfPiQuickly(Extended x) {
  constexpr Extended kLargest = 0x1p20L;        // N < 2^20 keeps N * kHalfPiParts[0, 1] exact
  constexpr Extended kSmallestRest = 0x1p-30L;  // the error stays below 2^-100 relative
  if (!(x < kLargest)) return std::nullopt;
  const NearestInteger n = RoundToNearestInteger(x * kTwoOverPi);
  // Exact: N * part is, both lie on the grid of x's last bit (x < 2^20), and the difference
  // is at most about x.
  const Extended head = x - n.value * kHalfPiParts[0];
  const DoubleExtended rest = TwoSum(head, -(n.value * kHalfPiParts[1]));
  const DoubleExtended r = FastTwoSum(rest.hi, rest.lo - n.value * kHalfPiParts[2]);
  if ((r.hi < 0 ? -r.hi : r.hi) < kSmallestRest) return std::nullopt;
  return QuadrantAndRest{static_cast<unsigned>(n.integer) & 3, r};
}

}  // namespace ortan::elementary
