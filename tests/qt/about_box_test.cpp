/*
 * Checks the about box against its design tables and in use from the window. The fixture opens the
 * window and asks it for the box; one test reads the box while it is still hidden, the other shows
 * it with Button5 and hides it in two ways. One pointer serves throughout, because leaving the box
 * hides it and does not destroy it.
 */
#include "qt/about_box.h"

#include <QLabel>
#include <QPushButton>

#include "qt/window_fixture.h"
#include "window/about_box_design.h"

namespace ortan::testing {
namespace {

class AboutBoxTest : public WindowTest {
 protected:
  void SetUp() override {
    // An override replaces the base SetUp, so that one is called by hand, before the window is
    // opened.
    WindowTest::SetUp();
    OpenWindow();
    about_ = window_->aboutBox();
  }

  TAboutBox* about_ = nullptr;
};

// Every label of the design with its text at its place (the design's 120 dpi at the window's 96).
TEST_F(AboutBoxTest, StartsHiddenWithTheDesignsTitleLabelsAndButton) {
  // Adding 60, half of 120, rounds to the nearest pixel: 97 gives 9372 / 120 = 78, where plain
  // division would give 77.
  const auto scaled = [](int pixels) { return (pixels * 96 + 60) / 120; };
  EXPECT_TRUE(about_->isHidden());
  EXPECT_EQ(about_->windowTitle().toStdString(), kAboutBoxTitle);
  EXPECT_EQ(about_->size(), QSize(scaled(kAboutBoxClientWidth), scaled(kAboutBoxClientHeight)));
  for (const AboutLabelDesign& design : kAboutLabels) {
    SCOPED_TRACE(std::string(design.name));
    const QLabel* label = about_->Label(design.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), design.text);
    EXPECT_EQ(label->pos(), QPoint(scaled(design.bounds.left), scaled(design.bounds.top)));
    EXPECT_EQ(label->wordWrap(), design.wraps);
    // A design width of 0 states no size to compare, so for such a label only the place is
    // checked.
    if (design.bounds.width > 0) {
      EXPECT_EQ(label->size(), QSize(scaled(design.bounds.width), scaled(design.bounds.height)));
    }
  }
  EXPECT_EQ(about_->Label("Edit1"), nullptr);
  EXPECT_EQ(about_->OKButton->text().toStdString(), kAboutOkCaption);
  EXPECT_EQ(about_->OKButton->geometry(),
            QRect(scaled(kAboutOkButton.left), scaled(kAboutOkButton.top),
                  scaled(kAboutOkButton.width), scaled(kAboutOkButton.height)));
  EXPECT_TRUE(about_->OKButton->isDefault());
  EXPECT_FALSE(about_->ProgramIcon->pixmap().isNull());
}

TEST_F(AboutBoxTest, ShownModelesslyAndHiddenByOkOrItsCloseBox) {
  window_->show();
  Named<QPushButton>("Button5")->click();
  EXPECT_TRUE(about_->isVisible());
  EXPECT_FALSE(about_->isModal());
  EXPECT_TRUE(window_->isEnabled());
  Named<QPushButton>("Button5")->click();  // already shown: brought to the front, still one box
  EXPECT_TRUE(about_->isVisible());

  about_->OKButton->click();
  EXPECT_TRUE(about_->isHidden());
  // Showing the box again after each way of leaving it proves that it was only hidden.
  Named<QPushButton>("Button5")->click();
  EXPECT_TRUE(about_->isVisible());
  about_->close();
  EXPECT_TRUE(about_->isHidden());
  Named<QPushButton>("Button5")->click();
  EXPECT_TRUE(about_->isVisible());
}

}  // namespace
}  // namespace ortan::testing
