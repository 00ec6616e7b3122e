#pragma once

#include <QImage>
#include <QString>

class CanvasImage;

namespace picture_texts {
QString TooLargeForVectors();
QString SaveFailed(const QString& path, const QString& reason);
}  // namespace picture_texts

// How much finer than the window a saved PNG is drawn.
inline constexpr int kPngScale = 4;

// The picture a PNG holds: the record drawn again at four times the canvas's logical size, so
// lines and points stay sharp; the live image when the record stopped growing at its limit.
QImage PictureForPng(const CanvasImage& canvas);

// Writes the picture in the format that the file's suffix names: SVG (".svg"), PDF (".pdf",
// scaled to fit an A4 page in landscape) or else PNG. Returns an empty text when the file is
// written, or else the message to show; a failed write leaves no file behind.
QString WritePicture(const CanvasImage& canvas, const QString& path);
