#include "qt/about_box.h"

#include <QLabel>
#include <QPushButton>

#include "qt/window_fixture.h"

namespace ortan::testing {
namespace {

class AboutBoxTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow();
    about_ = window_->aboutBox();
  }

  TAboutBox* about_ = nullptr;
};

TEST_F(AboutBoxTest, StartsHiddenWithItsCaptionAndTexts) {
  EXPECT_TRUE(about_->isHidden());
  EXPECT_EQ(about_->windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(about_->ProductName->text(), QStringLiteral("ОРТАН"));
  EXPECT_EQ(about_->Version->text(), "4.0");
  EXPECT_EQ(about_->Comments->text(), QStringLiteral("Авторы:"));
  EXPECT_TRUE(about_->OKButton->isDefault());
  EXPECT_FALSE(about_->ProgramIcon->pixmap().isNull());
  EXPECT_FALSE(about_->DateLabel->text().isEmpty());
  EXPECT_FALSE(about_->Label3->text().isEmpty());
}

TEST_F(AboutBoxTest, ShownModelesslyAndHiddenByOkOrItsCloseBox) {
  window_->show();
  window_->aboutButton->click();
  EXPECT_TRUE(about_->isVisible());
  EXPECT_FALSE(about_->isModal());
  EXPECT_TRUE(window_->isEnabled());
  window_->aboutButton->click();  // already shown: brought to the front, still one box
  EXPECT_TRUE(about_->isVisible());

  about_->OKButton->click();
  EXPECT_TRUE(about_->isHidden());
  window_->aboutButton->click();
  EXPECT_TRUE(about_->isVisible());
  about_->close();
  EXPECT_TRUE(about_->isHidden());
  window_->aboutButton->click();
  EXPECT_TRUE(about_->isVisible());
}

}  // namespace
}  // namespace ortan::testing
