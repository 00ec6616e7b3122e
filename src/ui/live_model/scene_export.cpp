#include "scene_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "live_scene.h"
#include "scene_painter.h"
#include "ui/canvas/canvas_export.h"

namespace {

QString Title() { return QCoreApplication::translate("LiveModel", "Velmor1: живая модель"); }

bool PaintInto(QPaintDevice& device, const LiveScene& scene, const QRectF& target) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setFont(scene.font());
  const double scale = std::min(target.width() / scene.width(), target.height() / scene.height());
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  PaintScene(painter, *scene.Picture(), scene.Reach(), scene.Time(), QRectF(scene.rect()));
  return painter.end();
}

}  // namespace

QByteArray SceneFileBytes(const LiveScene& scene, PictureFormat format) {
  if (!scene.Picture() || scene.width() <= 0 || scene.height() <= 0) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  switch (format) {
    case PictureFormat::Png:
      drawn = scene.Image(kPngScale).save(&buffer, "PNG");
      break;
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(scene.size());
      svg.setViewBox(scene.rect());
      svg.setTitle(Title());
      drawn = PaintInto(svg, scene, QRectF(scene.rect()));
      break;
    }
    case PictureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      pdf.setCreator(QStringLiteral("Velmor1"));
      pdf.setTitle(Title());
      pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
      drawn = PaintInto(pdf, scene, QRectF(0, 0, pdf.width(), pdf.height()));
      break;
    }
  }
  buffer.close();
  if (!drawn) bytes.clear();
  return bytes;
}

void CopyScene(const LiveScene& scene) {
  QImage image = scene.Image(2);
  image.setDevicePixelRatio(2);
  QGuiApplication::clipboard()->setImage(image);
}
