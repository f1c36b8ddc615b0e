#include "win32/fonts.h"

#include <cwchar>

namespace ortan::win32 {

FontCache::~FontCache() {
  for (const Entry& entry : fonts_) DeleteObject(entry.font);
}

HFONT FontCache::Get(const FontSpec& spec) {
  for (const Entry& entry : fonts_) {
    if (entry.spec.height == spec.height && entry.spec.bold == spec.bold &&
        std::wcscmp(entry.spec.face, spec.face) == 0) {
      return entry.font;
    }
  }
  // A negative height asks for the character height, without the internal leading.
  HFONT font = CreateFontW(-scaling_(spec.height), 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, FALSE,
                           FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, spec.face);
  fonts_.push_back({spec, font});
  return font;
}

}  // namespace ortan::win32
