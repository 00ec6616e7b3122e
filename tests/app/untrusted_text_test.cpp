// Texts from outside the program (a task file's comment and names, a path, a box's text) shown
// wherever Qt could read them as rich text: each must show exactly as typed. The pictures the
// hostile texts name are a pipe nobody writes to, a picture and /dev/zero, in the current folder.
// The pipe comes first: a text read as HTML makes the window wait on it, and the watchdog fails the
// test there, before /dev/zero could eat the memory.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include "journal/journal_table_model.h"
#include "ui/main_form/fitting_line_edit.h"
#include "watchdog.h"
#include "window_fixture.h"

namespace {

const char* const kHostileTexts[] = {
    "<img src=\"pipe\">",                  // first: read as HTML, it waits for good
    "<img src=\"picture.png\"> картинка",  // a picture that is there
    "<img src=\"zero\">",                  // /dev/zero: bytes without end
    "<b>жирный</b>",                       // a tag closed
    "&lt;b&gt; — не тег",                  // an entity
    "<b>тег не закрыт",                    // a tag never closed
    "<img src=\"pipe\"",                   // an unterminated tag
    "строка, <i>вторая</i>",               // a tag further on
    "%2 и %1 — не места для чисел",        // in a text the program fills in
};

// What a widget shows of the text it was handed: rich text as Qt's own document reads it.
QString Rendered(const QString& handed, Qt::TextFormat format) {
  const bool rich =
      format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(handed));
  if (!rich) return handed;
  QTextDocument document;
  document.setHtml(handed);
  return document.toPlainText();
}

// The tooltip the widget shows at the point, as the mouse resting there asks for it.
QString ToolTipAt(QWidget* widget, const QPoint& at) {
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &help);
  return Rendered(QToolTip::text(), Qt::AutoText);
}

class UntrustedTextTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", "zero"), 0);
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save("picture.png"));
    WindowTest::SetUp();
    main_->Tasks().askToSaveChanges = [](QWidget*) { return QMessageBox::Discard; };
  }
  void TearDown() override {
    QToolTip::hideText();
    WindowTest::TearDown();
    QDir::setCurrent(previous_);
  }

  // A task file of that name holding the object given.
  QString WriteTask(const QString& name, QJsonObject task) {
    task.insert("format", "velmor1-task");
    task.insert("version", 1);
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(task).toJson());
    return path;
  }

  // The next message box, as it shows its text.
  QString NextMessage(const std::function<void()>& action) {
    QString shown;
    messages_.onMessage = [&](const MessageCatcher::Message&) {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box) shown = Rendered(box->text(), box->textFormat());
    };
    action();
    messages_.onMessage = nullptr;
    return shown;
  }

  QTemporaryDir folder_;
  QString previous_;
};

TEST_F(UntrustedTextTest, EveryOutsideTextShowsAsTyped) {
  const Watchdog watchdog("a text shown as rich text", std::chrono::seconds(30));
  int n = 0;
  for (const char* hostile : kHostileTexts) {
    const QString text = QString::fromUtf8(hostile);
    SCOPED_TRACE(text.toStdString());
    // A file's name holds no slash: one that looks like it stands in.
    const QString name =
        QStringLiteral("%1 %2.velmor1").arg(++n).arg(QString(text).replace('/', u'\u2215'));

    // The comment of a task, at the right of the menu bar, and the task's file among the recent
    // ones, its path as the entry's tooltip.
    const QString path = WriteTask(name, {{"comment", text}});
    ASSERT_TRUE(main_->Tasks().Open(path));
    auto* comment = Window().findChild<QLabel*>("TaskComment");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(ToolTipAt(comment, comment->rect().center()).toStdString(), text.toStdString());
    QMenu* recent = main_->Menu().recentTasks;
    recent->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(recent));
    EXPECT_EQ(ToolTipAt(recent, recent->actionGeometry(recent->actions().first()).center()),
              QDir::toNativeSeparators(path));
    recent->hide();

    // A name the window does not have, and a file that is no task: their messages name them.
    const QString unknown = WriteTask("unknown " + name, {{"checks", QJsonObject{{text, true}}}});
    EXPECT_EQ(NextMessage([&] { main_->Tasks().Open(unknown); }).toStdString(),
              ("Задание " + unknown +
               " открыто, но в окне нет полей, групп и флажков с такими именами, и они "
               "пропущены (1): " +
               text)
                  .toStdString());
    const QString broken = folder_.filePath(name + ".broken");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    EXPECT_TRUE(NextMessage([&] {
                  main_->Tasks().Open(broken);
                }).startsWith("Не удалось открыть задание " + broken + ": это не текст JSON"));

    // A box's text too long for the box: its tooltip adds it, under the box's hint.
    auto* box = static_cast<FittingLineEdit*>(Window().TextBox(Control::Text42));
    const QString long_text = text + QString(60, QLatin1Char('7'));
    box->setText(long_text);
    Window().TextBox(Control::Text1)->setFocus();
    ASSERT_FALSE(box->TextFits());
    EXPECT_TRUE(ToolTipAt(box, box->rect().center()).endsWith("\n" + long_text));

    // A row of the journal whose texts came from outside: the cell's tooltip holds the whole.
    RunRecord run;
    run.number = n;
    run.selections = text;
    main_->JournalModel().Add(std::move(run));
    main_->OpenJournal();
    JournalWindow& journal = *main_->JournalView();
    journal.ShowColumn(JournalTableModel::Selections, true);
    QTableView* table = journal.Table();
    const QModelIndex cell =
        table->model()->index(table->model()->rowCount() - 1, JournalTableModel::Selections);
    EXPECT_EQ(ToolTipAt(table->viewport(), table->visualRect(cell).center()), text);
    journal.close();
  }
}

}  // namespace
