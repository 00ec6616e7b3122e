// The guide: "Справка → Руководство" opens it at its start, F1 in the journal and in the
// comparison window at their sections; its contents lead to every section, its search finds and
// wraps, its pictures are those the build took from the program, Escape and Ctrl+W close it, and
// the English interface has an English guide with the same sections.
#include "ui/guide/guide_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include "scoped_interface_language.h"
#include "window_fixture.h"

namespace {

// The sections of the guide, in its order, and the windows that open it at one of them.
const QStringList kSections = {"main",     "journal",    "comparison", "curves", "live-model",
                               "pictures", "large-view", "pace",       "tasks",  "keyboard"};

// The names of the images the guide's text shows.
QStringList Images(const QTextDocument& document) {
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) names << format.toImageFormat().name();
    }
  }
  return names;
}

class GuideTest : public WindowTest {
 protected:
  GuideWindow& Guide() {
    EXPECT_NE(main_->Guide(), nullptr);
    return *main_->Guide();
  }
  void OpenFromTheMenu() {
    for (QAction* entry : Window().findChild<QMenu*>("HelpMenu")->actions()) {
      if (entry->text() == QStringLiteral("Руководство")) entry->trigger();
    }
    ASSERT_NE(main_->Guide(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_->Guide()));
  }
};

TEST_F(GuideTest, TheHelpMenuOpensItsContentsAndEverySectionIsReached) {
  OpenFromTheMenu();
  EXPECT_EQ(Guide().SectionAnchors(), kSections);
  EXPECT_EQ(Guide().Contents()->count(), kSections.size());
  EXPECT_EQ(Guide().CurrentSection(), QStringLiteral("main"));
  // The sections from the last up, as the contents lead to them.
  for (qsizetype i = kSections.size() - 1; i >= 0; --i) {
    Guide().Contents()->setCurrentRow(static_cast<int>(i));
    QApplication::processEvents();
    // The last sections may be too short to reach the top of the text.
    if (Guide().Text()->verticalScrollBar()->value() <
        Guide().Text()->verticalScrollBar()->maximum()) {
      EXPECT_EQ(Guide().CurrentSection(), kSections[i]);
    }
  }
  EXPECT_EQ(Guide().CurrentSection(), QStringLiteral("main"));
  EXPECT_TRUE(Guide().windowTitle().contains(QStringLiteral("Руководство")));
  EXPECT_FALSE(Guide().Text()->accessibleName().isEmpty());
  EXPECT_FALSE(Guide().Contents()->accessibleName().isEmpty());
  EXPECT_FALSE(Guide().SearchBox()->accessibleName().isEmpty());
}

TEST_F(GuideTest, F1InTheJournalAndTheComparisonWindowOpensTheirSection) {
  main_->OpenJournal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_->JournalView()));
  QTest::keyClick(main_->JournalView()->Table(), Qt::Key_F1);
  EXPECT_EQ(Guide().CurrentSection(), QStringLiteral("journal"));

  main_->Comparison().Open();
  ComparisonWindow* comparison = main_->Comparison().Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(comparison));
  for (const auto& [tab, section] : {std::pair{0, "comparison"}, std::pair{1, "curves"}}) {
    comparison->Tabs()->setCurrentIndex(tab);
    QTest::keyClick(comparison->Tabs()->currentWidget(), Qt::Key_F1);
    EXPECT_EQ(Guide().CurrentSection(), QString::fromLatin1(section)) << tab;
  }
  // The main window's F1 stays the About window's.
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  QTest::keyClick(&Window(), Qt::Key_F1);
  EXPECT_NE(main_->About(), nullptr);
}

TEST_F(GuideTest, TheSearchFindsTheNextPlaceWrapsAroundAndSaysWhenThereIsNone) {
  OpenFromTheMenu();
  QLineEdit* search = Guide().SearchBox();
  search->setText(QStringLiteral("Рунге-Кутта"));
  QStringList found;
  int first = -1;
  for (int n = 0; n < 100; ++n) {
    ASSERT_TRUE(Guide().Find());
    const QTextCursor at = Guide().Text()->textCursor();
    EXPECT_EQ(at.selectedText(), QStringLiteral("Рунге-Кутта"));
    if (at.selectionStart() == first) break;  // round again: every place was found once
    if (first < 0) first = at.selectionStart();
    found << QString::number(at.selectionStart());
  }
  const qsizetype places =
      Guide().Text()->toPlainText().count(QStringLiteral("Рунге-Кутта"), Qt::CaseInsensitive);
  EXPECT_EQ(found.size(), places);
  // Backwards from the first place: the last one.
  ASSERT_TRUE(Guide().Find(true));
  EXPECT_EQ(QString::number(Guide().Text()->textCursor().selectionStart()), found.back());

  search->setText(QStringLiteral("никогда не встречается"));
  EXPECT_FALSE(Guide().Find());
  EXPECT_EQ(Guide().findChild<QLabel*>("GuideFound")->text(), QStringLiteral("не найдено"));
  // Enter in the box searches.
  search->setText(QStringLiteral("порядок p"));
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(Guide().Text()->textCursor().selectedText().toLower(), QStringLiteral("порядок p"));
}

// Each picture of the text is one the build took: the window it shows, at its size or scaled
// down to the text.
TEST_F(GuideTest, ThePicturesAreThoseTheBuildTookOfTheWindows) {
  OpenFromTheMenu();
  QTextDocument* document = Guide().Text()->document();
  const QStringList names = Images(*document);
  ASSERT_EQ(names.size(), 5);
  // A window wider than 720 pixels is scaled down to that width.
  const struct {
    const char* name;
    QSize size;
  } pictures[] = {{"main-window", Window().size()},
                  {"journal", QSize(720, 327)},
                  {"comparison", QSize(720, 619)},
                  {"curves", QSize(720, 619)},
                  {"live-model", QSize(720, 525)}};
  for (const auto& picture : pictures) {
    const QString file = QStringLiteral(":/guide/pictures/ru/%1.png").arg(picture.name);
    const QImage image(file);
    ASSERT_FALSE(image.isNull()) << file.toStdString();
    EXPECT_EQ(image.size(), picture.size) << file.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("pictures/ru/%1.png").arg(picture.name)));
  }
  // The text shows them loaded, not as the empty frames of missing images.
  for (const QString& name : names) {
    const QVariant shown =
        document->resource(QTextDocument::ImageResource, Guide().Text()->source().resolved(name));
    EXPECT_FALSE(shown.value<QImage>().isNull() && shown.value<QPixmap>().isNull())
        << name.toStdString();
  }
}

// A window narrower than the pictures (the guide at twice the scale on a 1920 × 1080 screen is
// some 940 pixels wide, its text some 700) shows them scaled down to the text: nothing scrolls
// sideways; wide again, they are whole again.
TEST_F(GuideTest, PicturesFitANarrowWindow) {
  OpenFromTheMenu();
  QScrollBar* sideways = Guide().Text()->horizontalScrollBar();
  for (int width : {760, 1200}) {
    Guide().resize(width, 700);
    QApplication::processEvents();
    Guide().Text()->document()->adjustSize();
    QApplication::processEvents();
    EXPECT_EQ(sideways->maximum(), 0) << width;
    EXPECT_LE(Guide().Text()->document()->size().width(), Guide().Text()->viewport()->width())
        << width;
  }
  const QVariant journal = Guide().Text()->document()->resource(
      QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:/guide/pictures/ru/journal.png")));
  EXPECT_EQ(journal.value<QImage>().width(), 720);
}

TEST_F(GuideTest, EscapeAndCtrlWClose) {
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    OpenFromTheMenu();
    Guide().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Guide()));
    QTest::keySequence(Guide().Text(), key);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main_->Guide(), nullptr) << key.toString().toStdString();
  }
}

// The English interface opens the English guide: the same sections in the same order, with the
// English pictures, and no Russian word (the efficiency's symbol кпд aside).
TEST(GuideLanguages, TheEnglishGuideHasTheSameSectionsAndNoRussianWord) {
  const ScopedInterfaceLanguage english(InterfaceLanguage::English);
  GuideWindow guide;
  EXPECT_EQ(guide.Text()->source().toString(), QStringLiteral("qrc:/guide/guide_en.html"));
  EXPECT_EQ(guide.SectionAnchors(), kSections);
  QString text = guide.Text()->toPlainText() + guide.windowTitle();
  for (int i = 0; i < guide.Contents()->count(); ++i) text += guide.Contents()->item(i)->text();
  text.remove(QRegularExpression(QStringLiteral("(?i)кпд")));
  const QRegularExpressionMatch russian =
      QRegularExpression(QStringLiteral("\\S*\\p{Cyrillic}\\S*")).match(text);
  EXPECT_FALSE(russian.hasMatch()) << russian.captured().toStdString();
  for (const QString& name : Images(*guide.Text()->document())) {
    EXPECT_TRUE(name.startsWith(QStringLiteral("pictures/en/"))) << name.toStdString();
  }
}

}  // namespace
