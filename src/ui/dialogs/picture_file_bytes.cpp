/*
 * Turns a picture into a file's bytes in memory, through a QBuffer that one writer per format
 * fills. The PNG is a ready image that is encoded, while SVG and PDF are painted by the source's
 * callbacks.
 */
#include "picture_file_bytes.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

bool WritePng(const PictureSource& picture, QIODevice& file) {
  return picture.png().save(&file, "PNG");
}

bool WriteSvg(const PictureSource& picture, QIODevice& file) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(picture.size);
  svg.setViewBox(QRect(QPoint(0, 0), picture.size));
  // Size and resolution have to be set before the painter begins, as it takes its metrics from the
  // device then.
  if (picture.resolution) svg.setResolution(*picture.resolution);
  svg.setTitle(picture.title);
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  picture.paint(painter);
  return painter.end();
}

bool WritePdf(const PictureSource& picture, QIODevice& file) {
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Velmor1"));
  pdf.setTitle(picture.title);
  if (picture.resolution) pdf.setResolution(*picture.resolution);
  pdf.setPageLayout(PicturePage());
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // With the page layout set, width and height cover the area inside the margins: 277 by 190 mm of
  // a 297 by 210 mm sheet.
  picture.paintOnPage(painter, QRectF(0, 0, pdf.width(), pdf.height()));
  return painter.end();
}

}  // namespace

QPageLayout PicturePage() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

QByteArray PictureFileBytes(const PictureSource& picture, PictureFormat format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  switch (format) {
    case PictureFormat::Png:
      drawn = WritePng(picture, buffer);
      break;
    case PictureFormat::Svg:
      drawn = WriteSvg(picture, buffer);
      break;
    case PictureFormat::Pdf:
      drawn = WritePdf(picture, buffer);
      break;
  }
  buffer.close();
  // A writer that failed midway may have left a partial file, which must not pass for a picture.
  if (!drawn) bytes.clear();
  return bytes;
}
