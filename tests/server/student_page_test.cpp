// The student's page as served: its files as their makers make them, every text of the window's
// design in it, and nothing that the page's content security policy (default-src 'self') would
// refuse.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "server/page/page_files.h"
#include "server/page/student_page.h"
#include "support/scratch_dir.h"
#include "window/about_box_design.h"
#include "window/boxes.h"
#include "window/form1_design.h"

namespace ortan {
namespace {

// Returns a reference into the list of StudentPageAssets, so that list must outlive the call. An
// unknown path is recorded as a failure, and the first asset is returned only because a reference
// is needed; ASSERT macros cannot be used in a function that returns a value.
const PageAsset& Asset(std::string_view path) {
  for (const PageAsset& asset : StudentPageAssets()) {
    if (asset.path == path) return asset;
  }
  ADD_FAILURE() << "no asset " << path;
  return StudentPageAssets().front();
}

std::string Html() {
  return std::string(Asset("/").body);
}

TEST(StudentPageTest, ServesThePageItsStyleItsScriptAndTheIcon) {
  const auto& assets = StudentPageAssets();
  ASSERT_EQ(assets.size(), 4u);
  EXPECT_EQ(assets[0].path, "/");
  EXPECT_EQ(assets[0].contentType, "text/html; charset=utf-8");
  EXPECT_EQ(assets[1].path, "/student.css");
  EXPECT_EQ(assets[1].contentType, "text/css; charset=utf-8");
  EXPECT_EQ(assets[2].path, "/student.js");
  EXPECT_EQ(assets[2].contentType, "text/javascript; charset=utf-8");
  EXPECT_EQ(assets[3].path, "/favicon.ico");
  EXPECT_EQ(assets[3].contentType, "image/vnd.microsoft.icon");
  // The windows' own icon, byte for byte.
  EXPECT_EQ(assets[3].body, ReadBytes(ORTAN_PROGRAM_ICON));
  for (const PageAsset& asset : assets) EXPECT_FALSE(asset.body.empty()) << asset.path;
  EXPECT_TRUE(Html().starts_with("<!DOCTYPE html>\n<html lang=\"ru\">")) << Html().substr(0, 40);
  EXPECT_NE(Html().find("<title>ОРТАН5</title>"), std::string::npos);
}

// What the build wrote into the service is what the page's makers make, byte for byte.
TEST(StudentPageTest, ServesTheFilesAsTheirMakersMakeThem) {
  const std::vector<PageFile> made = MakePageFiles(ReadBytes(ORTAN_PROGRAM_ICON));
  const auto& assets = StudentPageAssets();
  ASSERT_EQ(made.size(), assets.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(assets[i].path, made[i].path);
    EXPECT_EQ(assets[i].contentType, made[i].contentType);
    EXPECT_TRUE(assets[i].body == made[i].body) << made[i].path;
  }
}

TEST(StudentPageTest, HoldsEveryCaptionAndControlOfTheDesign) {
  const std::string html = Html();
  const std::string css(Asset("/student.css").body);
  for (const ControlDesign& design : kForm1Controls) {
    const std::string id(design.name);
    EXPECT_NE(html.find("id=\"" + id + '"'), std::string::npos) << id;
    EXPECT_NE(css.find('#' + id + " {"), std::string::npos) << id;
    EXPECT_NE(html.find(std::string(design.caption)), std::string::npos) << id;
  }
  for (const PanelDesign& panel : kForm1Panels) {
    EXPECT_NE(html.find("id=\"" + std::string(panel.name) + '"'), std::string::npos) << panel.name;
  }
  for (const AboutLabelDesign& label : kAboutLabels) {
    EXPECT_NE(html.find('>' + std::string(label.text) + '<'), std::string::npos) << label.name;
  }
  EXPECT_NE(html.find('>' + std::string(kAboutBoxTitle) + '<'), std::string::npos);
  EXPECT_NE(html.find('>' + std::string(kAboutOkCaption) + '<'), std::string::npos);
  const Box confirm = ConfirmInputBox();
  EXPECT_NE(html.find('>' + confirm.title + '<'), std::string::npos);
  EXPECT_NE(html.find('>' + confirm.text + '<'), std::string::npos);
}

// Every field is named for a screen reader, and the access code has its own label.
TEST(StudentPageTest, LabelsEveryField) {
  const std::string html = Html();
  for (std::size_t at = 0; (at = html.find("<input", at)) != std::string::npos; ++at) {
    const std::string tag = html.substr(at, html.find('>', at) - at);
    const std::size_t id = tag.find(" id=\"") + 5;
    const std::string name = tag.substr(id, tag.find('"', id) - id);
    const bool labelled = tag.find(" aria-labelledby=\"") != std::string::npos ||
                          html.find("for=\"" + name + '"') != std::string::npos;
    EXPECT_TRUE(labelled) << tag;
  }
  EXPECT_NE(html.find(">Код доступа</label>"), std::string::npos);
}

TEST(StudentPageTest, HasNoInlineScriptOrStyleAndFetchesNothingElsewhere) {
  const std::string html = Html();
  for (std::size_t at = 0; (at = html.find("<script", at)) != std::string::npos; ++at) {
    const std::string tag = html.substr(at, html.find('>', at) - at);
    // Its own, relative to the page: the same page serves "/" and a course's "/c/NAME/".
    EXPECT_NE(tag.find(" src=\"student.js\""), std::string::npos) << tag;
    EXPECT_EQ(html.compare(html.find('>', at) + 1, 9, "</script>"), 0) << tag;
  }
  EXPECT_EQ(html.find("<style"), std::string::npos);
  EXPECT_EQ(html.find("style="), std::string::npos);
  EXPECT_EQ(html.find(" on"), std::string::npos) << "an inline event handler";
  for (const PageAsset& asset : StudentPageAssets()) {
    if (asset.gzipBody.empty()) continue;  // the icon
    EXPECT_EQ(asset.body.find("http://"), std::string::npos) << asset.path;
    EXPECT_EQ(asset.body.find("https://"), std::string::npos) << asset.path;
    EXPECT_EQ(asset.body.find("url("), std::string::npos) << asset.path;
    EXPECT_EQ(asset.body.find("@import"), std::string::npos) << asset.path;
  }
}

}  // namespace
}  // namespace ortan
