/*
 * Turns the canvas into the bytes of a picture file, built whole in memory. PictureFile picks the
 * format from the path, refuses a vector format when the record is incomplete, and lets one writer
 * fill a buffer; the caller gets either the bytes or a message. SVG and PDF both run the record
 * through PaintRecordAsVectors, while PNG takes a replayed or live image.
 */
#include "canvas_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "canvas_image.h"
#include "canvas_vectors.h"

namespace picture_texts {
QString TooLargeForVectors() {
  return QStringLiteral("рисунок слишком велик для векторного файла, сохраните его как PNG");
}
}  // namespace picture_texts

namespace {

enum class Format { Png, Svg, Pdf };

// Only the last suffix counts, in any case: "a.SVG" is SVG, "a.pdf.png" is PNG, and a path without
// a suffix is PNG.
Format FormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return Format::Svg;
  if (suffix == QLatin1String("pdf")) return Format::Pdf;
  return Format::Png;
}

// Texts are sized as on the canvas image, whose font is measured at its resolution.
int Resolution(const CanvasImage& canvas) { return canvas.Image().logicalDpiY(); }

bool WriteSvg(const CanvasImage& canvas, QIODevice& file) {
  const QSize size = canvas.LogicalSize();
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  // With the view box equal to the size, one SVG unit is one logical pixel, which is what
  // PaintRecordAsVectors draws in.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(Resolution(canvas));
  svg.setTitle(QStringLiteral("Velmor1"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintRecordAsVectors(painter, canvas);
  return painter.end();
}

bool WritePdf(const CanvasImage& canvas, QIODevice& file) {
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
  // Read only after the resolution and the layout are set, since both decide how many dots the
  // page has inside its margins.
  const QSizeF page(pdf.width(), pdf.height());
  // The smaller ratio makes both sides fit: a 500 by 400 picture on a 1000 by 700 page gives 2 and
  // 1.75, so 1.75 is used and 62.5 remains free left and right.
  const double scale = std::min(page.width() / picture.width(), page.height() / picture.height());
  painter.translate((page.width() - scale * picture.width()) / 2,
                    (page.height() - scale * picture.height()) / 2);
  painter.scale(scale, scale);
  PaintRecordAsVectors(painter, canvas);
  return painter.end();
}

}  // namespace

QImage PictureForPng(const CanvasImage& canvas) {
  // A replay of an incomplete record would lack the operations that were not kept; the live image
  // has them.
  if (!canvas.Record().Complete()) return canvas.Image();
  QImage picture = canvas.Replay(kPngScale);
  // Shown at its own pixels by a viewer, not shrunk back to the window's size.
  picture.setDevicePixelRatio(1.0);
  return picture;
}

FileContent PictureFile(const CanvasImage& canvas, const QString& path) {
  const Format format = FormatOf(path);
  if (format != Format::Png && !canvas.Record().Complete()) {
    return {QByteArray(), picture_texts::TooLargeForVectors()};
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool made = false;
  switch (format) {
    case Format::Png:
      made = PictureForPng(canvas).save(&buffer, "PNG");
      break;
    case Format::Svg:
      made = WriteSvg(canvas, buffer);
      break;
    case Format::Pdf:
      made = WritePdf(canvas, buffer);
      break;
  }
  if (!made) {
    return {QByteArray(), SaveFailedMessage(QStringLiteral("рисунок"), path,
                                            QStringLiteral("рисунок не удалось записать"))};
  }
  return {bytes, QString()};
}
