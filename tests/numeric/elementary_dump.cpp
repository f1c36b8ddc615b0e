// Prints the elementary functions' results for reference/elementary_check.py to compare with
// mpmath: one line "group function argument result" per call, both numbers as their 80 bits in
// hexadecimal (sign and exponent, then mantissa). Groups:
//   key     every (function, argument) pair the whole answer key uses,
//   random  arguments spread over each function's range,
//   hard    arguments where rounding or reduction is delicate.
// The answer key's calls are recorded by wrapping the functions' symbols at link time
// (-Wl,--wrap, see tests/CMakeLists.txt), so the production code carries no hooks.
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "numeric/double_extended.h"
#include "numeric/elementary.h"
#include "numeric/elementary_tables.h"
#include "numeric/extended_bits.h"
#include "numeric/fp_guard.h"
#include "register/student_rec.h"
#include "topics/dispatch.h"

namespace {

using ortan::Extended;
using Function = Extended (*)(Extended);

bool recording = false;
std::set<std::tuple<std::string, Extended, Extended>> recorded;

Extended Record(const char* name, Function real, Extended x) {
  const Extended y = real(x);
  if (recording) recorded.emplace(name, x, y);
  return y;
}

}  // namespace

#define ORTAN_WRAP(name, symbol)                    \
  extern "C" Extended __real_##symbol(Extended);    \
  extern "C" Extended __wrap_##symbol(Extended x) { \
    return Record(name, __real_##symbol, x);        \
  }
ORTAN_WRAP("sin", _ZN5ortan3SinEe)
ORTAN_WRAP("cos", _ZN5ortan3CosEe)
ORTAN_WRAP("exp", _ZN5ortan3ExpEe)
ORTAN_WRAP("ln", _ZN5ortan2LnEe)
ORTAN_WRAP("arctan", _ZN5ortan6ArcTanEe)
ORTAN_WRAP("sqrt", _ZN5ortan4SqrtEe)
#undef ORTAN_WRAP

namespace {

struct Named {
  const char* name;
  Function function;
};
constexpr Named kFunctions[] = {{"sin", ortan::Sin},       {"cos", ortan::Cos},
                                {"exp", ortan::Exp},       {"ln", ortan::Ln},
                                {"arctan", ortan::ArcTan}, {"sqrt", ortan::Sqrt}};

Function FunctionNamed(const std::string& name) {
  for (const Named& named : kFunctions) {
    if (name == named.name) return named.function;
  }
  return nullptr;
}

std::string Bits(Extended x) {
  const ortan::ExtendedFields fields = ortan::FieldsOf(x);
  std::ostringstream out;
  out << std::hex << std::setfill('0') << std::setw(4) << fields.sign_and_exponent << std::setw(16)
      << fields.mantissa;
  return out.str();
}

void Print(const std::string& group, const std::string& name, Extended x, Extended y) {
  std::cout << group << ' ' << name << ' ' << Bits(x) << ' ' << Bits(y) << '\n';
}

void PrintEach(const std::string& group, const std::string& name,
               const std::set<Extended>& arguments) {
  const Function function = FunctionNamed(name);
  for (const Extended x : arguments) Print(group, name, x, function(x));
}

void DumpAnswerKey() {
  recording = true;
  for (const int topic : ortan::ImplementedTopics()) {
    for (int g = 1; g <= ortan::kGroupCount; ++g) {
      for (int n = 1; n <= ortan::kPlacesPerGroup; ++n) {
        try {
          ortan::SolveGuarded(ortan::FindSolver(topic), g, n);
        } catch (const ortan::FloatingPointError&) {
          // A variant whose answer is a fault still made its calls.
        }
      }
    }
  }
  recording = false;
  for (const auto& [name, x, y] : recorded) Print("key", name, x, y);
}

// The next extended number up (steps > 0) or down from a positive normal x.
Extended Step(Extended x, int steps) {
  ortan::ExtendedFields fields = ortan::FieldsOf(x);
  for (; steps > 0; --steps) {
    if (++fields.mantissa == 0) {
      fields.mantissa = std::uint64_t{1} << 63;
      ++fields.sign_and_exponent;
    }
  }
  for (; steps < 0; ++steps) {
    if (fields.mantissa == std::uint64_t{1} << 63) {
      fields.mantissa = ~std::uint64_t{0};
      --fields.sign_and_exponent;
    } else {
      --fields.mantissa;
    }
  }
  return ortan::FromFields(fields);
}

// x and its neighbours up to `reach` steps either side.
void AddNeighbours(std::set<Extended>& arguments, Extended x, int reach) {
  for (int steps = -reach; steps <= reach; ++steps) arguments.insert(Step(x, steps));
}

class RandomArguments {
 public:
  // A uniformly random 64-bit mantissa with the given unbiased exponent, either sign.
  Extended WithExponent(int exponent, bool either_sign) {
    const Extended x = ortan::ScaleByPowerOfTwo(
        static_cast<Extended>(engine_() | std::uint64_t{1} << 63), exponent - 63);
    return either_sign && (engine_() & 1) != 0 ? -x : x;
  }
  Extended WithExponentIn(int low, int high, bool either_sign) {
    return WithExponent(std::uniform_int_distribution<int>(low, high)(engine_), either_sign);
  }
  // Uniform over [low, high) with a 64-bit random fraction.
  Extended Uniform(Extended low, Extended high) {
    return low + (high - low) * ortan::ScaleByPowerOfTwo(static_cast<Extended>(engine_()), -64);
  }
  std::uint64_t Bits() { return engine_(); }

 private:
  std::mt19937_64 engine_{20240611};
};

void DumpRandom() {
  RandomArguments random;
  std::set<Extended> sin_cos, exp, ln, arctan, sqrt;
  for (int i = 0; i < 1500; ++i) {
    sin_cos.insert(random.WithExponentIn(-40, 30, true));
    exp.insert(random.Uniform(-11400, 11357));
    exp.insert(random.WithExponentIn(-70, 13, true));
    ln.insert(random.Uniform(0.5L, 2));
    arctan.insert(random.WithExponentIn(-70, 70, true));
    sqrt.insert(random.WithExponentIn(-16000, 16000, false));
  }
  for (int i = 0; i < 40; ++i) sin_cos.insert(random.WithExponentIn(31, 16383, true));
  for (int i = 0; i < 3000; ++i) {
    // Any positive finite bit pattern, denormals included.
    ortan::ExtendedFields fields{random.Bits(), 0};
    fields.sign_and_exponent = static_cast<std::uint16_t>(random.Bits() % 0x7fff);
    if (fields.sign_and_exponent != 0) fields.mantissa |= std::uint64_t{1} << 63;
    if (fields.mantissa != 0) ln.insert(ortan::FromFields(fields));
  }
  for (int i = 0; i < 200; ++i) arctan.insert(random.WithExponentIn(71, 16383, true));
  PrintEach("random", "sin", sin_cos);
  PrintEach("random", "cos", sin_cos);
  PrintEach("random", "exp", exp);
  PrintEach("random", "ln", ln);
  PrintEach("random", "arctan", arctan);
  PrintEach("random", "sqrt", sqrt);
}

// The extended number nearest k pi/2.
Extended NearestMultipleOfHalfPi(std::int64_t k) {
  const auto factor = static_cast<Extended>(k);
  const ortan::DoubleExtended product = ortan::Multiply(ortan::elementary::kHalfPi, factor);
  return product.hi + product.lo;
}

void DumpHard() {
  RandomArguments random;
  std::set<Extended> sin_cos;
  for (std::int64_t k = 1; k <= 1000; ++k) AddNeighbours(sin_cos, NearestMultipleOfHalfPi(k), 1);
  for (int j = 10; j <= 30; ++j) {
    for (std::int64_t d = -3; d <= 3; ++d) {
      sin_cos.insert(NearestMultipleOfHalfPi((std::int64_t{1} << j) + d));
    }
  }
  for (int i = 0; i < 1000; ++i) {
    sin_cos.insert(NearestMultipleOfHalfPi(static_cast<std::int64_t>(random.Bits() >> 34)));
  }

  const Extended max = std::numeric_limits<Extended>::max();
  const Extended min_normal = std::numeric_limits<Extended>::min();
  const Extended min_denormal = std::numeric_limits<Extended>::denorm_min();
  std::set<Extended> exp;
  for (const Extended edge : {ortan::Ln(max), ortan::Ln(min_normal), ortan::Ln(min_denormal),
                              ortan::Ln(min_denormal) - ortan::Ln(2.0L)}) {
    AddNeighbours(exp, edge < 0 ? -edge : edge, 8);
  }
  for (int k = 1; k <= 100; ++k) {
    AddNeighbours(exp, ortan::ScaleByPowerOfTwo(1, -k), 1);
  }
  std::set<Extended> negated_exp;
  for (const Extended x : exp) negated_exp.insert(-x);
  exp.insert(negated_exp.begin(), negated_exp.end());

  std::set<Extended> ln;
  AddNeighbours(ln, 1, 64);
  for (int k = 1; k <= 64; ++k) {
    AddNeighbours(ln, 1 + ortan::ScaleByPowerOfTwo(1, -k), 1);
    AddNeighbours(ln, 1 - ortan::ScaleByPowerOfTwo(1, -k), 1);
  }
  for (int k = -16382; k <= 16383; k += 61) AddNeighbours(ln, ortan::ScaleByPowerOfTwo(1, k), 1);
  for (int k = -16445; k < -16382; k += 3) ln.insert(ortan::ScaleByPowerOfTwo(1, k));
  ln.insert(max);

  std::set<Extended> arctan;
  for (int k = 1; k <= 100; ++k) AddNeighbours(arctan, ortan::ScaleByPowerOfTwo(1, -k), 1);
  AddNeighbours(arctan, 1, 32);
  for (int k = 1; k <= 16383; k += 37) AddNeighbours(arctan, ortan::ScaleByPowerOfTwo(1, k), 1);
  arctan.insert(max);

  // Tiny arguments, both signs: where exp meets the ties next to 1 (1 + 2^-64, 1 - 2^-65,
  // 1 - 3 2^-65) and first leaves 1, where cos first leaves 1, and the denormals.
  std::set<Extended> tiny;
  for (const Extended x : {0x1p-63L, 0x1p-64L, 0x1p-65L, 0x1.8p-64L, 0x1p-32L}) {
    AddNeighbours(tiny, x, 2);
  }
  for (int m = 1; m <= 64; ++m) tiny.insert(m * 0x1p-65L);
  for (int k = 0; k <= 63; k += 9) tiny.insert(ortan::ScaleByPowerOfTwo(min_denormal, k));
  tiny.insert(min_normal - min_denormal);  // the largest denormal
  AddNeighbours(tiny, Step(min_normal, 1), 1);
  for (const Extended x : std::set<Extended>(tiny)) tiny.insert(-x);
  for (std::set<Extended>* arguments : {&sin_cos, &exp, &arctan}) {
    arguments->insert(tiny.begin(), tiny.end());
  }

  // Where cos x lies within 2^-128 of a tie below 1 (1 - 85 2^-65 and others).
  for (const Extended x :
       {0x1.2706821902e9a224p-29L, 0x1.7f6a8d95df1bacdep-27L, 0x1.2548eb9151e85334p-30L,
        0x1.9d38b395ad1b2764p-28L, 0x1.1e3779b97f4a7c16p-31L}) {
    AddNeighbours(sin_cos, x, 1);
    AddNeighbours(sin_cos, -x, 1);
  }

  // Where sin x = x - x^3/6 + ... lies within 2^-128 of the tie half an ulp below x.
  for (const Extended x : {0x1.d12ed0af1a27ef3ep-32L, 0x1.250bfe1b082f4f9cp-31L}) {
    AddNeighbours(sin_cos, x, 1);
    AddNeighbours(sin_cos, -x, 1);
  }

  PrintEach("hard", "sin", sin_cos);
  PrintEach("hard", "cos", sin_cos);
  PrintEach("hard", "exp", exp);
  PrintEach("hard", "ln", ln);
  PrintEach("hard", "arctan", arctan);
}

}  // namespace

int main() {
  DumpAnswerKey();
  DumpRandom();
  DumpHard();
  return std::cout ? 0 : 1;
}
