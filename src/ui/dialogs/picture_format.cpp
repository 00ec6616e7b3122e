/*
 * Picks the format from what follows the path's last dot: "plot.v2.SVG" gives Svg.
 */
#include "picture_format.h"

#include <QFileInfo>

PictureFormat PictureFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
  if (suffix == QLatin1String("pdf")) return PictureFormat::Pdf;
  return PictureFormat::Png;
}
