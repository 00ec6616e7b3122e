#include "focus_ring.h"

#include <QApplication>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>

namespace {

// The ring's own style, the application's otherwise: the ring lies over its control, one ring's
// width out from it.
class RingStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_FocusFrame_AboveWidget) return 1;
    // No mask: the ring decides where it paints (inside the control, where the window cuts it
    // off), and what it does not paint shows the control beneath.
    if (hint == SH_FocusFrame_Mask) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) return kFocusRingWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Qt's focus frame keeps itself round its control as the control or what holds it moves, changes
// size or is hidden, above every other control of the window, and screen readers do not see it.
// It paints only the ring, and lets the control show through: just outside the control, or, on a
// side where the control meets the edge of the window (a text filling its window), just inside
// it, so that no side is cut off.
class FocusRing : public QFocusFrame {
 public:
  FocusRing() {
    setObjectName(QStringLiteral("FocusRing"));
    auto* style = new RingStyle;
    style->setParent(this);
    setStyle(style);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QRect outer = rect();
    if (const QWidget* holder = parentWidget()) {
      outer = outer.intersected(holder->rect().translated(-pos()));
    }
    const QRect inner =
        outer.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
    QPainter painter(this);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, palette().color(QPalette::Active, QPalette::Highlight));
  }
};

// The controls the ring goes round: not windows, whose frame is the window manager's, nor menus
// and the lists that drop down from a box, which show their own choice.
bool TakesARing(const QWidget* widget) {
  return widget && !widget->isWindow() && widget->window()->windowType() != Qt::Popup &&
         !qobject_cast<const QMenuBar*>(widget);
}

}  // namespace

void ShowFocusRings(QApplication& application) {
  // The ring belongs to the window of the control it is beside and goes when that window goes.
  static QPointer<FocusRing> ring;
  QObject::connect(&application, &QApplication::focusChanged, &application,
                   [](QWidget*, QWidget* now) {
                     if (!TakesARing(now)) {
                       if (ring) ring->setWidget(nullptr);
                       return;
                     }
                     if (!ring) ring = new FocusRing;
                     ring->setWidget(now);
                   });
}
