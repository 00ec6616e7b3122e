#pragma once

#include <functional>

#include <QFont>
#include <QLineEdit>

// A text box that, while it is not being edited and its text does not fit, shows the text
// shortened to fit (ShortenedToFit) instead of its first characters: a number's size and
// exponent stay in sight. The text itself (text(), what is selected, copied and read) stays
// whole; it shows whole while the box has the focus, and its tooltip adds it to the hint while
// it does not fit. The box keeps its size.
class FittingLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Whether the whole text fits the box's line.
  bool TextFits() const;
  // What the box shows when it is not focused.
  QString ShownText() const;
  // The tooltip as it shows now: the hint, and the whole text on a line of its own while it does
  // not fit.
  QString ToolTipText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Where QLineEdit lays out its line of text, in the box's coordinates, and the area it clips to.
  QRect LineRect() const;
  QRect ContentsRect() const;
  // Whether a text fits the line, as the box is now, or the line and `beyond` pixels past it.
  std::function<bool(const QString&)> Fits(int beyond = 0) const;
  // Painted as QLineEdit paints itself: the whole text, the cursor and the selection.
  bool PaintsItself() const;

  // Whether the text fits, and the form it is painted in, for the text, room, font and locale they
  // were found for: a paint finds them again only when one of those has changed.
  struct Fitted {
    QString text;
    int room = -1;
    QFont font;
    QString locale;
    bool fits = false;
    QString shown;
    QString painted;  // shown, cut where it runs far past the line's end
  };
  const Fitted& FittedNow() const;
  mutable Fitted fitted_;
};
