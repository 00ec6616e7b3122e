#pragma once

#include <QString>

// The kinds of picture file the canvas and the charts are saved as.
enum class PictureFormat { Png, Svg, Pdf };

// "svg" and "pdf" by the path's suffix, whatever its case; PNG otherwise.
PictureFormat PictureFormatOf(const QString& path);
