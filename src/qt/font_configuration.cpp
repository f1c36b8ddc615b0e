// The window shows only its design face, which it names, so the desktop's substitution and
// alias rules are of no use to it. Loading them is not free: fontconfig's usual start-up also
// parses every rule file it ships, only to describe them, and that alone took longer than
// building all of the window's controls. The fonts themselves still come from the caches the
// system keeps; antialiasing and hinting follow the X resources, as before.
#include "qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

static_assert(FC_VERSION >= 21301, "FcConfigSetCurrent takes a reference from 2.13.1 on");

namespace ortan {

namespace {

constexpr char kConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

bool ConfigurationChosenByUser() {
  return std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr;
}

bool HasFamily(FcConfig* config, const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcFontSet* fonts = FcFontList(config, pattern, properties);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(properties);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

void LoadFontConfiguration(const char* family) {
  if (ConfigurationChosenByUser()) return;
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  const auto* text = reinterpret_cast<const FcChar8*>(kConfiguration);
  if (FcConfigParseAndLoadFromMemory(config, text, FcFalse) && FcConfigBuildFonts(config) &&
      HasFamily(config, family)) {
    FcConfigSetCurrent(config);  // takes a reference of its own
  }
  FcConfigDestroy(config);
}

}  // namespace ortan
