/*
 * Paints one picture of the motion at one moment and keeps the widget current as either changes.
 * SetPicture and SetTime only store and ask for a repaint; paintEvent and Image then both draw
 * through PaintScene from the same picture, reach and time, so the screen and an image of it
 * agree.
 */
#include "live_scene.h"

#include <QCoreApplication>
#include <QPainter>

#include "common/numbers.h"
#include "scene_painter.h"
#include "ui/shared/accessible_role.h"

LiveScene::LiveScene(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LiveScene"));
  SetAccessibleRole(this, QAccessible::Graphic);
  setAccessibleName(QCoreApplication::translate("LiveModel", "Движение"));
  setFocusPolicy(Qt::StrongFocus);
  setMinimumHeight(120);
  // Painted whole at every frame: nothing behind it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LiveScene::SetPicture(std::shared_ptr<const LivePicture> picture) {
  picture_ = std::move(picture);
  // Found here rather than at each frame, because SceneReach walks the samples of every curve.
  reach_ = picture_ ? SceneReach(*picture_) : 1;
  Describe();
  update();
}

void LiveScene::SetTime(double T) {
  if (T == time_) return;
  time_ = T;
  update();
}

QImage LiveScene::Image(int scale) const {
  // At scale 4 a 400 by 200 widget gives 1600 by 800 pixels. PaintScene still works in the
  // widget's coordinates, so lines and text are drawn finer, not enlarged afterwards.
  QImage image(size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.setFont(font());
  if (picture_) PaintScene(painter, *picture_, reach_, time_, QRectF(rect()));
  return image;
}

void LiveScene::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_) {
    // WA_OpaquePaintEvent leaves the background to this method, so the empty scene has to be
    // filled too.
    painter.fillRect(rect(), Qt::white);
    return;
  }
  PaintScene(painter, *picture_, reach_, time_, QRectF(rect()));
}

void LiveScene::Describe() {
  if (!picture_) return;
  QStringList rows;
  for (const LiveCurve& curve : picture_->curves) {
    QString row = LiveMethodName(curve.method);
    if (!curve.ending.isEmpty()) row += QStringLiteral(" (") + curve.ending + QStringLiteral(")");
    rows << row;
  }
  const QString what =
      picture_->state.problem == LiveProblem::Spring
          ? QCoreApplication::translate(
                "LiveModel",
                "Масса на пружине: по строке на метод, сверху точное решение; брусок сдвинут "
                "на S от положения покоя. ")
          : QCoreApplication::translate(
                "LiveModel",
                "Ракеты рядом, по одной на метод; высота каждой — ее путь S по шкале слева. ");
  setAccessibleDescription(what + rows.join(QStringLiteral("; ")));
}
