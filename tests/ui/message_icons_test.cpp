// Every message box carries the icon of its kind: a warning where the input or the moment does
// not allow what was asked, an error where a calculation or a file failed, information where
// nothing went wrong.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

// Provokes one message after another in a single window and compares each with a table of expected
// beginnings and icons. Each case is an action run on the fixture's window; the messages gather in
// messages_, where the loop looks for exactly one new entry. The cases share the window's state
// and run in table order, so an action that spoils an input box puts a working value back for
// those after it.
class MessageIconTest : public WindowTest {
 protected:
  QTemporaryDir folder_;
};

TEST_F(MessageIconTest, EachMessageShowsTheIconOfItsKind) {
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* text;  // the start of the message
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {"a box that holds no number",
       [this] {
         Type(Control::Text1, "abc");
         Click(Control::Command1);
         // The later cases calculate too and need a valid number here.
         Type(Control::Text1, "1000");
       },
       "Введите правильно данные", QMessageBox::Warning},
      {"a calculation that fails",
       [this] {
         Type(Control::Text11, "0");
         Click(Control::Command1);
         Type(Control::Text11, "100");
       },
       "Ошибка решения", QMessageBox::Critical},
      {"a run without samples to save",
       [this] {
         Click(Control::Command1);
         // The calculation just made is the journal's last row, hence the row count less one. It
         // must succeed without a message of its own, or the loop would count two.
         main_->SaveRunData(main_->JournalModel().rowCount() - 1);
       },
       "У расчета №", QMessageBox::Information},
      {"a save into a folder that is not there",
       [this] {
         const QString path = folder_.filePath("no such folder/journal.csv");
         // Replaces the file dialog, which would otherwise wait for a user. The path is captured
         // by value because the callback outlives this action.
         main_->CsvSaver().chooseFile = [path](QWidget*, const QString&) { return path; };
         main_->SaveJournal();
       },
       "Не удалось сохранить", QMessageBox::Critical},
      {"a task file that is not there",
       [this] { main_->Tasks().Open(folder_.filePath("missing.velmor1")); },
       "Не удалось открыть задание", QMessageBox::Critical},
      {"a task that names a box the window does not have",
       [this] {
         QFile file(folder_.filePath("unknown.velmor1"));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(R"({"format": "velmor1-task", "version": 1, "boxes": {"Text999": "1"}})");
         // Closing writes the buffered text out, so that Open finds the whole task.
         file.close();
         main_->Tasks().Open(file.fileName());
       },
       "Задание", QMessageBox::Warning},
      {"curves of no run chosen in the journal",
       [this] { main_->Comparison().ShowJournalRows({}); }, "Выберите в журнале",
       QMessageBox::Information},
  };
  for (const Case& c : cases) {
    const std::size_t before = messages_.Messages().size();
    c.act();
    // Stops the test at a wrong count, since the last message would then belong to another case or
    // be one of several.
    ASSERT_EQ(messages_.Messages().size(), before + 1) << c.what;
    const MessageCatcher::Message& shown = messages_.Messages().back();
    EXPECT_TRUE(shown.text.startsWith(QString::fromUtf8(c.text)))
        << c.what << ": " << shown.text.toStdString();
    EXPECT_EQ(shown.icon, c.icon) << c.what;
    EXPECT_EQ(shown.title, "Velmor1") << c.what;
  }
}

}  // namespace
