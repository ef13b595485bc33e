// The saved properties: the keys a control keeps in its host's property
// bag, in the order they are read and written, with the defaults passed to
// the bag and how each value goes through its setter. The property table
// says which properties are saved, where and with what default.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/variant.h"

namespace orvanta::control {

class MirtCtl;

// A saved value of a kind its property cannot take (text for a number, a
// number too large for the property).
class SavedPropertyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // "saved property "KEY" is not EXPECTED"; the host names the place.
  SavedPropertyError(std::string_view key, std::string_view expected)
      : std::runtime_error("saved property \"" + std::string(key) + "\" is not " +
                           std::string(expected)),
        key_(key),
        expected_(expected) {}

  // The key and what its value should have been ("a number"); empty when
  // not known.
  const std::string& Key() const { return key_; }
  const std::string& Expected() const { return expected_; }

 private:
  std::string key_;
  std::string expected_;
};

struct PropertyInfo;

// One key of a saved form: a read-write property of the property table
// that is saved, with its default in the bag.
struct SavedProperty {
  std::string_view key;
  toolkit::Variant defaultValue;
  const PropertyInfo* property = nullptr;

  // Converts the saved value and returns its assignment through the
  // property's setter; throws SavedPropertyError, naming the key, for a
  // value of the wrong kind.
  std::function<void()> Reader(MirtCtl& control, const toolkit::Variant& value) const;
  // The value to save.
  toolkit::Variant Writer(const MirtCtl& control) const;
};

// The saved properties in the order they are read and written.
std::span<const SavedProperty> SavedProperties();

}  // namespace orvanta::control
