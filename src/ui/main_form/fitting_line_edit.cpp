#include "fitting_line_edit.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "ui/main_form/shortened_text.h"
#include "ui/shared/plain_text.h"

namespace {

// The room QLineEdit leaves between its contents and its line of text, on each side.
constexpr int kLineMargin = 2;

// The room past the line's right edge that a cut text still fills, so that a character at the
// edge is shaped with its neighbours as in the whole text.
constexpr int kCutMarginLines = 2;

// A text drawn from the line's left edge, cut once well past its right edge where it is far longer
// than the line: a paint then lays out only what shows. fitsPastTheEdge tells whether a beginning
// of it ends before the cut's room. A text written right to left is left whole, its end being what
// shows at the left.
QString CutPastTheEdge(const QString& text,
                       const std::function<bool(const QString&)>& fitsPastTheEdge) {
  if (text.isRightToLeft()) return text;
  for (qsizetype length = 64; length < text.size(); length *= 2) {
    const qsizetype n = text[length - 1].isHighSurrogate() ? length + 1 : length;
    if (!fitsPastTheEdge(text.left(n))) return text.left(n);
  }
  return text;
}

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
  const int height = fontMetrics().height();
  // The box's text stands in the middle of its height, as the boxes are aligned.
  const int top = contents.y() + (contents.height() - height + 1) / 2;
  return QRect(contents.x() + kLineMargin, top, contents.width() - 2 * kLineMargin, height);
}

std::function<bool(const QString&)> FittingLineEdit::Fits(int beyond) const {
  // As QLineEdit measures it: the text's width and a pixel for the cursor.
  return [metrics = QFontMetricsF(font()), room = LineRect().width() + beyond](
             const QString& text) { return qRound(metrics.horizontalAdvance(text)) + 1 <= room; };
}

const FittingLineEdit::Fitted& FittingLineEdit::FittedNow() const {
  const int room = LineRect().width();
  const QString locale = QLocale().name();
  if (fitted_.room != room || fitted_.text != text() || fitted_.font != font() ||
      fitted_.locale != locale) {
    const auto fits = Fits();
    fitted_ = {text(), room, font(), locale, FitsWhole(text(), fits), {}, {}};
    fitted_.shown = fitted_.fits ? text() : ShortenedToFit(text(), fits);
    fitted_.painted = CutPastTheEdge(fitted_.shown, Fits(kCutMarginLines * fontMetrics().height()));
  }
  return fitted_;
}

bool FittingLineEdit::TextFits() const { return FittedNow().fits; }

QString FittingLineEdit::ShownText() const { return FittedNow().shown; }

QString FittingLineEdit::ToolTipText() const {
  if (TextFits()) return toolTip();
  return toolTip() + QStringLiteral("<p>") + EscapedForRichText(text()) + QStringLiteral("</p>");
}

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
  painter.drawText(LineRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   FittedNow().painted);
}

bool FittingLineEdit::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLineEdit::event(event);
  const QString tip = ToolTipText();
  if (tip.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
  }
  return true;
}
