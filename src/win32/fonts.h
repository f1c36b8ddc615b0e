#pragma once

#include <windows.h>

#include <vector>

#include "win32/scaling.h"
#include "window/design_types.h"

namespace ortan::win32 {

// A face asked for by name, with its character height in design pixels.
struct FontSpec {
  const wchar_t* face;
  int height;
  bool bold;
};

inline constexpr const wchar_t* kSansSerif = L"MS Sans Serif";
inline constexpr const wchar_t* kArial = L"Arial";

// The face behind each font role of the design, asked for by name.
constexpr FontSpec FontFor(const FontDesign& font) {
  return {font.role == FontRole::Heading ? kArial : kSansSerif, font.height, font.bold};
}

// The fonts of one window at one scaling, made on first use; they live as long as the cache. At a
// new scaling the window makes a new cache, gives its controls the new fonts, then drops the old.
class FontCache {
 public:
  explicit FontCache(Scaling scaling) : scaling_(scaling) {}
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  HFONT Get(const FontSpec& wanted);

 private:
  struct Entry {
    FontSpec key;
    HFONT font;
  };
  Scaling scaling_;
  std::vector<Entry> fonts_;
};

}  // namespace ortan::win32
