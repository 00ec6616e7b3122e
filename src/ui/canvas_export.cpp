#include "canvas_export.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "canvas_image.h"
#include "canvas_vectors.h"

namespace picture_texts {
QString TooLargeForVectors() {
  return QStringLiteral("рисунок слишком велик для векторного файла, сохраните его как PNG");
}
QString SaveFailed(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось сохранить рисунок в файл %1: %2").arg(path, reason);
}
}  // namespace picture_texts

namespace {

enum class Format { Png, Svg, Pdf };

Format FormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return Format::Svg;
  if (suffix == QLatin1String("pdf")) return Format::Pdf;
  return Format::Png;
}

// Texts are sized as on the canvas image, whose font is measured at its resolution.
int Resolution(const CanvasImage& canvas) { return canvas.Image().logicalDpiY(); }

bool WriteSvg(const CanvasImage& canvas, QSaveFile& file) {
  const QSize size = canvas.LogicalSize();
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(Resolution(canvas));
  svg.setTitle(QStringLiteral("Velmor1"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintRecordAsVectors(painter, canvas);
  return painter.end();
}

bool WritePdf(const CanvasImage& canvas, QSaveFile& file) {
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Velmor1"));
  pdf.setTitle(QStringLiteral("Velmor1"));
  pdf.setResolution(Resolution(canvas));
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // The picture as large as the page allows, in its middle.
  const QSizeF picture(canvas.LogicalSize());
  const QSizeF page(pdf.width(), pdf.height());
  const double scale = std::min(page.width() / picture.width(), page.height() / picture.height());
  painter.translate((page.width() - scale * picture.width()) / 2,
                    (page.height() - scale * picture.height()) / 2);
  painter.scale(scale, scale);
  PaintRecordAsVectors(painter, canvas);
  return painter.end();
}

}  // namespace

QImage PictureForPng(const CanvasImage& canvas) {
  if (!canvas.Record().Complete()) return canvas.Image();
  QImage picture = canvas.Replay(kPngScale);
  // Shown at its own pixels by a viewer, not shrunk back to the window's size.
  picture.setDevicePixelRatio(1.0);
  return picture;
}

QString WritePicture(const CanvasImage& canvas, const QString& path) {
  const Format format = FormatOf(path);
  if (format != Format::Png && !canvas.Record().Complete()) {
    return picture_texts::TooLargeForVectors();
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return picture_texts::SaveFailed(path, file.errorString());
  }
  bool written = false;
  switch (format) {
    case Format::Png:
      written = PictureForPng(canvas).save(&file, "PNG");
      break;
    case Format::Svg:
      written = WriteSvg(canvas, file);
      break;
    case Format::Pdf:
      written = WritePdf(canvas, file);
      break;
  }
  if (!written || file.error() != QFileDevice::NoError) {
    const QString reason = file.error() != QFileDevice::NoError
                               ? file.errorString()
                               : QStringLiteral("рисунок не удалось записать");
    file.cancelWriting();
    return picture_texts::SaveFailed(path, reason);
  }
  if (!file.commit()) return picture_texts::SaveFailed(path, file.errorString());
  return QString();
}
