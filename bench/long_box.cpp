/*
 * Measures how the paint time of one text box grows with its text. TimeLongBoxPaint takes the
 * start-up text as the reference, then passes three texts of full length through the same
 * TimePaints and prints each median with its ratio to the reference. The focus moves between this
 * box and another, so the window has to be active before the first measurement.
 */
#include "long_box.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "app/main_window.h"

namespace {

constexpr int kBoxLimit = 32767;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// repaint paints before it returns, where update would only queue the paint and leave the clock
// nothing to measure.
double PaintMilliseconds(QWidget* box) {
  QElapsedTimer clock;
  clock.start();
  box->repaint();
  return clock.nsecsElapsed() / 1e6;
}

struct Paints {
  double first, again, focused;
};

// The medians of the paints of the box holding text (and, for the first paints, the same text
// with its last character changed, taking turns, so that every paint follows a change).
Paints TimePaints(QLineEdit* box, QWidget* elsewhere, const QString& text, int paints) {
  // The text must not be empty, as its last character is replaced: a final 1 becomes 2, anything
  // else becomes 1. The length stays the same.
  QString other = text;
  other[other.size() - 1] = other.back() == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
  std::vector<double> first, again, focused;
  // The first and repeated paints are taken without the focus, so the other box holds it until
  // they are done.
  elsewhere->setFocus();
  for (int i = 0; i < paints; ++i) {
    box->setText(i % 2 ? other : text);
    first.push_back(PaintMilliseconds(box));
    again.push_back(PaintMilliseconds(box));
  }
  box->setFocus();
  for (int i = 0; i < paints; ++i) focused.push_back(PaintMilliseconds(box));
  elsewhere->setFocus();
  return {Median(first), Median(again), Median(focused)};
}

}  // namespace

int TimeLongBoxPaint(int paints) {
  MainWindow main;
  main.Show();
  if (!QTest::qWaitForWindowExposed(&main.Window())) std::printf("window not exposed\n");
  main.Window().activateWindow();
  QLineEdit* box = main.Window().TextBox(Control::Text35);  // "с шагом"
  QWidget* elsewhere = main.Window().TextBox(Control::Text1);
  const QString startUp = box->text();
  // The added 1 makes even the first setText a change and keeps the text from being empty if the
  // box starts so.
  const Paints reference = TimePaints(box, elsewhere, startUp + QLatin1Char('1'), paints);
  std::printf(
      "a paint of \"с шагом\", %d paints each, medians in ms (ratio to the start-up text)\n",
      paints);
  std::printf("%-34s %17s %17s %17s\n", "text", "first", "again", "focused");
  const auto row = [&](const char* name, const Paints& p) {
    std::printf("%-34s %8.3f (%6.1f) %8.3f (%6.1f) %8.3f (%6.1f)\n", name, p.first,
                p.first / reference.first, p.again, p.again / reference.again, p.focused,
                p.focused / reference.focused);
  };
  row("start-up text", reference);
  // Each text has exactly 32 767 characters: 2000 repeats of 17 make 34 000, cut to the limit, and
  // "1," is followed by 32 765 sevens.
  const struct {
    const char* name;
    QString text;
  } texts[] = {
      {"32767 × words", QStringLiteral("Выполнить расчет ").repeated(2000).left(kBoxLimit)},
      {"32767 digits", QStringLiteral("1,") + QString(kBoxLimit - 2, QLatin1Char('7'))},
      {"32767 digits without separator", QString(kBoxLimit, QLatin1Char('7'))},
  };
  for (const auto& t : texts) row(t.name, TimePaints(box, elsewhere, t.text, paints));
  box->setText(startUp);
  return 0;
}
