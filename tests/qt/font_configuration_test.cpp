/*
 * Checks LoadFontConfiguration by asking fontconfig what it makes of a family name. Substitutes
 * gives the list of families after the configuration's rules were applied, MatchedFamilies the
 * names of the face finally picked; both build their pattern with Request and read it with
 * Families. For sans-serif, a list longer than one name shows that a configuration with aliases is
 * in force, and the bare name shows one without such rules.
 */
#include "qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qt/design.h"
#include "support/environment.h"

namespace ortan {
namespace {

using ::testing::Contains;

// fontconfig's configuration is the process's: each case starts and ends with the usual one.
class FontConfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    UnsetEnvironment("FONTCONFIG_FILE");
    UnsetEnvironment("FONTCONFIG_PATH");
    // With no current configuration, fontconfig loads the default one at its next use and goes by
    // the environment of that moment, so the variables are cleared first.
    FcConfigSetCurrent(nullptr);
  }
  void TearDown() override {
    UnsetEnvironment("FONTCONFIG_FILE");
    FcConfigSetCurrent(nullptr);
  }

  // The families fontconfig would try, in order, for a request of `family`.
  static std::vector<std::string> Substitutes(const char* family) {
    FcPattern* pattern = Request(family);
    const std::vector<std::string> families = Families(pattern);
    FcPatternDestroy(pattern);
    return families;
  }

  // The family names of the face fontconfig picks for `family`.
  static std::vector<std::string> MatchedFamilies(const char* family) {
    FcPattern* pattern = Request(family);
    // FcFontMatch needs a pattern that has been through both the configuration's substitutions,
    // done in Request, and the defaults filled in here.
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return {};
    // The names are copied before the pattern is destroyed, because their storage belongs to it.
    const std::vector<std::string> families = Families(match);
    FcPatternDestroy(match);
    return families;
  }

 private:
  // A request of `family`, with the current configuration's substitutions applied.
  static FcPattern* Request(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    return pattern;
  }

  static std::vector<std::string> Families(FcPattern* pattern) {
    std::vector<std::string> families;
    FcChar8* name = nullptr;
    // A pattern can hold several families; the first index past the last one no longer gives
    // FcResultMatch and ends the loop.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      families.emplace_back(reinterpret_cast<const char*>(name));
    }
    return families;
  }
};

TEST_F(FontConfiguration, TheWindowsOwnHasTheDesignFaceAndNoRules) {
  // Guards the last check: had the starting configuration no aliases either, a list of one name
  // would prove nothing.
  ASSERT_GT(Substitutes("sans-serif").size(), 1u) << "the usual configuration has aliases";
  LoadFontConfiguration(kSansFamily);
  EXPECT_THAT(MatchedFamilies(kSansFamily), Contains(kSansFamily));
  EXPECT_EQ(Substitutes("sans-serif"), std::vector<std::string>{"sans-serif"});
}

TEST_F(FontConfiguration, AConfigurationNamedByTheUserIsKept) {
  SetEnvironment("FONTCONFIG_FILE", "/etc/fonts/fonts.conf");
  LoadFontConfiguration(kSansFamily);
  EXPECT_GT(Substitutes("sans-serif").size(), 1u);
  EXPECT_THAT(MatchedFamilies(kSansFamily), Contains(kSansFamily));
}

TEST_F(FontConfiguration, TheUsualOneStaysWhenTheFaceIsMissing) {
  LoadFontConfiguration("No Such Face For Ortan");
  EXPECT_GT(Substitutes("sans-serif").size(), 1u);
}

}  // namespace
}  // namespace ortan
