#include "pages/page_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace orvanta::pages {
namespace {

TEST(LeadingNumberTest, ReadsTheNumberATextBeginsWith) {
  const struct {
    std::string_view text;
    double number;
  } cases[] = {
      {"12", 12},
      {"6 years", 6},
      {"  7", 7},
      {"1 2", 12},  // blanks are skipped inside the number too
      {"\t3\n", 3},
      {"12.5", 12.5},
      {"-4", -4},
      {"+ 5", 5},
      {".5", 0.5},
      {"5.", 5},
      {"1e2", 100},
      {"1D2", 100},
      {"2.5E-1", 0.25},
      {"1e", 1},  // an exponent without digits is no part of the number
      {"1e+x", 1},
      {"3..4", 3},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"e5", 0},
      {"&H10", 0},
      {"1,5", 1},
      {"00042", 42},
      {"1e-400", 0},
      {"0.000e999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.number) << c.text;
}

TEST(LeadingNumberTest, NumbersBeyondADoubleAreInfinite) {
  EXPECT_EQ(LeadingNumber("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("0.01e311"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("1000e-400"), 0);
}

TEST(ToIntegerTest, RoundsHalvesToEvenWithinTheIntegerRange) {
  const struct {
    double x;
    std::optional<std::int16_t> integer;
  } cases[] = {
      {12.5, 12},
      {13.5, 14},
      {0.5, 0},
      {1.5, 2},
      {2.4999, 2},
      {2.5001, 3},
      {-2.5, -2},
      {-3.5, -4},
      {-0.4, 0},
      {32767, 32767},
      {32767.4, 32767},
      {32767.5, std::nullopt},
      {-32768, -32768},
      {-32768.5, -32768},
      {-32768.6, std::nullopt},
      {40000, std::nullopt},
      {1e300, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::nan(""), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ToInteger(c.x), c.integer) << c.x;
}

}  // namespace
}  // namespace orvanta::pages
