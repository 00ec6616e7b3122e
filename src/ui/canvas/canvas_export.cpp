#include "canvas_export.h"

#include <cmath>
#include <functional>

#include <QCoreApplication>
#include <QPainter>

#include "ui/canvas/canvas_image.h"
#include "ui/canvas/canvas_vectors.h"
#include "ui/canvas/framed_picture.h"
#include "ui/dialogs/picture_file_bytes.h"
#include "ui/dialogs/picture_format.h"

namespace picture_texts {
QString TooLargeForVectors() {
  return QCoreApplication::translate(
      "Canvas", "рисунок слишком велик для векторного файла, сохраните его как PNG");
}
}  // namespace picture_texts

namespace {

// The canvas's picture as each kind of file takes it: the image of a PNG, and for SVG and PDF its
// size in logical pixels and how it is painted at that size. Its texts are sized as on the canvas
// image, whose font is measured at its resolution; on paper it is as large as the page allows, in
// its middle.
PictureSource CanvasPicture(const CanvasImage& canvas, QSize size, std::function<QImage()> png,
                            std::function<void(QPainter&)> paint) {
  auto onPage = [size, paint](QPainter& painter, const QRectF& page) {
    const Fitted fitted = FitInto(QSizeF(size), page);
    painter.translate(fitted.origin);
    painter.scale(fitted.scale, fitted.scale);
    paint(painter);
  };
  return {.title = QStringLiteral("Velmor1"),
          .size = size,
          .resolution = canvas.Image().logicalDpiY(),
          .png = std::move(png),
          .paint = std::move(paint),
          .paintOnPage = onPage};
}

FileContent MakePictureFile(const CanvasImage& canvas, const PictureSource& picture,
                            const QString& path) {
  const PictureFormat format = PictureFormatOf(path);
  if (format != PictureFormat::Png && !canvas.Record().Complete()) {
    return {QByteArray(), picture_texts::TooLargeForVectors()};
  }
  const QByteArray bytes = PictureFileBytes(picture, format);
  if (bytes.isEmpty()) {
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
                         CanvasPicture(
                             canvas, canvas.LogicalSize(), [&] { return PictureForPng(canvas); },
                             [&](QPainter& painter) { PaintRecordAsVectors(painter, canvas); }),
                         path);
}

QImage FramedPictureForPng(const CanvasFrame& frame, const CanvasImage& canvas) {
  return FramedImage(frame, canvas, kPngScale);
}

FileContent FramedPictureFile(const CanvasFrame& frame, const CanvasImage& canvas,
                              const QString& path) {
  return MakePictureFile(
      canvas,
      CanvasPicture(
          canvas, WholePixels(FramedBounds(frame).size()),
          [&] { return FramedPictureForPng(frame, canvas); },
          [&](QPainter& painter) { PaintFramedPicture(painter, frame, canvas); }),
      path);
}

QByteArray FramedSvg(const CanvasFrame& frame, const CanvasImage& canvas) {
  if (!canvas.Record().Complete()) return QByteArray();
  return PictureFileBytes(
      CanvasPicture(canvas, WholePixels(FramedBounds(frame).size()), nullptr,
                    [&](QPainter& painter) { PaintFramedPicture(painter, frame, canvas); }),
      PictureFormat::Svg);
}
