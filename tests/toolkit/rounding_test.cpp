#include "toolkit/rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace orvanta::toolkit {
namespace {

struct Case {
  double x;
  double rounded;
};

// 2^52 - 0.5 is the largest tie a double holds; from 2^52 on every double
// is whole.
constexpr double kLargestTie = 4503599627370495.5;

constexpr Case kCases[] = {
    {0.5, 0},
    {1.5, 2},
    {2.5, 2},
    {3.5, 4},
    {350.5, 350},
    {351.5, 352},
    {-0.5, 0},
    {-1.5, -2},
    {-2.5, -2},
    {-3.5, -4},
    {-32768.5, -32768},
    {32767.5, 32768},
    {2.4999999999999996, 2},  // the double just below a tie
    {2.5000000000000004, 3},  // and just above
    {-2.5000000000000004, -3},
    {0.49999999999999994, 0},
    {0, 0},
    {7, 7},
    {-7, -7},
    {kLargestTie, 4503599627370496.0},
    {kLargestTie - 1, 4503599627370494.0},
    {-kLargestTie, -4503599627370496.0},
    {9007199254740993.0, 9007199254740992.0},  // not a double: reads as 2^53
    {1e300, 1e300},
    {-1e300, -1e300},
};

// Restores the rounding mode in force when it was made.
class RoundingModeScope {
 public:
  explicit RoundingModeScope(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
  ~RoundingModeScope() { std::fesetround(saved_); }
  RoundingModeScope(const RoundingModeScope&) = delete;
  RoundingModeScope& operator=(const RoundingModeScope&) = delete;

 private:
  int saved_;
};

TEST(RoundHalfToEvenTest, TiesGoToTheEvenNeighbourInEveryRoundingMode) {
  for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    const RoundingModeScope scope(mode);
    for (const Case& c : kCases) {
      // Read at run time, so that the compiler cannot fold the rounding.
      volatile double x = c.x;
      EXPECT_EQ(RoundHalfToEven(x), c.rounded) << "x = " << c.x << ", mode " << mode;
    }
  }
}

TEST(RoundHalfToEvenTest, AgreesWithTheStandardLibrarysRoundingToNearest) {
  const RoundingModeScope scope(FE_TONEAREST);
  // Every quarter from -2000 to 2000: ties, near-ties and whole numbers.
  for (int quarters = -8000; quarters <= 8000; ++quarters) {
    volatile double x = quarters / 4.0;
    EXPECT_EQ(RoundHalfToEven(x), std::nearbyint(x)) << "x = " << x;
  }
}

TEST(RoundHalfToEvenTest, KeepsInfinitiesAndNotANumber) {
  EXPECT_EQ(RoundHalfToEven(INFINITY), INFINITY);
  EXPECT_EQ(RoundHalfToEven(-INFINITY), -INFINITY);
  EXPECT_TRUE(std::isnan(RoundHalfToEven(NAN)));
}

}  // namespace
}  // namespace orvanta::toolkit
