/*
 * Shows a framed canvas in its own window, from a picture that a renderer paints at the window's
 * device size. A resize, a clear or changed labels ask for a whole picture through RenderAnew;
 * otherwise Follow sends just the record's new operations. The renderer reports changed device
 * pixels, which gather in due_ until a timer turns them into one update. paintEvent copies the
 * finished picture, or lets PaintMeanwhile scale what there is when its size or ratio does not
 * match.
 */
#include "large_view.h"

#include <utility>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "ui/canvas/canvas_image.h"
#include "ui/canvas/framed_picture.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/frame_interval.h"
#include "ui/shared/window_keys.h"

namespace {

// The view opens at this many times the window's size of the picture, as the screen allows.
constexpr double kOpeningScale = 2.5;

// Where the framed picture stands in an area, as large as fits.
QRectF PictureIn(const QRectF& bounds, const QRectF& area) {
  const Fitted fitted = FitInto(bounds.size(), area);
  return QRectF(fitted.origin, bounds.size() * fitted.scale);
}

}  // namespace

// The member order matters: frame_ is made by calling frameNow_, so it is declared after it.
// renderer_ is declared last and so destroyed first, which ends its thread while the timer and
// region its callback uses still exist.
LargeView::LargeView(const CanvasImage& canvas, std::function<CanvasFrame()> frameNow,
                     const QString& description, QWidget* parent)
    : QWidget(parent, Qt::Window),
      canvas_(canvas),
      frameNow_(std::move(frameNow)),
      frame_(frameNow_()),
      renderer_(this, [this](QRect devicePixels) {
        // Rounds outward, so that a partly covered logical pixel is repainted too: at ratio 2,
        // device x 5 with width 4 gives 2.5 to 4.5, widened to 2 to 5.
        const qreal ratio = devicePixelRatioF();
        ShowWithNextFrame(
            QRectF(QPointF(devicePixels.topLeft()) / ratio, QSizeF(devicePixels.size()) / ratio)
                .toAlignedRect());
      }) {
  nextFrame_.setSingleShot(true);
  nextFrame_.setInterval(FrameMilliseconds());
  connect(&nextFrame_, &QTimer::timeout, this, [this] { update(std::exchange(due_, QRegion())); });
  setObjectName(QStringLiteral("LargeView"));
  setWindowTitle(QCoreApplication::translate("Canvas", "Рисунок крупно — Velmor1"));
  SetAccessibleRole(this, QAccessible::Window);
  setAccessibleName(QCoreApplication::translate("Canvas", "Рисунок крупно"));
  setAccessibleDescription(description);
  // The picture is the window's one control: the focus is on it, and a screen reader reads it.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
  CloseByKeyboard(this);
  // Qt does not clear the background, so a paint at the matching size has to cover its whole area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QSizeF picture = FramedBounds(frame_).size();
  setMinimumSize((picture / 2).toSize());
  QSize wanted = (picture * kOpeningScale).toSize();
  if (const QScreen* screen = parent ? parent->screen() : nullptr) {
    // Each side is limited separately: 1250 by 1000 wanted on 1280 by 800 available gives 1152 by
    // 720.
    wanted = wanted.boundedTo(screen->availableSize() * 0.9);
  }
  resize(wanted);
}

void LargeView::ToggleFullScreen() {
  // Flips the full-screen bit alone, so a maximized window is maximized again afterwards.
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
  RenderAnew();
  update();
}

void LargeView::RenderAnew() {
  const CanvasImage& canvas = canvas_;
  frame_ = frameNow_();
  clears_ = canvas.Record().Clears();
  liveImage_ = !canvas.Record().Complete();
  const qreal ratio = devicePixelRatioF();
  // Rounded as ViewScene::DeviceSize does, because paintEvent compares this with the finished
  // picture's size.
  requested_ = (QSizeF(size()) * ratio).toSize();
  renderer_.Render(SceneOf(size(), ratio, frame_, canvas));
}

void LargeView::Follow() {
  const CanvasRecord& record = canvas_.Record();
  // A picture made from the live image has no operations to extend, so it is asked for whole each
  // time.
  if (record.Clears() != clears_ || frameNow_() != frame_ || liveImage_ || !record.Complete()) {
    RenderAnew();
    return;
  }
  renderer_.Extend(record.Share());
}

void LargeView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if ((QSizeF(size()) * ratio).toSize() != requested_) RenderAnew();
  const bool painted = renderer_.TryRead([&](const QImage& picture) {
    // The size alone does not settle it: 800 logical pixels at ratio 1.5 and 600 at ratio 2 both
    // make 1200.
    if (picture.size() != requested_ || picture.devicePixelRatio() != ratio) {
      PaintMeanwhile(painter, picture);
      return;
    }
    const QRect area = event->rect();
    painter.drawImage(
        area, picture,
        QRect(QPointF(area.topLeft() * ratio).toPoint(), QSizeF(area.size() * ratio).toSize()));
  });
  // The renderer is painting on the picture: the area waits for the next frame.
  if (!painted) ShowWithNextFrame(event->region());
}

void LargeView::ShowWithNextFrame(const QRegion& area) {
  due_ += area;
  // A running timer is not restarted, or frequent changes would keep putting the update off.
  if (!nextFrame_.isActive()) nextFrame_.start();
}

void LargeView::PaintMeanwhile(QPainter& painter, const QImage& picture) {
  painter.fillRect(rect(), Qt::white);
  const QRectF bounds = FramedBounds(frame_);
  const QRectF target = PictureIn(bounds, QRectF(rect()));
  if (picture.isNull()) {
    // Nothing painted yet: the canvas's own image with the labels around it.
    SmoothPainting(painter);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / bounds.width(), target.height() / bounds.height());
    PaintFramedPicture(painter, frame_, [this](QPainter& onCanvas) {
      onCanvas.drawImage(QRectF(QPointF(0, 0), QSizeF(frame_.canvasSize)), canvas_.Image());
    });
    painter.restore();
    return;
  }
  // The picture of the last size, its framed part scaled to where it now stands.
  const qreal ratio = picture.devicePixelRatio();
  // Found in the old picture's logical pixels, then scaled by its ratio, since drawImage takes the
  // source in image pixels.
  const QRectF source = PictureIn(bounds, QRectF(QPointF(0, 0), QSizeF(picture.size()) / ratio));
  painter.drawImage(target, picture, QRectF(source.topLeft() * ratio, source.size() * ratio));
}
