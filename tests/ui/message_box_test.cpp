// The program's message box never grows past the screen: a text too long for it is cut, marked
// with "…", and shown whole in the details; a long list names its first items and how many more.
#include "ui/dialogs/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include "message_catcher.h"

namespace {

// Opens real message boxes through ShowMessageBox and reads back what the user would see.
// ShowAndRead hooks a MessageCatcher, copies texts and sizes out of the box while it is the active
// modal widget, and hands them back as a plain value, so the checks run after the box is gone. The
// last test needs no box: it checks the wording of ListForMessage.
struct Shown {
  QString text;
  QString details;
  QRect frame;
  QRect screen;
};

Shown ShowAndRead(const QString& text, const QString& details = QString()) {
  MessageCatcher catcher;
  Shown shown;
  // Set before the box is opened, because the box can be read only while it is up. If the
  // assertion inside fails, it leaves just this callback, and the caller gets empty texts and null
  // rectangles.
  catcher.onMessage = [&](const MessageCatcher::Message&) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Plain text keeps a file name or input with markup characters from being shown as rich text.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    shown = {box->text(), box->detailedText(), box->frameGeometry(),
             box->screen()->availableGeometry()};
  };
  ShowMessageBox(nullptr, text, MessageKind::Error, details);
  return shown;
}

TEST(MessageBox, ATextTooLongForTheScreenIsCutAndShownWholeInTheDetails) {
  struct Case {
    const char* name;
    QString text;
  };
  QStringList lines;
  for (int i = 1; i <= 300; ++i) lines << QStringLiteral("строка %1").arg(i);
  // Three ways to be too long: one unbreakable word of over 6000 characters, 24,000 characters
  // that can wrap anywhere between words, and 300 short lines that grow the box in height.
  const Case cases[] = {
      {"a path without a blank", "Не удалось открыть задание /" + QString(6000, 'x') + ".velmor1"},
      {"many words", QStringLiteral("слово ").repeated(4000)},
      {"many lines", lines.join('\n')},
  };
  for (const Case& c : cases) {
    const Shown shown = ShowAndRead(c.text);
    // The frame is moved to the screen's corner first, so this judges its size and not where it
    // was placed.
    EXPECT_TRUE(shown.screen.contains(QRect(shown.screen.topLeft(), shown.frame.size())))
        << c.name << ": " << shown.frame.width() << " × " << shown.frame.height() << " px, shown "
        << shown.text.size() << " characters, screen " << shown.screen.width() << " × "
        << shown.screen.height();
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral("…"))) << c.name;
    // Without its last character, the "…", the shown text must be an unchanged beginning of the
    // whole.
    EXPECT_TRUE(c.text.startsWith(shown.text.chopped(1))) << c.name;
    EXPECT_GT(shown.text.size(), 80) << c.name << ": more was shown than that";
    EXPECT_EQ(shown.details, c.text) << c.name;
  }
  // A text that fits is shown as it is, and the details given stay the details.
  const Shown plain = ShowAndRead(QStringLiteral("Введите правильно данные"));
  EXPECT_EQ(plain.text, QStringLiteral("Введите правильно данные"));
  EXPECT_TRUE(plain.details.isEmpty());
  EXPECT_EQ(ShowAndRead(QStringLiteral("Их 3: a, b, c"), QStringLiteral("a\nb\nc")).details,
            QStringLiteral("a\nb\nc"));
}

TEST(MessageBox, AListNamesItsFirstItemsAndHowManyMore) {
  QStringList items;
  for (int i = 1; i <= 25; ++i) items << QStringLiteral("Text%1").arg(i);
  EXPECT_EQ(ListForMessage(items.mid(0, 3), 3), QStringLiteral("Text1, Text2, Text3"));
  EXPECT_EQ(ListForMessage(items.mid(0, 4), 3), QStringLiteral("Text1, Text2, Text3 и еще 1"));
  // Without a limit given, 20 items are named: 25 less 20 leaves 5 more.
  EXPECT_EQ(ListForMessage(items), QStringLiteral("Text1, Text2, Text3, Text4, Text5, Text6, "
                                                  "Text7, Text8, Text9, Text10, Text11, Text12, "
                                                  "Text13, Text14, Text15, Text16, Text17, "
                                                  "Text18, Text19, Text20 и еще 5"));
}

}  // namespace
