#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSize>
#include <QString>

#include "ui/dialogs/picture_format.h"

class QPainter;

// The page a PDF holds its picture on: A4 in landscape, with margins of 10 mm.
QPageLayout PicturePage();

// A picture as each kind of file takes it. The PNG is an image made at its own scale; SVG and PDF
// are painted: an SVG at the picture's logical size, a PDF on the page, where the picture lays
// itself out as it fits paper (scaled into the page, laid out anew at its size, or placed in its
// middle).
struct PictureSource {
  QString title;  // the SVG's and the PDF's title
  QSize size;     // in logical pixels: the SVG's size and view box
  // Dots per inch of the SVG and the PDF, where the picture's texts are measured at a resolution
  // of their own; the writers' own otherwise.
  std::optional<int> resolution;
  std::function<QImage()> png;
  // Paints the picture at its logical size, into the SVG.
  std::function<void(QPainter&)> paint;
  // Paints the picture on the page, into the PDF; page is the printable rectangle in the
  // painter's coordinates.
  std::function<void(QPainter&, const QRectF& page)> paintOnPage;
};

// The whole file's bytes in the format; empty where the picture could not be drawn.
QByteArray PictureFileBytes(const PictureSource& picture, PictureFormat format);
