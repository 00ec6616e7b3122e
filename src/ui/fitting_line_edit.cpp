/*
 * Shows a text too wide for its box in shortened form while the box is idle, and puts the whole
 * text into the tooltip. LineRect supplies both the width Fits measures against and the place
 * paintEvent draws at, so measuring and drawing agree. The text itself is not changed here, and in
 * other states QLineEdit does the painting.
 */
#include "fitting_line_edit.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "plain_text.h"
#include "shortened_text.h"

namespace {

// The room QLineEdit leaves between its contents and its line of text, on each side.
constexpr int kLineMargin = 2;

}  // namespace

QRect FittingLineEdit::ContentsRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .marginsRemoved(textMargins());
}

QRect FittingLineEdit::LineRect() const {
  const QRect contents = ContentsRect();
  // An odd spare pixel goes above the text: with contents 21 high and a font 16 high, top is (21 -
  // 16 + 1) / 2 = 3 below the contents' edge, leaving 2 under it.
  const int height = fontMetrics().height();
  // The box's text stands in the middle of its height, as the boxes are aligned.
  const int top = contents.y() + (contents.height() - height + 1) / 2;
  return QRect(contents.x() + kLineMargin, top, contents.width() - 2 * kLineMargin, height);
}

std::function<bool(const QString&)> FittingLineEdit::Fits() const {
  // As QLineEdit measures it: the text's width and a pixel for the cursor.
  return [metrics = QFontMetricsF(font()), room = LineRect().width()](const QString& text) {
    return qRound(metrics.horizontalAdvance(text)) + 1 <= room;
  };
}

bool FittingLineEdit::TextFits() const { return Fits()(text()); }

QString FittingLineEdit::ShownText() const { return ShortenedToFit(text(), Fits()); }

QString FittingLineEdit::ToolTipText() const {
  if (TextFits()) return toolTip();
  // The paragraph tags make the tip rich text, so the text is escaped; otherwise a "<" in it would
  // be read as markup.
  return toolTip() + QStringLiteral("<p>") + EscapedForRichText(text()) + QStringLiteral("</p>");
}

// The cursor and the selection refer to positions in the full text, which a shortened one would
// not match. In the other echo modes ShownText would reveal what the box hides.
bool FittingLineEdit::PaintsItself() const {
  return hasFocus() || hasSelectedText() || echoMode() != QLineEdit::Normal || TextFits();
}

void FittingLineEdit::paintEvent(QPaintEvent* event) {
  if (PaintsItself()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  painter.setClipRect(ContentsRect());
  painter.setPen(palette().text().color());
  painter.drawText(LineRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ShownText());
}

bool FittingLineEdit::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLineEdit::event(event);
  const QString tip = ToolTipText();
  if (tip.isEmpty()) {
    QToolTip::hideText();
    // Qt offers an ignored tooltip event to the parent widget, so the parent's tip can still show.
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
  }
  return true;
}
