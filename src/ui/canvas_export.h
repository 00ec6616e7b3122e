#pragma once

#include <QImage>
#include <QString>

#include "file_saver.h"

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
