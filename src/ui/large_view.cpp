/*
 * Keeps a picture of another widget's canvas at this window's device pixels and copies from it
 * when the window is painted. PaintAll makes the picture anew, at each resize and whenever it
 * cannot simply be continued; Follow otherwise adds just the operations recorded since. The
 * recorded position, the count of clears and the live image flag say what the picture holds, so
 * they must be updated together with it.
 */
#include "large_view.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "accessible_role.h"
#include "canvas_vectors.h"
#include "framed_picture.h"
#include "picture_box.h"
#include "window_keys.h"

namespace {

// The view opens at this many times the window's size of the picture, as the screen allows.
constexpr double kOpeningScale = 2.5;

}  // namespace

// The source is held by reference and must outlive the view. Nothing is painted here: the first
// picture comes with the resize event.
LargeView::LargeView(PictureBox& source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source), frame_(source.Frame()) {
  setObjectName(QStringLiteral("LargeView"));
  setWindowTitle(QCoreApplication::translate("Canvas", "Рисунок крупно — Velmor1"));
  SetAccessibleRole(this, QAccessible::Window);
  setAccessibleName(QCoreApplication::translate("Canvas", "Рисунок крупно"));
  setAccessibleDescription(source.accessibleDescription());
  // The picture is the window's one control: the focus is on it, and a screen reader reads it.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
  CloseByKeyboard(this);
  // The picture is filled with white before painting and covers the window, so Qt need not erase
  // the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QSizeF picture = FramedBounds(frame_).size();
  setMinimumSize((picture / 2).toSize());
  QSize wanted = (picture * kOpeningScale).toSize();
  if (const QScreen* screen = source.screen()) {
    // Each side is limited separately. A picture of 400 x 300 wants 1000 x 750; with 1000 x 700
    // available it opens at 900 x 630.
    wanted = wanted.boundedTo(screen->availableSize() * 0.9);
  }
  resize(wanted);
}

void LargeView::ToggleFullScreen() {
  // Flips one bit and keeps the others, so a maximized window is maximized again after full
  // screen.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  raise();
  activateWindow();
}

void LargeView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11) {
    ToggleFullScreen();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void LargeView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PaintAll();
}

void LargeView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = shown_.devicePixelRatio();
  const QRect area = event->rect();
  // The target is in logical pixels, the source in the image's own: at a ratio of 1.5 an area at
  // (10, 20) of 100 x 40 is read from (15, 30), 150 x 60.
  painter.drawImage(
      area, shown_,
      QRect(QPointF(area.topLeft() * ratio).toPoint(), QSizeF(area.size() * ratio).toSize()));
}

// The steps apply to a point in reverse order. With bounds starting at (-40, -10), scale 2 and
// origin (5, 0), canvas point (0, 0) goes to (40, 10), (80, 20) and then (85, 20).
void LargeView::MapToCanvas(QPainter& painter) const {
  const QRectF bounds = FramedBounds(frame_);
  const Fitted fitted = FitInto(bounds.size(), QRectF(rect()));
  painter.translate(fitted.origin);
  painter.scale(fitted.scale, fitted.scale);
  painter.translate(-bounds.topLeft());
}

void LargeView::PaintAll() {
  const CanvasImage& canvas = source_.Canvas();
  frame_ = source_.Frame();
  const qreal ratio = devicePixelRatioF();
  shown_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
  shown_.setDevicePixelRatio(ratio);
  shown_.fill(Qt::white);
  QPainter painter(&shown_);
  SmoothPainting(painter);
  PaintFramedPictureFitted(painter, QRectF(rect()), frame_, canvas);
  painted_ = canvas.Record().End();
  clears_ = canvas.Record().Clears();
  liveImage_ = !canvas.Record().Complete();
  update();
}

void LargeView::Follow() {
  const CanvasImage& canvas = source_.Canvas();
  const CanvasRecord& record = canvas.Record();
  // The count of clears reveals a clear even when the record has grown again since. A picture made
  // from the live image is not continued with vectors either.
  if (record.Clears() != clears_ || source_.Frame() != frame_ || liveImage_ || !record.Complete()) {
    PaintAll();
    return;
  }
  QPainter painter(&shown_);
  SmoothPainting(painter);
  MapToCanvas(painter);
  // Only inside the drawing area: the labels around it stay as painted.
  PaintRecordAsVectors(painter, record, painted_, frame_.canvasSize, canvas.Look());
  // Without this the next call would draw the same operations again and thicken their smoothed
  // edges.
  painted_ = record.End();
  update();
}
