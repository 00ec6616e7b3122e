#include "canvas_export.h"

#include <cmath>
#include <functional>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ui/canvas/canvas_image.h"
#include "ui/canvas/canvas_vectors.h"
#include "ui/canvas/framed_picture.h"
#include "ui/dialogs/picture_format.h"

namespace picture_texts {
QString TooLargeForVectors() {
  return QCoreApplication::translate(
      "Canvas", "рисунок слишком велик для векторного файла, сохраните его как PNG");
}
}  // namespace picture_texts

namespace {

// Texts are sized as on the canvas image, whose font is measured at its resolution.
int Resolution(const CanvasImage& canvas) { return canvas.Image().logicalDpiY(); }

// A picture as each format makes it: the image of a PNG, and for SVG and PDF its size in logical
// pixels and how it is painted at that size.
struct PictureMaker {
  std::function<QImage()> png;
  QSize size;
  std::function<void(QPainter&)> paint;
};

bool WriteSvg(const PictureMaker& picture, int resolution, QIODevice& file) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(picture.size);
  svg.setViewBox(QRect(QPoint(0, 0), picture.size));
  svg.setResolution(resolution);
  svg.setTitle(QStringLiteral("Velmor1"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  picture.paint(painter);
  return painter.end();
}

bool WritePdf(const PictureMaker& picture, int resolution, QIODevice& file) {
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Velmor1"));
  pdf.setTitle(QStringLiteral("Velmor1"));
  pdf.setResolution(resolution);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // The picture as large as the page allows, in its middle.
  const Fitted fitted = FitInto(QSizeF(picture.size), QRectF(0, 0, pdf.width(), pdf.height()));
  painter.translate(fitted.origin);
  painter.scale(fitted.scale, fitted.scale);
  picture.paint(painter);
  return painter.end();
}

FileContent MakePictureFile(const CanvasImage& canvas, const PictureMaker& picture,
                            const QString& path) {
  const PictureFormat format = PictureFormatOf(path);
  if (format != PictureFormat::Png && !canvas.Record().Complete()) {
    return {QByteArray(), picture_texts::TooLargeForVectors()};
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool made = false;
  switch (format) {
    case PictureFormat::Png:
      made = picture.png().save(&buffer, "PNG");
      break;
    case PictureFormat::Svg:
      made = WriteSvg(picture, Resolution(canvas), buffer);
      break;
    case PictureFormat::Pdf:
      made = WritePdf(picture, Resolution(canvas), buffer);
      break;
  }
  if (!made) {
    return {QByteArray(), SaveFailedMessage(QCoreApplication::translate("Saving", "рисунок"), path,
                                            QCoreApplication::translate(
                                                "Canvas", "рисунок не удалось записать"))};
  }
  return {bytes, QString()};
}

QSize WholePixels(const QSizeF& size) {
  return QSize(static_cast<int>(std::ceil(size.width())),
               static_cast<int>(std::ceil(size.height())));
}

}  // namespace

QImage PictureForPng(const CanvasImage& canvas) {
  if (!canvas.Record().Complete()) return canvas.Image();
  QImage picture = canvas.Replay(kPngScale);
  // Shown at its own pixels by a viewer, not shrunk back to the window's size.
  picture.setDevicePixelRatio(1.0);
  return picture;
}

FileContent PictureFile(const CanvasImage& canvas, const QString& path) {
  return MakePictureFile(canvas,
                         {[&] { return PictureForPng(canvas); }, canvas.LogicalSize(),
                          [&](QPainter& painter) { PaintRecordAsVectors(painter, canvas); }},
                         path);
}

QImage FramedPictureForPng(const CanvasFrame& frame, const CanvasImage& canvas) {
  return FramedImage(frame, canvas, kPngScale);
}

FileContent FramedPictureFile(const CanvasFrame& frame, const CanvasImage& canvas,
                              const QString& path) {
  return MakePictureFile(
      canvas,
      {[&] { return FramedPictureForPng(frame, canvas); }, WholePixels(FramedBounds(frame).size()),
       [&](QPainter& painter) { PaintFramedPicture(painter, frame, canvas); }},
      path);
}

QByteArray FramedSvg(const CanvasFrame& frame, const CanvasImage& canvas) {
  if (!canvas.Record().Complete()) return QByteArray();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const PictureMaker picture{
      nullptr, WholePixels(FramedBounds(frame).size()),
      [&](QPainter& painter) { PaintFramedPicture(painter, frame, canvas); }};
  return WriteSvg(picture, Resolution(canvas), buffer) ? bytes : QByteArray();
}
