/*
 * Finds a font by height, weight and face in a short list, creating and storing it on a miss.
 */
#include "win32/fonts.h"

#include <cwchar>

namespace ortan::win32 {

FontCache::~FontCache() {
  for (const Entry& entry : fonts_) DeleteObject(entry.font);
}

HFONT FontCache::Get(const FontSpec& wanted) {
  for (const Entry& entry : fonts_) {
    // Faces are compared by their text, so equal names at different addresses share one font.
    if (entry.key.height == wanted.height && entry.key.bold == wanted.bold &&
        std::wcscmp(entry.key.face, wanted.face) == 0) {
      return entry.font;
    }
  }
  // A negative height asks for the character height, without the internal leading.
  HFONT font =
      CreateFontW(-scaling_(wanted.height), 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, FALSE,
                  FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, wanted.face);
  // The key keeps only the pointer to the face name, so that string must outlive the cache.
  fonts_.push_back({wanted, font});
  return font;
}

}  // namespace ortan::win32
