// Prints the ISO date of the day after 2000-01-01, through the engine.
#include <orvanta/engine.h>

#include <iostream>

int main() {
  std::cout << orvanta::ToIsoString(orvanta::Date::FromCivil(2000, 1, 1) + 1) << '\n';
  return 0;
}
