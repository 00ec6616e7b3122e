#pragma once

#include <QImage>
#include <QString>

#include "ui/canvas/canvas_frame.h"
#include "ui/dialogs/file_saver.h"

class CanvasImage;

namespace picture_texts {
QString TooLargeForVectors();
}  // namespace picture_texts

// How much finer than the window a saved PNG is drawn.
inline constexpr int kPngScale = 4;

// The picture a PNG holds: the record drawn again at four times the canvas's logical size, so
// lines and points stay sharp; the live image when the record stopped growing at its limit.
QImage PictureForPng(const CanvasImage& canvas);

// The picture as a file of the format that the path's suffix names: SVG (".svg"), PDF (".pdf",
// scaled to fit an A4 page in landscape) or else PNG, made whole in memory; or the message that
// tells why it cannot be.
FileContent PictureFile(const CanvasImage& canvas, const QString& path);

// The picture framed by its scale (the axis numbers and caption around the canvas), as a file of
// the format the path's suffix names: PNG at four times its logical size, SVG and PDF with the
// labels as text.
FileContent FramedPictureFile(const CanvasFrame& frame, const CanvasImage& canvas,
                              const QString& path);
QImage FramedPictureForPng(const CanvasFrame& frame, const CanvasImage& canvas);
// The framed picture as SVG, or nothing once the record stopped growing at its limit.
QByteArray FramedSvg(const CanvasFrame& frame, const CanvasImage& canvas);
