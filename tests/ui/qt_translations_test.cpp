// Qt's own texts in the program's language whatever the locale: the test runs under ru_RU and
// under C.UTF-8, and the dialogs and the text boxes' menus are Russian in both.
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Texts without a Latin letter (mnemonics and shortcuts aside) and with a Cyrillic one.
bool Russian(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.section(QLatin1Char('\t'), 0, 0);
  return text.contains(QRegularExpression("\\p{Cyrillic}")) &&
         !text.contains(QRegularExpression("[A-Za-z]"));
}

QStringList ButtonTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
    for (const QAbstractButton* button : box->buttons()) texts << button->text();
  }
  return texts;
}

TEST(QtTranslations, TheDialogsButtonsAndTheTextBoxesMenuAreRussian) {
  QLineEdit box(QStringLiteral("1000"));
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << action->text();
  }
  ASSERT_FALSE(entries.isEmpty());
  for (const QString& entry : entries) EXPECT_TRUE(Russian(entry)) << qPrintable(entry);

  QFileDialog save(nullptr, QStringLiteral("Сохранить рисунок"));
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  QPrinter printer;
  QPrintDialog print(&printer);
  for (const QWidget* dialog : {static_cast<QWidget*>(&save), static_cast<QWidget*>(&print)}) {
    const QStringList buttons = ButtonTexts(*dialog);
    EXPECT_FALSE(buttons.isEmpty()) << qPrintable(dialog->metaObject()->className());
    for (const QString& text : buttons) EXPECT_TRUE(Russian(text)) << qPrintable(text);
  }
}

}  // namespace
