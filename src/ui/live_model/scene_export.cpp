/*
 * Turns the scene's present picture and time into file bytes or a clipboard image, redrawing it
 * through PaintScene or LiveScene::Image rather than grabbing the screen.
 */
#include "scene_export.h"

#include <algorithm>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>

#include "live_scene.h"
#include "scene_painter.h"
#include "ui/canvas/canvas_export.h"
#include "ui/dialogs/picture_file_bytes.h"

namespace {

QString Title() { return QCoreApplication::translate("LiveModel", "Velmor1: живая модель"); }

// The scene scaled to fit the target, from the target's top-left corner.
void PaintInto(QPainter& painter, const LiveScene& scene, const QRectF& target) {
  painter.setFont(scene.font());
  // The smaller ratio keeps the proportions: a scene of 800 by 400 on a page of 1000 by 700 gets
  // min(1.25, 1.75) = 1.25 and covers 1000 by 500.
  const double scale = std::min(target.width() / scene.width(), target.height() / scene.height());
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  PaintScene(painter, *scene.Picture(), scene.Reach(), scene.Time(), QRectF(scene.rect()));
}

}  // namespace

QByteArray SceneFileBytes(const LiveScene& scene, PictureFormat format) {
  // PaintInto dereferences the picture and divides by both sides.
  if (!scene.Picture() || scene.width() <= 0 || scene.height() <= 0) return {};
  return PictureFileBytes(
      {.title = Title(),
       .size = scene.size(),
       .resolution = std::nullopt,
       .png = [&] { return scene.Image(kPngScale); },
       .paint = [&](QPainter& painter) { PaintInto(painter, scene, QRectF(scene.rect())); },
       .paintOnPage = [&](QPainter& painter,
                          const QRectF& page) { PaintInto(painter, scene, page); }},
      format);
}

void CopyScene(const LiveScene& scene) {
  QImage image = scene.Image(2);
  // Marks the doubled pixels as detail at the same logical size, not as a picture twice as large.
  image.setDevicePixelRatio(2);
  QGuiApplication::clipboard()->setImage(image);
}
