#ifndef TETRAEDER_TESTS_SUPPORT_SCOPED_FORMAT_SETTINGS_H
#define TETRAEDER_TESTS_SUPPORT_SCOPED_FORMAT_SETTINGS_H

#include "numtext/numtext.h"

namespace tetraeder::test {

// The separators of a test: DefaultFormatSettings holds `settings` while the
// object lives, and what it held before afterwards.
class ScopedFormatSettings {
 public:
  explicit ScopedFormatSettings(TFormatSettings settings) : saved_(DefaultFormatSettings) {
    DefaultFormatSettings = settings;
  }
  ~ScopedFormatSettings() { DefaultFormatSettings = saved_; }
  ScopedFormatSettings(const ScopedFormatSettings&) = delete;
  ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

 private:
  TFormatSettings saved_;
};

// "." as decimal separator, "," between thousands: 1,234.5.
inline constexpr TFormatSettings kPointSettings{U'.', U','};
// "," as decimal separator, "." between thousands: 1.234,5.
inline constexpr TFormatSettings kCommaSettings{U',', U'.'};

}  // namespace tetraeder::test

#endif  // TETRAEDER_TESTS_SUPPORT_SCOPED_FORMAT_SETTINGS_H
