/*
 * Checks the message boxes at two levels: the boxes the factories build, and the answers
 * MessageBoxDialogs makes of them for the window. The first test compares their texts and buttons
 * without showing them. The others leave a shown box by Enter, Escape or its close box, through
 * the shared LeaveBox. The point kept throughout is that closing a box is a different answer from
 * pressing its escape button.
 */
#include "shell/message_boxes.h"

#include <QAbstractButton>
#include <QTimer>
#include <functional>

#include "shell/window_fixture.h"

namespace ortan::testing {
namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  // Qt needs an application object before the first widget is built, and these tests don't use the
  // window fixture that would provide it.
  static void SetUpTestSuite() { EnsureApplication(); }

  // sendEvent delivers the key before it returns, so the caller can look at the box straight away.
  static void Press(QWidget* box, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
  }

  // How a shown box ends: by a key or by its close box.
  enum class Leave { Enter, Escape, CloseBox };
  static void LeaveBox(QWidget* box, Leave how) {
    switch (how) {
      case Leave::Enter:
        Press(box, Qt::Key_Return);
        break;
      case Leave::Escape:
        Press(box, Qt::Key_Escape);
        break;
      case Leave::CloseBox:
        box->close();
        break;
    }
  }
};

TEST_F(MessageBoxTest, BoxesCarryTheirTitlesTextsIconsAndButtons) {
  // The confirmation is the one box with two buttons, where Enter and Escape lead to different
  // ones. In the others Ok serves as both.
  const struct {
    const char* name;
    std::unique_ptr<MessageBox> box;
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
  } cases[] = {
      {"confirmation", MakeConfirmInputBox(nullptr), "Information",
       QStringLiteral("Исходные данные введены верно?"), QMessageBox::Information,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No},
      {"missing register", MakeMissingRegisterBox(nullptr), "Information",
       QStringLiteral("Файл Spisok.dat отсутствует, создайте его"), QMessageBox::Information,
       QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
      {"missing topic", MakeMissingTopicBox(nullptr), QStringLiteral("Ошибка"),
       QStringLiteral("Тема отсутствует"), QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Ok},
      {"refusal", MakeRefusedBox(nullptr), QStringLiteral("Проверка ответов запрещена"),
       QStringLiteral("Число попыток проверки больше 12"), QMessageBox::NoIcon, QMessageBox::Ok,
       QMessageBox::Ok, QMessageBox::Ok},
      {"error", MakeErrorBox("File not found", nullptr), "Error", "File not found",
       QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.box->windowTitle(), c.title);
    EXPECT_EQ(c.box->text(), c.text);
    EXPECT_EQ(c.box->icon(), c.icon);
    EXPECT_EQ(c.box->standardButtons(), c.buttons);
    // button() returns the box's own button object, so these two lines compare identity, not
    // captions.
    EXPECT_EQ(c.box->defaultButton(), c.box->button(c.defaultButton));
    EXPECT_EQ(c.box->escapeButton(), c.box->button(c.escapeButton));
    EXPECT_TRUE(c.box->isModal());
  }
}

TEST_F(MessageBoxTest, ErrorTextIsShownAsWritten) {
  // With Qt's automatic format the "<b>" could be taken for markup and vanish from the message.
  EXPECT_EQ(MakeErrorBox("'<b>' is not a valid integer value", nullptr)->textFormat(),
            Qt::PlainText);
}

TEST_F(MessageBoxTest, EnterEscapeAndCloseBoxGiveTheirOwnAnswers) {
  // Holds factories instead of boxes, so each case starts with a fresh box that has no earlier
  // result. A plain QMessageBox reports its escape button when closed; here the close box must
  // give NoButton, so that it can be told from No or Ok.
  const struct {
    const char* name;
    std::function<std::unique_ptr<MessageBox>()> make;
    Leave how;
    int result;
  } cases[] = {
      {"confirmation", [] { return MakeConfirmInputBox(nullptr); }, Leave::Enter, QMessageBox::Yes},
      {"confirmation", [] { return MakeConfirmInputBox(nullptr); }, Leave::Escape, QMessageBox::No},
      {"confirmation", [] { return MakeConfirmInputBox(nullptr); }, Leave::CloseBox,
       QMessageBox::NoButton},
      {"missing register", [] { return MakeMissingRegisterBox(nullptr); }, Leave::Enter,
       QMessageBox::Ok},
      {"missing register", [] { return MakeMissingRegisterBox(nullptr); }, Leave::Escape,
       QMessageBox::Ok},
      {"missing register", [] { return MakeMissingRegisterBox(nullptr); }, Leave::CloseBox,
       QMessageBox::NoButton},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " left by " + std::to_string(static_cast<int>(c.how)));
    auto box = c.make();
    // open() returns at once, unlike exec(), so the test itself can go on to leave the box.
    box->open();
    ASSERT_TRUE(box->isVisible());
    LeaveBox(box.get(), c.how);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->result(), c.result);
  }
}

TEST_F(MessageBoxTest, RealDialogsTellTheWindowHowABoxWasLeft) {
  // Must be called before the dialog call, which returns only when its box is left. The zero timer
  // waits for an event loop, so it fires inside that of the box and finds it as the active modal
  // widget. The inner lambda copies the argument because the outer one has returned by then.
  const auto leaveActiveBoxBy = [](Leave how) {
    QTimer::singleShot(0, [how] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      LeaveBox(box, how);
    });
  };
  MessageBoxDialogs dialogs;
  leaveActiveBoxBy(Leave::Enter);
  EXPECT_EQ(dialogs.ConfirmInput(), Confirmation::Yes);
  leaveActiveBoxBy(Leave::Escape);
  EXPECT_EQ(dialogs.ConfirmInput(), Confirmation::No);
  leaveActiveBoxBy(Leave::CloseBox);
  EXPECT_EQ(dialogs.ConfirmInput(), Confirmation::Closed);
  // Escape counts as Ok here, since Ok is the only button; only the close box gives Closed.
  leaveActiveBoxBy(Leave::Escape);
  EXPECT_EQ(dialogs.MissingRegister(), MissingRegisterAnswer::Ok);
  leaveActiveBoxBy(Leave::CloseBox);
  EXPECT_EQ(dialogs.MissingRegister(), MissingRegisterAnswer::Closed);
}

}  // namespace
}  // namespace ortan::testing
