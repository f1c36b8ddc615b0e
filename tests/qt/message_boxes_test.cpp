/*
 * Checks message boxes in two ways: built but not shown, to compare their texts, icons and
 * buttons, and shown and then left by Enter, Escape or the close box, to compare the answers. A
 * box opened without blocking is left directly by the test. One shown by a blocking call must be
 * left from inside that call, so a polling timer is armed first and acts once the event loop runs.
 * The application object is created in the suite's set-up, before any widget exists.
 */
#include "qt/message_boxes.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <chrono>

#include "qt/window_fixture.h"

namespace ortan::testing {
namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }

  // sendEvent() delivers the key before it returns, so the event can live on the stack and the
  // caller can look at the box straight after.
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
        // close() reaches the box as a close event, not as a key, which lets a test tell the close
        // box from Escape.
        box->close();
        break;
    }
  }

  // Leaves the next box the way given as soon as it is up, from within its own event loop. A box
  // that never comes up is a failure, and whatever dialog is open then is closed: the loop never
  // waits for ever.
  static void LeaveBoxOnceShown(Leave how) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The timer has no parent, so both branches that end the wait must free it. deleteLater() puts
    // that off until an event loop has control again, since the timer is still emitting the signal
    // this lambda answers.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, how, deadline] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        poll->stop();
        poll->deleteLater();
        LeaveBox(box, how);
      } else if (std::chrono::steady_clock::now() > deadline) {
        poll->stop();
        poll->deleteLater();
        ADD_FAILURE() << "no box came up within 10 s";
        // Rejecting the open dialogs makes a blocked show call return, so the test can go on and
        // report the failure.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
            dialog->reject();
          }
        }
      }
    });
    // The timer ticks only while an event loop runs, so this must be called before the blocking
    // show, not after it.
    poll->start(10);
  }
};

TEST_F(MessageBoxTest, BoxesCarryTheirTitlesTextsIconsAndButtons) {
  const struct {
    const char* name;
    Box box;
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
  } cases[] = {
      {"confirmation", ConfirmInputBox(), "Information",
       QStringLiteral("Исходные данные введены верно?"), QMessageBox::Information,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No},
      {"missing register", MissingRegisterBox(), "Information",
       QStringLiteral("Файл Spisok.dat отсутствует, создайте его"), QMessageBox::Information,
       QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
      {"missing topic", MissingTopicBox(), QStringLiteral("Ошибка"),
       QStringLiteral("Тема отсутствует"), QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Ok},
      {"refusal", RefusedBox(), QStringLiteral("Проверка ответов запрещена"),
       QStringLiteral("Число попыток проверки больше 12"), QMessageBox::NoIcon, QMessageBox::Ok,
       QMessageBox::Ok, QMessageBox::Ok},
      {"error", ErrorBox("File not found"), "Error", "File not found", QMessageBox::Critical,
       QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto box = MakeMessageBox(c.box, nullptr);
    EXPECT_EQ(box->windowTitle(), c.title);
    EXPECT_EQ(box->text(), c.text);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->standardButtons(), c.buttons);
    EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
    EXPECT_EQ(box->escapeButton(), box->button(c.escapeButton));
    EXPECT_TRUE(box->isModal());
  }
}

// A box's second line (the cause of a fault) shows under its text, smaller, as written.
TEST_F(MessageBoxTest, TheSecondLineIsSmallerThanTheText) {
  Box box = ErrorBox("Сервер проверки недоступен.");
  // Rich text would take the angle brackets for a tag, so they show whether the line is kept
  // literal.
  box.detail = "http://10.0.0.5:8080/: <connection refused>";
  const auto shown = MakeMessageBox(box, nullptr);
  EXPECT_EQ(shown->text(), QStringLiteral("Сервер проверки недоступен."));
  EXPECT_EQ(shown->informativeText(),
            QStringLiteral("http://10.0.0.5:8080/: <connection refused>"));
  const auto* line = shown->findChild<QLabel*>(kDetailLabelName);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->textFormat(), Qt::PlainText);
  // pixelSize() is -1 for a font sized in points, so this also fails if the box's font is not set
  // in pixels.
  EXPECT_LT(line->font().pixelSize(), shown->font().pixelSize());
  EXPECT_TRUE(MakeMessageBox(ErrorBox("File not found"), nullptr)->informativeText().isEmpty());
}

TEST_F(MessageBoxTest, ErrorTextIsShownAsWritten) {
  EXPECT_EQ(MakeMessageBox(ErrorBox("'<b>' is not a valid integer value"), nullptr)->textFormat(),
            Qt::PlainText);
}

// A box with only an Ok button gives Ok for Escape but NoButton for its close box, so the two stay
// distinct even with a single button.
TEST_F(MessageBoxTest, EnterEscapeAndCloseBoxGiveTheirOwnAnswers) {
  const struct {
    const char* name;
    Box box;
    Leave how;
    int result;
  } cases[] = {
      {"confirmation", ConfirmInputBox(), Leave::Enter, QMessageBox::Yes},
      {"confirmation", ConfirmInputBox(), Leave::Escape, QMessageBox::No},
      {"confirmation", ConfirmInputBox(), Leave::CloseBox, QMessageBox::NoButton},
      {"missing register", MissingRegisterBox(), Leave::Enter, QMessageBox::Ok},
      {"missing register", MissingRegisterBox(), Leave::Escape, QMessageBox::Ok},
      {"missing register", MissingRegisterBox(), Leave::CloseBox, QMessageBox::NoButton},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " left by " + std::to_string(static_cast<int>(c.how)));
    auto box = MakeMessageBox(c.box, nullptr);
    // open() shows the box and returns at once, where exec() would hold the test in its own loop
    // before LeaveBox could run.
    box->open();
    ASSERT_TRUE(box->isVisible());
    LeaveBox(box.get(), c.how);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->result(), c.result);
  }
}

// Each armed poll leaves one box and then ends, so it is armed anew before every show.
TEST_F(MessageBoxTest, ShownBoxesTellTheWindowHowTheyWereLeft) {
  LeaveBoxOnceShown(Leave::Enter);
  EXPECT_EQ(ShowMessageBox(ConfirmInputBox(), nullptr), BoxAnswer::Yes);
  LeaveBoxOnceShown(Leave::Escape);
  EXPECT_EQ(ShowMessageBox(ConfirmInputBox(), nullptr), BoxAnswer::No);
  LeaveBoxOnceShown(Leave::CloseBox);
  EXPECT_EQ(ShowMessageBox(ConfirmInputBox(), nullptr), BoxAnswer::Closed);
  LeaveBoxOnceShown(Leave::Escape);
  EXPECT_EQ(ShowMessageBox(MissingRegisterBox(), nullptr), BoxAnswer::Ok);
  LeaveBoxOnceShown(Leave::CloseBox);
  EXPECT_EQ(ShowMessageBox(MissingRegisterBox(), nullptr), BoxAnswer::Closed);
  LeaveBoxOnceShown(Leave::Enter);
  EXPECT_EQ(ShowMessageBox(RefusedBox(), nullptr), BoxAnswer::Ok);
}

}  // namespace
}  // namespace ortan::testing
