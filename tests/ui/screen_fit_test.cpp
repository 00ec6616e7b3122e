// Every window opens inside the screen's available area with all its buttons in view, on a
// classroom's 1024 × 768 screen and on a 1920 × 1080 projector at twice the size; the main window
// gets scroll bars that reach every control where the screen is smaller than it, and stays exactly
// as designed where the screen holds it. The same tests run on each of those screens.
#include "ui/shared/screen_fit.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "study/live_runner.h"
#include "ui/live_model/live_chart.h"
#include "ui/live_model/live_model_window.h"
#include "window_fixture.h"

namespace {

class ScreenFitTest : public WindowTest {
 protected:
  static bool OnAScrollingPage(const QWidget& control, const QWidget& window) {
    for (const QWidget* up = control.parentWidget(); up && up != &window; up = up->parentWidget()) {
      if (qobject_cast<const QScrollArea*>(up)) return true;
    }
    return false;
  }

  static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // The window's frame lies inside the available area, and each button it shows lies inside the
  // window; a button on a page that scrolls is brought into view by scrolling instead.
  static void ExpectInView(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_TRUE(Available().contains(window.frameGeometry()))
        << window.objectName().toStdString() << " at " << window.frameGeometry().width() << "×"
        << window.frameGeometry().height() << " on " << Available().width() << "×"
        << Available().height();
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(&window) || OnAScrollingPage(*button, window)) continue;
      const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
      EXPECT_TRUE(window.rect().contains(place))
          << window.objectName().toStdString() << ": " << button->text().toStdString();
    }
  }
};

TEST_F(ScreenFitTest, TheMainWindowIsWholeWhereItFitsAndScrollsToEveryControlWhereNot) {
  ExpectInView(Window());
  QScrollArea* scroll = Window().PageScroll();
  const bool holds =
      Available().width() >= Window().WholeSize().width() + kFrameAllowance.width() &&
      Available().height() >= Window().WholeSize().height() + kFrameAllowance.height();
  if (holds) {
    EXPECT_EQ(Window().size(), Window().WholeSize());
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    return;
  }
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible() ||
              scroll->horizontalScrollBar()->isVisible());
  // Every control can be brought into view, the canvas's bottom and "Выход" included.
  for (const ControlDefinition& row : Form1Controls()) {
    if (!row.id || row.kind == ControlKind::Frame) continue;
    QWidget* control = Window().Widget(*row.id);
    const QSize shown = control->size().boundedTo(scroll->viewport()->size());
    scroll->ensureWidgetVisible(control, 0, 0);
    QApplication::processEvents();
    const QRect place(control->mapTo(scroll->viewport(), QPoint(0, 0)), shown);
    EXPECT_TRUE(scroll->viewport()->rect().contains(place)) << row.name.toStdString();
  }
  // Tab brings the control that takes the focus into view.
  scroll->verticalScrollBar()->setValue(0);
  scroll->horizontalScrollBar()->setValue(0);
  QPushButton* exit = Window().Button(Control::Command4);
  Window().Button(Control::Command6)->setFocus();
  QTest::keyClick(Window().Button(Control::Command6), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), exit);
  EXPECT_TRUE(scroll->viewport()->rect().contains(
      QRect(exit->mapTo(scroll->viewport(), QPoint(0, 0)), exit->size())));
}

TEST_F(ScreenFitTest, TheJournalTheComparisonWindowAndTheGuideOpenInsideTheScreen) {
  main_->OpenJournal();
  ASSERT_NE(main_->JournalView(), nullptr);
  ExpectInView(*main_->JournalView());
  main_->Comparison().Open();
  ComparisonWindow* comparison = main_->Comparison().Window();
  ASSERT_NE(comparison, nullptr);
  for (int tab = 0; tab < comparison->Tabs()->count(); ++tab) {
    comparison->Tabs()->setCurrentIndex(tab);
    ExpectInView(*comparison);
  }
  main_->OpenGuide(QStringLiteral("journal"));
  ASSERT_NE(main_->Guide(), nullptr);
  ExpectInView(*main_->Guide());
}

// Qt Charts cuts a tick or an axis title it has no room for to "..."; on a short screen the live
// model's chart still gets the height to write them whole.
TEST_F(ScreenFitTest, TheLiveModelOpensInsideTheScreenWithItsChartsTicksWhole) {
  main_->LiveModel().Open();
  LiveModelWindow* live = main_->LiveModel().Window();
  ASSERT_NE(live, nullptr);
  ExpectInView(*live);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return live->Picture() && !main_->LiveModel().Runner().Busy(); }, 20000));
  QApplication::processEvents();
  QStringList texts;
  for (const QGraphicsItem* item : live->Chart()->chart()->scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (!text || !text->isVisible()) continue;
    texts << text->toPlainText();
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("...")) ||
                 text->toPlainText().contains(QChar(0x2026)))
        << text->toPlainText().toStdString() << " in a chart " << live->Chart()->height()
        << " px high";
  }
  EXPECT_TRUE(texts.contains(QStringLiteral("T, с"))) << texts.join(" | ").toStdString();
}

}  // namespace
