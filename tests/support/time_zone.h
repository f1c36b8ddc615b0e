#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/environment.h"

namespace ortan {

// The process's time zone (TZ) set for as long as this lives, then as it was.
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    SetEnvironment("TZ", zone);
  }
  ~TimeZoneForTest() {
    if (saved_) {
      SetEnvironment("TZ", saved_->c_str());
    } else {
      UnsetEnvironment("TZ");
    }
  }
  TimeZoneForTest(const TimeZoneForTest&) = delete;
  TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace ortan
