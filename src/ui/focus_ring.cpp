#include "focus_ring.h"

#include <QApplication>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRegion>

namespace {

// Qt's focus frame keeps itself beside its control as the control moves, changes size or is
// hidden, and screen readers do not see it; it paints only the ring, the control stays as it is.
class FocusRing : public QFocusFrame {
 public:
  FocusRing() { setObjectName(QStringLiteral("FocusRing")); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QFocusFrame::resizeEvent(event);
    // Only the ring is the ring's: what lies inside it is painted by the control alone.
    const QRect inner =
        rect().adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
    setMask(QRegion(rect()).subtracted(QRegion(inner)));
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect outer = rect();
    const QRect inner =
        outer.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, colour);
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
